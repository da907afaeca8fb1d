#include "app/startup.h"
#include "app/tfmmain.h"
#include "link/qtserialport.h"
#include "tests/support/pty.h"
#include "ui_TfmMain.h"

#include <QApplication>
#include <QListWidget>
#include <QTest>
#include <QTimer>

using namespace quor;
using namespace quor::test;

namespace {

const QByteArray kPresence = "[T87R00E9H00M04]\r";

// The whole tool over the real serial port and two pseudo-terminals; the test drives the ticks
// and keeps the machine's own ports out of the list.
struct RealTool
{
    RealTool()
    {
        QVERIFY(first.isOpen() && second.isOpen());
        fmMain = createTool(std::make_unique<QtSerialPort>());
        fm().Timer1().stop();
        QListWidget* list = fm().ui().CommListBox;
        const QSignalBlocker quiet(list);
        list->clear();
        list->addItems({QStringLiteral("Disable"), first.slavePath(), second.slavePath()});
    }
    ~RealTool() { fmMain.reset(); }

    TfmMain& fm() { return *fmMain; }

    void tick()
    {
        fm().clock().PortListTicks = 1000; // no refresh
        fm().Timer1Timer();
        ++ticks;
    }

    void pick(const QString& name)
    {
        QListWidget* list = fm().ui().CommListBox;
        {
            const QSignalBlocker quiet(list);
            list->findItems(name, Qt::MatchExactly).value(0)->setSelected(true);
        }
        fm().CommListBoxClick();
    }

    Pty first;
    Pty second;
    std::unique_ptr<TfmMain> fmMain;
    int ticks = 0;
};

} // namespace

// The received-data event over a real port: nothing is handled while a notice or the first-contact
// waits run, and picks made inside them act on the port at once.
class RealPortTest : public QObject
{
    Q_OBJECT
private slots:
    void presenceDuringNotificationIsHandledAfterIt();
    void pickDuringFirstContactWaits_data();
    void pickDuringFirstContactWaits();
};

void RealPortTest::presenceDuringNotificationIsHandledAfterIt()
{
    RealTool t;
    t.pick(t.first.slavePath());
    for (int i = 0; i < 136; ++i)
        t.tick(); // search over without an answer
    QCOMPARE(t.fm().clock().LinkState, qint32(lsDisconnected));

    bool stayedDisconnected = false;
    QTimer driver;
    QObject::connect(&driver, &QTimer::timeout, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog)
            return;
        driver.stop();
        t.first.send(kPresence);
        QTest::qWait(200); // the report arrives but is not handled
        stayedDisconnected = t.fm().clock().LinkState == lsDisconnected;
        QTest::keyClick(dialog, Qt::Key_Return);
    });
    driver.start(10);
    t.first.send("[TC8R00E9H00M]\r");
    QTRY_VERIFY(stayedDisconnected);
    QTRY_COMPARE(t.fm().clock().LinkState, qint32(lsConnected));
    QCOMPARE(t.fm().clock().WatchdogTicks, 300);
}

void RealPortTest::pickDuringFirstContactWaits_data()
{
    QTest::addColumn<bool>("toSecondPort");
    QTest::newRow("Disable") << false;
    QTest::newRow("another port") << true;
}

void RealPortTest::pickDuringFirstContactWaits()
{
    QFETCH(bool, toSecondPort);

    RealTool t;
    t.pick(t.first.slavePath());
    t.tick();           // first poll
    QByteArray toFirst; // QTRY_VERIFY reads its condition once more at the end
    QTRY_VERIFY((toFirst += t.first.receive()).contains("[RE9T03H]\r"));

    // Ticks start once the first request shows the report is being handled, so the pick
    // lands inside the first wait whatever the machine's speed.
    bool picked = false;
    int ticksInSequence = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        if (t.fm().clock().LinkState == lsConnected)
            return ticker.stop(); // the sequence is over
        if (ticksInSequence == 0 && !(toFirst += t.first.receive()).contains("[RE9T20H]\r"))
            return;
        t.tick();
        if (++ticksInSequence == 2) {
            picked = true;
            t.pick(toSecondPort ? t.second.slavePath() : QStringLiteral("Disable"));
        }
    });
    ticker.start(5);
    t.first.send(kPresence);
    QTRY_VERIFY(picked);
    QTRY_VERIFY(!ticker.isActive());

    QCOMPARE(t.fm().clock().WatchdogTicks, 300);
    QCOMPARE(t.fm().ui().lblComm->text(),
             toSecondPort ? "Using " + t.second.slavePath() : QStringLiteral("No Port Open"));
    // The requests still due when the pick came went to the port it left open.
    const QByteArray toSecond = t.second.receive();
    QCOMPARE(toSecond.contains("[RE9T0AH]\r") && toSecond.contains("[RE9T1BH00]\r"), toSecondPort);
    toFirst += t.first.receive();
    QVERIFY(toFirst.contains("[RE9T20H]\r"));
    QVERIFY(!toFirst.contains("[RE9T1BH00]"));
}

QTEST_MAIN(RealPortTest)
#include "tst_realport.moc"
