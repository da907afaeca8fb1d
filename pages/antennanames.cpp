/*
 * Reads and writes the eight antenna names kept as Name1 to Name8 in the settings file's Antenna
 * section, falling back to numbered defaults for names the file lacks.
 */
#include "pages/antennanames.h"

#include "pages/inifile.h"

namespace quor {

namespace {

const QString kSection = QStringLiteral("Antenna");

QString nameKey(int antenna)
{
    return QStringLiteral("Name%1").arg(antenna);
}

} // namespace

QStringList defaultAntennaNames()
{
    QStringList names;
    for (int antenna = 1; antenna <= kAntennaCount; ++antenna)
        names.append(QStringLiteral("Antenna %1").arg(antenna));
    return names;
}

QStringList readAntennaNames(const QString& fileName)
{
    const IniFile ini = IniFile::open(fileName);
    QStringList names = defaultAntennaNames();
    for (int antenna = 1; antenna <= kAntennaCount; ++antenna) {
        // Starts from the default, so an absent key keeps "Antenna N"; name N sits at index N-1.
        QString& name = names[antenna - 1];
        name = ini.read(kSection, nameKey(antenna), name);
    }
    return names;
}

void writeAntennaNames(const QString& fileName, const QStringList& names)
{
    Q_ASSERT(names.size() == kAntennaCount);
    IniFile ini = IniFile::open(fileName);
    for (int antenna = 1; antenna <= kAntennaCount; ++antenna)
        ini.set(kSection, nameKey(antenna), names.at(antenna - 1));
    // One store after all eight sets, so the file is rewritten only once.
    ini.store();
}

} // namespace quor
