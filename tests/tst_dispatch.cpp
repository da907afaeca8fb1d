/*
 * Drives the main window through ToolFixture, with lines arriving on a fake serial port, and
 * checks how each incoming line is dispatched. It checks which texts reach the log and the status
 * panels, which frames are written back and at which tick stamp, and how the link state and the
 * watchdog change. Ticks are advanced by hand with f.tick(). While an AutoTicker is alive,
 * receive() returns with f.ticks already advanced, for example to 9 after a first contact, so the
 * reply schedule can be compared stamp by stamp. Most cases pick ttyUSB0 first.
 */
#include "dialogs/tfmnotifier.h"
#include "tests/support/toolfixture.h"
#include "ui_TfmMain.h"

#include <QApplication>
#include <QLabel>
#include <QRandomGenerator>
#include <QTest>
#include <QTimer>

using namespace quor;
using namespace quor::test;

namespace {

// Presence report used wherever a test needs the radio to be seen; presenceReportOnlyWithMarker
// shows that the 04 data, the E9 address and the capital T and E are what make a line count as
// one.
const QByteArray kPresence = "[T87R00E9H00M04]";

// Plain text of the message memo, which the log assertions compare against whole.
QString logText(ToolFixture& f)
{
    return f.ui().MsgMemo->toPlainText();
}

// Everything a misrouted frame could change: band and frequency panels and the three pages.
QStringList pagesAndPanels(ToolFixture& f)
{
    Ui::TfmMain& ui = f.ui();
    QStringList state = {f.fm().statusPanel(kBandPanel).text(),
                         f.fm().statusPanel(kFrequencyPanel).text(),
                         ui.cbRadioType->currentText(),
                         ui.cbBaudRate->currentText(),
                         ui.edCIV->text(),
                         ui.cbAux->currentText(),
                         ui.seSwitch->text()};
    // Checked states become 0 or 1, so they compare as strings together with the texts.
    for (QCheckBox* box : {ui.cbPolling, ui.cbTimeout, ui.cbAutoBandChange, ui.cbMultiSelect})
        state << QString::number(box->isChecked());
    // Only indexes 1 to 12 are read, so both BandSelectors and BandLimitEdits must hold an entry
    // at index 12.
    for (int band = 1; band <= 12; ++band)
        state << f.fm().BandSelectors[band]->currentText() << f.fm().BandLimitEdits[band]->text();
    return state;
}

// Closes the notification that opens next with OK, after running `inside` while it is open.
void answerNextDialog(const DialogAction& inside)
{
    // `inside` is captured by value because the handler runs when the dialog opens, after this
    // function has returned.
    onNextDialog([inside](QWidget* dialog) {
        inside(dialog);
        pressKey(Qt::Key_Return)(dialog);
    });
}

} // namespace

// Each slot that has a _data twin runs once per row added there; QFETCH reads that row's columns
// by name.
class DispatchTest : public QObject
{
    Q_OBJECT
private slots:
    void actsOnEachCommandCode_data();
    void actsOnEachCommandCode();
    void presenceReportOnlyWithMarker_data();
    void presenceReportOnlyWithMarker();
    void firstContactSendsThreeReadsFourTicksApart();
    void presenceOutsideTheSearchSendsNothing_data();
    void presenceOutsideTheSearchSendsNothing();
    void civNoticesLogThenNotify();
    void learnedCivAddressFillsTheFieldAfterTheDialog();
    void dataArrivingDuringNotificationIsHandledAfterIt();
    void pickDuringFirstContactWaits_data();
    void pickDuringFirstContactWaits();
    void closingDuringFirstContactSendsNothingMore();
    void bandStatusReachesTheStatusBar();
    void partialLineSurvivesReopen();
    void garbageNeverDisturbsTheNextFrame();
};

