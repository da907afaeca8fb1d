/*
 * Checks the four modal dialogs (confirmation, frequency entry, notification and error box) as
 * they are built, shown and closed. init builds a fresh main window with the four dialogs as its
 * children for every test function, and cleanup destroys it, so nothing carries over between
 * functions. Each check that needs a shown dialog goes through whileShown, which runs the check
 * from a timer inside the modal loop that the dialog's own operation starts. show() picks that
 * operation by object name. The closing checks are driven by data: each row gives a target, the
 * events to send and the ModalResult expected after them.
 */
#include "dialogs/buttonicons.h"
#include "dialogs/tfmconfirm.h"
#include "dialogs/tfmerrorbox.h"
#include "dialogs/tfmgetfreq.h"
#include "dialogs/tfmnotifier.h"
#include "tests/support/inputmethod.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTestEventList>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>
#include <memory>

using namespace quor;
using quor::test::commitText;

namespace {

// QCOMPARE needs both sides of the same type, and activeModalWidget, activeWindow and focusWidget
// return QWidget*, so a ModalDialog* or QLineEdit* is passed through here to compare as QWidget*.
QWidget* asWidget(QWidget* widget)
{
    return widget;
}

// Runs drive inside the modal loop that show starts, once the dialog is the active window. It
// starts from a timer event, as the tool's own ticks do; a posted call would hold back the
// events that widgets post to themselves until it returns. A dialog left open by a failed check
// is closed, so that a failing test cannot hang.
void whileShown(ModalDialog* dialog, const std::function<void()>& show,
                const std::function<void()>& drive)
{
    bool driven = false;
    QTimer start;
    start.setSingleShot(true);
    // The dialog is the connection's context object, so the connection is dropped if the dialog is
    // destroyed.
    QObject::connect(&start, &QTimer::timeout, dialog, [&] {
        driven = true;
        // On failure, QCOMPARE and QVERIFY return from the function they are in. Wrapping them in
        // this lambda makes them leave only the lambda, so the close-on-failure step below still
        // runs.
        [&] {
            QCOMPARE(QApplication::activeModalWidget(), asWidget(dialog));
            // QTRY_COMPARE waits for activation, which the window system may deliver after the
            // dialog has become modal.
            QTRY_COMPARE(QApplication::activeWindow(), asWidget(dialog));
            drive();
        }();
        if (QTest::currentTestFailed()) {
            // done(-1) ends the modal loop, so show() returns and the failure is reported instead
            // of hanging the run.
            dialog->done(-1);
        } else if (!QTest::qWaitFor([dialog] { return !dialog->isVisible(); }, 5000)) {
            QTest::qFail("the dialog did not close", __FILE__, __LINE__);
            dialog->done(-1);
        }
    });
    // With a zero interval the timer fires on the first pass of an event loop, which is the modal
    // loop that show() starts.
    start.start(0);
    show();
    // The timer can only fire from an event loop, so driven stays false when show() returned
    // without running one.
    QVERIFY(driven);
}

// The window system's close command, as the title bar's close box sends it.
void closeFromTitleBar(QWidget* dialog)
{
    // Goes through the QWindow, so the dialog gets a close event as it would from the window
    // system. windowHandle() is null until the native window exists, so this is only for a dialog
    // that is shown.
    dialog->windowHandle()->close();
}

QTestEventList keys(std::initializer_list<Qt::Key> pressed, Qt::KeyboardModifiers modifiers = {})
{
    // Every key gets the same modifiers, so keys({Qt::Key_Y}, Qt::AltModifier) is Alt+Y, while a
    // list with no modifier is plain clicks.
    QTestEventList events;
    for (Qt::Key key : pressed)
        events.addKeyClick(key, modifiers);
    return events;
}

QTestEventList click()
{
    QTestEventList events;
    // The click carries no widget; simulate() is given the row's target.
    events.addMouseClick(Qt::LeftButton);
    return events;
}

// An empty list, which checkClosingWay reads as the title-bar close instead of sending events.
const QTestEventList kTitleBarClose;

} // namespace

class DialogsTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void dialogsLookAsLaidOut_data();
    void dialogsLookAsLaidOut();
    void showsModallyCentredOverMainWindow_data();
    void showsModallyCentredOverMainWindow();
    void confirmClosingWays_data();
    void confirmClosingWays();
    void getFreqClosingWays_data();
    void getFreqClosingWays();
    void notifierClosingWays_data();
    void notifierClosingWays();
    void errorBoxClosingWays_data();
    void errorBoxClosingWays();
    void secondShowShowsOnlyNewTextsAndStartsAtZero_data();
    void secondShowShowsOnlyNewTextsAndStartsAtZero();
    void freqEditTakesOnlyDigitKeys_data();
    void freqEditTakesOnlyDigitKeys();
    void freqEditTakesOnlyCommittedDigits_data();
    void freqEditTakesOnlyCommittedDigits();
    void freqEditStartsSelectedSoTypingReplacesIt();
    void notificationOverOpenConfirmationLeavesItOpen();
    void buttonGlyphsAreDrawnAtEverySizeAndTellApart();

private:
    ModalDialog* dialog(const QString& name) const;
    void show(const QString& name, const QStringList& texts);
    static void okOnlyClosingWays();
    void checkClosingWay(const QString& name);

    // m_main owns the four dialogs as children, and resetting it in cleanup deletes them. The raw
    // pointers below do not own them and are stale until the next init.
    std::unique_ptr<QWidget> m_main;
    TfmConfirm* m_confirm = nullptr;
    TfmGetFreq* m_getFreq = nullptr;
    TfmNotifier* m_notifier = nullptr;
    TfmErrorBox* m_errorBox = nullptr;
};

void DialogsTest::init()
{
    m_main = std::make_unique<QWidget>();
    // A fixed geometry gives the centring checks a known main-window frame.
    m_main->setGeometry(60, 40, 640, 480);
    m_main->show();
    // Waits for exposure, so the main window has its frame geometry before any dialog centres on
    // it.
    QVERIFY(QTest::qWaitForWindowExposed(m_main.get()));
    m_confirm = new TfmConfirm(m_main.get());
    m_getFreq = new TfmGetFreq(m_main.get());
    m_notifier = new TfmNotifier(m_main.get());
    m_errorBox = new TfmErrorBox(m_main.get());
}

void DialogsTest::cleanup()
{
    m_main.reset();
}

ModalDialog* DialogsTest::dialog(const QString& name) const
{
    // Only direct children, matched by object name. The result is null when no dialog has that
    // name, which dialogsLookAsLaidOut checks.
    return m_main->findChild<ModalDialog*>(name, Qt::FindDirectChildrenOnly);
}

// Shows the named dialog through its own operation with the caller's texts.
void DialogsTest::show(const QString& name, const QStringList& texts)
{
    // texts.value() gives an empty string for a missing entry, so one text is enough for any
    // dialog. Any name other than the first three goes to the error box.
    if (name == "fmConfirm")
        m_confirm->Ask(texts.value(0));
    else if (name == "fmGetFreq")
        m_getFreq->Ask(texts.value(0), texts.value(1));
    else if (name == "fmNotifier")
        m_notifier->Notify(texts.value(0));
    else
        m_errorBox->ShowError(texts.value(0));
}

void DialogsTest::dialogsLookAsLaidOut_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("sizeable");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<int>("fontPixelSize"); // 0: the platform's default font
    QTest::addColumn<QStringList>("captions");

    const QColor red(224, 80, 80);
    QTest::newRow("fmConfirm") << "fmConfirm"
                               << "Confirmation" << QSize(365, 103) << true << red << 13
                               << QStringList{"&No", "&Yes"};
    QTest::newRow("fmGetFreq") << "fmGetFreq"
                               << "Segment Limit" << QSize(249, 149) << false
                               << QColor(166, 202, 240) << 0 << QStringList{"&OK", "Cancel"};
    QTest::newRow("fmNotifier") << "fmNotifier"
                                << "Notification" << QSize(320, 104) << true
                                << QColor(255, 255, 179) << 13 << QStringList{"&OK"};
    QTest::newRow("fmErrorBox") << "fmErrorBox"
                                << "Error" << QSize(365, 103) << true << red << 13
                                << QStringList{"&OK"};
}

