/*
 * Wraps a pseudo-terminal pair so tests can talk to the real serial code. The constructor opens a
 * raw pty and makes the master non-blocking. send and receive work on the master, and hangUp
 * closes it so the slave side sees a hang-up. On failure both descriptors stay -1, and every
 * method then does nothing.
 */
#include "tests/support/pty.h"

#include <fcntl.h>
#include <pty.h>
#include <unistd.h>

namespace quor::test {

Pty::Pty()
{
    // Raw like a serial line, so nothing is echoed back before the code under test sets it up.
    termios raw = {};
    cfmakeraw(&raw);
    char name[128] = {};
    // If openpty fails, both descriptors are reset to -1, so isOpen reports false and send and
    // receive do nothing.
    if (openpty(&m_master, &m_slave, name, &raw, nullptr) != 0) {
        m_master = m_slave = -1;
        return;
    }
    // Non-blocking, so receive stops with EAGAIN when nothing is waiting instead of blocking the
    // test.
    fcntl(m_master, F_SETFL, fcntl(m_master, F_GETFL) | O_NONBLOCK);
    m_slavePath = QString::fromLocal8Bit(name);
}

Pty::~Pty()
{
    // The master is closed first, then the slave that the pty kept open for itself.
    hangUp();
    if (m_slave >= 0)
        ::close(m_slave);
}

termios Pty::lineSettings() const
{
    termios t = {};
    tcgetattr(m_master, &t);
    return t;
}

bool Pty::send(const QByteArray& bytes)
{
    qsizetype done = 0;
    while (m_master >= 0 && done < bytes.size()) {
        // Partial writes are retried from where they stopped. A refused write, such as one that
        // would block, ends the loop and send returns false.
        const ssize_t n = ::write(m_master, bytes.constData() + done, size_t(bytes.size() - done));
        if (n <= 0)
            break;
        done += n;
    }
    return done == bytes.size();
}

QByteArray Pty::receive()
{
    QByteArray all;
    char chunk[4096];
    ssize_t n = 0;
    while (m_master >= 0 && (n = ::read(m_master, chunk, sizeof chunk)) > 0)
        all.append(chunk, n);
    return all;
}

void Pty::hangUp()
{
    if (m_master >= 0)
        ::close(m_master);
    // Reset to -1 so a second hangUp, including the one in the destructor, does not close the
    // descriptor again.
    m_master = -1;
}

} // namespace quor::test
