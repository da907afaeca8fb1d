#pragma once

#include <QByteArray>
#include <QStringList>

namespace quor {

// The machine's serial ports by the names QSerialPort::setPortName() takes. Opens no device
// and is cheap enough for a periodic refresh on the GUI thread.
QStringList listSerialPorts();

#ifdef Q_OS_LINUX
// The same from the given sysfs tty class and device directories.
QStringList listSerialPortsIn(const QByteArray& ttyClassDir, const QByteArray& devDir);
#endif

} // namespace quor
