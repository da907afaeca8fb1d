/*
 * Drives the main window's link clock through a ToolFixture one tick at a time and checks what
 * each tick does to the fake port and to the ledComm indicator. The tests cover the baud-rate
 * search that follows a port pick, the periodic refresh of the port list, and the watchdog that
 * drops a connected link. They also cover the slower poll cadence once the search is over, a
 * re-pick restarting the search, and WaitTicks returning after the requested number of ticks while
 * other events still run. Each test builds its own fixture.
 */
#include "tests/support/cputime.h"
#include "tests/support/toolfixture.h"
#include "ui_TfmMain.h"

#include <QTest>
#include <QTimer>

#include <map>
#include <set>

using namespace quor;
using namespace quor::test;

namespace {

// Frame every poll is expected to put on the wire, compared with the port's recorded frames.
const QString kPoll = QStringLiteral("[RE9T03H]\r");
// Report fed in through receive(); in these tests it moves LinkState to lsConnected and reloads
// WatchdogTicks to 300.
const QByteArray kPresence = "[T87R00E9H00M04]";

} // namespace

class LinkClockTest : public QObject
{
    Q_OBJECT
private slots:
    void searchWithoutAnswerFollowsTheTimeline();
    void firstTickRefreshesPortListAndRepaintsIndicator();
    void watchdogDropsTheLinkAtTick301();
    void pollsEvery61TicksOutsideTheSearch_data();
    void pollsEvery61TicksOutsideTheSearch();
    void pickDuringSearchRestartsIt();
    void waitTicksReturnsAfterTheNthTick_data();
    void waitTicksReturnsAfterTheNthTick();
    void waitTicksKeepsTheEventLoopRunningWithoutSpinning();
};

void LinkClockTest::searchWithoutAnswerFollowsTheTimeline()
{
    ToolFixture f;
    f.pick(QStringLiteral("ttyUSB0"));
    QCOMPARE(f.port->BaudRate(), 57600);

    // Each rate is polled three times, five ticks apart, at the start of its step: 57600 at 1, 6
    // and 11, then 38400 at 21, 26 and 31. The last rate is polled at 141, after which polls are
    // 61 ticks apart (202, 263).
    const std::set<int> polls = {1,  6,  11, 21,  26,  31,  41,  46,  51,  61,  66,  71,
                                 81, 86, 91, 101, 106, 111, 121, 126, 131, 141, 202, 263};
    // The rate changes five ticks after the third poll of each step, in six steps down from the
    // opening 57600 to 1200. Nothing follows 116, so 1200 holds to the end of the run.
    const std::map<int, int> rateChanges = {{16, 38400}, {36, 19200}, {56, 9600},
                                            {76, 4800},  {96, 2400},  {116, 1200}};
    // Caption digit by the first tick showing it; from 136 on the search is over.
    const std::map<int, QString> captions = {{1, "Connecting...7"},   {16, "Connecting...6"},
                                             {36, "Connecting...5"},  {56, "Connecting...4"},
                                             {76, "Connecting...3"},  {96, "Connecting...2"},
                                             {116, "Connecting...1"}, {136, "Disconected"}};

    QString caption;
    qint32 rate = 57600;
    // Counts are taken before each tick so that every assertion checks only what this one tick
    // did.
    for (int tick = 1; tick <= 263; ++tick) {
        const qsizetype writesBefore = f.port->writes.size();
        const qsizetype changesBefore = f.port->rateChanges.size();
        f.tick();
        // The maps hold only the tick where a value first appears, so the expected caption and
        // rate are carried forward from the last entry seen.
        if (auto it = captions.find(tick); it != captions.end())
            caption = it->second;
        if (auto it = rateChanges.find(tick); it != rateChanges.end())
            rate = it->second;

        const QByteArray where = "tick " + QByteArray::number(tick);
        const bool polled = f.port->writes.size() > writesBefore;
        // Membership must match exactly, so a missing poll and an extra poll both fail.
        QVERIFY2(polled == (polls.count(tick) == 1), where);
        if (polled) {
            QCOMPARE(f.port->frames().last(), kPoll);
            // Each write records the baud it went out at; for example, the poll at tick 21 must go
            // out at 38400, the rate set at tick 16.
            QVERIFY2(f.port->writes.last().baud == rate, where);
        }
        QVERIFY2((f.port->rateChanges.size() > changesBefore) == (rateChanges.count(tick) == 1),
                 where);
        QVERIFY2(f.port->BaudRate() == rate, where);
        QVERIFY2(f.ui().ledComm->text() == caption,
                 where + " " + f.ui().ledComm->text().toLatin1());
        // The indicator is yellowish while any "Connecting" caption shows and red once the search
        // is over.
        const QColor colour = caption.startsWith(QStringLiteral("Connecting"))
                                  ? QColor(240, 240, 144)
                                  : QColor(255, 0, 0);
        QVERIFY2(f.ui().ledComm->palette().color(QPalette::Window) == colour, where);
    }
    // An unanswered search leaves the link disconnected but the port open, which is why polls
    // still go out at 202 and 263.
    QCOMPARE(f.fm().clock().LinkState, qint32(lsDisconnected));
    QVERIFY(f.port->Active());
}

