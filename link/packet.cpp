#include "link/packet.h"

namespace quor {

namespace {

bool isHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
}

} // namespace

int HexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return 0;
}

std::uint8_t HexPairToByte(char high, char low)
{
    return static_cast<std::uint8_t>(HexDigitValue(high) * 16 + HexDigitValue(low));
}

std::optional<TNetPacket> parseFrame(const QByteArray& line, std::uint8_t radioAddress)
{
    constexpr qsizetype headerLength = 13; // xTccRddssHhhM; the data pairs follow it

    if (line.size() < headerLength)
        return std::nullopt;
    const auto pairAt = [&line](qsizetype i) { return HexPairToByte(line[i], line[i + 1]); };

    TNetPacket packet;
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
    for (qsizetype i = headerLength; i < last && isHexDigit(line[i]); i += 2)
        packet.Data.append(static_cast<char>(pairAt(i)));
    return packet;
}

} // namespace quor
