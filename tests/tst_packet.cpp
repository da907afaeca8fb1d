/*
 * Table-driven checks of two helpers. HexPairToByte turns two digit characters into a byte, and
 * parseFrame turns one received line into a TNetPacket, or into nothing, for a given radio
 * address. The taken rows show a fixed-position layout: any first character, then T with a
 * two-digit command, R with destination and source, H with a channel, and M followed by hex data
 * pairs. Taken rows check every decoded field, while dropped rows only check that no packet comes
 * back.
 */
#include "link/packet.h"

#include <QTest>

using namespace quor;

class PacketTest : public QObject
{
    Q_OBJECT
private slots:
    void convertsHexDigits_data();
    void convertsHexDigits();
    void parsesFrames_data();
    void parsesFrames();
};

// Only 0-9 and upper-case A-F count as digits, and any other character reads as 0 in its place;
// for example, E and a give 0xE0.
void PacketTest::convertsHexDigits_data()
{
    QTest::addColumn<char>("high");
    QTest::addColumn<char>("low");
    QTest::addColumn<int>("byte");

    QTest::newRow("00") << '0' << '0' << 0x00;
    QTest::newRow("9A") << '9' << 'A' << 0x9A;
    QTest::newRow("E9") << 'E' << '9' << 0xE9;
    QTest::newRow("FF") << 'F' << 'F' << 0xFF;
    QTest::newRow("e9 (lower case reads as 0)") << 'e' << '9' << 0x09;
    QTest::newRow("Ea") << 'E' << 'a' << 0xE0;
    QTest::newRow("G/ (next to the digit ranges)") << 'G' << '/' << 0x00;
    QTest::newRow(":@ (between the digit ranges)") << ':' << '@' << 0x00;
    QTest::newRow("] NUL") << ']' << '\0' << 0x00;
    // Where char is signed, '\xFF' is negative, and it still reads as 0.
    QTest::newRow("0xFF 1") << '\xFF' << '1' << 0x01;
}

void PacketTest::convertsHexDigits()
{
    QFETCH(char, high);
    QFETCH(char, low);
    QFETCH(int, byte);
    QCOMPARE(int(HexPairToByte(high, low)), byte);
}