void LinkClockTest::firstTickRefreshesPortListAndRepaintsIndicator()
{
    ToolFixture f;
    // Before any tick the indicator reads "Disconnected"; the first tick rewrites it to the
    // "Disconected" caption used everywhere after.
    QCOMPARE(f.ui().ledComm->text(), QStringLiteral("Disconnected"));
    const int listingsBefore = f.port->listings;

    f.tick();
    QCOMPARE(f.port->listings, listingsBefore + 1);
    QCOMPARE(f.ui().ledComm->text(), QStringLiteral("Disconected"));
    QCOMPARE(f.ui().ledComm->palette().color(QPalette::Window), QColor(255, 0, 0));
    // No port has been picked, so the tick refreshes the list but sends nothing.
    QVERIFY(f.port->writes.isEmpty());

    // Refreshed again at ticks 22, 43, 64.
    for (int tick = 2; tick <= 64; ++tick) {
        const int before = f.port->listings;
        f.tick();
        // tick % 21 == 1 holds at 22, 43 and 64, so the list is refreshed every 21 ticks counting
        // from tick 1.
        QVERIFY2((f.port->listings > before) == (tick % 21 == 1), QByteArray::number(tick));
    }
}

void LinkClockTest::watchdogDropsTheLinkAtTick301()
{
    ToolFixture f;
    f.pick(QStringLiteral("ttyUSB0"));
    // The search ends at 136, so the report at tick 140 connects the link with no search running.
    f.tick(140);
    f.receive(kPresence);
    QCOMPARE(f.fm().clock().LinkState, qint32(lsConnected));
    QCOMPARE(f.fm().clock().WatchdogTicks, 300);

    // A report half-way reloads the watchdog.
    f.tick(150);
    f.receive(kPresence);
    // After the reload, tick n leaves 300 - n, so the link is still connected with the counter at
    // 0 after tick 300.
    for (int tick = 1; tick <= 300; ++tick) {
        f.tick();
        QVERIFY2(f.fm().clock().LinkState == lsConnected, QByteArray::number(tick));
        QCOMPARE(f.fm().clock().WatchdogTicks, 300 - tick);
    }
    QCOMPARE(f.ui().ledComm->text(), QStringLiteral("Connected"));
    QCOMPARE(f.ui().ledComm->palette().color(QPalette::Window), QColor(0, 255, 0));
    // The 301st tick after the last report is the one that drops the link.
    f.tick();
    QCOMPARE(f.fm().clock().LinkState, qint32(lsDisconnected));
    QCOMPARE(f.ui().ledComm->text(), QStringLiteral("Disconected"));
    QCOMPARE(f.ui().ledComm->palette().color(QPalette::Window), QColor(255, 0, 0));
    // Dropping the link does not close the port.
    QVERIFY(f.port->Active());
}

void LinkClockTest::pollsEvery61TicksOutsideTheSearch_data()
{
    QTest::addColumn<bool>("connected");
    QTest::addColumn<bool>("portOpen");
    QTest::newRow("disconnected, port open") << false << true;
    QTest::newRow("connected, port open") << true << true;
    QTest::newRow("port closed") << false << false;
}