// The TA1 rows with 01 or 02 data log a defaults notice, while 05 or no data logs nothing; TCB
// rows put their data bytes as text after the identification prefix, e.g. 414243 gives ABC, and
// only for address E9.
void DispatchTest::actsOnEachCommandCode_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("log");
    QTest::addColumn<QString>("identification");

    QTest::newRow("[TA1R00E9H00M05]") << QByteArray("[TA1R00E9H00M05]") << ""
                                      << "";
    QTest::newRow("[TA1R00E9H00M01]")
        << QByteArray("[TA1R00E9H00M01]") << "Radio setup set to defaults"
        << "";
    QTest::newRow("[TA1R00E9H00M02]")
        << QByteArray("[TA1R00E9H00M02]") << "Antenna data set to defaults"
        << "";
    QTest::newRow("[TA1R00E9H00M]") << QByteArray("[TA1R00E9H00M]") << ""
                                    << "";
    QTest::newRow("[TA3R00E9H00M]")
        << QByteArray("[TA3R00E9H00M]") << "Antenna configuration updated"
        << "";
    QTest::newRow("[TA9R00E9H00M]") << QByteArray("[TA9R00E9H00M]") << "Radio configuration updated"
                                    << "";
    QTest::newRow("[TCBR00E9H00M414243]") << QByteArray("[TCBR00E9H00M414243]") << ""
                                          << "Quor Vantis   ABC";
    QTest::newRow("[TCBR00E9H00M]") << QByteArray("[TCBR00E9H00M]") << ""
                                    << "Quor Vantis   ";
    // The test also requires the panel's format to be Qt::PlainText, so this tag must be shown as
    // text rather than rendered.
    QTest::newRow("[TCBR00E9H00M3C623E]: markup stays text")
        << QByteArray("[TCBR00E9H00M3C623E]") << ""
        << "Quor Vantis   <b>";
    QTest::newRow("[TCBR00EAH00M414243]: other radio") << QByteArray("[TCBR00EAH00M414243]") << ""
                                                       << "";
    QTest::newRow("[TC9R00E9H00M]") << QByteArray("[TC9R00E9H00M]") << ""
                                    << "";
    // Each of these codes, sent with twelve data bytes, must leave everything as it was; each row
    // is named after its own line.
    for (const char* code : {"12", "14", "A0", "CA", "FF", "03"}) {
        // For example, code A0 gives [TA0R00E9H00M0102030405060708090A0B0C].
        const QByteArray line = "[T" + QByteArray(code) + "R00E9H00M0102030405060708090A0B0C]";
        QTest::newRow(line.constData()) << line << ""
                                        << "";
    }
}

void DispatchTest::actsOnEachCommandCode()
{
    QFETCH(QByteArray, line);
    QFETCH(QString, log);
    QFETCH(QString, identification);

    ToolFixture f;
    f.pick(QStringLiteral("ttyUSB0"));
    // The CI-V field gets a value first, so a frame that changed it would show up in the snapshot.
    f.ui().edCIV->setText(QStringLiteral("94"));
    // Snapshot taken before the line and compared after it, so any side effect on the pages or
    // panels fails the row.
    const QStringList before = pagesAndPanels(f);
    f.receive(line);
    QCOMPARE(logText(f), log);
    QCOMPARE(pagesAndPanels(f), before);
    QCOMPARE(f.fm().statusPanel(kIdentificationPanel).text(), identification);
    QCOMPARE(f.fm().statusPanel(kIdentificationPanel).textFormat(), Qt::PlainText);
    QVERIFY(f.port->writes.isEmpty());
    // No row is a presence report, so the link must still be searching after every one of them.
    QCOMPARE(f.fm().clock().LinkState, qint32(lsSearching));
}

void DispatchTest::presenceReportOnlyWithMarker_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<bool>("connects");
    QTest::newRow("[T87R00E9H00M04]") << QByteArray("[T87R00E9H00M04]") << true;
    // A first character other than [ still counts, as this row expects.
    QTest::newRow("xT87R00E9H00M04") << QByteArray("xT87R00E9H00M04") << true;
    QTest::newRow("[T87R00E9H00M05]") << QByteArray("[T87R00E9H00M05]") << false;
    QTest::newRow("[T87R00E9H00M]") << QByteArray("[T87R00E9H00M]") << false;
    QTest::newRow("[T87R00E9H00") << QByteArray("[T87R00E9H00") << false;
    QTest::newRow("[T87R00EAH00M04]") << QByteArray("[T87R00EAH00M04]") << false;
    QTest::newRow("[t87R00E9H00M04]") << QByteArray("[t87R00E9H00M04]") << false;
    QTest::newRow("[T87R00e9H00M04]") << QByteArray("[T87R00e9H00M04]") << false;
}

