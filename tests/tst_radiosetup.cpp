/*
 * Tests the page's pure encode and apply functions with no widgets. encodeRadioSetup turns a
 * RadioSetupFields into a nine-byte record, or into nothing when an Icom CI-V text is refused.
 * applyRadioSetup takes received bytes, the current fields and the baud list's item count, and
 * returns the new fields, or nothing for too few bytes. exampleFields gives the page of the
 * example save, and exampleWith copies it and applies one change, so each row states only its
 * difference.
 */
#include "pages/radiosetup.h"

#include <QTest>

using namespace quor;

namespace quor {
// Declared in quor so QTest finds it through argument-dependent lookup and prints fields when
// QCOMPARE fails. The four options print as adjacent digits; for example, exampleFields prints as
// type 2 baud 3 civ "94" options 1010 switch 1 aux 2.
char* toString(const RadioSetupFields& f)
{
    return QTest::toString(QStringLiteral("type %1 baud %2 civ \"%3\" options %4%5%6%7 switch %8 "
                                          "aux %9")
                               .arg(f.radioType)
                               .arg(f.baudIndex)
                               .arg(f.civText)
                               .arg(int(f.polling))
                               .arg(int(f.timeout))
                               .arg(int(f.autoBandChange))
                               .arg(int(f.multiSelect))
                               .arg(f.switchAddress)
                               .arg(f.auxMode));
}
} // namespace quor

// Needed so RadioSetupFields can be a test data column.
Q_DECLARE_METATYPE(quor::RadioSetupFields)

namespace {

// The baud list's item count. Indexes 0 to 6 fit it, and 7 is out of range.
constexpr int kBaudItems = 7;

// The page as the example save shows it: Icom, 9600 baud, CI-V 94, polling and auto band
// change on, switch address 1, aux "Kenwood IF".
RadioSetupFields exampleFields()
{
    // Timeout and multiSelect keep their defaults, which encode as 00 in the example record.
    RadioSetupFields f;
    f.radioType = 2;
    f.baudIndex = 3;
    f.civText = QStringLiteral("94");
    f.polling = true;
    f.autoBandChange = true;
    f.switchAddress = 1;
    f.auxMode = 2;
    return f;
}

// Works on a copy, so the example itself never changes between rows.
template <typename Change> RadioSetupFields exampleWith(Change change)
{
    RadioSetupFields f = exampleFields();
    change(f);
    return f;
}

} // namespace

class RadioSetupTest : public QObject
{
    Q_OBJECT
private slots:
    void civAddressIsCheckedOnlyForIcom_data();
    void civAddressIsCheckedOnlyForIcom();
    void saveEncodesNineBytes_data();
    void saveEncodesNineBytes();
    void receivedRecordAppliesByteByByte_data();
    void receivedRecordAppliesByteByByte();
};

// Type 2 is Icom. The column sent says whether a record comes back, and civByte is that record's
// third byte.
void RadioSetupTest::civAddressIsCheckedOnlyForIcom_data()
{
    QTest::addColumn<int>("radioType");
    QTest::addColumn<QString>("civText");
    QTest::addColumn<bool>("sent");
    QTest::addColumn<int>("civByte");

    // Exactly two hex digits in either case are accepted.
    QTest::newRow("Icom 94") << 2 << "94" << true << 0x94;
    QTest::newRow("Icom FF") << 2 << "FF" << true << 0xFF;
    QTest::newRow("Icom 00") << 2 << "00" << true << 0x00;
    QTest::newRow("Icom ff") << 2 << "ff" << true << 0xFF;
    QTest::newRow("Icom 0A") << 2 << "0A" << true << 0x0A;
    // An empty text, a wrong length, spaces, signs, prefixes and non-hex letters are all refused.
    QTest::newRow("Icom empty") << 2 << "" << false << 0;
    QTest::newRow("Icom 9") << 2 << "9" << false << 0;
    QTest::newRow("Icom 945") << 2 << "945" << false << 0;
    QTest::newRow("Icom ' 9'") << 2 << " 9" << false << 0;
    QTest::newRow("Icom '9 '") << 2 << "9 " << false << 0;
    QTest::newRow("Icom -9") << 2 << "-9" << false << 0;
    QTest::newRow("Icom +9") << 2 << "+9" << false << 0;
    QTest::newRow("Icom 0x") << 2 << "0x" << false << 0;
    QTest::newRow("Icom $9") << 2 << "$9" << false << 0;
    QTest::newRow("Icom G1") << 2 << "G1" << false << 0;
    // Full-width digits are refused even though Unicode counts them as digits.
    QTest::newRow("Icom fullwidth 94") << 2 << QStringLiteral("\uFF19\uFF14") << false << 0;
    // Types other than Icom, including no selection at -1, skip the check and send FF whatever the
    // text is.
    QTest::newRow("Undefined, empty") << 0 << "" << true << 0xFF;
    QTest::newRow("Kenwood (IF), G1") << 3 << "G1" << true << 0xFF;
    QTest::newRow("Kenwood (IF), 94") << 3 << "94" << true << 0xFF;
    QTest::newRow("no type, 945") << -1 << "945" << true << 0xFF;
}