void LinkClockTest::pollsEvery61TicksOutsideTheSearch()
{
    QFETCH(bool, connected);
    QFETCH(bool, portOpen);

    ToolFixture f;
    f.pick(QStringLiteral("ttyUSB0"));
    // Tick 136 is the first tick of the timeline that shows the search as over.
    f.tick(136); // the search ends without an answer
    if (connected)
        f.receive(kPresence);
    if (!portOpen)
        f.pick(QStringLiteral("Disable"));
    // Frames sent during the search are discarded so that only the polls made after it are
    // counted.
    f.takeFrames();
    QList<int> pollTicks;
    for (int tick = 137; tick <= 400; ++tick) {
        f.tick();
        if (!f.takeFrames().isEmpty())
            pollTicks.append(tick);
        // A report every tick keeps the watchdog from expiring, so the connected row stays
        // connected for all 264 ticks.
        if (connected)
            f.receive(kPresence);
    }
    // The polls fall 61 ticks apart whether the link is connected or not (141, 202, 263, 324,
    // 385), and a closed port gets none.
    QCOMPARE(pollTicks, portOpen ? QList<int>({141, 202, 263, 324, 385}) : QList<int>());
}

void LinkClockTest::pickDuringSearchRestartsIt()
{
    ToolFixture f;
    f.pick(QStringLiteral("ttyUSB0"));
    // Tick 40 is in the third rate step, after the change at 36, so the caption shows 5.
    f.tick(40);
    QCOMPARE(f.ui().ledComm->text(), QStringLiteral("Connecting...5"));

    // Re-picking the open port closes and reopens it, and the search restarts from 57600 with
    // three poll attempts.
    f.pick(QStringLiteral("ttyUSB0"));
    QCOMPARE(f.port->closes, 1);
    QCOMPARE(f.port->opens, 2);
    QCOMPARE(f.port->BaudRate(), 57600);
    QCOMPARE(f.fm().clock().PollAttempts, 3);
    f.takeFrames();
    // The next tick behaves like tick 1 of a fresh search: caption digit 7 and exactly one poll.
    f.tick();
    QCOMPARE(f.ui().ledComm->text(), QStringLiteral("Connecting...7"));
    QCOMPARE(f.takeFrames(), QStringList{kPoll});
}

void LinkClockTest::waitTicksReturnsAfterTheNthTick_data()
{
    QTest::addColumn<int>("ticks");
    QTest::addColumn<int>("expected");
    // A request of zero or a negative count returns without waiting for any tick.
    QTest::newRow("4") << 4 << 4;
    QTest::newRow("1") << 1 << 1;
    QTest::newRow("0") << 0 << 0;
    QTest::newRow("-3") << -3 << 0;
}

void LinkClockTest::waitTicksReturnsAfterTheNthTick()
{
    QFETCH(int, ticks);
    QFETCH(int, expected);

    ToolFixture f;
    const AutoTicker ticker(f);
    f.fm().WaitTicks(ticks);
    // f.ticks must equal the requested count, and it must be 0 for the negative row.
    QCOMPARE(f.ticks, expected);
}

void LinkClockTest::waitTicksKeepsTheEventLoopRunningWithoutSpinning()
{
    ToolFixture f;
    bool otherEventHandled = false;
    // This 20 ms timer can only fire if WaitTicks keeps the event loop running while it waits.
    QTimer::singleShot(20, [&otherEventHandled] { otherEventHandled = true; });
    // The real timer is started, so the four ticks take wall time rather than being driven by the
    // fixture.
    f.fm().Timer1().start();

    const double before = processCpuSeconds();
    f.fm().WaitTicks(4);
    // CPU time is converted from seconds to milliseconds.
    const double spent = (processCpuSeconds() - before) * 1e3;

    QVERIFY(otherEventHandled);
    // Four real ticks take 150..200 ms of wall time; a busy wait would burn all of it.
    QVERIFY2(spent < 100, QByteArray::number(spent) + " ms CPU");
}

QTEST_MAIN(LinkClockTest)
#include "tst_linkclock.moc"
