#pragma once

#include "link/serialport.h"

#include <QSerialPort>

namespace quor {

// The link's serial port over QSerialPort, on the GUI thread.
//
// Every open gets a fresh QSerialPort that is released with deleteLater(), so a port is never
// deleted while one of its own signals may still be on the stack. readyRead only schedules one
// queued delivery of rxData(); the delivery is never re-entered, and bytes that came in while its
// handler ran are announced again afterwards from whichever port is open by then.
// A device that hangs up (adapter unplugged) is released at once and delivers nothing more, but
// Active() stays true until the next close(), so the tool keeps seeing the port it picked.
class QtSerialPort : public SerialPort
{
    Q_OBJECT
public:
    explicit QtSerialPort(QObject* parent = nullptr);

    QStringList listPorts() const override;

    bool Active() const override { return m_active; }
    QString Device() const override { return m_device; }
    void setDevice(const QString& name) override { m_device = name; }
    qint32 BaudRate() const override { return m_baud; }
    void setBaudRate(qint32 rate) override;

    bool open() override;
    void close() override;
    void write(const QByteArray& bytes) override;
    QByteArray readAll() override;

private:
    void scheduleDelivery();
    void deliver();
    void onReadyRead();
    void onError(QSerialPort::SerialPortError error);
    void release();

    QSerialPort* m_port = nullptr; // child of this; null while closed or after a hang-up
    bool m_active = false;
    bool m_deliveryQueued = false;
    bool m_delivering = false;
    bool m_arrivedWhileDelivering = false;
    QString m_device = QStringLiteral("COM1");
    qint32 m_baud = 9600;
};

} // namespace quor
