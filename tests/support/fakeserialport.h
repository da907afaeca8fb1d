#pragma once

#include "link/serialport.h"

#include <QList>
#include <QSet>

namespace quor::test {

// In-memory serial port: records what the tool does with the port and feeds it received bytes.
// Delivery follows the real adapter's rule: never re-entered, late bytes delivered afterwards.
class FakeSerialPort : public SerialPort
{
    Q_OBJECT
public:
    struct Written
    {
        QByteArray bytes;
        qint32 baud;
        int stamp;
    };

    using SerialPort::SerialPort;

    QStringList listPorts() const override
    {
        ++listings;
        return ports;
    }
    bool Active() const override { return m_active; }
    QString Device() const override { return m_device; }
    void setDevice(const QString& name) override { m_device = name; }
    qint32 BaudRate() const override { return m_baud; }
    void setBaudRate(qint32 rate) override;
    bool open() override;
    void close() override;
    void write(const QByteArray& bytes) override;
    QByteArray readAll() override;

    // Queues bytes as if they came down the line and delivers them unless a delivery runs.
    void feed(const QByteArray& bytes);

    // Written frames as text, carriage returns included.
    QStringList frames() const;

    QStringList ports;
    QSet<QString> unopenable;
    QList<Written> writes;
    QList<qint32> rateChanges; // rates set while the port was open
    int opens = 0;
    int closes = 0;
    int deliveries = 0;
    mutable int listings = 0;
    int stamp = 0; // copied into every write; tests count ticks with it

private:
    void deliver();

    bool m_active = false;
    bool m_delivering = false;
    int m_reads = 0;
    QString m_device = QStringLiteral("COM1");
    qint32 m_baud = 9600;
    QByteArray m_input;
};

} // namespace quor::test
