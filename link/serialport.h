#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

namespace quor {

// The link's serial port as the tool sees it: fixed 8N1 line without flow control,
// DTR and RTS raised while open, exclusive use. Lives on the GUI thread.
//
// rxData() is the received-data event: it is emitted on the GUI thread only while the port
// is open, never re-entered while a handler runs (even one that spins a nested event loop),
// and bytes that arrive meanwhile are announced again once the handler has returned.
class SerialPort : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // The machine's serial port names, cheap enough to call every second.
    virtual QStringList listPorts() const = 0;

    virtual bool Active() const = 0;
    virtual QString Device() const = 0;
    virtual void setDevice(const QString& name) = 0;
    virtual qint32 BaudRate() const = 0;
    // Applies at once while the port is open.
    virtual void setBaudRate(qint32 rate) = 0;

    // False when the device cannot be opened; no other error of the port ever reaches the tool.
    virtual bool open() = 0;
    virtual void close() = 0;
    // One frame; waits at most 50 ms and silently drops whatever the port has not taken by then.
    virtual void write(const QByteArray& bytes) = 0;
    // Everything received since the last read; never waits.
    virtual QByteArray readAll() = 0;

signals:
    void rxData();
};

} // namespace quor
