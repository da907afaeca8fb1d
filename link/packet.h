#pragma once

#include <QByteArray>

#include <cstdint>
#include <optional>

namespace quor {

// One frame received from the controller.
struct TNetPacket
{
    std::uint8_t Cmd = 0;
    std::uint8_t Dest = 0;
    std::uint8_t Source = 0;
    std::uint8_t Chan = 0;
    QByteArray Data;
};

// 0-9 and A-F give 0 to 15; anything else, lower-case a-f included, gives 0.
int HexDigitValue(char c);
std::uint8_t HexPairToByte(char high, char low);

// Reads one received line laid out as xTccRddssHhhM followed by data pairs (x any character,
// cc command, dd destination, ss source, hh channel). nullopt when the line is not such a frame
// or its source is not radioAddress. Header pairs are converted without checking their digits;
// the data ends at the first pair whose first character is not an upper-case hex digit or
// that has no second character.
std::optional<TNetPacket> parseFrame(const QByteArray& line, std::uint8_t radioAddress);

} // namespace quor
