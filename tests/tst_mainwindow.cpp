/*
 * Checks the main configuration window through ToolFixture. It covers the layout as first shown,
 * the message log, and refreshing the serial-port list. It also covers picking a list entry, which
 * opens, reopens or closes the fixture's fake port, and the text and box used for general errors.
 * Picks come either from f.pick or from real mouse clicks and key presses on CommListBox. The fake
 * port records opens, closes, writes and the device in use, so each test can count what a pick
 * did. Row-driven tests use QTest _data functions, and each row builds a fresh fixture.
 */
#include "app/generalerror.h"
#include "tests/support/toolfixture.h"
#include "ui_TfmMain.h"

#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTimer>

#include <array>
#include <utility>

using namespace quor;
using namespace quor::test;

class MainWindowTest : public QObject
{
    Q_OBJECT
private slots:
    void windowAsFirstShown();
    void clearEmptiesTheLogAndKeepsTypedTextUntilThen();
    void fullLogDropsTheOldestLinesAndShowsTheNewest();
    void refreshReplacesTheListOnlyWhenTheCountChanges_data();
    void refreshReplacesTheListOnlyWhenTheCountChanges();
    void pickOpensClosesOrFailsSilently_data();
    void pickOpensClosesOrFailsSilently();
    void pickByKeyboardAndByMouse();
    void generalErrorText_data();
    void generalErrorText();
    void handlerErrorShowsTheGeneralBoxAndReturns();
};