void DialogsTest::dialogsLookAsLaidOut()
{
    QFETCH(QString, name);
    QFETCH(QString, title);
    QFETCH(QSize, size);
    QFETCH(bool, sizeable);
    QFETCH(QColor, background);
    QFETCH(int, fontPixelSize);
    QFETCH(QStringList, captions);

    ModalDialog* d = dialog(name);
    QVERIFY(d);
    QVERIFY(d->isWindow());
    QVERIFY(!d->isVisible());
    QCOMPARE(d->windowType(), Qt::Dialog);
    QCOMPARE(d->windowTitle(), title);
    QCOMPARE(d->size(), size);
    QVERIFY(d->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    // A sizeable dialog has minimise and maximise buttons and differing minimum and maximum sizes;
    // a fixed one has equal sizes.
    QCOMPARE(d->windowFlags().testFlag(Qt::WindowMinMaxButtonsHint), sizeable);
    QCOMPARE(d->minimumSize() == d->maximumSize(), !sizeable);
    QCOMPARE(d->palette().color(QPalette::Window), background);
    if (fontPixelSize)
        QCOMPARE(d->font().pixelSize(), fontPixelSize);
    else
        QCOMPARE(d->font(), QApplication::font(d));

    QList<QPushButton*> buttons = d->findChildren<QPushButton*>();
    // Sorted by object name, so the captions compare in a fixed order: BitBtn1 before BitBtn2,
    // which for the confirmation is No, then Yes.
    std::sort(buttons.begin(), buttons.end(),
              [](QPushButton* a, QPushButton* b) { return a->objectName() < b->objectName(); });
    QStringList shown;
    for (QPushButton* button : buttons) {
        shown << button->text();
        QCOMPARE(button->size(), QSize(75, 30));
        QVERIFY(!button->icon().isNull());
    }
    QCOMPARE(shown, captions);
    for (QLabel* label : d->findChildren<QLabel*>())
        QCOMPARE(label->textFormat(), Qt::PlainText);
}

void DialogsTest::showsModallyCentredOverMainWindow_data()
{
    QTest::addColumn<QString>("name");
    for (const char* name : {"fmConfirm", "fmGetFreq", "fmNotifier", "fmErrorBox"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void DialogsTest::showsModallyCentredOverMainWindow()
{
    QFETCH(QString, name);
    ModalDialog* d = dialog(name);
    const auto centredOverMain = [&] {
        // A pixel of leeway either way allows for halving a size difference that is odd.
        const QPoint offset = d->frameGeometry().center() - m_main->frameGeometry().center();
        return std::abs(offset.x()) <= 1 && std::abs(offset.y()) <= 1;
    };

    whileShown(
        d, [&] { show(name, {"first"}); },
        [&] {
            QCOMPARE(d->windowModality(), Qt::ApplicationModal);
            QVERIFY(centredOverMain());
            // Dragged away, so the second show has to centre anew instead of keeping the last
            // position.
            d->move(d->pos() + QPoint(90, 70)); // the operator drags it aside
            closeFromTitleBar(d);
        });
    // The main window moves too, so the second show has to centre over its new place.
    m_main->move(m_main->pos() + QPoint(40, 30));
    whileShown(
        d, [&] { show(name, {"second"}); },
        [&] {
            QVERIFY(centredOverMain());
            closeFromTitleBar(d);
        });
}

// Rows: the control that gets the events (empty: whichever has the focus), the events (none: the
// title bar's close), and the ModalResult they leave (mrNone: the dialog stays open).
void DialogsTest::checkClosingWay(const QString& name)
{
    // QFETCH works here because checkClosingWay runs inside a test function whose rows declare
    // these three columns.
    QFETCH(QString, target);
    QFETCH(QTestEventList, events);
    QFETCH(int, result);

    ModalDialog* d = dialog(name);
    bool stayedOpen = false;
    whileShown(
        d,
        [&] {
            // Only the frequency dialog uses the second text, as its starting value.
            show(name, {"Question or notice", "1900"});
        },
        [&] {
            // A named target that does not exist fails the row instead of falling back to the
            // focus.
            QWidget* receiver = target.isEmpty() ? nullptr : d->findChild<QWidget*>(target);
            QVERIFY(target.isEmpty() || receiver);
            if (events.isEmpty()) {
                closeFromTitleBar(d);
                return;
            }
            events.simulate(receiver);
            // A row that expects mrNone must find the dialog still open once pending events are
            // processed. It then closes the dialog itself, so whileShown does not wait out its
            // five seconds and fail.
            if (result == mrNone) {
                QCoreApplication::processEvents();
                stayedOpen = d->isVisible() && d->ModalResult() == mrNone;
                closeFromTitleBar(d);
            }
        });
    // stayedOpen is read only after show() returns, since drive cannot return a value.
    if (result == mrNone)
        QVERIFY(stayedOpen);
    else
        QCOMPARE(d->ModalResult(), result);
}

void DialogsTest::confirmClosingWays_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QTestEventList>("events");
    QTest::addColumn<int>("result");

    // Here BitBtn2 is Yes and BitBtn1 is No, as in the caption order checked in
    // dialogsLookAsLaidOut.
    QTest::newRow("Yes clicked") << "BitBtn2" << click() << int(mrYes);
    QTest::newRow("Alt+Y") << "" << keys({Qt::Key_Y}, Qt::AltModifier) << int(mrYes);
    QTest::newRow("No clicked") << "BitBtn1" << click() << int(mrNo);
    QTest::newRow("Alt+N") << "" << keys({Qt::Key_N}, Qt::AltModifier) << int(mrNo);
    // No has the focus first, so Space or Enter with no Tab answers No.
    QTest::newRow("Space on No, first in tab order") << "" << keys({Qt::Key_Space}) << int(mrNo);
    QTest::newRow("Enter on No, first in tab order") << "" << keys({Qt::Key_Return}) << int(mrNo);
    QTest::newRow("Tab to Yes, Enter") << "" << keys({Qt::Key_Tab, Qt::Key_Return}) << int(mrYes);
    // Escape answers No, while the title-bar close gives mrCancel, so the two can be told apart.
    QTest::newRow("Escape presses No") << "" << keys({Qt::Key_Escape}) << int(mrNo);
    QTest::newRow("title-bar close") << "" << kTitleBarClose << int(mrCancel);
}

void DialogsTest::confirmClosingWays()
{
    checkClosingWay("fmConfirm");
}

void DialogsTest::getFreqClosingWays_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QTestEventList>("events");
    QTest::addColumn<int>("result");

    QTest::newRow("OK clicked") << "BitBtn1" << click() << int(mrOK);
    QTest::newRow("Alt+O") << "" << keys({Qt::Key_O}, Qt::AltModifier) << int(mrOK);
    // The focus starts in edFreq, where Enter presses OK; one Tab reaches OK and two reach Cancel.
    QTest::newRow("Enter in edFreq presses OK") << "" << keys({Qt::Key_Return}) << int(mrOK);
    QTest::newRow("Tab to OK, Space") << "" << keys({Qt::Key_Tab, Qt::Key_Space}) << int(mrOK);
    QTest::newRow("Cancel clicked") << "BitBtn2" << click() << int(mrCancel);
    QTest::newRow("Tab to Cancel, Enter")
        << "" << keys({Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Return}) << int(mrCancel);
    QTest::newRow("Escape presses Cancel") << "" << keys({Qt::Key_Escape}) << int(mrCancel);
    QTest::newRow("title-bar close") << "" << kTitleBarClose << int(mrCancel);
}

void DialogsTest::getFreqClosingWays()
{
    checkClosingWay("fmGetFreq");
}

// The notification and error dialogs have the same single OK button and no cancel button.
void DialogsTest::okOnlyClosingWays()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QTestEventList>("events");
    QTest::addColumn<int>("result");

    QTest::newRow("OK clicked") << "BitBtn1" << click() << int(mrOK);
    QTest::newRow("Alt+O") << "" << keys({Qt::Key_O}, Qt::AltModifier) << int(mrOK);
    QTest::newRow("Enter") << "" << keys({Qt::Key_Return}) << int(mrOK);
    QTest::newRow("Space") << "" << keys({Qt::Key_Space}) << int(mrOK);
    // OK is the only control that takes the focus, so Tab leaves it there.
    QTest::newRow("Tab stays on OK, Enter")
        << "" << keys({Qt::Key_Tab, Qt::Key_Return}) << int(mrOK);
    // Escape leaves mrNone with the dialog open, so checkClosingWay closes it after checking.
    QTest::newRow("Escape does nothing") << "" << keys({Qt::Key_Escape}) << int(mrNone);
    QTest::newRow("title-bar close") << "" << kTitleBarClose << int(mrCancel);
}

void DialogsTest::notifierClosingWays_data()
{
    okOnlyClosingWays();
}

void DialogsTest::notifierClosingWays()
{
    checkClosingWay("fmNotifier");
}

void DialogsTest::errorBoxClosingWays_data()
{
    okOnlyClosingWays();
}

void DialogsTest::errorBoxClosingWays()
{
    checkClosingWay("fmErrorBox");
}

void DialogsTest::secondShowShowsOnlyNewTextsAndStartsAtZero_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QStringList>("firstTexts");
    QTest::addColumn<QString>("firstShown");
    QTest::addColumn<QStringList>("secondTexts");
    QTest::addColumn<QString>("secondShown");

    QTest::newRow("fmConfirm") << "fmConfirm"
                               << "Label1" << QStringList{"Reset radio setup to defaults?"}
                               << "Reset radio setup to defaults?"
                               << QStringList{"<b>Reset</b> names?"} << "<b>Reset</b> names?";
    QTest::newRow("fmGetFreq") << "fmGetFreq"
                               << "Label2" << QStringList{"160M", "1900"}
                               << "Enter top limit for 160M" << QStringList{"6M", ""}
                               << "Enter top limit for 6M";
    // An empty second notice must show empty, not the first notice's text.
    QTest::newRow("fmNotifier") << "fmNotifier"
                                << "Msg" << QStringList{"CI-V address set"} << "CI-V address set"
                                << QStringList{""} << "";
    QTest::newRow("fmErrorBox") << "fmErrorBox"
                                << "lblErrorMsg" << QStringList{"Baud rate out of range"}
                                << "Baud rate out of range" << QStringList{"Bad radio type"}
                                << "Bad radio type";
}

