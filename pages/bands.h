#pragma once

namespace quor {

// Bands the controller knows, numbered 1 (160 m) to 12 (6 m) on the wire.
inline constexpr int kBandCount = 12;

} // namespace quor
