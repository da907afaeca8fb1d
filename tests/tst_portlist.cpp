/*
 * Checks listSerialPortsIn against small trees built in a temporary directory, with a class
 * directory of per-line entries and a dev directory of device nodes. FakeTtys makes one entry per
 * add call and records whether every filesystem step succeeded, so each test checks isValid before
 * trusting list. The rows cover which entries count as serial ports, how a '!' in an entry name
 * maps to a path, the sort order of the result, and a class directory that does not exist.
 */
#include "link/portlist.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace quor;

namespace {

// A stand-in for /sys/class/tty and /dev.
class FakeTtys
{
public:
    // False if the temporary directory could not be created or any step of an add failed.
    bool isValid() const { return m_root.isValid() && m_ok; }

    // A sysfs entry: type is the serial-core UART type, empty for lines outside serial core.
    void add(const QString& name, bool hasDevice, const QByteArray& type, bool hasNode)
    {
        QDir root(m_root.path());
        // Each step is chained through m_ok, so the first failure sticks and later steps are
        // skipped.
        m_ok = m_ok && root.mkpath(QStringLiteral("class/") + name);
        if (hasDevice)
            m_ok = m_ok && root.mkpath(QStringLiteral("class/%1/device").arg(name));
        if (!type.isEmpty())
            m_ok = m_ok && write(QStringLiteral("class/%1/type").arg(name), type + '\n');
        if (hasNode) {
            QString node = name;
            // A '!' in the entry name stands for '/' in the node path: tts!1 becomes dev/tts/1,
            // and its parent tts is created first; for a name with no '!', section yields an empty
            // string and only dev is made.
            node.replace(QLatin1Char('!'), QLatin1Char('/'));
            m_ok =
                m_ok && root.mkpath(QStringLiteral("dev/") + node.section(QLatin1Char('/'), 0, -2));
            m_ok = m_ok && write(QStringLiteral("dev/") + node, {});
        }
    }

    QStringList list() const
    {
        // Both directories are passed as file-system encoded bytes.
        return listSerialPortsIn(QFile::encodeName(m_root.filePath(QStringLiteral("class"))),
                                 QFile::encodeName(m_root.filePath(QStringLiteral("dev"))));
    }

private:
    bool write(const QString& path, const QByteArray& bytes)
    {
        QFile file(m_root.filePath(path));
        // A short write counts as a failure.
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    }

    QTemporaryDir m_root;
    bool m_ok = true;
};

} // namespace

class PortListTest : public QObject
{
    Q_OBJECT
private slots:
    void listsOnlyLinesThatAreSerialPorts_data();
    void listsOnlyLinesThatAreSerialPorts();
    void sortsByNameWithNumbersInOrder();
    void noTtyClassMeansNoPorts();
};

void PortListTest::listsOnlyLinesThatAreSerialPorts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("hasDevice");
    QTest::addColumn<QByteArray>("type");
    QTest::addColumn<bool>("hasNode");
    QTest::addColumn<QStringList>("listed");

    const QStringList none;
    // A type of 0 keeps the spare ttyS line out, while types 4 and 32 list their lines; lines with
    // no type file are listed only in the rows marked so below.
    QTest::newRow("PC UART") << "ttyS0" << true << QByteArray("4") << true << QStringList{"ttyS0"};
    QTest::newRow("spare ttyS line without UART")
        << "ttyS3" << true << QByteArray("0") << true << none;
    QTest::newRow("board UART") << "ttyAMA0" << true << QByteArray("32") << true
                                << QStringList{"ttyAMA0"};
    QTest::newRow("USB adapter") << "ttyUSB0" << true << QByteArray() << true
                                 << QStringList{"ttyUSB0"};
    QTest::newRow("USB CDC device")
        << "ttyACM0" << true << QByteArray() << true << QStringList{"ttyACM0"};
    QTest::newRow("Bluetooth, not connected")
        << "rfcomm0" << false << QByteArray() << true << QStringList{"rfcomm0"};
    QTest::newRow("virtual console") << "tty1" << false << QByteArray() << true << none;
    QTest::newRow("pseudo-terminal multiplexer") << "ptmx" << false << QByteArray() << true << none;
    // A missing device node excludes the entry even when it has a device link.
    QTest::newRow("device node gone") << "ttyUSB1" << true << QByteArray() << false << none;
    // The listed name uses '/', which matches the node path rather than the entry name.
    QTest::newRow("name with a slash")
        << "tts!1" << true << QByteArray() << true << QStringList{"tts/1"};
}

void PortListTest::listsOnlyLinesThatAreSerialPorts()
{
    QFETCH(QString, name);
    QFETCH(bool, hasDevice);
    QFETCH(QByteArray, type);
    QFETCH(bool, hasNode);
    QFETCH(QStringList, listed);

    FakeTtys ttys;
    ttys.add(name, hasDevice, type, hasNode);
    QVERIFY(ttys.isValid());
    QCOMPARE(ttys.list(), listed);
}

void PortListTest::sortsByNameWithNumbersInOrder()
{
    FakeTtys ttys;
    // Names are sorted with runs of digits compared as numbers, so ttyS2 comes before ttyS10.
    for (const char* name :
         {"ttyS10", "ttyUSB0", "ttyS2", "ttyACM1", "rfcomm0", "ttyS0", "ttyACM0"})
        ttys.add(QString::fromLatin1(name), true, {}, true);
    QVERIFY(ttys.isValid());
    QCOMPARE(ttys.list(),
             (QStringList{"rfcomm0", "ttyACM0", "ttyACM1", "ttyS0", "ttyS2", "ttyS10", "ttyUSB0"}));
}

void PortListTest::noTtyClassMeansNoPorts()
{
    // A missing class directory gives an empty list rather than an error.
    QCOMPARE(listSerialPortsIn("/nonexistent/class/tty", "/dev"), QStringList());
}

QTEST_MAIN(PortListTest)
#include "tst_portlist.moc"
