#pragma once

#include "core/Failure.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <chrono>
#include <future>
#include <memory>
#include <thread>

namespace corvanta {

// Runs `work` on a thread of its own and waits for its result up to `limit`, meanwhile keeping
// the program's windows painted; no input of the user is handled while it waits, so no other
// handler runs. What `work` throws is thrown here. When `limit` passes first, throws
// `timedOut`: the work goes on by itself and its result is dropped, so `work` must own
// everything it uses.
template <typename Work>
auto runOffThread(Work work, std::chrono::milliseconds limit, const Failure& timedOut) {
    using Result = decltype(work());
    auto task = std::make_shared<std::packaged_task<Result()>>(std::move(work));
    std::future<Result> result = task->get_future();
    std::thread([task] { (*task)(); }).detach();

    QElapsedTimer waited;
    waited.start();
    while (result.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready) {
        if (waited.elapsed() >= limit.count()) {
            throw timedOut;
        }
        if (QCoreApplication::instance() != nullptr) {
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 5);
        }
    }
    return result.get();
}

} // namespace corvanta
