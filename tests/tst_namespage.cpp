/*
 * Drives the antenna-names page of the main form through a ToolFixture and checks that the eight
 * name edits, the AntennaNames list, the per-band selector lists and the Quor.ini file agree with
 * each other. Each test builds its own fixture and acts through real clicks, key events or
 * commitText, so the form's own handlers run. Results are read back from the edits, the selector
 * items and the file's raw bytes. The helpers in the anonymous namespace open Quor.ini relative to
 * the current directory. Dialog answers are queued with onNextDialog before the click that opens
 * the dialog.
 */
#include "app/generalerror.h"
#include "tests/support/inputmethod.h"
#include "tests/support/toolfixture.h"
#include "ui_TfmMain.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>

using namespace quor;
using namespace quor::test;

namespace {

// A relative path, so it resolves against the working directory at each open; one test makes a
// directory with this name, and another deletes the directory the file would be written in.
const QString kFile = QStringLiteral("Quor.ini");

QByteArray fileBytes()
{
    QFile file(kFile);
    // A missing or unopenable file gives an empty array, so a byte comparison fails visibly and
    // the test is not aborted.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QByteArray& bytes)
{
    QFile file(kFile);
    // QVERIFY returns only from this helper, so a failed open records a failure while the calling
    // test keeps running.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Item texts in index order; in these tests, index 0 of every band selector is the No Antenna
// entry.
QStringList entries(const QComboBox* combo)
{
    QStringList out;
    for (int i = 0; i < combo->count(); ++i)
        out << combo->itemText(i);
    return out;
}

// AntNameEdits is used from index 1 to 8, so index 0 is never read here.
QStringList editTexts(TfmMain& fm)
{
    QStringList out;
    for (int n = 1; n <= 8; ++n)
        out << fm.AntNameEdits[n]->text();
    return out;
}

// The names shown when no file has been read; the band selectors list them after a leading No
// Antenna entry.
const QStringList kDefaults = {"Antenna 1", "Antenna 2", "Antenna 3", "Antenna 4",
                               "Antenna 5", "Antenna 6", "Antenna 7", "Antenna 8"};

} // namespace

// Each _data slot feeds rows to the slot of the same name without the suffix, and that slot runs
// once per row.
class NamesPageTest : public QObject
{
    Q_OBJECT
private slots:
    void withoutFileTheDefaultsShowAndNoFileIsMade();
    void saveWritesTheNineLinesAndReloads();
    void longNamesShowWholeButTypingStopsAt15();
    void nameLongerThanALineEditsDefaultLimitIsSavedWhole();
    void committedTextStopsAt15_data();
    void committedTextStopsAt15();
    void defaultNamesAskFirst();
    void enterPressesSaveNamesOnlyOnItsPage_data();
    void enterPressesSaveNamesOnlyOnItsPage();
    void heldEnterSavesOncePerPress_data();
    void heldEnterSavesOncePerPress();
    void unreadableFileChangesNothing();
    void failedSaveKeepsTypedTextAndOldNames();
};

// With no file, Get Names finds nothing and the built-in names stay; the click must also not
// create the file.
void NamesPageTest::withoutFileTheDefaultsShowAndNoFileIsMade()
{
    ToolFixture f;
    QCOMPARE(editTexts(f.fm()), kDefaults);
    QCOMPARE(f.fm().AntennaNames, QStringList{"No Antenna"} + kDefaults);
    // Bands run from 1 to 12, and each selector starts on index 0, the No Antenna entry.
    for (int band = 1; band <= 12; ++band) {
        QCOMPARE(entries(f.fm().BandSelectors[band]), QStringList{"No Antenna"} + kDefaults);
        QCOMPARE(f.fm().BandSelectors[band]->currentIndex(), 0);
    }
    QTest::mouseClick(f.ui().btnGetNames, Qt::LeftButton);
    QVERIFY(!QFile::exists(kFile));
}

// Save writes the edit texts byte for byte under an [Antenna] header with CRLF line ends; only the
// reload afterwards normalises them.
void NamesPageTest::saveWritesTheNineLinesAndReloads()
{
    ToolFixture f;
    f.fm().AntNameEdits[1]->setText(QStringLiteral("  Beam  "));
    f.fm().AntNameEdits[2]->setText(QStringLiteral("\"Dipole\""));
    f.fm().AntNameEdits[4]->clear();
    QTest::mouseClick(f.ui().btnSaveNames, Qt::LeftButton);

    QCOMPARE(fileBytes(), QByteArray("[Antenna]\r\nName1=  Beam  \r\nName2=\"Dipole\"\r\n"
                                     "Name3=Antenna 3\r\nName4=\r\nName5=Antenna 5\r\n"
                                     "Name6=Antenna 6\r\nName7=Antenna 7\r\nName8=Antenna 8\r\n"));
    // Read back by the file's rules: blanks and a pair of quotes go, an empty name stays empty.
    QCOMPARE(editTexts(f.fm()), QStringList({"Beam", "Dipole", "Antenna 3", "", "Antenna 5",
                                             "Antenna 6", "Antenna 7", "Antenna 8"}));
    // Item 4 of se160 belongs to antenna 4, since item 0 is No Antenna, so the cleared name
    // reaches the band lists as an empty item.
    QCOMPARE(f.ui().se160->itemText(4), QString());
    // Saving names must neither log a message nor send anything on the port.
    QCOMPARE(f.ui().MsgMemo->toPlainText(), QString());
    QVERIFY(f.port->writes.isEmpty());
}

// Names read from the file are not cut to 15 characters, but typing is limited to 15; an over-long
// name accepts no new characters yet can still be shortened.
void NamesPageTest::longNamesShowWholeButTypingStopsAt15()
{
    ToolFixture f;
    writeFile("[Antenna]\r\nName1=A very long antenna name\r\n");
    QTest::mouseClick(f.ui().btnGetNames, Qt::LeftButton);
    QLineEdit* first = f.fm().AntNameEdits[1];
    QCOMPARE(first->text(), QStringLiteral("A very long antenna name"));
    // Item 1 of se6 is the first antenna's entry after No Antenna.
    QCOMPARE(f.ui().se6->itemText(1), QStringLiteral("A very long antenna name"));

    QLineEdit* second = f.fm().AntNameEdits[2];
    second->clear();
    // Eighteen keys typed into an empty edit leave only the first 15.
    QTest::keyClicks(second, "0123456789ABCDEFGH");
    QCOMPARE(second->text(), QStringLiteral("0123456789ABCDE"));

    first->setFocus();
    // end(false) moves the cursor to the end without selecting anything, so any accepted keys
    // would be appended.
    first->end(false);
    QTest::keyClicks(first, "XYZ");
    QCOMPARE(first->text(), QStringLiteral("A very long antenna name"));
    QTest::keyClick(first, Qt::Key_Backspace);
    QCOMPARE(first->text(), QStringLiteral("A very long antenna nam"));
    QTest::mouseClick(f.ui().btnSaveNames, Qt::LeftButton);
    // The shortened 23-character name is saved as it stands, even though it is still longer than
    // 15.
    QVERIFY(fileBytes().contains("Name1=A very long antenna nam\r\n"));
}

void NamesPageTest::nameLongerThanALineEditsDefaultLimitIsSavedWhole()
{
    ToolFixture f;
    const QByteArray name(40000, 'N'); // a line edit keeps 32767 characters unless told otherwise
    writeFile("[Antenna]\r\nName5=" + name + "\r\n");
    QTest::mouseClick(f.ui().btnGetNames, Qt::LeftButton);
    // The whole 40000-character name must reach the edit, so loading must not apply the default
    // limit.
    QCOMPARE(f.fm().AntNameEdits[5]->text().size(), name.size());
    QTest::mouseClick(f.ui().btnSaveNames, Qt::LeftButton);
    // The name must also survive a save with nothing cut.
    QVERIFY(fileBytes().contains("\r\nName5=" + name + "\r\n"));
}

// Each row gives the starting text, the selection, the text committed through commitText with its
// replacement range, and the text expected under the 15-character limit.
void NamesPageTest::committedTextStopsAt15_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("selectFrom"); // the cursor when nothing is selected
    QTest::addColumn<int>("selectLength");
    QTest::addColumn<QString>("commit");
    QTest::addColumn<int>("replaceFrom");
    QTest::addColumn<int>("replaceLength");
    QTest::addColumn<QString>("expected");

    const QString full = QStringLiteral("0123456789ABCDE");
    const QString fourteen = QStringLiteral("0123456789ABCD");
    const QString thirteen = QStringLiteral("0123456789ABC");
    const QString grinning = QStringLiteral("\U0001F600");         // two UTF-16 units
    const QString loaded = QStringLiteral("A long loaded name 1"); // 20 characters

    QTest::newRow("room for all") << "Beam" << 4 << 0 << "\u00e9" << 0 << 0 << "Beam\u00e9";
    QTest::newRow("no room at 15") << full << 15 << 0 << "XYZ" << 0 << 0 << full;
    // Twelve characters leave room for three, so only XYZ of XYZW goes in at the cursor: at the
    // end at 12, or between 01 and 23 at 2.
    QTest::newRow("cut to the room left")
        << "0123456789AB" << 12 << 0 << "XYZW" << 0 << 0 << "0123456789ABXYZ";
    QTest::newRow("cut in the middle")
        << "0123456789AB" << 2 << 0 << "XYZW" << 0 << 0 << "01XYZ23456789AB";
    // Selecting 3 of the 15 characters frees three places, so XYZ replaces 012 and W is dropped.
    QTest::newRow("selection makes room")
        << full << 0 << 3 << "XYZW" << 0 << 0 << "XYZ3456789ABCDE";
    // The commit also removes the character before the cursor, so the net length stays at 15.
    QTest::newRow("dead key replaces the last character")
        << full << 15 << 0 << "\u00fc" << -1 << 1 << "0123456789ABCD\u00fc";
    // Replacing 5 characters from the cursor at the end removes nothing, so only X of XY fits into
    // the 14 characters.
    QTest::newRow("replacement past the end removes nothing")
        << fourteen << 14 << 0 << "XY" << 0 << 5 << fourteen + "X";
    // The emoji is two UTF-16 units and fits the two places left; with X in front, only one place
    // remains and the pair is dropped whole rather than split.
    QTest::newRow("surrogate pair that fits")
        << thirteen << 13 << 0 << grinning << 0 << 0 << thirteen + grinning;
    QTest::newRow("surrogate pair not split")
        << thirteen << 13 << 0 << "X" + grinning << 0 << 0 << thirteen + "X";
    // Above 15 the current length becomes the limit: removing 5 of 20 characters leaves room for
    // 5, so ab goes in whole and gives 17 characters; removing 1 leaves room for 1, so only a of
    // abc goes in and the length stays 20.
    QTest::newRow("loaded longer name shortened")
        << loaded << 0 << 5 << "ab" << 0 << 0 << "abg loaded name 1";
    QTest::newRow("loaded longer name cannot grow")
        << loaded << 0 << 1 << "abc" << 0 << 0 << "a long loaded name 1";
}

// Runs one row on edit 2; a selection length of 0 only places the cursor before commitText
// delivers the text.
void NamesPageTest::committedTextStopsAt15()
{
    QFETCH(QString, start);
    QFETCH(int, selectFrom);
    QFETCH(int, selectLength);
    QFETCH(QString, commit);
    QFETCH(int, replaceFrom);
    QFETCH(int, replaceLength);
    QFETCH(QString, expected);

    ToolFixture f;
    QLineEdit* edit = f.fm().AntNameEdits[2];
    edit->setText(start);
    edit->setSelection(selectFrom, selectLength);
    commitText(edit, commit, replaceFrom, replaceLength);
    QCOMPARE(edit->text(), expected);
}

// Set Default Names asks first. Escape changes neither the file nor the edits, while confirming
// rewrites the Antenna section and loads the defaults into the edits.
void NamesPageTest::defaultNamesAskFirst()
{
    ToolFixture f;
    // The file also holds a comment, another section and a blank line, so the test can check that
    // the rewrite keeps them.
    writeFile("; station\r\n[Other]\r\nKey=1\r\n\r\n[Antenna]\r\nName1=Beam\r\n");
    QTest::mouseClick(f.ui().btnGetNames, Qt::LeftButton);
    f.fm().AntNameEdits[2]->setText(QStringLiteral("typed"));
    // The raw bytes from before the cancelled reset, compared byte for byte after it.
    const QByteArray before = fileBytes();

    onNextDialog([](QWidget* dialog) {
        // Checks the question text, then cancels it with Escape.
        QCOMPARE(dialog->findChild<QLabel*>(QStringLiteral("Label1"))->text(),
                 QStringLiteral("Reset antenna names to factory defaults?"));
        pressKey(Qt::Key_Escape)(dialog);
    });
    QTest::mouseClick(f.ui().btnDefaultNames, Qt::LeftButton);
    QCOMPARE(fileBytes(), before);
    QCOMPARE(f.fm().AntNameEdits[2]->text(), QStringLiteral("typed"));

    // In this dialog, BitBtn2 confirms the reset.
    onNextDialog(clickButton(QStringLiteral("BitBtn2")));
    QTest::mouseClick(f.ui().btnDefaultNames, Qt::LeftButton);
    // The comment before the first section is kept, set apart like a section.
    QCOMPARE(fileBytes(), QByteArray("; station\r\n\r\n[Other]\r\nKey=1\r\n\r\n[Antenna]\r\n"
                                     "Name1=Antenna 1\r\nName2=Antenna 2\r\nName3=Antenna 3\r\n"
                                     "Name4=Antenna 4\r\nName5=Antenna 5\r\nName6=Antenna 6\r\n"
                                     "Name7=Antenna 7\r\nName8=Antenna 8\r\n"));
    // The typed text in edit 2 is replaced as well, so the edits show what the file now holds.
    QCOMPARE(editTexts(f.fm()), kDefaults);
}

// Each row names the page shown, the focused widget, the modifiers and whether Return saves; a
// save shows up as Quor.ini coming into existence.
void NamesPageTest::enterPressesSaveNamesOnlyOnItsPage_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("saves");

