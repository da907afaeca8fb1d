/*
 * Converts the antenna table between selector positions and the twelve-byte record, one byte per
 * band in band order.
 */
#include "pages/antennatable.h"

#include <cstdint>

namespace quor {

QByteArray encodeAntennaTable(const AntennaPositions& positions)
{
    QByteArray record;
    record.reserve(kBandCount);
    for (const int position : positions)
        record.append(static_cast<char>(static_cast<std::uint8_t>(position)));
    return record;
}

std::optional<AntennaPositions> applyAntennaTable(const QByteArray& data,
                                                  const AntennaPositions& current)
{
    if (data.size() < kBandCount)
        return std::nullopt;
    AntennaPositions positions = current;
    for (int band = 0; band < kBandCount; ++band) {
        const int antenna = std::uint8_t(data[band]);
        // Bytes 0 to 8 are taken; e.g. FF or 09 keeps that band's current position.
        if (antenna <= kAntennaCount)
            positions[band] = antenna;
    }
    return positions;
}

} // namespace quor
