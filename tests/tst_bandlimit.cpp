/*
 * Tests the band limit codec and the range check on typed limits. encodeBandLimit writes a band
 * byte followed by a 16-bit limit, high byte first. decodeBandLimit reads the first three bytes
 * back and rejects short records and band bytes outside 1 to 12. bandLimitKHz takes a parsed whole
 * number and accepts it only when it fits in 16 unsigned bits.
 */
#include "pages/bandlimit.h"

#include <QTest>

using namespace quor;

class BandLimitTest : public QObject
{
    Q_OBJECT
private slots:
    void writeCarriesBandAndLimitHighByteFirst_data();
    void writeCarriesBandAndLimitHighByteFirst();
    void receivedRecordNamesBandAndLimit_data();
    void receivedRecordNamesBandAndLimit();
    void onlyLimitsOfSixteenBitsFit_data();
    void onlyLimitsOfSixteenBitsFit();
};

void BandLimitTest::writeCarriesBandAndLimitHighByteFirst_data()
{
    QTest::addColumn<int>("band");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QByteArray>("record");

    // 7200 is 0x1C20, so the high byte 1C comes before 20.
    QTest::newRow("051C20") << 5 << 7200 << QByteArray::fromHex("05 1C 20");
    QTest::newRow("010000") << 1 << 0 << QByteArray::fromHex("01 00 00");
    // Band 12 is 0C, and 65535 is the largest limit, FF FF.
    QTest::newRow("0CFFFF") << 12 << 65535 << QByteArray::fromHex("0C FF FF");
}

void BandLimitTest::writeCarriesBandAndLimitHighByteFirst()
{
    QFETCH(int, band);
    QFETCH(int, limit);
    QFETCH(QByteArray, record);
    QCOMPARE(encodeBandLimit(band, std::uint16_t(limit)), record);
}

void BandLimitTest::receivedRecordNamesBandAndLimit_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("band");
    QTest::addColumn<int>("limit");

    QTest::newRow("0107D0") << QByteArray::fromHex("01 07 D0") << true << 1 << 2000;
    // 0xD2F0 is 54000, which is above the signed 16-bit range, so the limit is read as unsigned.
    QTest::newRow("0CD2F0") << QByteArray::fromHex("0C D2 F0") << true << 12 << 54000;
    QTest::newRow("010000") << QByteArray::fromHex("01 00 00") << true << 1 << 0;
    QTest::newRow("01FFFF") << QByteArray::fromHex("01 FF FF") << true << 1 << 65535;
    // Bytes after the first three are ignored.
    QTest::newRow("0107D0 and a fourth byte")
        << QByteArray::fromHex("01 07 D0 FF") << true << 1 << 2000;
    QTest::newRow("0107") << QByteArray::fromHex("01 07") << false << 0 << 0;
    QTest::newRow("no bytes") << QByteArray() << false << 0 << 0;
    // Band bytes 00 and 0D, that is 13, fall just outside 1 to 12, and the record is rejected.
    QTest::newRow("0007D0") << QByteArray::fromHex("00 07 D0") << false << 0 << 0;
    QTest::newRow("0D07D0") << QByteArray::fromHex("0D 07 D0") << false << 0 << 0;
    // 0x81 is rejected too. A band byte with its top bit set does not pass as a small band.
    QTest::newRow("8107D0") << QByteArray::fromHex("81 07 D0") << false << 0 << 0;
}

void BandLimitTest::receivedRecordNamesBandAndLimit()
{
    QFETCH(QByteArray, data);
    QFETCH(bool, valid);
    QFETCH(int, band);
    QFETCH(int, limit);

    const auto decoded = decodeBandLimit(data);
    QCOMPARE(decoded.has_value(), valid);
    if (valid) {
        QCOMPARE(decoded->band, band);
        QCOMPARE(decoded->limitKHz, limit);
    }
}

void BandLimitTest::onlyLimitsOfSixteenBitsFit_data()
{
    QTest::addColumn<qint64>("entry");
    QTest::addColumn<bool>("fits");
    QTest::addColumn<int>("limit");

    QTest::newRow("0") << qint64(0) << true << 0;
    QTest::newRow("7200") << qint64(7200) << true << 7200;
    QTest::newRow("65535") << qint64(65535) << true << 65535;
    QTest::newRow("-1") << qint64(-1) << false << 0;
    QTest::newRow("65536") << qint64(65536) << false << 0;
    // 72736 is 0x11C20, and its low 16 bits are 7200. Out-of-range values are rejected rather than
    // cut down to 16 bits.
    QTest::newRow("72736 (7200 in its low bits)") << qint64(72736) << false << 0;
    QTest::newRow("-65536") << qint64(-65536) << false << 0;
    // The most negative 64-bit value has no positive counterpart, and it is still rejected.
    QTest::newRow("signed 64-bit minimum") << std::numeric_limits<qint64>::min() << false << 0;
}

void BandLimitTest::onlyLimitsOfSixteenBitsFit()
{
    QFETCH(qint64, entry);
    QFETCH(bool, fits);
    QFETCH(int, limit);

    const auto kHz = bandLimitKHz(entry);
    QCOMPARE(kHz.has_value(), fits);
    // The limit is compared only when the entry fits, because a rejected entry has no value.
    if (fits)
        QCOMPARE(int(*kHz), limit);
}

QTEST_APPLESS_MAIN(BandLimitTest)
#include "tst_bandlimit.moc"