void DialogsTest::secondShowShowsOnlyNewTextsAndStartsAtZero()
{
    QFETCH(QString, name);
    QFETCH(QString, label);
    QFETCH(QStringList, firstTexts);
    QFETCH(QString, firstShown);
    QFETCH(QStringList, secondTexts);
    QFETCH(QString, secondShown);

    ModalDialog* d = dialog(name);
    const QLabel* shown = d->findChild<QLabel*>(label);
    QVERIFY(shown);
    whileShown(
        d, [&] { show(name, firstTexts); },
        [&] {
            QCOMPARE(shown->text(), firstShown);
            closeFromTitleBar(d);
        });
    // The title-bar close of the first show leaves mrCancel; the second show must start again at
    // mrNone before anything is pressed.
    QCOMPARE(d->ModalResult(), mrCancel);
    whileShown(
        d, [&] { show(name, secondTexts); },
        [&] {
            QCOMPARE(d->ModalResult(), mrNone);
            QCOMPARE(shown->text(), secondShown);
            closeFromTitleBar(d);
        });
}

void DialogsTest::freqEditTakesOnlyDigitKeys_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("taken");

    QTest::newRow("nothing typed, OK at once") << ""
                                               << "";
    QTest::newRow("letters") << "abcKHZ"
                             << "";
    QTest::newRow("blank") << " "
                           << "";
    QTest::newRow("minus") << "-"
                           << "";
    // Only the digit keys 0 to 9 are taken, and every other key is dropped where it falls, so
    // "+14.1" leaves 141.
    QTest::newRow("sign and point") << "+14.1"
                                    << "141";
    QTest::newRow("all digits") << "0123456789"
                                << "0123456789";
    QTest::newRow("digits among refused keys") << "1a9 0-0"
                                               << "1900";
}

