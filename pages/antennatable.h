#pragma once

#include "link/bands.h"

#include <QByteArray>

#include <array>
#include <optional>

namespace quor {

// A band selector's position is its Antenna number: 0 "No Antenna", then antennas 1 to 8.
inline constexpr int kAntennaCount = 8;

// Selector positions in band order; -1 is no selection.
using AntennaPositions = std::array<int, kBandCount>;

// The twelve data bytes of a save; a selector without a selection gives FF.
QByteArray encodeAntennaTable(const AntennaPositions& positions);

// Applies a received table to `current`; a byte above kAntennaCount leaves only its band.
// nullopt (nothing changes) when the table is shorter than twelve bytes.
std::optional<AntennaPositions> applyAntennaTable(const QByteArray& data,
                                                  const AntennaPositions& current);

} // namespace quor
