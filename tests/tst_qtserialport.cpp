#include "link/qtserialport.h"
#include "tests/support/cputime.h"
#include "tests/support/pty.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTest>
#include <QTimer>

#include <ctime>
#include <functional>
#include <memory>

using namespace quor;
using quor::test::Pty;

namespace {

// Takes every delivery the way the tool does (read everything), and records it.
class Receiver : public QObject
{
public:
    explicit Receiver(SerialPort& port) : m_port(port)
    {
        connect(&port, &SerialPort::rxData, this, &Receiver::take);
    }

    QList<QByteArray> reads;
    int maxDepth = 0;
    std::function<void()> insideFirst; // runs in the first delivery, after its read

private:
    void take()
    {
        maxDepth = std::max(maxDepth, ++m_depth);
        reads.append(m_port.readAll());
        if (reads.size() == 1 && insideFirst)
            insideFirst();
        --m_depth;
    }

    SerialPort& m_port;
    int m_depth = 0;
};

// Runs the event loop (not a polling wait) and returns the CPU time the process used meanwhile.
double cpuSecondsWhileIdle(int msecs)
{
    const double before = test::processCpuSeconds();
    QEventLoop loop;
    QTimer::singleShot(msecs, &loop, &QEventLoop::quit);
    loop.exec();
    return test::processCpuSeconds() - before;
}

enum class Wait { NestedLoop, ModalDialog };
enum class When { Idle, InsideHandler, Writing };
enum class Inside { Nothing, Close, OpenAnother, HangUp };

// What a handler does that waits for 200 ms: the operator's dialog, or a tick-counted wait.
void waitInsideHandler(Wait kind)
{
    if (kind == Wait::ModalDialog) {
        QDialog dialog;
        QTimer::singleShot(200, &dialog, &QDialog::reject);
        dialog.exec();
    } else {
        QEventLoop loop;
        QTimer::singleShot(200, &loop, &QEventLoop::quit);
        loop.exec();
    }
}

} // namespace

Q_DECLARE_METATYPE(Wait)
Q_DECLARE_METATYPE(Inside)
Q_DECLARE_METATYPE(When)

class QtSerialPortTest : public QObject
{
    Q_OBJECT
private slots:
    void init();

    void startsClosedOnComOneAtNineSixHundred();
    void lineSettingsAndRateChangesReachTheLine_data();
    void lineSettingsAndRateChangesReachTheLine();
    void openFailsQuietly_data();
    void openFailsQuietly();
    void portIsExclusiveUntilClosed();
    void writeArrivesAndBytesComeInOrder();
    void inputOnlyWhileOpenAndStaleInputDiscarded();
    void stuckWriteGivesUpAndLeavesNoStaleBytes();
    void deliveryNeverOverlapsAndCatchesUp_data();
    void deliveryNeverOverlapsAndCatchesUp();
    void hangUpReleasesDeviceButKeepsPortOpenForTool_data();
    void hangUpReleasesDeviceButKeepsPortOpenForTool();
};

void QtSerialPortTest::init()
{
    // No port error may surface, not even as a warning on the console.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
}

void QtSerialPortTest::startsClosedOnComOneAtNineSixHundred()
{
    QtSerialPort port;
    QVERIFY(!port.Active());
    QCOMPARE(port.Device(), QStringLiteral("COM1"));
    QCOMPARE(port.BaudRate(), 9600);
    QCOMPARE(port.readAll(), QByteArray());
    port.write("[RE8T03H]\r");
    port.close();
    QVERIFY(!port.Active());
}

void QtSerialPortTest::lineSettingsAndRateChangesReachTheLine_data()
{
    QTest::addColumn<qint32>("rate");
    QTest::addColumn<speed_t>("speed");
    QTest::newRow("57600") << 57600 << speed_t(B57600);
    QTest::newRow("38400") << 38400 << speed_t(B38400);
    QTest::newRow("19200") << 19200 << speed_t(B19200);
    QTest::newRow("9600") << 9600 << speed_t(B9600);
    QTest::newRow("4800") << 4800 << speed_t(B4800);
    QTest::newRow("2400") << 2400 << speed_t(B2400);
    QTest::newRow("1200") << 1200 << speed_t(B1200);
}

void QtSerialPortTest::lineSettingsAndRateChangesReachTheLine()
{
    QFETCH(qint32, rate);
    QFETCH(speed_t, speed);
    Pty pty;
    QVERIFY(pty.isOpen());
    QtSerialPort port;
    port.setDevice(pty.slavePath());
    QVERIFY(port.open());
    QVERIFY(port.Active());

    const auto checkLine = [&](speed_t expected) {
        const termios t = pty.lineSettings();
        QCOMPARE(t.c_cflag & CSIZE, tcflag_t(CS8));
        QCOMPARE(t.c_cflag & (PARENB | CSTOPB | CRTSCTS), tcflag_t(0));
        QCOMPARE(t.c_iflag & (IXON | IXOFF | IXANY), tcflag_t(0));
        QCOMPARE(cfgetospeed(&t), expected);
        QCOMPARE(cfgetispeed(&t), expected);
    };
    checkLine(B9600);
    port.setBaudRate(rate);
    QCOMPARE(port.BaudRate(), rate);
    checkLine(speed);

    // The next open starts at the rate the port was left at.
    port.close();
    QVERIFY(port.open());
    checkLine(speed);
}

