/*
 * Tests the antenna page end to end through the fixture. Saving the band selectors sends one frame
 * that holds one hex pair per band, in selector order. Received tables move the selectors and
 * write log lines. Renaming antennas keeps each selector on its antenna number. The helpers read
 * and set selectors 1 to 12 by index, so a list's first entry is the first band.
 */
#include "tests/support/toolfixture.h"
#include "ui_TfmMain.h"

#include <QTest>

using namespace quor;
using namespace quor::test;

namespace {

QList<int> positions(TfmMain& fm)
{
    QList<int> out;
    // Selectors are indexed from 1 to 12, so entry band - 1 of the list belongs to selector band.
    for (int band = 1; band <= 12; ++band)
        out.append(fm.BandSelectors[band]->currentIndex());
    return out;
}

void setPositions(TfmMain& fm, const QList<int>& wanted)
{
    for (int band = 1; band <= 12; ++band)
        fm.BandSelectors[band]->setCurrentIndex(wanted[band - 1]);
}

const QList<int> kExample = {1, 1, 2, 2, 3, 4, 5, 6, 6, 7, 7, 8};

} // namespace

class AntennaPageTest : public QObject
{
    Q_OBJECT
private slots:
    void saveSendsTheTable_data();
    void saveSendsTheTable();
    void receivedTableSetsTheSelectors_data();
    void receivedTableSetsTheSelectors();
    void renamedAntennasKeepTheirNumbers();
};

void AntennaPageTest::saveSendsTheTable_data()
{
    QTest::addColumn<int>("radio");
    QTest::addColumn<QList<int>>("table");
    QTest::addColumn<bool>("sixMetresTyped");
    QTest::addColumn<QString>("frame");

    // kExample's indices show up as the twelve pairs 01 01 02 02 03 04 05 06 06 07 07 08.
    QTest::newRow("[RE9T09H010102020304050606070708]")
        << 0 << kExample << false << "[RE9T09H010102020304050606070708]\r";
    QTest::newRow("all No Antenna")
        << 0 << QList<int>(12, 0) << false << "[RE9T09H000000000000000000000000]\r";
    // Text typed into the last selector that matches no entry leaves it with no selection, which
    // is sent as FF in the last pair.
    QTest::newRow("6 m without selection")
        << 0 << kExample << true << "[RE9T09H0101020203040506060707FF]\r";
    // Selecting the second radio changes the frame's E9 to EA. The rest of the frame is unchanged.
    QTest::newRow("Radio 2") << 1 << QList<int>(12, 0) << false
                             << "[REAT09H000000000000000000000000]\r";
}

void AntennaPageTest::saveSendsTheTable()
{
    QFETCH(int, radio);
    QFETCH(QList<int>, table);
    QFETCH(bool, sixMetresTyped);
    QFETCH(QString, frame);

    ToolFixture f;
    f.pick(QStringLiteral("ttyUSB0"));
    f.ui().cbRadioNumber->setCurrentIndex(radio);
    setPositions(f.fm(), table);
    if (sixMetresTyped)
        f.ui().se6->setEditText(QStringLiteral("Vertical?"));
    QTest::mouseClick(f.ui().btnAntSave, Qt::LeftButton);
    // Exactly one frame is expected and nothing is logged, so a save that also wrote an error
    // would fail here.
    QCOMPARE(f.takeFrames(), QStringList{frame});
    QCOMPARE(f.ui().MsgMemo->toPlainText(), QString());
}

void AntennaPageTest::receivedTableSetsTheSelectors_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QList<int>>("shown");
    QTest::addColumn<QString>("log");

    const QList<int> start(12, 0);
    QTest::newRow("twelve pairs") << QByteArray("[TA2R00E9H00M010102020304050606070708]")
                                  << kExample << "Antenna data received";
    // Eleven pairs are too few. The selectors keep their start positions and nothing is logged.
    QTest::newRow("eleven pairs") << QByteArray("[TA2R00E9H00M0101020203040506060707]") << start
                                  << "";
    // A thirteenth pair is ignored, and the first twelve apply as usual.
    QTest::newRow("thirteen pairs") << QByteArray("[TA2R00E9H00M01010202030405060607070801]")
                                    << kExample << "Antenna data received";
    // 09 and FF in the last pair both leave the last selector at its start index 0 rather than
    // moving it.
    QTest::newRow("6 m byte 09") << QByteArray("[TA2R00E9H00M010102020304050606070709]")
                                 << QList<int>{1, 1, 2, 2, 3, 4, 5, 6, 6, 7, 7, 0}
                                 << "Antenna data received";
    QTest::newRow("6 m byte FF") << QByteArray("[TA2R00E9H00M0101020203040506060707FF]")
                                 << QList<int>{1, 1, 2, 2, 3, 4, 5, 6, 6, 7, 7, 0}
                                 << "Antenna data received";
    // The second hex digit after "TA" chooses an extra log line, and this line comes before the
    // usual receipt line.
    QTest::newRow("0xA3 with a table")
        << QByteArray("[TA3R00E9H00M010102020304050606070708]") << kExample
        << "Antenna configuration updated\nAntenna data received";
    QTest::newRow("0xA3 without data")
        << QByteArray("[TA3R00E9H00M]") << start << "Antenna configuration updated";
    QTest::newRow("0xA1 group 02") << QByteArray("[TA1R00E9H00M020102020304050606070708]")
                                   << QList<int>{2, 1, 2, 2, 3, 4, 5, 6, 6, 7, 7, 8}
                                   << "Antenna data set to defaults\nAntenna data received";
}

void AntennaPageTest::receivedTableSetsTheSelectors()
{
    QFETCH(QByteArray, line);
    QFETCH(QList<int>, shown);
    QFETCH(QString, log);

    ToolFixture f;
    f.pick(QStringLiteral("ttyUSB0"));
    f.receive(line);
    QCOMPARE(positions(f.fm()), shown);
    QCOMPARE(f.ui().MsgMemo->toPlainText(), log);
    // Receiving must never send a reply.
    QVERIFY(f.takeFrames().isEmpty());
}

void AntennaPageTest::renamedAntennasKeepTheirNumbers()
{
    ToolFixture f;
    f.pick(QStringLiteral("ttyUSB0"));
    setPositions(f.fm(), kExample);
    f.ui().se20->setCurrentIndex(3);
    f.ui().se12->setEditText(QStringLiteral("typed"));

    // Names 3, 5 and 2 are set to the same text, so the selectors can only stay on their antennas
    // by number, not by name.
    f.fm().AntNameEdits[3]->setText(QStringLiteral("Beam"));
    f.fm().AntNameEdits[5]->setText(QStringLiteral("Beam"));
    f.fm().AntNameEdits[2]->setText(QStringLiteral("Beam"));
    QTest::mouseClick(f.ui().btnSaveNames, Qt::LeftButton);

    QCOMPARE(f.ui().se20->currentIndex(), 3);
    QCOMPARE(f.ui().se20->currentText(), QStringLiteral("Beam"));
    // Text typed into a selector survives the rename with no selection, so its pair goes out as
    // FF.
    QCOMPARE(f.ui().se12->currentIndex(), -1);
    QCOMPARE(f.ui().se12->currentText(), QStringLiteral("typed"));
    QTest::mouseClick(f.ui().btnAntSave, Qt::LeftButton);
    // se20's new index 3 and se12's FF both appear in the frame at their selectors' places, and
    // the other pairs match kExample.
    QCOMPARE(f.takeFrames(), QStringList{"[RE9T09H010102020304030606FF0708]\r"});
}

QTEST_MAIN(AntennaPageTest)
#include "tst_antennapage.moc"
