#pragma once

#include <QByteArray>
#include <QString>

namespace quor {

// Encodings a settings file can come in; a file keeps its own when written back.
enum class TextEncoding {
    Utf8, // no byte-order mark
    Utf8WithMark,
    Utf16LE, // always with its mark
    Utf16BE, // always with its mark
};

struct DecodedText
{
    QString text;
    TextEncoding encoding = TextEncoding::Utf8;
};

// The encoding whose byte-order mark begins the bytes; Utf8 when they begin with none.
TextEncoding markedEncoding(const QByteArray& bytes);

// Reads bytes in the encoding their byte-order mark names, UTF-8 without one. Bytes that are not
// valid UTF-8 and lone UTF-16 surrogates survive decodeText + encodeText unchanged, so a file's
// foreign or broken parts are written back as they were; only an odd last byte of UTF-16 is not.
DecodedText decodeText(const QByteArray& bytes);

// The text in the given encoding, with the encoding's byte-order mark if it has one.
QByteArray encodeText(const QString& text, TextEncoding encoding);

} // namespace quor