void RadioSetupTest::civAddressIsCheckedOnlyForIcom()
{
    QFETCH(int, radioType);
    QFETCH(QString, civText);
    QFETCH(bool, sent);
    QFETCH(int, civByte);

    RadioSetupFields fields = exampleFields();
    fields.radioType = radioType;
    fields.civText = civText;
    const auto record = encodeRadioSetup(fields);
    QCOMPARE(record.has_value(), sent);
    if (sent) {
        QCOMPARE(record->size(), 9);
        // Cast through uint8_t because QByteArray::at returns char, which may be signed, so FF
        // would otherwise compare as -1.
        QCOMPARE(int(std::uint8_t(record->at(2))), civByte);
    }
}

// The first row fixes the byte order: type, baud, CI-V, polling, timeout, auto band change,
// multi-select, switch, aux.
void RadioSetupTest::saveEncodesNineBytes_data()
{
    QTest::addColumn<RadioSetupFields>("fields");
    QTest::addColumn<QByteArray>("record");

    QTest::newRow("02 03 94 01 00 01 00 01 02")
        << exampleFields() << QByteArray::fromHex("02 03 94 01 00 01 00 01 02");
    // With no type selected, the CI-V byte is FF even though the text is 94. No aux selection
    // sends 00, not FF.
    QTest::newRow("no type, baud or aux selected: FF FF .. 00") << exampleWith([](auto& f) {
        f.radioType = -1;
        f.baudIndex = -1;
        f.auxMode = -1;
    }) << QByteArray::fromHex("FF FF FF 01 00 01 00 01 00");
    QTest::newRow("all options on") << exampleWith([](auto& f) {
        f.polling = f.timeout = f.autoBandChange = f.multiSelect = true;
    }) << QByteArray::fromHex("02 03 94 01 01 01 01 01 02");
    QTest::newRow("all options off") << exampleWith([](auto& f) {
        f.polling = f.timeout = f.autoBandChange = f.multiSelect = false;
    }) << QByteArray::fromHex("02 03 94 00 00 00 00 01 02");
    // Type 12 is not Icom, so the CI-V byte is FF despite the text 94.
    QTest::newRow("Flex on USB, 57600, switch 4, Yaesu IF") << exampleWith([](auto& f) {
        f.radioType = 12;
        f.baudIndex = 6;
        f.switchAddress = 4;
        f.auxMode = 4;
    }) << QByteArray::fromHex("0C 06 FF 01 00 01 00 04 04");
    // Aux position 5 is encoded the same way as no selection.
    QTest::newRow("aux position 5 sends 00") << exampleWith([](auto& f) { f.auxMode = 5; })
                                             << QByteArray::fromHex("02 03 94 01 00 01 00 01 00");
}

void RadioSetupTest::saveEncodesNineBytes()
{
    QFETCH(RadioSetupFields, fields);
    QFETCH(QByteArray, record);
    // Compared as an optional, so a refused encode fails this comparison.
    QCOMPARE(encodeRadioSetup(fields), std::optional<QByteArray>(record));
}

