#pragma once

#include <array>

namespace quor {

// Names of the radio types in the order of their protocol values.
inline constexpr std::array<const char*, 13> RadioTypeNames = {
    "Undefined", "Band Data", "Icom",   "Kenwood (IF)", "Kenwood (FA)", "Yaesu (IF)", "Yaesu (FA)",
    "FT-840",    "FT-847",    "FT-920", "FT-1000MP",    "TenTec Orion", "Flex on USB"};

} // namespace quor
