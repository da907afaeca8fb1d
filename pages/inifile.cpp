#include "pages/inifile.h"

#include "pages/error.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace quor {

namespace {

// Spaces and control characters (C0, DEL, C1) come off both ends of lines, keys and values.
bool isStripped(QChar c)
{
    return c == u' ' || c.category() == QChar::Other_Control;
}

QStringView stripped(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isStripped(text[begin]))
        ++begin;
    while (end > begin && isStripped(text[end - 1]))
        --end;
    return text.sliced(begin, end - begin);
}

char16_t foldedAsciiCase(QChar c)
{
    const char16_t unit = c.unicode();
    return unit >= u'A' && unit <= u'Z' ? unit - u'A' + u'a' : unit;
}

// Only A-Z match their small letters: names like "Name1" must not match through Unicode case
// folding of other characters.
bool sameName(QStringView a, QStringView b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (foldedAsciiCase(a[i]) != foldedAsciiCase(b[i]))
            return false;
    }
    return true;
}

QString unquoted(const QString& value)
{
    const bool quoted = value.size() >= 2 && value.front() == value.back() &&
                        (value.front() == u'"' || value.front() == u'\'');
    return quoted ? value.sliced(1, value.size() - 2) : value;
}

// Far above any real settings file, and small enough to read and save at once.
constexpr qint64 kMaxFileSize = 1024 * 1024;
const QString kTooLarge = QStringLiteral("File too large (over 1 MiB)");

Error fileError(const QString& what, const QString& fileName, const QString& reason)
{
    return Error(QStringLiteral("%1 \"%2\": %3").arg(what, fileName, reason));
}

Error fileError(const QString& what, const QString& fileName, const QFileDevice& file)
{
    return fileError(what, fileName, file.errorString());
}

} // namespace

IniFile IniFile::open(const QString& fileName)
{
    IniFile ini(fileName);
    const QString cannotOpen = QStringLiteral("Unable to open file");
    const QFileInfo info(fileName);
    if (!info.exists())
        return ini;
    // Opening a named pipe waits for a writer that may never come, and a device can be endless.
    // A directory is left to fail in open() with the system's reason.
    if (!info.isFile() && !info.isDir())
        throw fileError(cannotOpen, fileName, QStringLiteral("Not a regular file"));
    if (info.size() > kMaxFileSize)
        throw fileError(cannotOpen, fileName, kTooLarge);
    QFile file(fileName);
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly))
        bytes = file.read(kMaxFileSize + 1); // one byte more shows a file that has grown since
    if (file.error() != QFileDevice::NoError)
        throw fileError(cannotOpen, fileName, file);
    if (bytes.size() > kMaxFileSize)
        throw fileError(cannotOpen, fileName, kTooLarge);
    DecodedText decoded = decodeText(bytes);
    ini.m_encoding = decoded.encoding;
    ini.parse(decoded.text);
    return ini;
}

void IniFile::parse(const QString& text)
{
    for (qsizetype start = 0; start <= text.size();) {
        qsizetype end = start;
        while (end < text.size() && text[end] != u'\r' && text[end] != u'\n')
            ++end;
        addLine(stripped(QStringView(text).sliced(start, end - start)));
        start = end + 1;
    }
}

void IniFile::addLine(QStringView line)
{
    if (line.isEmpty())
        return;
    if (line.startsWith(u'[') && line.endsWith(u']')) {
        m_sections.append(Section{line.sliced(1, line.size() - 2).toString(), {}});
        return;
    }
    if (m_sections.isEmpty())
        m_sections.append(Section{});
    Section& section = m_sections.last();
    const qsizetype equals = line.indexOf(u'=');
    if (line.startsWith(u';') || !section.name || equals < 0) {
        section.lines.append(line.toString());
        return;
    }
    section.lines.append(Entry{stripped(line.first(equals)).toString(),
                               stripped(line.sliced(equals + 1)).toString()});
}

qsizetype IniFile::sectionIndex(const QString& name) const
{
    for (qsizetype i = 0; i < m_sections.size(); ++i) {
        if (m_sections[i].name && sameName(*m_sections[i].name, name))
            return i;
    }
    return -1;
}

QString IniFile::read(const QString& section, const QString& key, const QString& defaultValue) const
{
    const qsizetype index = sectionIndex(section);
    if (index < 0)
        return defaultValue;
    for (const Line& line : m_sections[index].lines) {
        const auto* entry = std::get_if<Entry>(&line);
        if (entry && sameName(entry->key, key))
            return unquoted(entry->value);
    }
    return defaultValue;
}

void IniFile::set(const QString& section, const QString& key, const QString& value)
{
    // A line break would end the entry early and let the rest of the value be read as lines of
    // its own: another key, another section.
    QString oneLine = value;
    oneLine.replace(u'\r', u' ').replace(u'\n', u' ');

    qsizetype index = sectionIndex(section);
    if (index < 0) {
        m_sections.append(Section{section, {}});
        index = m_sections.size() - 1;
    }
    QList<Line>& lines = m_sections[index].lines;
    for (Line& line : lines) {
        auto* entry = std::get_if<Entry>(&line);
        if (entry && sameName(entry->key, key)) {
            entry->value = oneLine;
            return;
        }
    }
    lines.append(Entry{key, oneLine});
}

QByteArray IniFile::toBytes() const
{
    QString text;
    const auto appendLine = [&text](QStringView line) {
        text += line;
        text += u"\r\n";
    };
    for (const Section& section : m_sections) {
        if (&section != &m_sections.first())
            appendLine({});
        if (section.name)
            appendLine(u'[' + *section.name + u']');
        for (const Line& line : section.lines) {
            const auto* entry = std::get_if<Entry>(&line);
            appendLine(entry ? entry->key + u'=' + entry->value : std::get<QString>(line));
        }
    }
    QByteArray bytes = encodeText(text, m_encoding);
    // Without a mark of its own, text that begins like one (a U+FEFF, or stray bytes opening the
    // first line) would be read back in another encoding. An empty first line, which every read
    // skips, keeps it text; files that begin with anything else are written as they were.
    if (m_encoding == TextEncoding::Utf8 && markedEncoding(bytes) != TextEncoding::Utf8)
        bytes.prepend("\r\n");
    return bytes;
}

void IniFile::store() const
{
    const QByteArray bytes = toBytes();
    // Line ends and added keys make a file grow; one that the next read would refuse must not
    // take the place of one it can read.
    if (bytes.size() > kMaxFileSize)
        throw fileError(QStringLiteral("Unable to write file"), m_fileName, kTooLarge);
    QSaveFile file(m_fileName);
    // Unbuffered, so that a short write fails in write() itself: QSaveFile::commit() misses a
    // failure of its final flush and would put a truncated file in place of the old one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw fileError(QStringLiteral("Unable to create file"), m_fileName, file);
    for (qsizetype done = 0; done < bytes.size();) {
        const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0)
            throw fileError(QStringLiteral("Unable to write file"), m_fileName, file);
        done += written;
    }
    // Only putting the new file in the old one's place is left to fail here.
    if (!file.commit())
        throw fileError(QStringLiteral("Unable to create file"), m_fileName, file);
}

} // namespace quor