void QtSerialPortTest::openFailsQuietly_data()
{
    QTest::addColumn<bool>("heldElsewhere");
    QTest::newRow("no such device") << false;
    QTest::newRow("held by another program") << true;
}

void QtSerialPortTest::openFailsQuietly()
{
    QFETCH(bool, heldElsewhere);
    Pty pty;
    QtSerialPort holder;
    holder.setDevice(pty.slavePath());
    if (heldElsewhere)
        QVERIFY(holder.open());
    QtSerialPort port;
    port.setDevice(heldElsewhere ? pty.slavePath() : QStringLiteral("/dev/quor-no-such-port"));
    Receiver receiver(port);

    QVERIFY(!port.open());
    QVERIFY(!port.Active());
    QVERIFY(pty.send("abc"));
    port.write("[RE8T03H]\r");
    cpuSecondsWhileIdle(100);
    QCOMPARE(receiver.reads, QList<QByteArray>());
    QCOMPARE(port.readAll(), QByteArray());
    QCOMPARE(pty.receive(), QByteArray());
}

void QtSerialPortTest::portIsExclusiveUntilClosed()
{
    // Root passes the kernel's exclusive flag, so this shows the lock that every opener honours.
    Pty pty;
    QtSerialPort first;
    QtSerialPort second;
    first.setDevice(pty.slavePath());
    second.setDevice(pty.slavePath());
    QVERIFY(first.open());
    QVERIFY(!second.open());
    QVERIFY(first.Active());
    first.write("A");
    QByteArray got;
    QTRY_COMPARE(got += pty.receive(), QByteArray("A"));

    first.close();
    QVERIFY(second.open());
    QVERIFY(!first.open());
}

void QtSerialPortTest::writeArrivesAndBytesComeInOrder()
{
    Pty pty;
    QtSerialPort port;
    port.setDevice(pty.slavePath());
    Receiver receiver(port);
    QVERIFY(port.open());

    const QByteArray frame("[RE9T1CH0107D0]\r");
    port.write(frame);
    QByteArray written;
    QTRY_COMPARE(written += pty.receive(), frame);

    QByteArray sent;
    for (int i = 0; i < 4096; ++i)
        sent.append(char(i * 7 % 256));
    for (qsizetype at = 0; at < sent.size(); at += 700) {
        QVERIFY(pty.send(sent.mid(at, 700)));
        QTest::qWait(5);
    }
    QTRY_COMPARE(receiver.reads.join(), sent);
    QCOMPARE(receiver.maxDepth, 1);
}

void QtSerialPortTest::inputOnlyWhileOpenAndStaleInputDiscarded()
{
    Pty pty;
    QtSerialPort port;
    port.setDevice(pty.slavePath());
    Receiver receiver(port);

    QVERIFY(pty.send("before open"));
    QVERIFY(port.open());
    QVERIFY(pty.send("open"));
    QTRY_COMPARE(receiver.reads, QList<QByteArray>{"open"});

    port.close();
    QVERIFY(pty.send("after close"));
    cpuSecondsWhileIdle(100);
    QCOMPARE(receiver.reads, QList<QByteArray>{"open"});
    QCOMPARE(port.readAll(), QByteArray());
}

void QtSerialPortTest::stuckWriteGivesUpAndLeavesNoStaleBytes()
{
    Pty pty; // its master reads nothing until the write has returned
    QtSerialPort port;
    port.setDevice(pty.slavePath());
    QVERIFY(port.open());

    const QByteArray frames(256 * 1024, 'x'); // far more than the line's buffers hold
    QElapsedTimer clock;
    clock.start();
    port.write(frames);
    QVERIFY2(clock.elapsed() < 500, qPrintable(QString::number(clock.elapsed())));

    // What the kernel took before the write gave up may still come out; the rest may not.
    QByteArray drained;
    for (int quiet = 0; quiet < 2;) { // two quiet reads in a row: the line has drained
        QTest::qWait(100);
        const QByteArray chunk = pty.receive();
        quiet = chunk.isEmpty() ? quiet + 1 : 0;
        drained += chunk;
    }
    QVERIFY(drained.size() < frames.size());
    QCOMPARE(drained.count('x'), drained.size());

    port.write("NEW\r");
    QByteArray later;
    QTRY_COMPARE(later += pty.receive(), QByteArray("NEW\r"));
    QTest::qWait(100);
    QCOMPARE(pty.receive(), QByteArray());
}

