/*
 * Drives the main window's radio page through a ToolFixture: it picks a port, fills the controls,
 * clicks save or load, feeds received lines, and then checks the frames written, the message memo
 * and the control states. enterExampleSetup puts the page into one known state that most tests
 * start from, and each data row changes only what it names on top of it. The CI-V edit tests check
 * that letters end up as capitals whether they arrive as key presses, input-method commits or
 * pastes. Each test builds its own fixture, so no state carries over between rows.
 */
#include "tests/support/inputmethod.h"
#include "tests/support/toolfixture.h"
#include "ui_TfmMain.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QTest>

using namespace quor;
using namespace quor::test;

namespace {

// The exact text the error dialog's label must show when save refuses the CI-V field.
const QString kCivError = QStringLiteral("Icom CI-V address must be 2 characters (0-9, A-F)");

// The example setup: radio 2, Icom at 9600 baud, CI-V 94, polling and auto band change on,
// switch address 1, aux mode "Kenwood IF".
void enterExampleSetup(Ui::TfmMain& ui)
{
    // These indexes give the nine bytes 02 03 94 01 00 01 00 01 02 seen after the H in the first
    // save row: type index 2 gives 02, baud index 3 gives 03, the text 94 gives 94, the four
    // options give 01 00 01 00, switch 1 gives 01 and aux index 2 gives 02.
    ui.cbRadioNumber->setCurrentIndex(1);
    ui.cbRadioType->setCurrentIndex(2);
    ui.cbBaudRate->setCurrentIndex(3);
    ui.edCIV->setText(QStringLiteral("94"));
    ui.cbPolling->setChecked(true);
    // Timeout and multi-select are set off explicitly, so every row starts with 00 in those two
    // option bytes.
    ui.cbTimeout->setChecked(false);
    ui.cbAutoBandChange->setChecked(true);
    ui.cbMultiSelect->setChecked(false);
    ui.seSwitch->setValue(1);
    ui.cbAux->setCurrentIndex(2);
}

} // namespace

class RadioPageTest : public QObject
{
    Q_OBJECT
private slots:
    void saveSendsTheRecordOfTheControls_data();
    void saveSendsTheRecordOfTheControls();
    void refusedCivAddressShowsTheErrorAndSendsNothing();
    void loadEmptiesCivAndAsks();
    void receivedSetupFillsThePage_data();
    void receivedSetupFillsThePage();
    void typedCivLettersBecomeCapitals();
    void civCapitalsWhateverTheKeyboard_data();
    void civCapitalsWhateverTheKeyboard();
};

// Each row holds a change, applied after the example setup, and the whole frame that save must
// write, carriage return included.
void RadioPageTest::saveSendsTheRecordOfTheControls_data()
{
    QTest::addColumn<std::function<void(Ui::TfmMain&)>>("change");
    QTest::addColumn<QString>("frame");

    QTest::newRow("[REAT21H020394010001000102]")
        << std::function<void(Ui::TfmMain&)>([](Ui::TfmMain&) {})
        << "[REAT21H020394010001000102]\r";
    // Lower-case hex is accepted and goes out in capitals.
    QTest::newRow("lower-case ff accepted")
        << std::function<void(Ui::TfmMain&)>(
               [](Ui::TfmMain& ui) { ui.edCIV->setText(QStringLiteral("ff")); })
        << "[REAT21H0203FF010001000102]\r";
    // With type index 3, the text G1 is not checked and the CI-V byte goes out as FF. The type
    // byte here is 03.
    QTest::newRow("other type: no check, FF")
        << std::function<void(Ui::TfmMain&)>([](Ui::TfmMain& ui) {
               ui.cbRadioType->setCurrentIndex(3);
               ui.edCIV->setText(QStringLiteral("G1"));
           })
        << "[REAT21H0303FF010001000102]\r";
    // Edit text that matches no item: the expected frame carries FF for type and baud, FF for the
    // emptied CI-V field and 00 for aux.
    QTest::newRow("nothing selected: FF FF, aux 00")
        << std::function<void(Ui::TfmMain&)>([](Ui::TfmMain& ui) {
               ui.cbRadioType->setEditText(QStringLiteral("Icom?"));
               ui.cbBaudRate->setEditText(QStringLiteral("fast"));
               ui.cbAux->setEditText(QStringLiteral("none"));
               ui.edCIV->clear();
           })
        << "[REAT21HFFFFFF010001000100]\r";
    QTest::newRow("all options on, switch 4")
        << std::function<void(Ui::TfmMain&)>([](Ui::TfmMain& ui) {
               ui.cbTimeout->setChecked(true);
               ui.cbMultiSelect->setChecked(true);
               ui.seSwitch->setValue(4);
           })
        << "[REAT21H020394010101010402]\r";
    // Typing a radio number changes the character after RE from A to 8, while the nine bytes stay
    // those of the example.
    QTest::newRow("typed radio number: address E8")
        << std::function<void(Ui::TfmMain&)>(
               [](Ui::TfmMain& ui) { ui.cbRadioNumber->setEditText(QStringLiteral("Radio 9")); })
        << "[RE8T21H020394010001000102]\r";
}

