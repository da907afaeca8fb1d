#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

namespace quor {

// Reads a whole number the way the band-limit entry is taken: leading blanks and tabs, an
// optional sign, an optional radix prefix ("$", "x", "X", "0x", "0X" hexadecimal, "%" binary,
// "&" octal), then digits of that radix to the end; at most 255 characters. Decimal must fit
// signed 64 bits; a prefixed number may use all 64 bits and then reads as two's complement,
// the sign applied after that. nullopt for anything else.
std::optional<qint64> parseWholeNumber(const QString& text);

// The error message for a text that parseWholeNumber refuses.
QString invalidIntegerMessage(const QString& text);

} // namespace quor
