#include "link/portlist.h"

#include <QtGlobal>

#if defined(Q_OS_WIN)
#include <qt_windows.h>

#include <vector>
#elif defined(Q_OS_LINUX)
#include <algorithm>
#include <cstdlib>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <QSerialPortInfo>
#endif

namespace quor {

#if defined(Q_OS_WIN)

// The data of the values under SERIALCOMM, in the order the key lists them ("COM3", ...).
QStringList listSerialPorts()
{
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"HARDWARE\\DEVICEMAP\\SERIALCOMM", 0, KEY_QUERY_VALUE,
                      &key) != ERROR_SUCCESS)
        return {};
    QStringList names;
    DWORD maxNameChars = 0;
    DWORD maxDataBytes = 0;
    if (RegQueryInfoKeyW(key, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                         &maxNameChars, &maxDataBytes, nullptr, nullptr) == ERROR_SUCCESS) {
        std::vector<wchar_t> name(maxNameChars + 1);
        std::vector<wchar_t> data(maxDataBytes / sizeof(wchar_t) + 1);
        for (DWORD i = 0;;) {
            DWORD nameChars = DWORD(name.size());
            DWORD dataBytes = DWORD(data.size() * sizeof(wchar_t));
            DWORD type = 0;
            const LONG rc = RegEnumValueW(key, i, name.data(), &nameChars, nullptr, &type,
                                          reinterpret_cast<BYTE*>(data.data()), &dataBytes);
            if (rc == ERROR_MORE_DATA) {
                // The value grew since the key was queried: read it again with more room.
                name.resize(name.size() * 2);
                data.resize(data.size() * 2);
                continue;
            }
            if (rc != ERROR_SUCCESS)
                break;
            ++i;
            if (type == REG_SZ) {
                const QString text =
                    QString::fromWCharArray(data.data(), int(dataBytes / sizeof(wchar_t)));
                names.append(text.left(text.indexOf(QChar(0)))); // the data may end in NULs
            }
        }
    }
    RegCloseKey(key);
    return names;
}

#elif defined(Q_OS_LINUX)

namespace {

bool exists(int dirFd, const QByteArray& path)
{
    struct stat st;
    return fstatat(dirFd, path.constData(), &st, 0) == 0;
}

// Serial-core lines show the UART type in sysfs; 0 means the line is reserved but no UART is
// there (the spare ttyS lines of most PCs). Reading it, unlike opening the line, touches no
// hardware and leaves DTR alone.
bool uartMissing(int classFd, const QByteArray& name)
{
    const int fd = openat(classFd, (name + "/type").constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false; // not a serial-core line: USB, Bluetooth, ...
    char text[16] = {};
    const ssize_t n = read(fd, text, sizeof text - 1);
    ::close(fd);
    return n > 0 && atoi(text) == 0;
}

// A Bluetooth serial line has no parent device in sysfs until it connects.
bool bluetoothPort(const QByteArray& name)
{
    return name.startsWith("rfcomm");
}

// ttyS2 before ttyS10.
bool portNameLess(const QString& a, const QString& b)
{
    const auto digitsAt = [](const QString& s) {
        qsizetype i = s.size();
        while (i > 0 && s.at(i - 1).isDigit())
            --i;
        return i;
    };
    const qsizetype ai = digitsAt(a);
    const qsizetype bi = digitsAt(b);
    const int stem = QStringView(a).left(ai).compare(QStringView(b).left(bi));
    if (stem != 0)
        return stem < 0;
    const qsizetype an = a.size() - ai;
    const qsizetype bn = b.size() - bi;
    return an != bn ? an < bn : a < b;
}

} // namespace

QStringList listSerialPortsIn(const QByteArray& ttyClassDir, const QByteArray& devDir)
{
    DIR* dir = opendir(ttyClassDir.constData());
    if (!dir)
        return {};
    const int classFd = dirfd(dir);
    const int devFd = open(devDir.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    QStringList names;
    while (const dirent* entry = readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (name.startsWith('.'))
            continue;
        if (!(exists(classFd, name + "/device") || bluetoothPort(name)))
            continue; // virtual consoles, ptmx, console, ...
        // sysfs spells a '/' in a device name as '!'.
        QByteArray node = name;
        node.replace('!', '/');
        if (devFd < 0 || !exists(devFd, node) || uartMissing(classFd, name))
            continue;
        names.append(QString::fromLocal8Bit(node));
    }
    closedir(dir);
    if (devFd >= 0)
        ::close(devFd);
    std::sort(names.begin(), names.end(), portNameLess);
    return names;
}

QStringList listSerialPorts()
{
    return listSerialPortsIn("/sys/class/tty", "/dev");
}

#else

QStringList listSerialPorts()
{
    QStringList names;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
        names.append(info.portName());
    return names;
}

#endif

} // namespace quor