// Picking a port first is what lets save write a frame. Each row must produce exactly one frame
// and leave the memo empty.
void RadioPageTest::saveSendsTheRecordOfTheControls()
{
    QFETCH(std::function<void(Ui::TfmMain&)>, change);
    QFETCH(QString, frame);

    ToolFixture f;
    f.pick(QStringLiteral("ttyUSB0"));
    enterExampleSetup(f.ui());
    change(f.ui());
    QTest::mouseClick(f.ui().btnRadioSave, Qt::LeftButton);
    QCOMPARE(f.takeFrames(), QStringList{frame});
    QCOMPARE(f.ui().MsgMemo->toPlainText(), QString());
}

// Three characters are refused. The dialog handler is registered before the click, so it is in
// place when the error dialog appears. It reads the label and presses Return to close the dialog.
void RadioPageTest::refusedCivAddressShowsTheErrorAndSendsNothing()
{
    ToolFixture f;
    f.pick(QStringLiteral("ttyUSB0"));
    enterExampleSetup(f.ui());
    f.ui().edCIV->setText(QStringLiteral("945"));
    QString shown;
    onNextDialog([&shown](QWidget* dialog) {
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Error"));
        shown = dialog->findChild<QLabel*>(QStringLiteral("lblErrorMsg"))->text();
        QTest::keyClick(dialog, Qt::Key_Return);
    });
    QTest::mouseClick(f.ui().btnRadioSave, Qt::LeftButton);
    QCOMPARE(shown, kCivError);
    QVERIFY(f.takeFrames().isEmpty());
    // The refused text stays in the edit for the operator to correct.
    QCOMPARE(f.ui().edCIV->text(), QStringLiteral("945"));
    QCOMPARE(f.ui().MsgMemo->toPlainText(), QString());
}

// Load empties the CI-V field even with no port picked, and then writes nothing. Once a port is
// picked, it writes the one request frame.
void RadioPageTest::loadEmptiesCivAndAsks()
{
    ToolFixture f;
    f.ui().edCIV->setText(QStringLiteral("94"));
    QTest::mouseClick(f.ui().btnLoadRelays, Qt::LeftButton); // port closed: nothing goes out
    QCOMPARE(f.ui().edCIV->text(), QString());
    QVERIFY(f.port->writes.isEmpty());

    f.pick(QStringLiteral("ttyUSB0"));
    QTest::mouseClick(f.ui().btnLoadRelays, Qt::LeftButton);
    QCOMPARE(f.takeFrames(), QStringList{"[RE9T20H]\r"});
}

// Each row holds a received line, the memo text it must log and the nine page values, in the order
// of the column comment.
void RadioPageTest::receivedSetupFillsThePage_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("log");
    // type, baud, CI-V text, polling, timeout, auto, multi, switch, aux
    QTest::addColumn<QVariantList>("page");

    // These are the values enterExampleSetup leaves on the page.
    const QVariantList unchanged = {2, 3, "94", true, false, true, false, 1, 2};
    // Only eight bytes follow the M, so the line changes nothing and logs nothing.
    QTest::newRow("eight bytes: ignored")
        << QByteArray("[TA8R00E9H00M0506AB0101010103]") << "" << unchanged;
    // Of the bytes 05 06 AB 01 01 01 01 03 04 0A 0B 0C, only the first nine apply. The type
    // becomes 5, which empties the CI-V text, and the trailing 0A 0B 0C are unused.
    QTest::newRow("twelve bytes: first nine applied")
        << QByteArray("[TA8R00E9H00M0506AB0101010103040A0B0C]") << "Radio configuration received"
        << QVariantList{5, 6, "", true, true, true, true, 3, 4};
    // Here 0D, 07, 05 and 05 are out of range, so type, baud, switch and aux keep 2, 3, 1 and 2.
    // The type stays Icom, so 0A shows as the CI-V text, and the 00 option bytes clear all four
    // boxes.
    QTest::newRow("out of range bytes keep their controls")
        << QByteArray("[TA8R00E9H00M0D070A000000000505]") << "Radio configuration received"
        << QVariantList{2, 3, "0A", false, false, false, false, 1, 2};
    QTest::newRow("byte 80 checks")
        << QByteArray("[TA8R00E9H00M02005E800000000402]") << "Radio configuration received"
        << QVariantList{2, 0, "5E", true, false, false, false, 4, 2};
    // This header logs an update line before the received line.
    QTest::newRow("0xA9: updated, then received")
        << QByteArray("[TA9R00E9H00M0300FF000000000101]")
        << "Radio configuration updated\nRadio configuration received"
        << QVariantList{3, 0, "", false, false, false, false, 1, 1};
    // The 01 after the M is taken as the first of the nine bytes: 01 06 00 00 00 00 00 02 00.
    QTest::newRow("0xA1 group 01: group byte read as radio type")
        << QByteArray("[TA1R00E9H00M010600000000000200]")
        << "Radio setup set to defaults\nRadio configuration received"
        << QVariantList{1, 6, "", false, false, false, false, 2, 0};
    // With nothing after the group byte, only the defaults line is logged.
    QTest::newRow("0xA1 group 01 alone")
        << QByteArray("[TA1R00E9H00M01]") << "Radio setup set to defaults" << unchanged;
}

