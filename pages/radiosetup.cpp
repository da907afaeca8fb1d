#include "pages/radiosetup.h"

#include "link/frames.h"
#include "link/hexdigit.h"

namespace quor {

namespace {

// Byte positions of the radio setup record, the same in both directions.
enum RadioSetupByte {
    rsRadioType,
    rsBaud,
    rsCiv,
    rsPolling,
    rsTimeout,
    rsAutoBandChange,
    rsMultiSelect,
    rsSwitchAddress,
    rsAuxMode,
    rsRecordSize,
};

constexpr std::uint8_t kCivAutoDetect = 0xFF;

// A list position as the controller takes it: its low byte, so no selection (-1) gives FF.
char lowByte(int value)
{
    return static_cast<char>(static_cast<std::uint8_t>(value));
}

} // namespace

std::optional<std::uint8_t> parseCivAddress(const QString& text)
{
    if (text.size() != 2)
        return std::nullopt;
    const auto high = hexDigitValue(text[0]);
    const auto low = hexDigitValue(text[1]);
    if (!high || !low)
        return std::nullopt;
    return static_cast<std::uint8_t>(*high * 16 + *low);
}

std::optional<QByteArray> encodeRadioSetup(const RadioSetupFields& fields)
{
    std::uint8_t civ = kCivAutoDetect;
    if (fields.radioType == kIcomRadioType) {
        const auto parsed = parseCivAddress(fields.civText);
        if (!parsed)
            return std::nullopt;
        civ = *parsed;
    }
    // Unsigned test, so no selection (-1) is out of range too.
    const bool auxKnown = static_cast<unsigned>(fields.auxMode) < unsigned(kAuxModeCount);

    QByteArray record(rsRecordSize, '\0');
    record[rsRadioType] = lowByte(fields.radioType);
    record[rsBaud] = lowByte(fields.baudIndex);
    record[rsCiv] = static_cast<char>(civ);
    record[rsPolling] = fields.polling ? 1 : 0;
    record[rsTimeout] = fields.timeout ? 1 : 0;
    record[rsAutoBandChange] = fields.autoBandChange ? 1 : 0;
    record[rsMultiSelect] = fields.multiSelect ? 1 : 0;
    record[rsSwitchAddress] = lowByte(fields.switchAddress);
    record[rsAuxMode] = auxKnown ? lowByte(fields.auxMode) : 0;
    return record;
}

std::optional<RadioSetupFields> applyRadioSetup(const QByteArray& data,
                                                const RadioSetupFields& current, int baudItemCount)
{
    if (data.size() < rsRecordSize)
        return std::nullopt;
    const auto byte = [&data](RadioSetupByte at) { return int(std::uint8_t(data[at])); };

    RadioSetupFields fields = current;
    if (byte(rsRadioType) < kRadioTypeCount)
        fields.radioType = byte(rsRadioType);
    if (byte(rsBaud) < baudItemCount)
        fields.baudIndex = byte(rsBaud);
    // The radio type shown after the update decides, even when the received one was refused.
    fields.civText = fields.radioType == kIcomRadioType ? hexByte(byte(rsCiv)) : QString();
    fields.polling = byte(rsPolling) != 0;
    fields.timeout = byte(rsTimeout) != 0;
    fields.autoBandChange = byte(rsAutoBandChange) != 0;
    fields.multiSelect = byte(rsMultiSelect) != 0;
    if (byte(rsSwitchAddress) >= kSwitchAddressMin && byte(rsSwitchAddress) <= kSwitchAddressMax)
        fields.switchAddress = byte(rsSwitchAddress);
    if (byte(rsAuxMode) < kAuxModeCount)
        fields.auxMode = byte(rsAuxMode);
    return fields;
}

} // namespace quor