    const auto none = Qt::KeyboardModifiers();
    // Return saves from a name edit, the port list or the page tabs while the names page is shown.
    // It does not save with Shift, on the band limits page, or when the message log, Clear or Set
    // Default Names has focus.
    QTest::newRow("name edit") << "shNames"
                               << "edAntName3" << none << true;
    QTest::newRow("name edit, Shift")
        << "shNames"
        << "edAntName3" << Qt::KeyboardModifiers(Qt::ShiftModifier) << false;
    QTest::newRow("port list, names shown") << "shNames"
                                            << "CommListBox" << none << true;
    QTest::newRow("page tabs, names shown") << "shNames"
                                            << "pcPages" << none << true;
    QTest::newRow("port list, band limits shown") << "shSegments"
                                                  << "CommListBox" << none << false;
    QTest::newRow("message log") << "shNames"
                                 << "MsgMemo" << none << false;
    QTest::newRow("focused Clear button") << "shNames"
                                          << "btnClear" << none << false;
    QTest::newRow("focused Set Default Names") << "shNames"
                                               << "btnDefaultNames" << none << false;
}

void NamesPageTest::enterPressesSaveNamesOnlyOnItsPage()
{
    QFETCH(QString, page);
    QFETCH(QString, focus);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, saves);

    ToolFixture f;
    // The form is shown and made active so that focus and key delivery reach the target widget.
    f.fm().show();
    QVERIFY(QTest::qWaitForWindowActive(&f.fm()));
    f.ui().pcPages->setCurrentWidget(f.fm().findChild<QWidget*>(page));
    // A log line gives the memo and Clear rows something to change: Return in the memo adds a
    // newline, and Return on Clear empties it.
    f.fm().appendMessage(QStringLiteral("line"));
    auto* target = f.fm().findChild<QWidget*>(focus);
    target->setFocus();
    QString asked;
    // Return on Set Default Names opens its question, which is then cancelled, so no file is
    // written.
    if (focus == QStringLiteral("btnDefaultNames")) {
        onNextDialog([&asked](QWidget* dialog) {
            asked = dialog->findChild<QLabel*>(QStringLiteral("Label1"))->text();
            pressKey(Qt::Key_Escape)(dialog);
        });
    }
    QTest::keyClick(target, Qt::Key_Return, modifiers);

    // Nothing else in this test writes the file, so its existence shows whether Save Names ran.
    QCOMPARE(QFile::exists(kFile), saves);
    if (focus == QStringLiteral("btnDefaultNames"))
        QCOMPARE(asked, QStringLiteral("Reset antenna names to factory defaults?"));
    if (focus == QStringLiteral("MsgMemo"))
        QCOMPARE(f.ui().MsgMemo->toPlainText(), QStringLiteral("line\n"));
    if (focus == QStringLiteral("btnClear"))
        QCOMPARE(f.ui().MsgMemo->toPlainText(), QString());
}