void MainWindowTest::windowAsFirstShown()
{
    // An empty port list leaves CommListBox holding only "Disable", as checked at the end.
    ToolFixture f(QStringList{});
    TfmMain& fm = f.fm();
    fm.show();
    // The geometry checks below need the window exposed so that its layout has run.
    QVERIFY(QTest::qWaitForWindowExposed(&fm));

    QCOMPARE(fm.windowTitle(), QStringLiteral("Quor Configuration v5.0"));
    QCOMPARE(fm.size(), QSize(824, 374));
    // Equal minimum and maximum sizes keep the window from being resized.
    QCOMPARE(fm.minimumSize(), fm.maximumSize());
    QVERIFY(!(fm.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(fm.windowFlags() & Qt::WindowMinimizeButtonHint);

    Ui::TfmMain& ui = f.ui();
    QStringList tabs;
    for (int i = 0; i < ui.pcPages->count(); ++i)
        tabs << ui.pcPages->tabText(i);
    QCOMPARE(tabs,
             QStringList({"Radio Options", "Assign Antennas", "Antenna Names", "Band Limits"}));
    QCOMPARE(ui.pcPages->currentWidget(), ui.shSegments);
    // Client areas: the controls are placed in them.
    QCOMPARE(ui.gbComm->contentsRect(), QRect(2, 20, 136, 218));
    for (int i = 0; i < ui.pcPages->count(); ++i) {
        ui.pcPages->setCurrentIndex(i); // a page is laid out when first shown
        QCOMPARE(ui.pcPages->widget(i)->size(), QSize(396, 300));
    }
    QCOMPARE(ui.ledComm->text(), QStringLiteral("Disconnected"));
    QCOMPARE(ui.ledComm->palette().color(QPalette::Window), QColor(255, 0, 0));
    QCOMPARE(ui.ledComm->font().pixelSize(), 11);
    QCOMPARE(ui.lblComm->text(), QStringLiteral("No Port Open"));
    QCOMPARE(ui.MsgMemo->toPlainText(), QString());
    // Three sunken panels side by side from the left edge, the last to the right end.
    QCOMPARE(ui.StatusBar->geometry(), QRect(0, 351, 824, 23));
    // Each pair gives the x position and width of a panel, indexed by the StatusPanel value:
    // 0+75=75, 75+100=175, and 175+649=824, the status bar's width, so the last panel reaches the
    // right end.
    const std::array<std::pair<int, int>, kStatusPanelCount> places = {
        {{0, 75}, {75, 100}, {175, 649}}};
    for (StatusPanel panel : {kBandPanel, kFrequencyPanel, kIdentificationPanel}) {
        const QLabel& label = fm.statusPanel(panel);
        QCOMPARE(label.text(), QString());
        QCOMPARE(label.parentWidget(), ui.StatusBar);
        QCOMPARE(label.x(), places[panel].first);
        QCOMPARE(label.width(), places[panel].second);
        QCOMPARE(label.alignment(), Qt::AlignCenter);
        QCOMPARE(label.frameStyle(), QFrame::Panel | QFrame::Sunken);
    }
    // BandLimitEdits may hold null entries, and those are skipped.
    for (QLineEdit* edit : fm.BandLimitEdits)
        QVERIFY(!edit || edit->text().isEmpty());

    QCOMPARE(ui.cbRadioType->count(), 13);
    QCOMPARE(ui.cbRadioType->itemText(0), QStringLiteral("Undefined"));
    QCOMPARE(ui.cbRadioType->itemText(12), QStringLiteral("Flex on USB"));
    QCOMPARE(ui.cbRadioType->currentIndex(), 0);
    QCOMPARE(ui.cbRadioNumber->currentText(), QStringLiteral("Radio 1"));
    // Every drop-down list takes typing, completing inline from its entries as Qt's editable
    // combo box does.
    const QList<QComboBox*> lists = fm.findChildren<QComboBox*>();
    // The test counts every QComboBox in the window, so adding or removing one changes this
    // number.
    QCOMPARE(lists.size(), 16);
    for (QComboBox* list : lists) {
        QVERIFY2(list->isEditable(), qPrintable(list->objectName()));
        QVERIFY2(list->completer(), qPrintable(list->objectName()));
        QCOMPARE(list->completer()->completionMode(), QCompleter::InlineCompletion);
        QCOMPARE(list->completer()->caseSensitivity(), Qt::CaseInsensitive);
        // The completer works on the list's own model, so it completes from exactly the entries
        // shown.
        QCOMPARE(list->completer()->model(), list->model());
    }
    // Focused, a list completes what is typed inline from its entries.
    ui.pcPages->setCurrentWidget(ui.shRadio);
    fm.activateWindow();
    // Key clicks reach the combo box only when the window is active.
    QVERIFY(QTest::qWaitForWindowActive(&fm));
    ui.cbRadioType->setFocus();
    QLineEdit* typed = ui.cbRadioType->lineEdit();
    typed->clear();
    // Typing "ic" completes to "icom", and the added "om" is selected so that further typing
    // replaces it.
    QTest::keyClicks(typed, "ic");
    QCOMPARE(typed->text(), QStringLiteral("icom"));
    QCOMPARE(typed->selectedText(), QStringLiteral("om"));

    // No serial port on this machine: the list holds "Disable" alone.
    QCOMPARE(ui.CommListBox->count(), 1);
    QCOMPARE(ui.CommListBox->item(0)->text(), QStringLiteral("Disable"));
    QCOMPARE(fm.clock().LinkState, qint32(lsDisconnected));
    QVERIFY(!f.port->Active());
}

void MainWindowTest::clearEmptiesTheLogAndKeepsTypedTextUntilThen()
{
    ToolFixture f;
    QPlainTextEdit* log = f.ui().MsgMemo;
    log->setFocus();
    // The operator's typed text stays in the log, and the appended message starts on a new line
    // after it.
    QTest::keyClicks(log, "typed");
    f.fm().appendMessage(QStringLiteral("first"));
    QCOMPARE(log->toPlainText(), QStringLiteral("typed\nfirst"));

    // Clear removes typed text too, so the next message becomes the only line.
    QTest::mouseClick(f.ui().btnClear, Qt::LeftButton);
    QCOMPARE(log->toPlainText(), QString());
    f.fm().appendMessage(QStringLiteral("second"));
    QCOMPARE(log->toPlainText(), QStringLiteral("second"));
}

void MainWindowTest::fullLogDropsTheOldestLinesAndShowsTheNewest()
{
    ToolFixture f;
    f.fm().show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.fm()));
    QPlainTextEdit* log = f.ui().MsgMemo;
    QTest::keyClicks(log, "typed");
    const int appended = TfmMain::kLogLines + 5;
    for (int n = 1; n < appended; ++n)
        f.fm().appendMessage(QStringLiteral("line %1").arg(n));
    log->verticalScrollBar()->setValue(0); // the operator reads back
    f.fm().appendMessage(QStringLiteral("line %1").arg(appended));

    const QTextDocument* doc = log->document();
    QCOMPARE(doc->blockCount(), TfmMain::kLogLines);
    QCOMPARE(doc->firstBlock().text(), QStringLiteral("line 6"));
    QCOMPARE(doc->lastBlock().text(), QStringLiteral("line %1").arg(appended));
    const QPoint bottomLeft(2, log->viewport()->height() - 2);
    // Even after the scroll bar was moved to the top, the newest line sits at the bottom of the
    // viewport, so an append scrolls to it.
    QCOMPARE(log->cursorForPosition(bottomLeft).block().text(), doc->lastBlock().text());

    // The tool's lines are not the operator's to undo.
    log->setFocus();
    // Ctrl+Z must not remove or change any appended line.
    QTest::keyClick(log, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(doc->blockCount(), TfmMain::kLogLines);
    QCOMPARE(doc->lastBlock().text(), QStringLiteral("line %1").arg(appended));
}

void MainWindowTest::refreshReplacesTheListOnlyWhenTheCountChanges_data()
{
    QTest::addColumn<QStringList>("nextPorts");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<bool>("selectionKept");

    // Two ports before and two after keeps the old entries and the selection, even though the
    // names differ; PortNames still takes the new names.
    QTest::newRow("same count, other names")
        << QStringList{"ttyS0", "ttyACM0"} << QStringList{"Disable", "ttyS0", "ttyUSB0"} << true;
    QTest::newRow("adapter plugged in")
        << QStringList{"ttyS0", "ttyUSB0", "ttyUSB1"}
        << QStringList{"Disable", "ttyS0", "ttyUSB0", "ttyUSB1"} << false;
    QTest::newRow("no ports left") << QStringList{} << QStringList{"Disable"} << false;
}

void MainWindowTest::refreshReplacesTheListOnlyWhenTheCountChanges()
{
    QFETCH(QStringList, nextPorts);
    QFETCH(QStringList, shown);
    QFETCH(bool, selectionKept);

    // The list starts as "Disable", "ttyS0", "ttyUSB0", so the count is 3 before the refresh.
    ToolFixture f({"ttyS0", "ttyUSB0"});
    f.pick(QStringLiteral("ttyUSB0"));
    f.port->ports = nextPorts;
    f.fm().RefreshPortList();

    QStringList entries;
    for (int i = 0; i < f.ui().CommListBox->count(); ++i)
        entries << f.ui().CommListBox->item(i)->text();
    QCOMPARE(entries, shown);
    // PortNames always follows the fresh listing, with "Disable" put first.
    QCOMPARE(f.fm().PortNames, QStringList{"Disable"} + nextPorts);
    QCOMPARE(f.ui().CommListBox->selectedItems().size(), selectionKept ? 1 : 0);
    // The refresh never touches the port.
    QVERIFY(f.port->Active());
    QCOMPARE(f.ui().lblComm->text(), QStringLiteral("Using ttyUSB0"));
}

void MainWindowTest::pickOpensClosesOrFailsSilently_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("open");
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("linkState");
    QTest::addColumn<int>("opens");
    QTest::addColumn<int>("closes");

    // Columns give the first pick (empty skips it), the second pick, and the expected open state,
    // label and link state. opens and closes are totals over both picks.
    QTest::newRow("port") << ""
                          << "ttyUSB0" << true << "Using ttyUSB0" << int(lsSearching) << 1 << 0;
    QTest::newRow("Disable") << "ttyUSB0"
                             << "Disable" << false << "No Port Open" << int(lsDisconnected) << 1
                             << 1;
    // ttyS0 is made unopenable, so this pick leaves the port closed and the label at "No Port
    // Open", with nothing written to the log.
    QTest::newRow("open fails") << "ttyUSB0"
                                << "ttyS0" << false << "No Port Open" << int(lsDisconnected) << 1
                                << 1;
    QTest::newRow("no selection") << "ttyUSB0"
                                  << "" << false << "No Port Open" << int(lsDisconnected) << 1 << 1;
    // Re-picking the open port counts one close and a second open, and the search starts again.
    QTest::newRow("re-pick of the open port")
        << "ttyUSB0"
        << "ttyUSB0" << true << "Using ttyUSB0" << int(lsSearching) << 2 << 1;
}

