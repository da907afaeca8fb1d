/*
 * Checks the three factory-defaults buttons and an acknowledgement frame for band limits. Each
 * button row installs a dialog handler, clicks the button found by its object name, and compares
 * the question shown in Label1 and the frames taken afterwards. Only the BitBtn2 answer may send
 * the one frame of its group, and no answer may write to the log.
 */
#include "tests/support/toolfixture.h"
#include "ui_TfmMain.h"

#include <QLabel>
#include <QTest>

using namespace quor;
using namespace quor::test;

// Needed so DialogAction can be a QTest column and be read back with QFETCH.
Q_DECLARE_METATYPE(quor::test::DialogAction)

// Every factory-defaults action asks first and sends its group only on Yes.
class FactoryDefaultsTest : public QObject
{
    Q_OBJECT
private slots:
    void askFirstThenSendTheGroup_data();
    void askFirstThenSendTheGroup();
    void bandLimitsAcknowledgementChangesNothing();
};

void FactoryDefaultsTest::askFirstThenSendTheGroup_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("question");
    QTest::addColumn<DialogAction>("answer");
    QTest::addColumn<QStringList>("frames");

    // One entry per button: its object name, the question its dialog must ask, and the frame a Yes
    // must send.
    const struct
    {
        const char* button;
        const char* question;
        const char* frame;
    } actions[] = {
        {"btnRadioDefaults", "Set radio configuration to factory defaults?", "[RE9T08H01]\r"},
        {"btnAntennaDefaults", "Reset antenna assignements to factory defaults?", "[RE9T08H02]\r"},
        {"btnDefaultSegments", "Reset band segments to factory defaults?", "[RE9T08H05]\r"},
    };
    for (const auto& action : actions) {
        // Returns the row so the answer and frames columns can be streamed onto it; each row is
        // named by button and answer, e.g. btnRadioDefaults, Yes.
        const auto row = [&](const char* how) -> QTestData& {
            return QTest::addRow("%s, %s", action.button, how)
                   << QString::fromLatin1(action.button) << QString::fromLatin1(action.question);
        };
        // BitBtn2 is the Yes answer; BitBtn1, Escape and the title-bar close must each send
        // nothing.
        row("Yes") << clickButton("BitBtn2") << QStringList{QString::fromLatin1(action.frame)};
        row("No") << clickButton("BitBtn1") << QStringList{};
        row("Escape") << pressKey(Qt::Key_Escape) << QStringList{};
        row("close box") << closeFromTitleBar() << QStringList{};
    }
}

void FactoryDefaultsTest::askFirstThenSendTheGroup()
{
    QFETCH(QString, button);
    QFETCH(QString, question);
    QFETCH(DialogAction, answer);
    QFETCH(QStringList, frames);

    ToolFixture f;
    f.pick(QStringLiteral("ttyUSB0"));
    QString asked;
    // The question is read before the answer is given, while the dialog is still open.
    onNextDialog([&asked, &answer](QWidget* dialog) {
        asked = dialog->findChild<QLabel*>(QStringLiteral("Label1"))->text();
        answer(dialog);
    });
    QTest::mouseClick(f.fm().findChild<QPushButton*>(button), Qt::LeftButton);
    QCOMPARE(asked, question);
    QCOMPARE(f.takeFrames(), frames);
    QCOMPARE(f.ui().MsgMemo->toPlainText(), QString());
}

void FactoryDefaultsTest::bandLimitsAcknowledgementChangesNothing()
{
    ToolFixture f;
    f.pick(QStringLiteral("ttyUSB0"));
    // Afterwards the 160 field must still read 2000, and the memo is cleared so that only the
    // acknowledgement's effect on the log is checked.
    f.receive("[TAAR00E9H00M0107D0]");
    f.ui().MsgMemo->clear();
    // Two acknowledgements in one receive, a bare 05 and one with extra data, separated by a line
    // feed; neither may log anything or change the field.
    f.receive("[TA1R00E9H00M05]\n[TA1R00E9H00M050C0000]");
    QCOMPARE(f.ui().MsgMemo->toPlainText(), QString());
    QCOMPARE(f.ui().ed160->text(), QStringLiteral("2000"));
}

QTEST_MAIN(FactoryDefaultsTest)
#include "tst_factorydefaults.moc"
