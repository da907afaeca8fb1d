/*
 * Tests the antenna table codec without a window. encodeAntennaTable turns twelve selector
 * positions into twelve bytes, and -1 (no selection) becomes FF. applyAntennaTable takes received
 * bytes and the current positions, and returns the new positions or nothing when fewer than twelve
 * bytes arrive. For the last position, 09 and FF keep whatever is current.
 */
#include "pages/antennatable.h"

#include <QTest>

using namespace quor;

Q_DECLARE_METATYPE(quor::AntennaPositions)

namespace {

// 160 m to 6 m on antennas 1, 1, 2, 2, 3, 4, 5, 6, 6, 7, 7, 8.
constexpr AntennaPositions kExample{1, 1, 2, 2, 3, 4, 5, 6, 6, 7, 7, 8};
// What the selectors show before the rows' tables arrive; 6 m has no selection.
constexpr AntennaPositions kShown{8, 7, 6, 5, 4, 3, 2, 1, 0, 0, 1, -1};

} // namespace

class AntennaTableTest : public QObject
{
    Q_OBJECT
private slots:
    void saveSendsOneBytePerBand_data();
    void saveSendsOneBytePerBand();
    void receivedTableSetsSelectors_data();
    void receivedTableSetsSelectors();
};

void AntennaTableTest::saveSendsOneBytePerBand_data()
{
    QTest::addColumn<AntennaPositions>("positions");
    QTest::addColumn<QByteArray>("record");

    QTest::newRow("010102020304050606070708")
        << kExample << QByteArray::fromHex("01 01 02 02 03 04 05 06 06 07 07 08");
    // Default-constructed positions are all zero, which encodes as twelve zero bytes.
    QTest::newRow("all No Antenna") << AntennaPositions{} << QByteArray(12, '\0');
    AntennaPositions noSixMetre = kExample;
    noSixMetre[11] = -1;
    QTest::newRow("0101020203040506060707FF")
        << noSixMetre << QByteArray::fromHex("01 01 02 02 03 04 05 06 06 07 07 FF");
}

void AntennaTableTest::saveSendsOneBytePerBand()
{
    QFETCH(AntennaPositions, positions);
    QFETCH(QByteArray, record);
    QCOMPARE(encodeAntennaTable(positions), record);
}

void AntennaTableTest::receivedTableSetsSelectors_data()
{
    QTest::addColumn<AntennaPositions>("current");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("applied");
    QTest::addColumn<AntennaPositions>("expected");

    const QByteArray example = QByteArray::fromHex("01 01 02 02 03 04 05 06 06 07 07 08");
    QTest::newRow("010102020304050606070708") << kShown << example << true << kExample;
    // Eleven bytes give no result at all, instead of a partial update of the first eleven bands.
    QTest::newRow("eleven bytes") << kShown << example.first(11) << false << kShown;
    QTest::newRow("no bytes") << kShown << QByteArray() << false << kShown;
    // A thirteenth byte is ignored, and the first twelve are applied.
    QTest::newRow("thirteen bytes") << kShown << example + '\x03' << true << kExample;
    QTest::newRow("all No Antenna") << kShown << QByteArray(12, '\0') << true << AntennaPositions{};

    AntennaPositions sixMetreOnFour = kShown;
    sixMetreOnFour[11] = 4;
    AntennaPositions exampleSixMetreOnFour = kExample;
    exampleSixMetreOnFour[11] = 4;
    AntennaPositions exampleSixMetreNone = kExample;
    exampleSixMetreNone[11] = -1;
    const QByteArray sixMetre09 = QByteArray::fromHex("01 01 02 02 03 04 05 06 06 07 07 09");
    const QByteArray sixMetreFF = QByteArray::fromHex("01 01 02 02 03 04 05 06 06 07 07 FF");
    // The last selector starts on 4 here. Both 09 and FF leave it at 4 while the other eleven
    // bands follow the bytes.
    QTest::newRow("6 m byte 09 keeps antenna 4")
        << sixMetreOnFour << sixMetre09 << true << exampleSixMetreOnFour;
    QTest::newRow("6 m byte FF keeps antenna 4")
        << sixMetreOnFour << sixMetreFF << true << exampleSixMetreOnFour;
    // With no selection on the last band, byte 09 keeps it at -1 rather than mapping it to an
    // antenna.
    QTest::newRow("6 m byte 09 keeps no selection")
        << kShown << sixMetre09 << true << exampleSixMetreNone;
}

void AntennaTableTest::receivedTableSetsSelectors()
{
    QFETCH(AntennaPositions, current);
    QFETCH(QByteArray, data);
    QFETCH(bool, applied);
    QFETCH(AntennaPositions, expected);

    const auto result = applyAntennaTable(data, current);
    // Applying must agree with the expected outcome. Only when it applies are the positions
    // compared.
    QCOMPARE(result.has_value(), applied);
    if (applied)
        QCOMPARE(*result, expected);
}

QTEST_APPLESS_MAIN(AntennaTableTest)
#include "tst_antennatable.moc"