void DialogsTest::freqEditTakesOnlyDigitKeys()
{
    QFETCH(QString, typed);
    QFETCH(QString, taken);

    auto* edFreq = m_getFreq->findChild<QLineEdit*>("edFreq");
    whileShown(
        m_getFreq, [&] { m_getFreq->Ask("160M", ""); },
        [&] {
            QTest::keyClicks(QApplication::focusWidget(), typed);
            QCOMPARE(edFreq->text(), taken);
            // Enter presses OK, and ValueText must then return exactly what the edit kept, which
            // is empty when nothing was typed.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        });
    QCOMPARE(m_getFreq->ModalResult(), mrOK);
    QCOMPARE(m_getFreq->ValueText(), taken);
}

void DialogsTest::freqEditTakesOnlyCommittedDigits_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<QString>("commit");
    QTest::addColumn<int>("replaceFrom"); // from the cursor, with replaceLength characters
    QTest::addColumn<int>("replaceLength");
    QTest::addColumn<QString>("expected");

    QTest::newRow("digits") << "" << false << "1900" << 0 << 0 << "1900";
    QTest::newRow("sign, letter and blank among digits") << "" << false << "-7a b" << 0 << 0 << "7";
    QTest::newRow("after the text") << "19" << false << "0k0" << 0 << 0 << "1900";
    // Only ASCII digits are taken; the full-width digits U+FF11 and U+FF19 are refused.
    QTest::newRow("full-width digits") << "" << false << "\uff11\uff19" << 0 << 0 << "";
    QTest::newRow("digits replace the selection") << "1900" << true << "2000" << 0 << 0 << "2000";
    QTest::newRow("refused commit keeps the selection")
        << "1900" << true << "k" << 0 << 0 << "1900";
    // A commit that replaces the character before the cursor, as "k5" with -1 and 1, drops its
    // letter and puts 5 in place of 9.
    QTest::newRow("digit replaces the last one") << "19" << false << "k5" << -1 << 1 << "15";
    // A commit with no digit at all changes nothing: neither the selection nor the characters it
    // would replace are removed.
    QTest::newRow("refused commit keeps what it would replace")
        << "19" << false << "k" << -1 << 1 << "19";
    QTest::newRow("refused commit keeps the selection and what it would replace")
        << "1900" << true << "k" << 0 << 1 << "1900";
}

void DialogsTest::freqEditTakesOnlyCommittedDigits()
{
    QFETCH(QString, start);
    QFETCH(bool, selected);
    QFETCH(QString, commit);
    QFETCH(int, replaceFrom);
    QFETCH(int, replaceLength);
    QFETCH(QString, expected);

    // Checked without showing the dialog; commitText sends the commit straight to the edit.
    auto* edFreq = m_getFreq->findChild<QLineEdit*>("edFreq");
    edFreq->setText(start);
    if (selected)
        edFreq->selectAll();
    commitText(edFreq, commit, replaceFrom, replaceLength);
    QCOMPARE(edFreq->text(), expected);
}

void DialogsTest::freqEditStartsSelectedSoTypingReplacesIt()
{
    auto* edFreq = m_getFreq->findChild<QLineEdit*>("edFreq");
    const auto startsSelected = [&](const QString& text) {
        QCOMPARE(QApplication::focusWidget(), asWidget(edFreq));
        QCOMPARE(edFreq->text(), text);
        // Selected again just after the window's activation, which may still be on its way.
        QTRY_COMPARE(edFreq->selectedText(), text);
    };

    whileShown(
        m_getFreq, [&] { m_getFreq->Ask("160M", "1900"); },
        [&] {
            startsSelected("1900");
            QTest::keyClicks(QApplication::focusWidget(), "k");
            startsSelected("1900"); // a refused key leaves the selection alone
            // With the text still selected, the first digit typed replaces all of it.
            QTest::keyClicks(QApplication::focusWidget(), "2000");
            QCOMPARE(edFreq->text(), "2000");
            // Clicking OK moves the focus onto the button, and the second show must bring it back
            // to edFreq.
            QTest::mouseClick(m_getFreq->findChild<QPushButton*>("BitBtn1"), Qt::LeftButton);
        });
    QCOMPARE(m_getFreq->ModalResult(), mrOK);
    QCOMPARE(m_getFreq->ValueText(), "2000");

    // Again after the focus had moved to a button, with a text kept as given.
    whileShown(
        m_getFreq, [&] { m_getFreq->Ask("80M", " 3800"); },
        [&] {
            startsSelected(" 3800");
            // Escape cancels, yet ValueText still returns the starting text as given.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        });
    QCOMPARE(m_getFreq->ModalResult(), mrCancel);
    QCOMPARE(m_getFreq->ValueText(), " 3800");
}

void DialogsTest::notificationOverOpenConfirmationLeavesItOpen()
{
    whileShown(
        m_confirm, [&] { m_confirm->Ask("Reset antenna table to defaults?"); },
        [&] {
            // The notification opens from inside the confirmation's modal loop, so the two modal
            // loops are nested.
            whileShown(
                m_notifier, [&] { m_notifier->Notify("CI-V address changed"); },
                [&] {
                    QVERIFY(m_confirm->isVisible());
                    // Return goes to the notification, whose only button is OK, and must not
                    // answer the confirmation.
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                });
            QCOMPARE(m_notifier->ModalResult(), mrOK);
            QVERIFY(m_confirm->isVisible());
            QCOMPARE(m_confirm->ModalResult(), mrNone);
            // Once the notification closes, the confirmation is the active modal widget again.
            QCOMPARE(QApplication::activeModalWidget(), asWidget(m_confirm));
            // The keyboard is back on the confirmation, and its own answer counts.
            QTRY_COMPARE(QApplication::activeWindow(), asWidget(m_confirm));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Y, Qt::AltModifier);
        });
    QCOMPARE(m_confirm->ModalResult(), mrYes);
    QCOMPARE(m_notifier->ModalResult(), mrOK);
}

void DialogsTest::buttonGlyphsAreDrawnAtEverySizeAndTellApart()
{
    const std::array glyphs = {ButtonGlyph::OK,   ButtonGlyph::Cancel, ButtonGlyph::Yes,
                               ButtonGlyph::No,   ButtonGlyph::Close,  ButtonGlyph::Ignore,
                               ButtonGlyph::Retry};
    QList<QImage> normalSize;
    for (ButtonGlyph glyph : glyphs) {
        // 16 as laid out, 24 on a 144 dpi screen, 32 beyond.
        for (int side : {16, 24, 32}) {
            const QImage image = buttonIcon(glyph).pixmap(side).toImage();
            QCOMPARE(image.size(), QSize(side, side));
            int inked = 0;
            for (int y = 0; y < side; ++y) {
                for (int x = 0; x < side; ++x)
                    inked += qAlpha(image.pixel(x, y)) > 128 ? 1 : 0;
            }
            // A glyph covers a fair part of its square, and never all of it.
            QVERIFY2(inked > side * side / 16 && inked < side * side * 3 / 4,
                     qPrintable(QStringLiteral("glyph %1 at %2: %3 pixels")
                                    .arg(int(glyph))
                                    .arg(side)
                                    .arg(inked)));
        }
        // Each glyph drawn at 16 px must differ from every glyph before it, so no two can be
        // mistaken for each other at the laid-out size.
        const QImage image = buttonIcon(glyph).pixmap(16).toImage();
        QVERIFY(!normalSize.contains(image));
        normalSize.append(image);
    }
}

// QTEST_MAIN creates a QApplication, which the dialogs and the main window need.
QTEST_MAIN(DialogsTest)
#include "tst_dialogs.moc"