void MainWindowTest::pickOpensClosesOrFailsSilently()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(bool, open);
    QFETCH(QString, label);
    QFETCH(int, linkState);
    QFETCH(int, opens);
    QFETCH(int, closes);

    ToolFixture f;
    f.port->unopenable.insert(QStringLiteral("ttyS0"));
    if (!first.isEmpty()) {
        f.pick(first);
        // Thirty ticks leave the first pick in the middle of its search, so the second pick has to
        // cancel it.
        f.tick(30); // part-way through a search
    }
    const qsizetype writesBefore = f.port->writes.size();
    f.pick(second);

    // A pick sends nothing by itself; the first poll waits for the next tick.
    QCOMPARE(f.port->writes.size(), writesBefore); // a pick sends nothing itself
    QCOMPARE(f.port->Active(), open);
    QCOMPARE(f.ui().lblComm->text(), label);
    QCOMPARE(f.fm().clock().LinkState, linkState);
    QCOMPARE(f.port->opens, opens);
    QCOMPARE(f.port->closes, closes);
    // A failed open reports nothing in the log.
    QCOMPARE(f.ui().MsgMemo->toPlainText(), QString());
    if (!second.isEmpty())
        QCOMPARE(f.ui().CommListBox->selectedItems().value(0)->text(), second);
    if (open) {
        QCOMPARE(f.port->Device(), second);
        QCOMPARE(f.port->BaudRate(), 57600);
        // These are the values a search restarts from after every successful open.
        QCOMPARE(f.fm().clock().WatchdogTicks, 300);
        QCOMPARE(f.fm().clock().PollTicks, 0);
        QCOMPARE(f.fm().clock().BaudIndex, 7);
        QCOMPARE(f.fm().clock().PollAttempts, 3);
    }
}

