/*
 * Turns band status and identification records from the controller into status bar texts.
 */
#include "link/bandstatus.h"

#include "link/bands.h"

#include <cstdint>

namespace quor {

std::optional<BandStatusText> bandStatusText(const QByteArray& data, int radioNumber)
{
    if (data.size() < 6)
        return std::nullopt;
    const auto byteAt = [&data](int i) { return static_cast<std::uint8_t>(data[i]); };
    if (byteAt(0) != radioNumber)
        return std::nullopt;

    BandStatusText text;
    // With 13 names, band bytes 0 to 12 get a name; 13 or more leave band unset.
    if (byteAt(1) < BandNames.size())
        text.band = QString::fromLatin1(BandNames[byteAt(1)]);
    // The kilohertz value is big-endian: bytes 0x1B 0x58 give 27*256+88 = 7000, shown as "7000
    // KHz"; zero gives No Frequency.
    const int kiloHertz = byteAt(4) * 256 + byteAt(5);
    text.frequency = kiloHertz > 0 ? QString::number(kiloHertz) + QStringLiteral(" KHz")
                                   : QStringLiteral("No Frequency");
    return text;
}

QString identificationText(const QByteArray& data)
{
    QString text = QStringLiteral("Quor Vantis   ");
    text.reserve(text.size() + data.size());
    for (const char c : data) {
        const auto code = static_cast<std::uint8_t>(c);
        text.append(code >= 32 && code <= 126 ? QChar(code) : QChar(QChar::ReplacementCharacter));
    }
    return text;
}

} // namespace quor