void RadioPageTest::receivedSetupFillsThePage()
{
    QFETCH(QByteArray, line);
    QFETCH(QString, log);
    QFETCH(QVariantList, page);

    ToolFixture f;
    Ui::TfmMain& ui = f.ui();
    enterExampleSetup(ui);
    ui.cbRadioNumber->setCurrentIndex(0);
    f.pick(QStringLiteral("ttyUSB0"));
    f.receive(line);

    QCOMPARE(ui.MsgMemo->toPlainText(), log);
    // Built in the same order as the page column, so a single comparison covers all nine controls.
    const QVariantList shown = {ui.cbRadioType->currentIndex(),
                                ui.cbBaudRate->currentIndex(),
                                ui.edCIV->text(),
                                ui.cbPolling->isChecked(),
                                ui.cbTimeout->isChecked(),
                                ui.cbAutoBandChange->isChecked(),
                                ui.cbMultiSelect->isChecked(),
                                ui.seSwitch->value(),
                                ui.cbAux->currentIndex()};
    QCOMPARE(shown, page);
    // A received setup must not trigger any reply.
    QVERIFY(f.takeFrames().isEmpty());
}

void RadioPageTest::typedCivLettersBecomeCapitals()
{
    ToolFixture f;
    // Key clicks go through the edit's normal input path, so this checks the capitals rule on
    // typed keys.
    QTest::keyClicks(f.ui().edCIV, "5e");
    QCOMPARE(f.ui().edCIV->text(), QStringLiteral("5E"));
}

void RadioPageTest::civCapitalsWhateverTheKeyboard_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("way");
    // The way is keys, commit or paste. Each entry in typed is sent as one unit, one after
    // another.
    QTest::addColumn<QStringList>("typed"); // one keystroke, commit or paste each
    QTest::addColumn<QString>("expected");

    // The sharp s becomes two capitals, SS. The following 1 then lands after both of them.
    const QStringList sharpSThenOne = {"\u00df", "1"}; // the sharp s has two capital letters
    QTest::newRow("keys, sharp s then 1") << "" << 0 << "keys" << sharpSThenOne << "SS1";
    QTest::newRow("commits, sharp s then 1") << "" << 0 << "commit" << sharpSThenOne << "SS1";
    QTest::newRow("commit of two letters") << "" << 0 << "commit" << QStringList{"ff"} << "FF";
    // Starting in 12 with the cursor after the 1, the commits insert between 1 and 2, giving
    // 1SSE2.
    QTest::newRow("commits in the middle")
        << "12" << 1 << "commit" << QStringList{"\u00df", "e"} << "1SSE2";
    // Pasting 4e after 9 gives 94E.
    QTest::newRow("paste") << "9" << 1 << "paste" << QStringList{"4e"} << "94E";
}

void RadioPageTest::civCapitalsWhateverTheKeyboard()
{
    QFETCH(QString, start);
    QFETCH(int, cursor);
    QFETCH(QString, way);
    QFETCH(QStringList, typed);
    QFETCH(QString, expected);

    ToolFixture f;
    QLineEdit* edit = f.ui().edCIV;
    edit->setText(start);
    edit->setCursorPosition(cursor);
    for (const QString& text : typed) {
        if (way == QStringLiteral("keys")) {
            QTest::keyClicks(edit, text);
        } else if (way == QStringLiteral("commit")) {
            commitText(edit, text);
        } else {
            // The clipboard is replaced for each entry before pasting, so every paste inserts only
            // that entry.
            QGuiApplication::clipboard()->setText(text);
            edit->paste();
        }
    }
    QCOMPARE(edit->text(), expected);
}

QTEST_MAIN(RadioPageTest)
#include "tst_radiopage.moc"