void DispatchTest::presenceReportOnlyWithMarker()
{
    QFETCH(QByteArray, line);
    QFETCH(bool, connects);

    ToolFixture f;
    f.pick(QStringLiteral("ttyUSB0"));
    f.tick(136); // search over, port still open
    // Watchdog set to 17, so the check can tell a reset to 300 apart from no change.
    f.fm().clock().WatchdogTicks = 17;
    f.receive(line);
    // Once the search has ended the link is disconnected, so a line that does not match must leave
    // it there.
    QCOMPARE(f.fm().clock().LinkState, connects ? qint32(lsConnected) : qint32(lsDisconnected));
    QCOMPARE(f.fm().clock().WatchdogTicks, connects ? 300 : 17);
}

void DispatchTest::firstContactSendsThreeReadsFourTicksApart()
{
    ToolFixture f;
    // The CI-V field holds 94 before contact and must be empty after it.
    f.ui().edCIV->setText(QStringLiteral("94"));
    f.pick(QStringLiteral("ttyUSB0"));
    // The report arrives after the first tick, so the first read goes out at stamp 1 next to that
    // tick's poll.
    f.tick(); // first poll
    {
        const AutoTicker ticker(f);
        f.receive(kPresence);
    }
    QCOMPARE(f.fm().clock().LinkState, qint32(lsConnected));
    QCOMPARE(f.fm().clock().WatchdogTicks, 300);
    QCOMPARE(f.ticks, 9);
    QCOMPARE(f.ui().edCIV->text(), QString());

    // Brings the total to 133 ticks, so the later polls are included.
    f.tick(133 - 9);
    QList<std::pair<int, QString>> sent;
    for (const FakeSerialPort::Written& w : f.port->writes)
        sent.append({w.stamp, QString::fromLatin1(w.bytes)});
    // Reads T20, T0A and T1B go out at stamps 1, 5 and 9, four ticks apart; polls (T03) go out at
    // 1, 6 and 11, then every 61 ticks, at 72 and 133.
    const QList<std::pair<int, QString>> expected = {
        {1, "[RE9T03H]\r"},   {1, "[RE9T20H]\r"},  {5, "[RE9T0AH]\r"},  {6, "[RE9T03H]\r"},
        {9, "[RE9T1BH00]\r"}, {11, "[RE9T03H]\r"}, {72, "[RE9T03H]\r"}, {133, "[RE9T03H]\r"}};
    QCOMPARE(sent, expected);
    // Every frame, reads and polls alike, must be written at 57600 baud.
    for (const FakeSerialPort::Written& w : f.port->writes)
        QCOMPARE(w.baud, 57600);
    QCOMPARE(f.ui().ledComm->text(), QStringLiteral("Connected"));
}

void DispatchTest::presenceOutsideTheSearchSendsNothing_data()
{
    QTest::addColumn<bool>("connectedBefore");
    QTest::newRow("disconnected") << false;
    QTest::newRow("connected") << true;
}

void DispatchTest::presenceOutsideTheSearchSendsNothing()
{
    QFETCH(bool, connectedBefore);
    ToolFixture f;
    f.pick(QStringLiteral("ttyUSB0"));
    f.tick(136);
    // The connected row sends one report first, so the second report meets a link that is already
    // up.
    if (connectedBefore)
        f.receive(kPresence);
    f.tick(3);
    // Called once beforehand, so the empty check that follows concerns only frames written after
    // the report.
    f.takeFrames();
    f.receive(kPresence);
    QVERIFY(f.takeFrames().isEmpty());
    QCOMPARE(f.fm().clock().LinkState, qint32(lsConnected));
    QCOMPARE(f.fm().clock().WatchdogTicks, 300);
    f.tick();
    QCOMPARE(f.ui().ledComm->text(), QStringLiteral("Connected"));
    QCOMPARE(f.ui().ledComm->palette().color(QPalette::Window), QColor(0, 255, 0));
}

