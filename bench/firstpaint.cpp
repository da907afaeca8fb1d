// Preloaded by bench_startup into the programs it starts: at the end of a program's first flush
// of a window to the screen, its first paint, it writes three stamps to file descriptor 3, which
// the bench holds open as a pipe: the monotonic clock at the window's first expose (when the
// window system has mapped it) and at the first paint, and the process's CPU time at the first
// paint, in nanoseconds. The program itself is unchanged; the wrappers forward to Qt's own code.
#include <QBackingStore>
#include <QRegion>

#include <dlfcn.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <ctime>

namespace {

constexpr int kStampFd = 3;
bool stamped = false;
std::int64_t exposedNs = 0;

using Flush = void (*)(QBackingStore*, const QRegion&, QWindow*, const QPoint&);

std::int64_t nowNs(clockid_t clock)
{
    timespec t = {};
    clock_gettime(clock, &t);
    return std::int64_t(t.tv_sec) * 1000000000 + t.tv_nsec;
}

} // namespace

// Qt's window-system interface, through which the platform plugin reports every expose of a
// window; declared as far as the wrapper needs it (its header is private to Qt).
class QWindowSystemInterface
{
public:
    struct DefaultDelivery;
    template <typename Delivery>
    static bool handleExposeEvent(QWindow* window, const QRegion& region);
};

template <>
bool QWindowSystemInterface::handleExposeEvent<QWindowSystemInterface::DefaultDelivery>(
    QWindow* window, const QRegion& region)
{
    using Expose = bool (*)(QWindow*, const QRegion&);
    static const auto qtExpose = reinterpret_cast<Expose>(
        dlvsym(RTLD_NEXT,
               "_ZN22QWindowSystemInterface17handleExposeEventINS_15DefaultDeliveryEEEbP7QWindowRK7"
               "QRegion",
               "Qt_6_PRIVATE_API"));
    if (exposedNs == 0 && !region.isEmpty())
        exposedNs = nowNs(CLOCK_MONOTONIC);
    return qtExpose(window, region);
}

void QBackingStore::flush(const QRegion& region, QWindow* window, const QPoint& offset)
{
    static const auto qtFlush = reinterpret_cast<Flush>(
        dlsym(RTLD_NEXT, "_ZN13QBackingStore5flushERK7QRegionP7QWindowRK6QPoint"));
    qtFlush(this, region, window, offset);
    if (stamped)
        return;
    stamped = true;
    const std::int64_t paintedNs = nowNs(CLOCK_MONOTONIC);
    const std::array<std::int64_t, 3> stamps = {exposedNs != 0 ? exposedNs : paintedNs, paintedNs,
                                                nowNs(CLOCK_PROCESS_CPUTIME_ID)};
    [[maybe_unused]] const ssize_t written = ::write(kStampFd, stamps.data(), sizeof stamps);
}
