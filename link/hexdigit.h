#pragma once

#include <QChar>

#include <optional>

namespace quor {

// Value of an ASCII hexadecimal digit (0-9, A-F, a-f); nullopt for any other character, so
// digits of other scripts are refused too. Operator entries take both cases; frames from the
// controller take capitals only (see HexDigitValue).
inline std::optional<int> hexDigitValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    return std::nullopt;
}

} // namespace quor
