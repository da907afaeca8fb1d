#include "link/qtserialport.h"

#include "link/portlist.h"

#include <QDeadlineTimer>
#include <QLoggingCategory>

#include <utility>

namespace quor {

namespace {
Q_LOGGING_CATEGORY(lcSerialPort, "quor.serial", QtWarningMsg)
constexpr int kWriteTimeoutMs = 50;
} // namespace

QtSerialPort::QtSerialPort(QObject* parent) : SerialPort(parent) {}

QStringList QtSerialPort::listPorts() const
{
    return listSerialPorts();
}

void QtSerialPort::setBaudRate(qint32 rate)
{
    m_baud = rate;
    if (m_port)
        m_port->setBaudRate(rate);
}

bool QtSerialPort::open()
{
    close();
    auto* port = new QSerialPort(m_device, this);
    port->setBaudRate(m_baud);
    port->setDataBits(QSerialPort::Data8);
    port->setParity(QSerialPort::NoParity);
    port->setStopBits(QSerialPort::OneStop);
    port->setFlowControl(QSerialPort::NoFlowControl);
    if (!port->open(QIODevice::ReadWrite)) {
        qCDebug(lcSerialPort) << "open" << m_device << "failed:" << port->errorString();
        port->deleteLater();
        return false;
    }
    // Pseudo-terminals and some adapters have no modem lines; that does not spoil the open.
    port->setDataTerminalReady(true);
    port->setRequestToSend(true);
    port->clear(QSerialPort::AllDirections);
    connect(port, &QSerialPort::readyRead, this, &QtSerialPort::onReadyRead);
    connect(port, &QSerialPort::errorOccurred, this, &QtSerialPort::onError);
    m_port = port;
    m_active = true;
    return true;
}

void QtSerialPort::close()
{
    m_active = false;
    release();
}

void QtSerialPort::release()
{
    QSerialPort* port = std::exchange(m_port, nullptr);
    if (!port)
        return;
    disconnect(port, nullptr, this, nullptr);
    port->close();
    port->deleteLater();
}

void QtSerialPort::write(const QByteArray& bytes)
{
    QSerialPort* port = m_port;
    if (!port)
        return;
    port->write(bytes);
    // waitForBytesWritten() may report success while bytes are still queued, and an error
    // seen inside it can release the port, so check both after every wait.
    const QDeadlineTimer deadline(kWriteTimeoutMs);
    while (m_port == port && port->bytesToWrite() > 0 && !deadline.hasExpired()) {
        if (!port->waitForBytesWritten(int(deadline.remainingTime())))
            break;
    }
    if (m_port == port && port->bytesToWrite() > 0) {
        qCDebug(lcSerialPort) << "write timed out;" << port->bytesToWrite() << "bytes dropped";
        port->clear(QSerialPort::Output);
    }
}

QByteArray QtSerialPort::readAll()
{
    return m_port ? m_port->readAll() : QByteArray();
}

void QtSerialPort::onReadyRead()
{
    if (m_delivering)
        m_arrivedWhileDelivering = true;
    else
        scheduleDelivery();
}

void QtSerialPort::scheduleDelivery()
{
    if (m_deliveryQueued)
        return;
    m_deliveryQueued = true;
    QMetaObject::invokeMethod(this, &QtSerialPort::deliver, Qt::QueuedConnection);
}

void QtSerialPort::deliver()
{
    m_deliveryQueued = false;
    if (m_delivering || !m_port || m_port->bytesAvailable() == 0)
        return;
    m_delivering = true;
    m_arrivedWhileDelivering = false;
    emit rxData();
    m_delivering = false;
    // The port may have been closed or replaced by the handler; look at the one open now.
    if (m_arrivedWhileDelivering && m_port && m_port->bytesAvailable() > 0)
        scheduleDelivery();
}

void QtSerialPort::onError(QSerialPort::SerialPortError error)
{
    qCDebug(lcSerialPort) << "port error" << error << (m_port ? m_port->errorString() : QString());
    switch (error) {
    case QSerialPort::ReadError:
    case QSerialPort::ResourceError:
        // A hung-up device fails every read at once; without releasing it the read notifier
        // fires in a busy loop. The tool keeps seeing the port open until it closes it.
        release();
        break;
    default:
        break;
    }
}

} // namespace quor