void PacketTest::parsesFrames_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<int>("radioAddress");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<int>("cmd");
    QTest::addColumn<int>("dest");
    QTest::addColumn<int>("chan");
    QTest::addColumn<QByteArray>("data");

    // The row name is the line plus an optional note, which keeps rows with the same line
    // distinct.
    const auto taken = [](const char* line, int address, int cmd, int dest, int chan,
                          const char* dataHex, const char* note = "") {
        QTest::newRow((QByteArray(line) + note).constData())
            << QByteArray(line) << address << true << cmd << dest << chan
            << QByteArray::fromHex(dataHex);
    };
    const auto dropped = [](const char* name, const QByteArray& line, int address) {
        QTest::newRow(name) << line << address << false << 0 << 0 << 0 << QByteArray();
    };

    // Header
    taken("[T87R00E9H00M04]", 0xE9, 0x87, 0x00, 0x00, "04");
    // The first character is not checked, so x in place of [ is accepted.
    taken("xT87R00E9H00M04]", 0xE9, 0x87, 0x00, 0x00, "04");
    taken("[T87R00E9H00M05]", 0xE9, 0x87, 0x00, 0x00, "05");
    // A frame may end right after M, with or without the bracket, and then carries empty data.
    taken("[T87R00E9H00M]", 0xE9, 0x87, 0x00, 0x00, "");
    taken("[T87R00E9H00M", 0xE9, 0x87, 0x00, 0x00, "");
    taken("[T87R00EAH00M04]", 0xEA, 0x87, 0x00, 0x00, "04", " for Radio 2");
    taken("[TA2R5CE9H3FM0102030405060708090A0B0C]", 0xE9, 0xA2, 0x5C, 0x3F,
          "0102030405060708090A0B0C");
    // Non-digits in the header read as 0 instead of rejecting the frame: 8g gives 0x80, and zz and
    // qq give 0.
    taken("[T8gRzzE9HqqM04]", 0xE9, 0x80, 0x00, 0x00, "04");
    // A lower-case e reads as 0, so this source is 0x09 and matches only a radio address of 0x09.
    taken("[T87R00e9H00M04]", 0x09, 0x87, 0x00, 0x00, "04", " from 0x09");
    // A source of 0xE8 is taken even though the radio address is 0xE9.
    taken("[T87R00E8H00M04]", 0xE8, 0x87, 0x00, 0x00, "04", " with no radio selected");
    dropped("empty", "", 0xE9);
    // Twelve characters stop before M, which is too short to be taken.
    dropped("[T87R00E9H00 (12 characters)", "[T87R00E9H00", 0xE9);
    dropped("[T87R00EAH00M04] for Radio 1", "[T87R00EAH00M04]", 0xE9);
    dropped("[T87R00E9H00M04] for Radio 2", "[T87R00E9H00M04]", 0xEA);
    // T, R, H and M must be upper case, and the source must match the radio address.
    dropped("[t87R00E9H00M04]", "[t87R00E9H00M04]", 0xE9);
    dropped("[T87r00E9H00M04]", "[T87r00E9H00M04]", 0xE9);
    dropped("[T87R00E9h00M04]", "[T87R00E9h00M04]", 0xE9);
    dropped("[T87R00E9H00m04]", "[T87R00E9H00m04]", 0xE9);
    dropped("[T87R00e9H00M04]", "[T87R00e9H00M04]", 0xE9);
    dropped("T87R00E9H00M04] (first character missing)", "T87R00E9H00M04]", 0xE9);
    // A frame that restarts partway is dropped, because the markers are checked at fixed
    // positions.
    dropped("[T8[T87R00E9H00M04]", "[T8[T87R00E9H00M04]", 0xE9);

    // Where the data stops
    taken("[TA8R12E9H34M0A1B]", 0xE9, 0xA8, 0x12, 0x34, "0A1B");
    // Only the first character of a pair must be a digit: 1 followed by ] reads as 0x10, and a
    // lone digit at the end of the line is dropped.
    taken("[TA8R12E9H34M0A1]", 0xE9, 0xA8, 0x12, 0x34, "0A10");
    taken("[TA8R12E9H34M0A1", 0xE9, 0xA8, 0x12, 0x34, "0A");
    // A non-digit second character reads as 0, but a non-digit first character ends the data, so
    // a0 right after M gives no data.
    taken("[TA8R12E9H34M0a]", 0xE9, 0xA8, 0x12, 0x34, "00");
    taken("[TA8R12E9H34Ma0]", 0xE9, 0xA8, 0x12, 0x34, "");
    taken("[TA8R12E9H34M0AZ1B", 0xE9, 0xA8, 0x12, 0x34, "0A");
    taken("[TA8R12E9H34M0A]1B", 0xE9, 0xA8, 0x12, 0x34, "0A");
    // A single digit after M does not form a pair, so the data is empty.
    taken("[TA8R12E9H34M0", 0xE9, 0xA8, 0x12, 0x34, "");
}

void PacketTest::parsesFrames()
{
    QFETCH(QByteArray, line);
    QFETCH(int, radioAddress);
    QFETCH(bool, taken);

    // The int row value is narrowed to the byte type that parseFrame takes.
    const std::optional<TNetPacket> packet =
        parseFrame(line, static_cast<std::uint8_t>(radioAddress));
    QCOMPARE(packet.has_value(), taken);
    if (!taken)
        return;
    // The remaining columns are fetched only for taken rows, since dropped rows leave them at
    // zero.
    QFETCH(int, cmd);
    QFETCH(int, dest);
    QFETCH(int, chan);
    QFETCH(QByteArray, data);
    QCOMPARE(int(packet->Cmd), cmd);
    QCOMPARE(int(packet->Dest), dest);
    // Source is compared with the address passed in, not the line's digits, so the E8 row expects
    // 0xE9.
    QCOMPARE(int(packet->Source), radioAddress);
    QCOMPARE(int(packet->Chan), chan);
    QCOMPARE(packet->Data, data);
}

// Only plain functions are tested, so no QApplication is created.
QTEST_APPLESS_MAIN(PacketTest)
#include "tst_packet.moc"