// Each row holds the current page, the received bytes, the baud list size, whether the record
// applies and the fields it must produce.
void RadioSetupTest::receivedRecordAppliesByteByByte_data()
{
    QTest::addColumn<RadioSetupFields>("current");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("baudItems");
    QTest::addColumn<bool>("applied");
    QTest::addColumn<RadioSetupFields>("expected");

    // Rows start from the example page unless they say otherwise.
    const RadioSetupFields shown = exampleFields();
    const RadioSetupFields undefinedShown = exampleWith([](auto& f) { f.radioType = 0; });

    // Fewer than nine bytes, including none at all, return nothing.
    QTest::newRow("8 bytes ignored")
        << shown << QByteArray::fromHex("04 05 11 00 01 00 01 03") << kBaudItems << false << shown;
    QTest::newRow("no bytes ignored") << shown << QByteArray() << kBaudItems << false << shown;
    // Trace: type 04 applies and is not Icom, so the CI-V text empties despite 11. Baud 05
    // applies, options 00 01 00 01 set polling off, timeout on, auto off and multi on, switch
    // becomes 3 and aux becomes 4.
    QTest::newRow("04 05 11 00 01 00 01 03 04")
        << shown << QByteArray::fromHex("04 05 11 00 01 00 01 03 04") << kBaudItems << true
        << exampleWith([](auto& f) {
               f.radioType = 4;
               f.baudIndex = 5;
               f.civText.clear();
               f.polling = false;
               f.timeout = true;
               f.autoBandChange = false;
               f.multiSelect = true;
               f.switchAddress = 3;
               f.auxMode = 4;
           });
    QTest::newRow("12 bytes apply the first 9")
        << shown << QByteArray::fromHex("02 06 58 00 00 00 00 04 00 0D 07 05") << kBaudItems << true
        << exampleWith([](auto& f) {
               f.baudIndex = 6;
               f.civText = QStringLiteral("58");
               f.polling = f.autoBandChange = false;
               f.switchAddress = 4;
               f.auxMode = 0;
           });
    // Type 0D is out of range, so the shown type stays Icom and byte 0A becomes the CI-V text.
    QTest::newRow("type 13 keeps Icom and shows byte 2")
        << shown << QByteArray::fromHex("0D 03 0A 01 00 01 00 01 02") << kBaudItems << true
        << exampleWith([](auto& f) { f.civText = QStringLiteral("0A"); });
    // Byte AB is shown as upper-case hex.
    QTest::newRow("type FF keeps Icom, byte 2 upper case")
        << shown << QByteArray::fromHex("FF 03 ab 01 00 01 00 01 02") << kBaudItems << true
        << exampleWith([](auto& f) { f.civText = QStringLiteral("AB"); });
    QTest::newRow("type 3 empties the CI-V text")
        << shown << QByteArray::fromHex("03 03 94 01 00 01 00 01 02") << kBaudItems << true
        << exampleWith([](auto& f) {
               f.radioType = 3;
               f.civText.clear();
           });
    // The out-of-range type keeps the shown Undefined type, which is not Icom, so the CI-V text
    // empties.
    QTest::newRow("type 13 while Undefined shown empties the CI-V text")
        << undefinedShown << QByteArray::fromHex("0D 03 94 01 00 01 00 01 02") << kBaudItems << true
        << exampleWith([](auto& f) {
               f.radioType = 0;
               f.civText.clear();
           });
    // An option byte of 80 checks its box, just as 01 does.
    QTest::newRow("option byte 80 checks")
        << shown << QByteArray::fromHex("02 03 94 80 80 80 80 01 02") << kBaudItems << true
        << exampleWith(
               [](auto& f) { f.polling = f.timeout = f.autoBandChange = f.multiSelect = true; });
    // Baud 7 is past the seven items, so baud index 3 stays. The 00 option bytes still clear
    // polling and auto band change.
    QTest::newRow("baud 7 stays") << shown << QByteArray::fromHex("02 07 94 00 00 00 00 01 02")
                                  << kBaudItems << true << exampleWith([](auto& f) {
                                         f.polling = f.autoBandChange = false;
                                     });
    // The range comes from baudItems: with four items, index 4 is out of range.
    QTest::newRow("baud 4 stays with four items")
        << shown << QByteArray::fromHex("02 04 94 01 00 01 00 01 02") << 4 << true << shown;
    // Switch 0 is refused and keeps 1, while baud 0 still applies.
    QTest::newRow("switch 0 stays")
        << shown << QByteArray::fromHex("02 00 94 01 00 01 00 00 02") << kBaudItems << true
        << exampleWith([](auto& f) { f.baudIndex = 0; });
    QTest::newRow("switch 5 stays")
        << shown << QByteArray::fromHex("02 00 94 01 00 01 00 05 02") << kBaudItems << true
        << exampleWith([](auto& f) { f.baudIndex = 0; });
    // On receive, aux 5 keeps the shown aux, whereas on save it sends 00.
    QTest::newRow("aux 5 stays") << shown << QByteArray::fromHex("02 00 94 01 00 01 00 01 05")
                                 << kBaudItems << true
                                 << exampleWith([](auto& f) { f.baudIndex = 0; });
    // Every byte is out of range except the CI-V byte and the options, so only those change.
    QTest::newRow("all out of range: only the CI-V text and options change")
        << shown << QByteArray::fromHex("0D 07 C2 00 01 00 01 00 05") << kBaudItems << true
        << exampleWith([](auto& f) {
               f.civText = QStringLiteral("C2");
               f.polling = f.autoBandChange = false;
               f.timeout = f.multiSelect = true;
           });
}

void RadioSetupTest::receivedRecordAppliesByteByByte()
{
    QFETCH(RadioSetupFields, current);
    QFETCH(QByteArray, data);
    QFETCH(int, baudItems);
    QFETCH(bool, applied);
    QFETCH(RadioSetupFields, expected);

    // The fields are compared only when the record applies, because an empty result has nothing to
    // compare.
    const auto result = applyRadioSetup(data, current, baudItems);
    QCOMPARE(result.has_value(), applied);
    if (applied)
        QCOMPARE(*result, expected);
}

// No application object is created, since these tests use no widgets or event loop.
QTEST_APPLESS_MAIN(RadioSetupTest)
#include "tst_radiosetup.moc"
