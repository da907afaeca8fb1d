// GUI-thread time of one tick of the link clock: idle, polling an open port, refreshing the
// port list; then the tool's CPU time while it idles, first with no port open, then with a
// silent port open (a pseudo-terminal) after the baud search has given up.
#include "app/startup.h"
#include "app/tfmmain.h"
#include "link/qtserialport.h"
#include "tests/support/cputime.h"
#include "tests/support/pty.h"
#include "ui_TfmMain.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QListWidget>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace quor;

namespace {

struct Figures
{
    double medianUs;
    double worstUs;
};

Figures measure(int runs, const std::function<void()>& prepare, const std::function<void()>& tick)
{
    std::vector<double> us;
    us.reserve(runs);
    QElapsedTimer timer;
    for (int i = 0; i < runs; ++i) {
        prepare();
        timer.start();
        tick();
        us.push_back(timer.nsecsElapsed() / 1e3);
    }
    std::sort(us.begin(), us.end());
    return {us[us.size() / 2], us.back()};
}

void report(const char* name, const Figures& f)
{
    std::printf("%-28s median %8.1f us   worst %8.1f us\n", name, f.medianUs, f.worstUs);
}

// The tool's CPU time while its clock runs for `seconds`, in the share of one core.
void idle(QApplication& app, TfmMain& fm, int seconds, const char* situation)
{
    fm.Timer1().start();
    const double before = test::processCpuSeconds();
    QTimer::singleShot(seconds * 1000, &app, &QApplication::quit);
    app.exec();
    fm.Timer1().stop();
    const double spentMs = (test::processCpuSeconds() - before) * 1e3;
    std::printf("idle CPU over %d s, %s: %.1f ms (%.3f %% of a core)\n", seconds, situation,
                spentMs, spentMs / (seconds * 10.0));
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const int idleSeconds = argc > 1 ? std::atoi(argv[1]) : 20;

    const std::unique_ptr<TfmMain> fmMain = createTool(std::make_unique<QtSerialPort>());
    TfmMain& fm = *fmMain;
    fm.show();
    fm.Timer1().stop();
    // The first expose and paint are start-up work, not idling.
    if (!QTest::qWaitForWindowExposed(&fm)) {
        std::fprintf(stderr, "the window was not shown\n");
        return 1;
    }
    QTest::qWait(500);
    LinkClock& clock = fm.clock();
    constexpr int runs = 2000;

    const auto noRefresh = [&clock] { clock.PortListTicks = 5; };
    report("idle tick", measure(
                            runs,
                            [&] {
                                noRefresh();
                                clock.PollTicks = 5;
                            },
                            [&fm] { fm.Timer1Timer(); }));

    test::Pty pty;
    auto* list = fm.ui().CommListBox;
    list->addItem(pty.slavePath());
    list->item(list->count() - 1)->setSelected(true); // picks it, as a click does
    report("tick with a poll (pty open)", measure(
                                              runs,
                                              [&] {
                                                  noRefresh();
                                                  clock.LinkState = lsConnected;
                                                  clock.PollTicks = 0;
                                                  pty.receive();
                                              },
                                              [&fm] { fm.Timer1Timer(); }));
    list->item(0)->setSelected(true);

    report("tick refreshing port list", measure(
                                            200,
                                            [&] {
                                                clock.PortListTicks = 0;
                                                clock.PollTicks = 5;
                                            },
                                            [&fm] { fm.Timer1Timer(); }));

    idle(app, fm, idleSeconds, "no port open");

    // Pick the silent port again (the refresh has dropped it from the list) and run the search
    // to its end at once: 140 ticks, the polls drained.
    list->addItem(pty.slavePath());
    list->item(list->count() - 1)->setSelected(true); // picks it, as a click does
    for (int tick = 0; tick < 140; ++tick) {
        fm.Timer1Timer();
        pty.receive();
    }
    if (clock.LinkState != lsDisconnected || clock.BaudIndex != 0) {
        std::fprintf(stderr, "the baud search has not ended\n");
        return 1;
    }
    idle(app, fm, idleSeconds, "silent port open, search over");
    return 0;
}
