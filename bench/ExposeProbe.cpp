// Preloaded into a program by the start-up probe: notes the moment Qt's platform plugin first
// reports a window exposed, on the monotonic clock, in the file that CORVANTA_PROBE_OUT names.
// It replaces Qt's own entry point and then calls it, so the program runs as it would.
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <dlfcn.h>

namespace {

using ExposeHandler = bool (*)(void* window, const void* region);

constexpr const char* kExposeSymbol =
    "_ZN22QWindowSystemInterface17handleExposeEventINS_15DefaultDeliveryEEEbP7QWindowRK7QRegion";

void noteFirstExpose() {
    static bool noted = false;
    if (noted) {
        return;
    }
    noted = true;
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    if (const char* out = std::getenv("CORVANTA_PROBE_OUT")) {
        if (std::FILE* file = std::fopen(out, "w")) {
            std::fprintf(file, "%lld\n",
                         static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
            std::fclose(file);
        }
    }
}

} // namespace

// QWindowSystemInterface::handleExposeEvent<DefaultDelivery>(QWindow*, const QRegion&)
extern "C" bool
_ZN22QWindowSystemInterface17handleExposeEventINS_15DefaultDeliveryEEEbP7QWindowRK7QRegion(
    void* window, const void* region) {
    noteFirstExpose();
    static const auto real = reinterpret_cast<ExposeHandler>(dlsym(RTLD_NEXT, kExposeSymbol));
    return real != nullptr && real(window, region);
}