void DispatchTest::civNoticesLogThenNotify()
{
    ToolFixture f;
    f.pick(QStringLiteral("ttyUSB0"));
    QString shown;
    QString logWhileOpen;
    // Both values are read while the dialog is still open, so the log entry must already exist
    // when the notification shows.
    answerNextDialog([&](QWidget* dialog) {
        shown = dialog->findChild<QLabel*>(QStringLiteral("Msg"))->text();
        logWhileOpen = logText(f);
    });
    f.receive("[TC8R00E9H00M]");
    const QString text = QStringLiteral("Turn VFO knob to acquire Icom CI-V address");
    QCOMPARE(shown, text);
    QCOMPARE(logWhileOpen, text);
}

void DispatchTest::learnedCivAddressFillsTheFieldAfterTheDialog()
{
    ToolFixture f;
    f.pick(QStringLiteral("ttyUSB0"));
    f.ui().edCIV->setText(QStringLiteral("94"));
    QString civWhileOpen;
    QString shown;
    // The field is captured while the dialog is open: the learned address must appear only after
    // the dialog is closed.
    answerNextDialog([&](QWidget* dialog) {
        civWhileOpen = f.ui().edCIV->text();
        shown = dialog->findChild<QLabel*>(QStringLiteral("Msg"))->text();
    });
    f.receive("[TC9R00E9H00M5E]");
    QCOMPARE(shown, QStringLiteral("Icom CI-V address set to 5E"));
    QCOMPARE(logText(f), shown);
    QCOMPARE(civWhileOpen, QStringLiteral("94"));
    QCOMPARE(f.ui().edCIV->text(), QStringLiteral("5E"));
}

void DispatchTest::dataArrivingDuringNotificationIsHandledAfterIt()
{
    ToolFixture f;
    f.pick(QStringLiteral("ttyUSB0"));
    f.tick(136);
    bool connectedWhileOpen = true;
    // A report fed while the notification is open must not take effect until the notification
    // closes, and it must not be lost.
    answerNextDialog([&](QWidget*) {
        f.receive(kPresence);
        connectedWhileOpen = f.fm().clock().LinkState == lsConnected;
    });
    f.receive("[TC8R00E9H00M]");
    QVERIFY(!connectedWhileOpen);
    QCOMPARE(f.fm().clock().LinkState, qint32(lsConnected));
}

void DispatchTest::pickDuringFirstContactWaits_data()
{
    QTest::addColumn<QString>("picked");
    QTest::addColumn<QStringList>("toNewPort");
    // With Disable nothing more may be sent; with another port, the two reads still due after tick
    // 2 go to that port.
    QTest::newRow("Disable") << "Disable" << QStringList();
    QTest::newRow("another port") << "ttyS0" << QStringList{"[RE9T0AH]\r", "[RE9T1BH00]\r"};
}

void DispatchTest::pickDuringFirstContactWaits()
{
    QFETCH(QString, picked);
    QFETCH(QStringList, toNewPort);

    ToolFixture f;
    f.pick(QStringLiteral("ttyUSB0"));
    bool pickedOnce = false;
    qsizetype writesAtPick = 0;
    QTimer picker;
    // A zero-interval timer fires whenever events are processed during receive(), so the pick
    // happens at the first pass that sees tick 2; pickedOnce keeps it from happening twice.
    QObject::connect(&picker, &QTimer::timeout, [&] {
        if (!pickedOnce && f.ticks == 2) {
            pickedOnce = true;
            f.pick(picked);
            // Writes are counted at the pick, so only what follows it is compared.
            writesAtPick = f.port->writes.size();
        }
    });
    picker.start(0);
    {
        const AutoTicker ticker(f);
        f.receive(kPresence);
    }
    QVERIFY(pickedOnce);
    // The port must be active only when a real port was picked.
    QCOMPARE(f.port->Active(), picked != QStringLiteral("Disable"));
    QCOMPARE(f.fm().clock().LinkState, qint32(lsConnected));
    QCOMPARE(f.fm().clock().WatchdogTicks, 300);
    // Polls are removed, so only the remaining first-contact reads are compared.
    QStringList afterPick = f.port->frames().mid(writesAtPick);
    afterPick.removeAll(QStringLiteral("[RE9T03H]\r"));
    QCOMPARE(afterPick, toNewPort);
}