// Auto-repeated Return presses must not save again; only a new press after a release does.
void NamesPageTest::heldEnterSavesOncePerPress_data()
{
    QTest::addColumn<QString>("focused");
    QTest::newRow("in a name edit") << "edAntName1";
    QTest::newRow("on a focused Save Names") << "btnSaveNames";
}

void NamesPageTest::heldEnterSavesOncePerPress()
{
    QFETCH(QString, focused);
    ToolFixture f;
    f.fm().show();
    QVERIFY(QTest::qWaitForWindowActive(&f.fm()));
    f.ui().pcPages->setCurrentWidget(f.ui().shNames);
    auto* target = f.fm().findChild<QWidget*>(focused);
    target->setFocus();

    // A press without a release saves once, writing the default names.
    QTest::keyPress(target, Qt::Key_Return);
    QVERIFY(fileBytes().contains("Name1=Antenna 1\r\n"));
    // Changed after the first save, so any further save would show up as Name1=Yagi.
    f.fm().AntNameEdits[1]->setText(QStringLiteral("Yagi"));
    for (int i = 0; i < 3; ++i) {
        // The last argument marks these events as auto-repeat, as a held key produces them.
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"),
                         true);
        QApplication::sendEvent(target, &repeat);
    }
    // The file still holds the first save, so the repeats saved nothing.
    QVERIFY(fileBytes().contains("Name1=Antenna 1\r\n"));
    QCOMPARE(f.fm().AntNameEdits[1]->text(), QStringLiteral("Yagi"));

    // The release ends the held press, and the next full click saves again.
    QTest::keyRelease(target, Qt::Key_Return);
    QTest::keyClick(target, Qt::Key_Return);
    QVERIFY(fileBytes().contains("Name1=Yagi\r\n"));
}

