/*
 * Drives the segments page through ToolFixture. A load button sends a limit request, and received
 * 0xAA and 0xAB frames fill the band limit edits and the log. Clicking an edit opens an entry
 * dialog whose value goes out as a write frame, while bad entries raise the range error or the
 * general error. Sent frames are read back with takeFrames, and each dialog is answered by an
 * onNextDialog callback registered before the action that opens it.
 */
#include "app/generalerror.h"
#include "tests/support/toolfixture.h"
#include "ui_TfmMain.h"

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>

using namespace quor;
using namespace quor::test;

class SegmentsPageTest : public QObject
{
    Q_OBJECT
private slots:
    void loadAsksForAllLimits();
    void receivedLimitFillsItsEdit_data();
    void receivedLimitFillsItsEdit();
    void clickOnALimitWritesTheEntry_data();
    void clickOnALimitWritesTheEntry();
    void invalidEntryRaisesTheGeneralError();
    void editsAreReadOnlyAndCentred();
};

void SegmentsPageTest::loadAsksForAllLimits()
{
    ToolFixture f;
    f.pick(QStringLiteral("ttyUSB0"));
    QTest::mouseClick(f.ui().btnLoadSegments, Qt::LeftButton);
    // Index 1 of the radio box turns E9 into EA in the request.
    f.ui().cbRadioNumber->setCurrentIndex(1);
    QTest::mouseClick(f.ui().btnLoadSegments, Qt::LeftButton);
    QCOMPARE(f.takeFrames(), QStringList({"[RE9T1BH00]\r", "[REAT1BH00]\r"}));
}

void SegmentsPageTest::receivedLimitFillsItsEdit_data()
{
    QTest::addColumn<QByteArray>("lines");
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("log");

    // Data is the band and then a big-endian 16-bit limit: 01 is 160M and 07D0 is 2000. A 0xAB
    // frame logs "updated" instead of "received".
    QTest::newRow("0xAA 01 07 D0") << QByteArray("[TAAR00E9H00M0107D0]") << "ed160"
                                   << "2000"
                                   << "Upper limit for 160M received";
    QTest::newRow("0xAB 0C D2 F0") << QByteArray("[TABR00E9H00M0CD2F0]") << "ed6"
                                   << "54000"
                                   << "Upper limit for 6M updated";
    QTest::newRow("zero") << QByteArray("[TAAR00E9H00M050000]") << "ed40"
                          << "0"
                          << "Upper limit for 40M received";
    // FFFF gives the largest limit, and a fourth data byte is ignored.
    QTest::newRow("65535 and a fourth byte") << QByteArray("[TAAR00E9H00M07FFFF12]") << "ed20"
                                             << "65535"
                                             << "Upper limit for 20M received";
    // A short frame, band 0 and band 13 all leave the edit empty and log nothing.
    QTest::newRow("two bytes") << QByteArray("[TAAR00E9H00M0107]") << "ed160"
                               << ""
                               << "";
    QTest::newRow("band 0") << QByteArray("[TAAR00E9H00M0007D0]") << "ed160"
                            << ""
                            << "";
    QTest::newRow("band 13") << QByteArray("[TAAR00E9H00M0D07D0]") << "ed6"
                             << ""
                             << "";
    // A repeated frame is logged again even though the value is unchanged.
    QTest::newRow("same limit twice logs twice")
        << QByteArray("[TAAR00E9H00M0107D0]\n[TAAR00E9H00M0107D0]") << "ed160"
        << "2000"
        << "Upper limit for 160M received\nUpper limit for 160M received";
}

void SegmentsPageTest::receivedLimitFillsItsEdit()
{
    QFETCH(QByteArray, lines);
    QFETCH(QString, edit);
    QFETCH(QString, text);
    QFETCH(QString, log);

    ToolFixture f;
    f.pick(QStringLiteral("ttyUSB0"));
    f.receive(lines);
    // Edits are found by the object name given in the data.
    QCOMPARE(f.fm().findChild<QLineEdit*>(edit)->text(), text);
    QCOMPARE(f.ui().MsgMemo->toPlainText(), log);
}