void DispatchTest::closingDuringFirstContactSendsNothingMore()
{
    ToolFixture f;
    f.fm().show();
    f.pick(QStringLiteral("ttyUSB0"));
    QTimer closer;
    // Closes the window at tick 2, after the first read at stamp 1 and before the second is due at
    // stamp 5.
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (f.ticks == 2) {
            // Stopped first, so a later timeout cannot call close() again.
            closer.stop();
            f.fm().close();
        }
    });
    closer.start(0);
    {
        const AutoTicker ticker(f);
        f.receive(kPresence);
    }
    // Closing must shut the port and cancel the reads that were still pending.
    QVERIFY(!f.port->Active());
    QVERIFY(f.port->frames().filter(QStringLiteral("[RE9T0AH]")).isEmpty());
    QVERIFY(f.port->frames().filter(QStringLiteral("[RE9T1BH00]")).isEmpty());
}

void DispatchTest::bandStatusReachesTheStatusBar()
{
    ToolFixture f;
    f.pick(QStringLiteral("ttyUSB0"));
    // This band status is addressed to E9 with radio byte 01, and it must reach both the band
    // panel and the frequency panel.
    f.receive("[T13R00E9H00M01070000"
              "36FA]");
    QCOMPARE(f.fm().statusPanel(kBandPanel).text(), QStringLiteral("20M"));
    QCOMPARE(f.fm().statusPanel(kFrequencyPanel).text(), QStringLiteral("14074 KHz"));

    // The first byte is the radio number, so radio 2 needs 02 and its own address.
    f.ui().cbRadioNumber->setCurrentIndex(1);
    // Radio byte 01 no longer matches the selection, so the frequency panel must keep its earlier
    // text.
    f.receive("[T13R00EAH00M0100000000"
              "00]");
    QCOMPARE(f.fm().statusPanel(kFrequencyPanel).text(), QStringLiteral("14074 KHz"));
    // With radio byte 02 the frame applies, and this data makes both panels fall back to their
    // no-band texts.
    f.receive("[T13R00EAH00M0200000000"
              "00]");
    QCOMPARE(f.fm().statusPanel(kBandPanel).text(), QStringLiteral("No band"));
    QCOMPARE(f.fm().statusPanel(kFrequencyPanel).text(), QStringLiteral("No Frequency"));
}

void DispatchTest::partialLineSurvivesReopen()
{
    ToolFixture f;
    f.pick(QStringLiteral("ttyUSB0"));
    f.tick(136);
    // A partial line with no line end; picking the same port again must not drop it from the
    // receive buffer.
    f.port->feed("[T8");
    f.pick(QStringLiteral("ttyUSB0"));
    QCOMPARE(f.fm().rx().line(), QByteArray("[T8"));
    f.tick(136);
    f.receive(kPresence); // joins "[T8" and is dropped
    QCOMPARE(f.fm().clock().LinkState, qint32(lsDisconnected));
    // Once the joined line has been dropped, the next report arrives whole and connects.
    f.receive(kPresence);
    QCOMPARE(f.fm().clock().LinkState, qint32(lsConnected));
}

void DispatchTest::garbageNeverDisturbsTheNextFrame()
{
    ToolFixture f;
    f.pick(QStringLiteral("ttyUSB0"));
    f.tick(136);
    // A fixed seed, so every run feeds the same bytes in the same chunk sizes.
    QRandomGenerator random(20261214);
    QByteArray noise(256 * 1024, Qt::Uninitialized);
    for (char& c : noise)
        c = char(random.bounded(256));
    for (qsizetype at = 0; at < noise.size();) {
        // bounded(4096) yields 0 to 4095, so chunks are 1 to 4096 bytes; mid() returns a shorter
        // last chunk, and the loop ends once `at` passes the end.
        const qsizetype chunk = 1 + random.bounded(4096);
        f.port->feed(noise.mid(at, chunk));
        at += chunk;
    }
    // 1 MiB with no line end: the buffered partial line must stay at 4096 bytes or less.
    f.port->feed(QByteArray(1 << 20, 'A'));
    QVERIFY(f.fm().rx().line().size() <= 4096);

    // A line end must close whatever is buffered, so the next report starts a fresh line.
    f.port->feed("\r");
    f.receive(kPresence);
    QCOMPARE(f.fm().clock().LinkState, qint32(lsConnected));
}

// QTEST_MAIN creates the QApplication the widgets need; the moc include supplies meta-object code
// for the Q_OBJECT class declared in this file.
QTEST_MAIN(DispatchTest)
#include "tst_dispatch.moc"