// Get Names on a path that cannot be read as a file reports an error and leaves both the edits and
// AntennaNames unchanged.
void NamesPageTest::unreadableFileChangesNothing()
{
    ToolFixture f;
    f.fm().AntNameEdits[1]->setText(QStringLiteral("typed"));
    QVERIFY(QDir().mkdir(kFile)); // exists, cannot be read as a file
    QString boxText;
    onNextDialog([&boxText](QWidget* box) {
        boxText = static_cast<QMessageBox*>(box)->text();
        QTest::keyClick(box, Qt::Key_Return);
    });
    QTest::mouseClick(f.ui().btnGetNames, Qt::LeftButton);
    // The rest of the message depends on the system error, so only the prefix is compared, and the
    // full text is printed on failure.
    QVERIFY2(boxText.startsWith(QStringLiteral("Unable to open file \"Quor.ini\": ")),
             qPrintable(boxText));
    QCOMPARE(f.fm().AntNameEdits[1]->text(), QStringLiteral("typed"));
    QCOMPARE(f.fm().AntennaNames, QStringList{"No Antenna"} + kDefaults);
}

// Save Names with no working directory reports the create error; the typed text stays in the edit
// and the band lists keep the old name.
void NamesPageTest::failedSaveKeepsTypedTextAndOldNames()
{
    ToolFixture f;
    const QString workDir = QDir::currentPath();
    f.fm().AntNameEdits[3]->setText(QStringLiteral("Yagi"));
    // Deleting the current directory makes creating Quor.ini fail.
    QVERIFY(QDir(workDir).removeRecursively()); // the working directory is gone
    QString boxText;
    onNextDialog([&boxText](QWidget* box) {
        boxText = static_cast<QMessageBox*>(box)->text();
        QTest::keyClick(box, Qt::Key_Return);
    });
    QTest::mouseClick(f.ui().btnSaveNames, Qt::LeftButton);
    QVERIFY2(boxText.startsWith(QStringLiteral("Unable to create file \"Quor.ini\": ")),
             qPrintable(boxText));
    QCOMPARE(f.fm().AntNameEdits[3]->text(), QStringLiteral("Yagi"));
    // Item 3 of se40 still shows the old name of antenna 3, so the band lists take new names only
    // after a successful write.
    QCOMPARE(f.ui().se40->itemText(3), QStringLiteral("Antenna 3"));
}

QTEST_MAIN(NamesPageTest)
#include "tst_namespage.moc"