void MainWindowTest::pickByKeyboardAndByMouse()
{
    ToolFixture f;
    TfmMain& fm = f.fm();
    fm.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fm));
    QListWidget* list = f.ui().CommListBox;
    // Item 2 is ttyUSB0, after "Disable" and ttyS0.
    const QPoint usb = list->visualItemRect(list->item(2)).center();
    // A point near the bottom of the viewport, below the last entry; the next check confirms that
    // no item is there.
    const QPoint beside(list->viewport()->width() / 2, list->viewport()->height() - 4);
    QVERIFY(!list->itemAt(beside));

    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, usb);
    QCOMPARE(f.port->opens, 1);
    QCOMPARE(f.port->Device(), QStringLiteral("ttyUSB0"));

    // The entry already selected, and a click beside the entries, pick it again.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, usb);
    QCOMPARE(f.port->opens, 2);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, beside);
    QCOMPARE(f.port->opens, 3);
    QVERIFY(f.port->Active());
    QCOMPARE(list->selectedItems().value(0)->text(), QStringLiteral("ttyUSB0"));

    // Only the left button clicks.
    const QPoint ttyS0 = list->visualItemRect(list->item(1)).center();
    // A right click neither picks nor moves the selection.
    QTest::mouseClick(list->viewport(), Qt::RightButton, {}, ttyS0);
    QCOMPARE(f.port->opens, 3);
    QCOMPARE(list->selectedItems().value(0)->text(), QStringLiteral("ttyUSB0"));

    list->setFocus();
    // Up moves the selection to ttyS0 and picks it; a second Up reaches "Disable", which closes
    // the port.
    QTest::keyClick(list, Qt::Key_Up);
    QCOMPARE(f.port->Device(), QStringLiteral("ttyS0"));
    QCOMPARE(f.port->opens, 4);
    QTest::keyClick(list, Qt::Key_Up);
    QVERIFY(!f.port->Active());
    QCOMPARE(f.ui().lblComm->text(), QStringLiteral("No Port Open"));

    // With nothing selected, a click beside the entries closes the port.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, usb);
    QVERIFY(f.port->Active());
    {
        // Blocking the list's signals lets the selection be cleared without that change itself
        // counting as a pick.
        const QSignalBlocker quiet(list);
        list->clearSelection();
    }
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, beside);
    QVERIFY(!f.port->Active());
}

void MainWindowTest::generalErrorText_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("text");
    const QString tail = QStringLiteral("\n\nPress OK to ignore and risk data corruption.\n"
                                        "Press Abort to kill the program.");
    // A full stop is added only when the message lacks one, and then the fixed two-line tail
    // follows.
    QTest::newRow("without full stop") << "\"72.5\" is an invalid integer"
                                       << "\"72.5\" is an invalid integer." + tail;
    QTest::newRow("with full stop") << "Disk full."
                                    << "Disk full." + tail;
}

void MainWindowTest::generalErrorText()
{
    QFETCH(QString, message);
    QFETCH(QString, text);
    QCOMPARE(quor::generalErrorText(message), text);
}

void MainWindowTest::handlerErrorShowsTheGeneralBoxAndReturns()
{
    ToolFixture f;
    QString shown;
    // A zero-delay timer runs once the modal box's own event loop is running. It reads the box
    // text, checks that OK is the default button, and dismisses the box with Escape.
    QTimer::singleShot(0, [&shown] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        shown = box->text();
        QCOMPARE(box->defaultButton(), box->button(QMessageBox::Ok));
        QTest::keyClick(box, Qt::Key_Escape);
    });
    // guarded catches the Error thrown by the handler, shows the general box and then returns, so
    // the test continues past this line.
    guarded(&f.fm(), [] { throw Error(QStringLiteral("Broken")); });
    // "Broken" gains its full stop and tail just as generalErrorText builds them.
    QCOMPARE(shown, QStringLiteral("Broken.\n\nPress OK to ignore and risk data corruption.\n"
                                   "Press Abort to kill the program."));
}

QTEST_MAIN(MainWindowTest)
#include "tst_mainwindow.moc"
