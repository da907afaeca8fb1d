#pragma once

#include "pages/antennatable.h"

#include <QString>
#include <QStringList>

namespace quor {

// The settings file, looked up in the working directory at each read and save.
inline constexpr char kSettingsFileName[] = "Quor.ini";

// "Antenna 1" to "Antenna 8": the names of antennas the settings file does not name.
QStringList defaultAntennaNames();

// The names of antennas 1 to 8 in the settings file, defaults for absent keys. Creates nothing;
// throws Error when the file exists but cannot be read.
QStringList readAntennaNames(const QString& fileName);

// Stores the eight names, exactly as given, in one write that keeps the rest of the file; the
// file is untouched when this throws Error.
void writeAntennaNames(const QString& fileName, const QStringList& names);

} // namespace quor
