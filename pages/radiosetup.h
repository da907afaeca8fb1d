#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

namespace quor {

// List positions and ranges of the radio setup record; positions count from 0, -1 is no selection.
// Names of the radio types in the order of their protocol values.
inline constexpr std::array<const char*, 13> RadioTypeNames = {
    "Undefined", "Band Data", "Icom",   "Kenwood (IF)", "Kenwood (FA)", "Yaesu (IF)", "Yaesu (FA)",
    "FT-840",    "FT-847",    "FT-920", "FT-1000MP",    "TenTec Orion", "Flex on USB"};
inline constexpr int kRadioTypeCount = int(RadioTypeNames.size());
inline constexpr int kIcomRadioType = 2;
inline constexpr int kAuxModeCount = 5;
inline constexpr int kSwitchAddressMin = 1;
inline constexpr int kSwitchAddressMax = 4;

// The radio setup as the page's controls hold it.
struct RadioSetupFields
{
    int radioType = 0;
    int baudIndex = 0;
    QString civText;
    bool polling = false;
    bool timeout = false;
    bool autoBandChange = false;
    bool multiSelect = false;
    int switchAddress = kSwitchAddressMin;
    int auxMode = 0;

    friend bool operator==(const RadioSetupFields&, const RadioSetupFields&) = default;
};

// Exactly two hexadecimal digits (0-9, A-F, a-f) and nothing else.
std::optional<std::uint8_t> parseCivAddress(const QString& text);

// The nine data bytes of a save; nullopt when the radio type is Icom and the CI-V text is refused.
// Any other radio type, or none, sends FF (the controller's auto-detect) without reading civText.
std::optional<QByteArray> encodeRadioSetup(const RadioSetupFields& fields);

// Applies a received record to `current`; a byte outside its range leaves only its own field.
// nullopt (nothing changes) when the record is shorter than nine bytes.
std::optional<RadioSetupFields> applyRadioSetup(const QByteArray& data,
                                                const RadioSetupFields& current, int baudItemCount);

} // namespace quor
