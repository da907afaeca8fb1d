#pragma once

#include <QByteArray>
#include <QString>

#include <termios.h>

namespace quor::test {

// A pseudo-terminal for tests of the real serial port: the code under test opens the slave by
// its path, the test plays the far end on the master. The slave is held open too, so the master
// keeps working while the code under test has it closed.
class Pty
{
public:
    Pty();
    ~Pty();
    Pty(const Pty&) = delete;
    Pty& operator=(const Pty&) = delete;

    bool isOpen() const { return m_master >= 0; }
    QString slavePath() const { return m_slavePath; }

    // The slave's line settings, as the master sees them.
    termios lineSettings() const;
    // Sends bytes towards the slave's reader; false if the master did not take them all.
    bool send(const QByteArray& bytes);
    // Everything the slave has written so far; never waits.
    QByteArray receive();
    // Closes the master: the slave hangs up as when a USB adapter is unplugged.
    void hangUp();

private:
    int m_master = -1;
    int m_slave = -1;
    QString m_slavePath;
};

} // namespace quor::test
