/*
 * Decodes received text lines into controller frames, reading hex pairs with capital digits only
 * and keeping frames from the given radio address.
 */
#include "link/packet.h"

#include "link/hexdigit.h"

namespace quor {

namespace {

// Frames carry capital digits only; a small a-f counts as no digit.
std::optional<int> frameDigitValue(char c)
{
    if (c >= 'a' && c <= 'f')
        return std::nullopt;
    return hexDigitValue(QLatin1Char(c));
}

bool isHexDigit(char c)
{
    return frameDigitValue(c).has_value();
}

} // namespace

int HexDigitValue(char c)
{
    return frameDigitValue(c).value_or(0);
}

std::uint8_t HexPairToByte(char high, char low)
{
    // Invalid digits count as zero, so "G1" reads 0x01 and "1G" reads 0x10.
    return static_cast<std::uint8_t>(HexDigitValue(high) * 16 + HexDigitValue(low));
}

std::optional<TNetPacket> parseFrame(const QByteArray& line, std::uint8_t radioAddress)
{
    constexpr qsizetype headerLength = 13; // xTccRddssHhhM; the data pairs follow it

    if (line.size() < headerLength)
        return std::nullopt;
    const auto pairAt = [&line](qsizetype i) { return HexPairToByte(line[i], line[i + 1]); };

    TNetPacket packet;
    // Each marker is checked before its pair is used; position 0 is never read.
    if (line[1] != 'T')
        return std::nullopt;
    packet.Cmd = pairAt(2);
    if (line[4] != 'R')
        return std::nullopt;
    packet.Dest = pairAt(5);
    packet.Source = pairAt(7);
    if (packet.Source != radioAddress)
        return std::nullopt;
    if (line[9] != 'H')
        return std::nullopt;
    packet.Chan = pairAt(10);
    if (line[12] != 'M')
        return std::nullopt;

    const qsizetype last = line.size() - 1;
    // Stopping before the last index keeps pairAt's second read inside the line: a 16-character
    // line with hex data yields one data byte, from positions 13 and 14.
    for (qsizetype i = headerLength; i < last && isHexDigit(line[i]); i += 2)
        packet.Data.append(static_cast<char>(pairAt(i)));
    return packet;
}

} // namespace quor
