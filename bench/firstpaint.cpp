// Preloaded by bench_startup into the programs it starts: at the end of a program's first flush
// of a window to the screen, its first paint, it writes two stamps to file descriptor 3, which the
// bench holds open as a pipe: the monotonic clock and the process's CPU time, in nanoseconds.
// The program itself is unchanged; the wrapper forwards to Qt's own flush.
#include <QBackingStore>

#include <dlfcn.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <ctime>

namespace {

constexpr int kStampFd = 3;
bool stamped = false;

using Flush = void (*)(QBackingStore*, const QRegion&, QWindow*, const QPoint&);

std::int64_t nowNs(clockid_t clock)
{
    timespec t = {};
    clock_gettime(clock, &t);
    return std::int64_t(t.tv_sec) * 1000000000 + t.tv_nsec;
}

} // namespace

void QBackingStore::flush(const QRegion& region, QWindow* window, const QPoint& offset)
{
    static const auto qtFlush = reinterpret_cast<Flush>(
        dlsym(RTLD_NEXT, "_ZN13QBackingStore5flushERK7QRegionP7QWindowRK6QPoint"));
    qtFlush(this, region, window, offset);
    if (stamped)
        return;
    stamped = true;
    const std::array<std::int64_t, 2> stamps = {nowNs(CLOCK_MONOTONIC),
                                                nowNs(CLOCK_PROCESS_CPUTIME_ID)};
    [[maybe_unused]] const ssize_t written = ::write(kStampFd, stamps.data(), sizeof stamps);
}
