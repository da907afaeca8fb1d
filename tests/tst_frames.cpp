/*
 * Checks encodeFrame byte for byte against expected output, together with its length rule of ten
 * fixed bytes plus two characters per data byte. It also checks radioAddressFor for each radio
 * index and for no selection. Neither function needs widgets.
 */
#include "link/frames.h"

#include <QTest>

using namespace quor;

class FramesTest : public QObject
{
    Q_OBJECT
private slots:
    void encodesFramesByteForByte_data();
    void encodesFramesByteForByte();
    void radioAddressFollowsSelection_data();
    void radioAddressFollowsSelection();
};

void FramesTest::encodesFramesByteForByte_data()
{
    QTest::addColumn<int>("address");
    QTest::addColumn<int>("command");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("[RE9T03H]") << 0xE9 << 0x03 << QByteArray()
                               << QByteArray::fromHex("5B 52 45 39 54 30 33 48 5D 0D");
    QTest::newRow("[RE9T1BH00]") << 0xE9 << 0x1B << QByteArray::fromHex("00")
                                 << QByteArray::fromHex("5B 52 45 39 54 31 42 48 30 30 5D 0D");
    QTest::newRow("[REAT08H02]") << 0xEA << 0x08 << QByteArray::fromHex("02")
                                 << QByteArray::fromHex("5B 52 45 41 54 30 38 48 30 32 5D 0D");
    QTest::newRow("[RE9T1CH0107D0]")
        << 0xE9 << 0x1C << QByteArray::fromHex("01 07 D0")
        << QByteArray::fromHex("5B 52 45 39 54 31 43 48 30 31 30 37 44 30 5D 0D");
    QTest::newRow("[RE8T03H]") << 0xE8 << 0x03 << QByteArray()
                               << QByteArray::fromHex("5B 52 45 38 54 30 33 48 5D 0D");
    // The readable row shows the layout: address EC, command 09 and twelve data bytes give
    // [RECT09H, then 24 hex characters, then ] and CR, which is 8 + 24 + 2 = 34 bytes, matching 10
    // + 2 times 12.
    QTest::newRow("[RECT09H0102030405060708000000FF]")
        << 0xEC << 0x09 << QByteArray::fromHex("01 02 03 04 05 06 07 08 00 00 00 FF")
        << QByteArray("[RECT09H0102030405060708000000FF]\r");
}

void FramesTest::encodesFramesByteForByte()
{
    QFETCH(int, address);
    QFETCH(int, command);
    QFETCH(QByteArray, data);
    QFETCH(QByteArray, bytes);

    // The casts narrow the int columns to the byte type that encodeFrame takes.
    const QByteArray frame =
        encodeFrame(static_cast<std::uint8_t>(address), static_cast<std::uint8_t>(command), data);
    QCOMPARE(frame, bytes);
    QCOMPARE(frame.size(), 10 + 2 * data.size());
}

void FramesTest::radioAddressFollowsSelection_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("address");
    QTest::newRow("Radio 1") << 0 << 0xE9;
    QTest::newRow("Radio 2") << 1 << 0xEA;
    QTest::newRow("Radio 3") << 2 << 0xEB;
    QTest::newRow("Radio 4") << 3 << 0xEC;
    // Index -1, meaning no selection, maps to E8, one below the address for radio 1.
    QTest::newRow("no selection") << -1 << 0xE8;
}

void FramesTest::radioAddressFollowsSelection()
{
    QFETCH(int, index);
    QFETCH(int, address);
    QCOMPARE(int(radioAddressFor(index)), address);
}

// No QApplication is created, since no widget is involved.
QTEST_APPLESS_MAIN(FramesTest)
#include "tst_frames.moc"
