#pragma once

#include "pages/textencoding.h"

#include <QList>
#include <QString>

#include <optional>
#include <variant>

namespace quor {

// One INI file held in memory: read whole by open(), queried and changed in memory, written back
// whole by store(). Comments, unknown sections and keys, and lines that mean nothing to the
// format are kept where they stood, keys keep their place and letter case, and the file keeps
// its encoding. Section and key names match regardless of the case of A-Z; the first of two
// equal names counts. GUI thread only; the file is not held open between calls.
class IniFile
{
public:
    // Reads the whole file when it exists; an absent file gives empty contents. A file that
    // exists but cannot be read, is not a regular file or is over 1 MiB throws
    // Error("Unable to open file \"<name as given>\": <reason>"), without waiting.
    static IniFile open(const QString& fileName);

    // The value of the key, without a pair of equal enclosing quotes; defaultValue when the
    // section or the key is absent. A present key with an empty value gives an empty text.
    QString read(const QString& section, const QString& key, const QString& defaultValue) const;

    // Gives the key this value, written as passed. A present key keeps its place and spelling;
    // an absent one goes at the end of its section, an absent section at the end of the file.
    void set(const QString& section, const QString& key, const QString& value);

    // Replaces the file with the contents in one step, or leaves it untouched and throws Error:
    // "Unable to create file ..." when it cannot be created or overwritten, "Unable to write
    // file ..." when the contents would be over 1 MiB or writing fails on the way (disk full).
    void store() const;

private:
    struct Entry
    {
        QString key;
        QString value;
    };
    // An entry, or a line kept as it stands: a comment, or text that is neither header nor entry.
    using Line = std::variant<Entry, QString>;
    struct Section
    {
        std::optional<QString> name; // none for the lines before the first section header
        QList<Line> lines;
    };

    explicit IniFile(const QString& fileName) : m_fileName(fileName) {}
    void parse(const QString& text);
    void addLine(QStringView line);
    qsizetype sectionIndex(const QString& name) const;
    QByteArray toBytes() const;

    QString m_fileName;
    TextEncoding m_encoding = TextEncoding::Utf8;
    QList<Section> m_sections;
};

} // namespace quor
