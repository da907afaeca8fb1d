/*
 * Packs and unpacks one band's frequency limit as a three-byte record and range-checks a limit the
 * operator entered.
 */
#include "pages/bandlimit.h"

#include <limits>

namespace quor {

namespace {
constexpr int kBandLimitRecordSize = 3;
} // namespace

QByteArray encodeBandLimit(int band, std::uint16_t limitKHz)
{
    QByteArray record;
    record.append(static_cast<char>(static_cast<std::uint8_t>(band)));
    // 14350 kHz is 0x380E, sent as 38 then 0E; decoding gives 0x38 * 256 + 0x0E = 14350.
    record.append(static_cast<char>(limitKHz >> 8));
    record.append(static_cast<char>(limitKHz & 0xFF));
    return record;
}

std::optional<BandLimit> decodeBandLimit(const QByteArray& data)
{
    if (data.size() < kBandLimitRecordSize)
        return std::nullopt;
    const int band = std::uint8_t(data[0]);
    if (band < 1 || band > kBandCount)
        return std::nullopt;
    return BandLimit{band, std::uint8_t(data[1]) * 256 + std::uint8_t(data[2])};
}

std::optional<std::uint16_t> bandLimitKHz(qint64 wholeNumber)
{
    // Checked while still 64-bit, so 70000 is refused instead of wrapping in the cast.
    if (wholeNumber < 0 || wholeNumber > std::numeric_limits<std::uint16_t>::max())
        return std::nullopt;
    return static_cast<std::uint16_t>(wholeNumber);
}

} // namespace quor
