#pragma once

#include <array>

namespace quor {

// Bands of the antenna table and the band limits, numbered 1 (160 m) to 12 (6 m) on the wire.
inline constexpr int kBandCount = 12;

// Names of the band numbers 0 to 12 as the controller counts them; bands 1 to 12 are the rows
// of the antenna table and the band limits.
inline constexpr std::array<const char*, 13> BandNames = {
    "No band", "160M", "80M", "75M", "60M", "40M", "30M", "20M", "17M", "15M", "12M", "10M", "6M",
};

} // namespace quor
