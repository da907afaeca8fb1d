/*
 * Turns settings-file bytes into text and back, choosing the encoding from a leading byte-order
 * mark and reporting it so the file can be written in the same one. Decoding plain UTF-8 keeps
 * every invalid byte as an escape unit that encoding turns back into that same byte, so writing
 * unchanged text reproduces the original bytes. UTF-16 is copied unit by unit for the same reason.
 */
#include "pages/textencoding.h"

#include <array>

namespace quor {

namespace {

constexpr std::array<char, 3> kUtf8Mark{'\xEF', '\xBB', '\xBF'};
constexpr std::array<char, 2> kUtf16LEMark{'\xFF', '\xFE'};
constexpr std::array<char, 2> kUtf16BEMark{'\xFE', '\xFF'};

// A byte that is not part of valid UTF-8 is held as U+DC80..U+DCFF, a lone low surrogate that
// valid UTF-8 can never produce (the "surrogateescape" scheme), and turned back into that byte.
constexpr char16_t kEscapeBase = 0xDC00;

bool startsWith(const QByteArray& bytes, const auto& mark)
{
    return bytes.startsWith(QByteArrayView(mark.data(), qsizetype(mark.size())));
}

bool isContinuation(uchar byte)
{
    return (byte & 0xC0) == 0x80;
}

// Length of the valid UTF-8 sequence at `pos` (0 when there is none) and its code point.
int utf8Sequence(const QByteArray& bytes, qsizetype pos, char32_t& codePoint)
{
    const auto at = [&](qsizetype i) { return uchar(bytes[pos + i]); };
    const uchar lead = at(0);
    int length = 0;
    uchar secondMin = 0x80;
    uchar secondMax = 0xBF;
    // C0 and C1 could only start overlong two-byte forms, and F5 and up lie past U+10FFFF, so none
    // of them starts a sequence.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        secondMin = lead == 0xE0 ? 0xA0 : 0x80; // no overlong forms
        secondMax = lead == 0xED ? 0x9F : 0xBF; // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        secondMin = lead == 0xF0 ? 0x90 : 0x80;
        secondMax = lead == 0xF4 ? 0x8F : 0xBF; // nothing beyond U+10FFFF
    } else {
        return 0;
    }
    // The length test comes first so that no byte past the end is read; the second byte's narrowed
    // range is checked here, the rest only for being continuation bytes.
    if (pos + length > bytes.size() || at(1) < secondMin || at(1) > secondMax)
        return 0;
    // Keeps the lead's payload bits: the mask is 1F, 0F or 07 for lengths 2, 3 and 4. E2 82 AC
    // gives 2, then 0x82, then 0x20AC.
    codePoint = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        if (!isContinuation(at(i)))
            return 0;
        codePoint = (codePoint << 6) | (at(i) & 0x3F);
    }
    return length;
}

QString decodeUtf8(const QByteArray& bytes, qsizetype start)
{
    QString text;
    text.reserve(bytes.size() - start);
    for (qsizetype pos = start; pos < bytes.size();) {
        const uchar byte = uchar(bytes[pos]);
        char32_t codePoint = 0;
        if (byte < 0x80) {
            text.append(QChar(byte));
            ++pos;
        } else if (const int length = utf8Sequence(bytes, pos, codePoint)) {
            text.append(QChar::fromUcs4(codePoint));
            pos += length;
        } else {
            // Only bytes from 80 up reach this branch, so C0 becomes U+DCC0 and escapes stay
            // within U+DC80..U+DCFF.
            text.append(QChar(char16_t(kEscapeBase + byte)));
            ++pos;
        }
    }
    return text;
}

QByteArray encodeUtf8(const QString& text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    qsizetype runStart = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i].unicode();
        // A unit in the escape range that follows a high surrogate is half of a valid pair, not an
        // escape.
        const bool escaped = unit >= kEscapeBase + 0x80 && unit <= kEscapeBase + 0xFF &&
                             !(i > 0 && text[i - 1].isHighSurrogate());
        if (escaped) {
            // The text since the last escape is converted as one run, then the escaped byte is
            // written raw.
            bytes += QStringView(text).sliced(runStart, i - runStart).toUtf8();
            bytes += char(unit - kEscapeBase);
            runStart = i + 1;
        }
    }
    bytes += QStringView(text).sliced(runStart).toUtf8();
    return bytes;
}

// UTF-16 is taken unit by unit, so that even lone surrogates come back unchanged. An odd last
// byte cannot be a character; it reads as U+FFFD.
QString decodeUtf16(const QByteArray& bytes, bool bigEndian)
{
    // Skips the two-byte mark; a 7-byte file gives two units and then U+FFFD for its last byte.
    const qsizetype units = (bytes.size() - 2) / 2;
    QString text(units, Qt::Uninitialized);
    for (qsizetype i = 0; i < units; ++i) {
        const uchar first = uchar(bytes[2 + 2 * i]);
        const uchar second = uchar(bytes[3 + 2 * i]);
        text[i] = QChar(char16_t(bigEndian ? first << 8 | second : second << 8 | first));
    }
    if (bytes.size() % 2 != 0)
        text.append(QChar::ReplacementCharacter);
    return text;
}

QByteArray encodeUtf16(const QString& text, bool bigEndian)
{
    QByteArray bytes;
    bytes.reserve(2 + 2 * text.size());
    const auto& mark = bigEndian ? kUtf16BEMark : kUtf16LEMark;
    // The mark goes first so markedEncoding reads the file back in the same byte order.
    bytes.append(mark.data(), qsizetype(mark.size()));
    for (const QChar c : text) {
        const char high = char(c.unicode() >> 8);
        const char low = char(c.unicode() & 0xFF);
        bytes.append(bigEndian ? high : low);
        bytes.append(bigEndian ? low : high);
    }
    return bytes;
}

} // namespace

TextEncoding markedEncoding(const QByteArray& bytes)
{
    if (startsWith(bytes, kUtf8Mark))
        return TextEncoding::Utf8WithMark;
    if (startsWith(bytes, kUtf16LEMark))
        return TextEncoding::Utf16LE;
    if (startsWith(bytes, kUtf16BEMark))
        return TextEncoding::Utf16BE;
    // Without a mark the bytes are taken as UTF-8.
    return TextEncoding::Utf8;
}

DecodedText decodeText(const QByteArray& bytes)
{
    const TextEncoding encoding = markedEncoding(bytes);
    switch (encoding) {
    case TextEncoding::Utf8:
        return {decodeUtf8(bytes, 0), encoding};
    case TextEncoding::Utf8WithMark:
        // The three-byte mark is skipped here and put back by encodeText, so it survives a round
        // trip.
        return {decodeUtf8(bytes, qsizetype(kUtf8Mark.size())), encoding};
    case TextEncoding::Utf16LE:
        return {decodeUtf16(bytes, false), encoding};
    case TextEncoding::Utf16BE:
        return {decodeUtf16(bytes, true), encoding};
    }
    Q_UNREACHABLE();
}

QByteArray encodeText(const QString& text, TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::Utf8:
        return encodeUtf8(text);
    case TextEncoding::Utf8WithMark:
        return QByteArray(kUtf8Mark.data(), qsizetype(kUtf8Mark.size())) + encodeUtf8(text);
    case TextEncoding::Utf16LE:
        return encodeUtf16(text, false);
    case TextEncoding::Utf16BE:
        return encodeUtf16(text, true);
    }
    Q_UNREACHABLE();
}

} // namespace quor
