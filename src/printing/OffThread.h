#pragma once

#include "core/Failure.h"

#include <QApplication>
#include <QEventLoop>
#include <QFutureWatcher>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>
#include <chrono>
#include <exception>
#include <optional>

namespace corvanta {

// Runs `work` on Qt's thread pool and waits for its result up to `limit`, with a busy cursor,
// meanwhile keeping the program's windows painted; no input of the user is handled while it
// waits, so no other handler runs. What `work` throws is thrown here. When `limit` passes first,
// throws `timedOut`: the work goes on by itself on the pool and its result is dropped, so `work`
// must own everything it uses.
template <typename Work>
auto runOffThread(Work work, std::chrono::milliseconds limit, const Failure& timedOut) {
    using Result = decltype(work());
    // The result, or what the work threw: a future carries only Qt's own exceptions.
    struct Outcome {
        std::optional<Result> value;
        std::exception_ptr thrown;
    };
    QFutureWatcher<Outcome> watcher;
    QEventLoop waiting;
    QObject::connect(&watcher, &QFutureWatcherBase::finished, &waiting, &QEventLoop::quit);
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, &waiting, &QEventLoop::quit);
    watcher.setFuture(QtConcurrent::run([work = std::move(work)]() mutable {
        Outcome outcome;
        try {
            outcome.value.emplace(work());
        } catch (...) {
            outcome.thrown = std::current_exception();
        }
        return outcome;
    }));
    if (!watcher.isFinished()) {
        deadline.start(limit);
        const bool cursor = qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
        if (cursor) {
            QApplication::setOverrideCursor(Qt::BusyCursor);
        }
        waiting.exec(QEventLoop::ExcludeUserInputEvents);
        if (cursor) {
            QApplication::restoreOverrideCursor();
        }
    }
    if (!watcher.isFinished()) {
        throw timedOut;
    }
    Outcome outcome = watcher.result();
    if (outcome.thrown) {
        std::rethrow_exception(outcome.thrown);
    }
    return std::move(*outcome.value);
}

} // namespace corvanta
