// Preloaded into a program by the start-up probe: notes, on the monotonic clock, the moment each
// window's first pixels go to the screen, that is the first time a window's backing store is
// flushed. One line per window, "<nanoseconds>", appended to the file CORVANTA_PROBE_OUT names.
// It stands in for QBackingStore::flush, which Qt Widgets calls through the dynamic linker, and
// then calls Qt's own, so the program runs as it would.
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <dlfcn.h>

namespace {

constexpr const char* kFlushSymbol = "_ZN13QBackingStore5flushERK7QRegionP7QWindowRK6QPoint";
using Flush = void (*)(void* store, const void* region, void* window, const void* offset);

// The windows flushed so far; a program's start-up shows a handful.
constexpr int kMostWindows = 64;
void* flushedWindows[kMostWindows];
int flushedCount = 0;

void noteFirstFlush(void* window) {
    for (int i = 0; i < flushedCount; ++i) {
        if (flushedWindows[i] == window) {
            return;
        }
    }
    if (flushedCount == kMostWindows) {
        return;
    }
    flushedWindows[flushedCount++] = window;
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    if (const char* out = std::getenv("CORVANTA_PROBE_OUT")) {
        if (std::FILE* file = std::fopen(out, "a")) {
            std::fprintf(file, "%lld\n",
                         static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
            std::fclose(file);
        }
    }
}

} // namespace

// QBackingStore::flush(const QRegion&, QWindow*, const QPoint&)
extern "C" void _ZN13QBackingStore5flushERK7QRegionP7QWindowRK6QPoint(void* store,
                                                                      const void* region,
                                                                      void* window,
                                                                      const void* offset) {
    static const auto real = reinterpret_cast<Flush>(dlsym(RTLD_NEXT, kFlushSymbol));
    if (real != nullptr) {
        real(store, region, window, offset);
    }
    // Noted once the pixels are handed on, so that the time covers the flush itself.
    noteFirstFlush(window);
}
