#pragma once

#include "link/bands.h"

#include <QByteArray>
#include <QtGlobal>

#include <cstdint>
#include <optional>

namespace quor {

// One band's upper frequency limit as the controller carries it.
struct BandLimit
{
    int band = 0; // 1 to kBandCount
    int limitKHz = 0;

    friend bool operator==(const BandLimit&, const BandLimit&) = default;
};

// The three data bytes of a write: band number, then the limit high byte first.
QByteArray encodeBandLimit(int band, std::uint16_t limitKHz);

// nullopt when the record is shorter than three bytes or names no band 1 to 12.
std::optional<BandLimit> decodeBandLimit(const QByteArray& data);

// The entered whole number as a limit; nullopt when it does not fit 0 to 65535 kHz.
std::optional<std::uint16_t> bandLimitKHz(qint64 wholeNumber);

} // namespace quor
