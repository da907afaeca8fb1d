/*
 * An in-memory serial port that records what the tool does to it: opens, closes, baud changes made
 * while open, and every write stamped with the current tick. Tests push received bytes in through
 * feed. deliver keeps emitting rxData while input remains, and it uses the read counter to stop
 * once no handler reads. The delivering flag keeps bytes fed from inside a handler from starting a
 * second, nested delivery.
 */
#include "tests/support/fakeserialport.h"

#include <utility>

namespace quor::test {

void FakeSerialPort::setBaudRate(qint32 rate)
{
    m_baud = rate;
    // A rate set while closed only changes the stored rate, so rateChanges lists just the changes
    // made on a live line.
    if (m_active)
        rateChanges.append(rate);
}

bool FakeSerialPort::open()
{
    if (unopenable.contains(m_device))
        return false;
    m_active = true;
    // Opening starts with an empty input buffer, so bytes left from an earlier session are never
    // delivered.
    m_input.clear();
    ++opens;
    return true;
}

void FakeSerialPort::close()
{
    // Closing twice counts once.
    if (!m_active)
        return;
    m_active = false;
    m_input.clear();
    ++closes;
}

void FakeSerialPort::write(const QByteArray& bytes)
{
    if (m_active)
        writes.append({bytes, m_baud, stamp});
}

QByteArray FakeSerialPort::readAll()
{
    ++m_reads;
    return std::exchange(m_input, {});
}

void FakeSerialPort::feed(const QByteArray& bytes)
{
    if (!m_active)
        return;
    m_input.append(bytes);
    if (!m_delivering)
        deliver();
}

void FakeSerialPort::deliver()
{
    m_delivering = true;
    // The loop picks up bytes that a handler fed while it ran, so they arrive after the current
    // delivery rather than inside it.
    while (m_active && !m_input.isEmpty()) {
        // If no handler calls readAll during the emit, the read count stays the same. Looping on
        // would then spin forever on bytes nobody takes.
        const int readsBefore = m_reads;
        ++deliveries;
        emit rxData();
        if (m_reads == readsBefore)
            break; // nobody listens; keep the bytes for a later read
    }
    m_delivering = false;
}

QStringList FakeSerialPort::frames() const
{
    QStringList out;
    for (const Written& w : writes)
        out.append(QString::fromLatin1(w.bytes));
    return out;
}

} // namespace quor::test