void SegmentsPageTest::clickOnALimitWritesTheEntry_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("frames");
    QTest::addColumn<QString>("error");

    // 7200 is 1C20, so the write carries band 05 and then 1C20.
    QTest::newRow("OK 7200") << "7200"
                             << "BitBtn1" << QStringList{"[RE9T1CH051C20]\r"} << "";
    QTest::newRow("OK 07200") << "07200"
                              << "BitBtn1" << QStringList{"[RE9T1CH051C20]\r"} << "";
    QTest::newRow("Cancel") << "7200"
                            << "BitBtn2" << QStringList{} << "";
    // 65536 is one past the 16-bit range, so nothing is sent and the range message shows.
    QTest::newRow("OK 65536") << "65536"
                              << "BitBtn1" << QStringList{} << "Upper limit must be 0 to 65535 KHz";
}

void SegmentsPageTest::clickOnALimitWritesTheEntry()
{
    QFETCH(QString, entry);
    QFETCH(QString, button);
    QFETCH(QStringList, frames);
    QFETCH(QString, error);

    ToolFixture f;
    f.fm().show();
    f.pick(QStringLiteral("ttyUSB0"));
    f.receive("[TAAR00E9H00M051C84]"); // 7300
    f.ui().MsgMemo->clear();

    QString prompt;
    QString shownEntry;
    onNextDialog([&](QWidget* dialog) {
        prompt = dialog->findChild<QLabel*>(QStringLiteral("Label2"))->text();
        auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("edFreq"));
        shownEntry = edit->text();
        // The entry starts fully selected, so the typed keys replace the shown 7300 instead of
        // adding to it.
        QCOMPARE(edit->selectedText(), shownEntry);
        // A limit arriving meanwhile changes the page, not the open dialog.
        f.receive("[TABR00E9H00M051C52]");
        QTest::keyClicks(edit, entry);
        // The error box opens from the OK click, so its callback must be queued before
        // clickButton.
        if (!error.isEmpty())
            onNextDialog([&error](QWidget* box) {
                QCOMPARE(box->findChild<QLabel*>(QStringLiteral("lblErrorMsg"))->text(), error);
                QTest::keyClick(box, Qt::Key_Return);
            });
        clickButton(button)(dialog);
    });
    QTest::mouseClick(f.ui().ed40, Qt::LeftButton);

    QCOMPARE(prompt, QStringLiteral("Enter top limit for 40M"));
    QCOMPARE(shownEntry, QStringLiteral("7300"));
    QCOMPARE(f.takeFrames(), frames);
    QCOMPARE(f.ui().ed40->text(), QStringLiteral("7250")); // only the 0xAB changed it
}

void SegmentsPageTest::invalidEntryRaisesTheGeneralError()
{
    ToolFixture f;
    f.pick(QStringLiteral("ttyUSB0"));
    QString boxText;
    onNextDialog([&boxText](QWidget* dialog) {
        auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("edFreq"));
        edit->setText(QStringLiteral("72.5")); // pasted: typing takes digits only
        onNextDialog([&boxText](QWidget* box) {
            boxText = static_cast<QMessageBox*>(box)->text();
            QTest::keyClick(box, Qt::Key_Escape);
        });
        QTest::keyClick(dialog, Qt::Key_Return);
    });
    QTest::mouseClick(f.ui().ed160, Qt::LeftButton);
    // The box wraps the whole-number parser's message in the general-error text, and nothing is
    // sent.
    QCOMPARE(boxText, generalErrorText(QStringLiteral("\"72.5\" is an invalid integer")));
    QVERIFY(f.takeFrames().isEmpty());
}

void SegmentsPageTest::editsAreReadOnlyAndCentred()
{
    ToolFixture f;
    for (int band = 1; band <= 12; ++band) {
        // BandLimitEdits is indexed by band 1 to 12, and each edit's Tag property holds that same
        // band.
        QLineEdit* edit = f.fm().BandLimitEdits[band];
        QVERIFY(edit->isReadOnly());
        QCOMPARE(edit->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
        QCOMPARE(edit->property("Tag").toInt(), band);
    }
}

QTEST_MAIN(SegmentsPageTest)
#include "tst_segmentspage.moc"
