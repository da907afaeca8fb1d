#include "pages/wholenumber.h"

#include "link/hexdigit.h"

#include <QStringView>

#include <cstdint>
#include <limits>

namespace quor {

namespace {

constexpr qsizetype kMaxWholeNumberLength = 255;

struct Prefix
{
    QStringView text;
    int radix;
};

// Longer prefixes first, so "0x" is not taken for a decimal zero.
constexpr Prefix kPrefixes[] = {
    {u"0x", 16}, {u"0X", 16}, {u"$", 16}, {u"x", 16}, {u"X", 16}, {u"%", 2}, {u"&", 8},
};

} // namespace

std::optional<qint64> parseWholeNumber(const QString& text)
{
    if (text.size() > kMaxWholeNumberLength)
        return std::nullopt;

    QStringView rest(text);
    while (!rest.isEmpty() && (rest.front() == u' ' || rest.front() == u'\t'))
        rest = rest.sliced(1);

    bool negative = false;
    if (!rest.isEmpty() && (rest.front() == u'+' || rest.front() == u'-')) {
        negative = rest.front() == u'-';
        rest = rest.sliced(1);
    }

    int radix = 10;
    for (const Prefix& prefix : kPrefixes) {
        if (rest.startsWith(prefix.text)) {
            radix = prefix.radix;
            rest = rest.sliced(prefix.text.size());
            break;
        }
    }
    if (rest.isEmpty())
        return std::nullopt;

    // Decimal keeps to the signed range, where the negative side reaches one further; a prefixed
    // number may use every bit.
    constexpr std::uint64_t signedMax = std::numeric_limits<qint64>::max();
    const std::uint64_t limit = radix != 10 ? std::numeric_limits<std::uint64_t>::max()
                                : negative  ? signedMax + 1
                                            : signedMax;
    std::uint64_t value = 0;
    for (const QChar c : rest) {
        const auto digit = hexDigitValue(c);
        if (!digit || *digit >= radix)
            return std::nullopt;
        if (value > (limit - std::uint64_t(*digit)) / std::uint64_t(radix))
            return std::nullopt;
        value = value * std::uint64_t(radix) + std::uint64_t(*digit);
    }
    if (negative)
        value = 0 - value;
    return static_cast<qint64>(value); // two's complement, as C++20 defines the conversion
}

QString invalidIntegerMessage(const QString& text)
{
    return QStringLiteral("\"%1\" is an invalid integer").arg(text);
}

} // namespace quor