void QtSerialPortTest::deliveryNeverOverlapsAndCatchesUp_data()
{
    QTest::addColumn<Wait>("wait");
    QTest::addColumn<Inside>("inside");
    QTest::addColumn<QList<QByteArray>>("delivered");
    QTest::addColumn<bool>("activeAfter");

    // Inside the first delivery's 200 ms wait: "b" arrives on the first line at 50 ms, the
    // action runs at 100 ms, "c" arrives on a second line at 150 ms.
    const QList<QByteArray> late{"a", "b"};
    QTest::newRow("nested loop") << Wait::NestedLoop << Inside::Nothing << late << true;
    QTest::newRow("modal dialog") << Wait::ModalDialog << Inside::Nothing << late << true;
    QTest::newRow("close in nested loop")
        << Wait::NestedLoop << Inside::Close << QList<QByteArray>{"a"} << false;
    QTest::newRow("close in modal dialog")
        << Wait::ModalDialog << Inside::Close << QList<QByteArray>{"a"} << false;
    QTest::newRow("open another in nested loop")
        << Wait::NestedLoop << Inside::OpenAnother << QList<QByteArray>{"a", "c"} << true;
    QTest::newRow("open another in modal dialog")
        << Wait::ModalDialog << Inside::OpenAnother << QList<QByteArray>{"a", "c"} << true;
}

void QtSerialPortTest::deliveryNeverOverlapsAndCatchesUp()
{
    QFETCH(Wait, wait);
    QFETCH(Inside, inside);
    QFETCH(QList<QByteArray>, delivered);
    QFETCH(bool, activeAfter);

    Pty first;
    Pty second;
    QtSerialPort port;
    port.setDevice(first.slavePath());
    Receiver receiver(port);
    QVERIFY(port.open());

    bool handlerDone = false;
    receiver.insideFirst = [&] {
        QTimer::singleShot(50, [&] { first.send("b"); });
        QTimer::singleShot(100, [&] {
            if (inside == Inside::Nothing)
                return;
            port.close();
            if (inside == Inside::OpenAnother) {
                port.setDevice(second.slavePath());
                port.open();
            }
        });
        QTimer::singleShot(150, [&] { second.send("c"); });
        waitInsideHandler(wait);
        QCOMPARE(receiver.reads.size(), 1); // nothing delivered while the handler waits
        handlerDone = true;
    };

    QVERIFY(first.send("a"));
    QTRY_VERIFY(handlerDone);
    QTRY_COMPARE(receiver.reads, delivered); // without any further input
    QVERIFY(first.send("d")); // the first line is closed in every row but the first two
    cpuSecondsWhileIdle(100);
    if (inside != Inside::Nothing)
        QCOMPARE(receiver.reads, delivered);
    QCOMPARE(receiver.maxDepth, 1);
    QCOMPARE(port.Active(), activeAfter);
}

void QtSerialPortTest::hangUpReleasesDeviceButKeepsPortOpenForTool_data()
{
    QTest::addColumn<When>("when");
    QTest::newRow("while idle") << When::Idle;
    QTest::newRow("inside a handler") << When::InsideHandler;
    QTest::newRow("seen first by a write") << When::Writing;
}

void QtSerialPortTest::hangUpReleasesDeviceButKeepsPortOpenForTool()
{
    QFETCH(When, when);
    auto unplugged = std::make_unique<Pty>();
    Pty replugged; // outlives the port, so its line is not handed out again while the port has it
    QtSerialPort port;
    port.setDevice(unplugged->slavePath());
    Receiver receiver(port);
    QVERIFY(port.open());

    if (when == When::InsideHandler) {
        receiver.insideFirst = [&] {
            QTimer::singleShot(50, [&] { unplugged->hangUp(); });
            waitInsideHandler(Wait::NestedLoop);
        };
        QVERIFY(unplugged->send("a"));
        QTRY_COMPARE(receiver.reads.size(), 1);
    } else {
        unplugged->hangUp();
        if (when == When::Writing)
            port.write("[RE8T03H]\r");
    }
    const qsizetype deliveries = receiver.reads.size();

    // A dead device left open makes the read notifier spin; over 3 s that would use seconds.
    const double cpu = cpuSecondsWhileIdle(3000);
    QVERIFY2(cpu < 0.5, qPrintable(QStringLiteral("%1 s CPU").arg(cpu)));
    QCOMPARE(receiver.reads.size(), deliveries);
    QVERIFY(port.Active()); // the tool still sees the port it picked
    port.write("[RE8T03H]\r");
    port.setBaudRate(57600);
    QCOMPARE(port.readAll(), QByteArray());

    unplugged.reset();
    port.close();
    QVERIFY(!port.Active());
    port.setDevice(replugged.slavePath());
    QVERIFY(port.open());
    QVERIFY(replugged.send("z"));
    QTRY_COMPARE(receiver.reads.size(), deliveries + 1);
    QCOMPARE(receiver.reads.last(), QByteArray("z"));
}

QTEST_MAIN(QtSerialPortTest)
#include "tst_qtserialport.moc"
