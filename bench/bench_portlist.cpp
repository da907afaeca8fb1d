// Cost of one port-list refresh on the GUI thread: our sysfs listing against
// QSerialPortInfo::availablePorts(), called alternately in the same run.

#include "link/portlist.h"

#include <QCoreApplication>
#include <QSerialPortInfo>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <vector>

namespace {

// Returns the given clock's reading in microseconds; nanoseconds below one microsecond are
// dropped.
qint64 nowUs(clockid_t clock)
{
    timespec t = {};
    clock_gettime(clock, &t);
    return qint64(t.tv_sec) * 1000000 + t.tv_nsec / 1000;
}

// One series per lister. ports keeps only the last call's list, which is printed beside the
// figures.
struct Samples
{
    const char* name;
    std::function<QStringList()> list;
    std::vector<qint64> wallUs;
    std::vector<qint64> cpuUs;
    QStringList ports;

    void measure()
    {
        // The CPU clock is read inside the two wall-clock reads, so both intervals enclose the
        // list() call.
        const qint64 wall = nowUs(CLOCK_MONOTONIC);
        const qint64 cpu = nowUs(CLOCK_PROCESS_CPUTIME_ID);
        ports = list();
        cpuUs.push_back(nowUs(CLOCK_PROCESS_CPUTIME_ID) - cpu);
        wallUs.push_back(nowUs(CLOCK_MONOTONIC) - wall);
    }
};

// Takes the vector by value so it can sort a copy. With an even count it returns the upper middle
// element, for example index 2 of 4.
qint64 median(std::vector<qint64> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

qint64 worst(const std::vector<qint64>& v)
{
    return *std::max_element(v.begin(), v.end());
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // A non-numeric argument gives atoi 0, which std::max raises to one call.
    const int calls = argc > 1 ? std::max(1, atoi(argv[1])) : 200;

    Samples ours{"listSerialPorts()", &quor::listSerialPorts, {}, {}, {}};
    Samples qt{"QSerialPortInfo::availablePorts()",
               [] {
                   QStringList names;
                   for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
                       names.append(info.portName());
                   return names;
               },
               {},
               {},
               {}};
    // The two listers alternate so that both meet the same system conditions across the run.
    for (int i = 0; i < calls; ++i) {
        ours.measure();
        qt.measure();
    }

    std::printf("%d calls each (first call included)\n", calls);
    std::printf("%-34s %12s %12s %12s %12s  ports\n", "", "wall med us", "wall max us",
                "cpu med us", "cpu max us");
    for (const Samples* s : {&ours, &qt})
        std::printf(
            "%-34s %12lld %12lld %12lld %12lld  %s\n", s->name,
            static_cast<long long>(median(s->wallUs)), static_cast<long long>(worst(s->wallUs)),
            static_cast<long long>(median(s->cpuUs)), static_cast<long long>(worst(s->cpuUs)),
            qPrintable(s->ports.join(QLatin1Char(' '))));
    return 0;
}
