/*
 * Exercises the antenna-name settings file through readAntennaNames, writeAntennaNames and
 * IniFile, in a fresh temporary directory for each test. It covers how names are parsed, what a
 * save keeps of the rest of a file, how encodings, marks and stray bytes survive a round trip, and
 * how each failure is reported without touching the file. init and cleanup bracket every test,
 * saving and then restoring the working directory and the permissions. Failure cases that need
 * lower rights, a file size limit or a time limit run the operation in a forked child through
 * attempt, which sends the error text back over a pipe.
 */
#include "pages/antennanames.h"
#include "pages/error.h"
#include "pages/inifile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <functional>
#include <grp.h>
#include <memory>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace quor;
using namespace Qt::StringLiterals;

namespace {

// The names every save test writes; kNewNameLines is exactly how a save lays them out, with CR LF
// after each line.
const QStringList kNewNames{"N1", "N2", "N3", "N4", "N5", "N6", "N7", "N8"};
const QByteArray kNewNameLines = "Name1=N1\r\nName2=N2\r\nName3=N3\r\nName4=N4\r\n"
                                 "Name5=N5\r\nName6=N6\r\nName7=N7\r\nName8=N8\r\n";

// The default names with some antennas named.
QStringList namesWith(const QList<std::pair<int, QString>>& named = {})
{
    QStringList names{"Antenna 1", "Antenna 2", "Antenna 3", "Antenna 4",
                      "Antenna 5", "Antenna 6", "Antenna 7", "Antenna 8"};
    // Antenna numbers are 1-based, so {2, "Dipole"} sets the second entry.
    for (const auto& [antenna, name] : named)
        names[antenna - 1] = name;
    return names;
}

QByteArray withMark(const QByteArray& mark, QStringConverter::Encoding encoding,
                    const QString& text)
{
    // The encoder is built with default flags, so it adds no mark of its own; the mark bytes
    // passed in are the only one.
    QStringEncoder encoder(encoding);
    return mark + QByteArray(encoder(text));
}

// Where an attempt runs: in this process, or in a child process as an unprivileged user (root
// ignores permission bits), with a file size limit that makes every write fail after 16 bytes, or
// killed after a few seconds, so that an attempt that blocks fails the test instead of hanging it.
enum class Run { here, unprivileged, smallFileSizeLimit, timeLimited };

bool dropPrivileges()
{
    // Without root, permission bits already apply, so nothing needs changing.
    if (geteuid() != 0)
        return true;
    const passwd* nobody = getpwnam("nobody");
    // Falls back to fixed ids when there is no nobody entry.
    const uid_t uid = nobody ? nobody->pw_uid : 65534;
    const gid_t gid = nobody ? nobody->pw_gid : 65534;
    // Supplementary groups and the group are dropped before the user id, because once setuid
    // succeeds the process may no longer change them.
    return setgroups(0, nullptr) == 0 && setgid(gid) == 0 && setuid(uid) == 0;
}

bool limitFileSize()
{
    std::signal(SIGXFSZ, SIG_IGN); // a failing write instead of a killed process
    // Soft and hard limits are both 16 bytes, so the child cannot raise the limit again.
    const rlimit limit{16, 16};
    return setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

// The error message of the operation, empty when it succeeds.
QString attempt(Run run, const std::function<void()>& operation)
{
    // Only Error is caught; success yields an empty string, so an empty result means the operation
    // did not fail.
    const auto message = [&operation]() -> QString {
        try {
            operation();
            return {};
        } catch (const Error& error) {
            return error.message();
        }
    };
    if (run == Run::here)
        return message();

    int channel[2];
    if (pipe(channel) != 0)
        return QStringLiteral("no pipe");
    const pid_t child = fork();
    // The child sets up its restriction, runs the operation once, writes the message to the pipe
    // and leaves through _exit, so no exit handlers or static destructors of the inherited process
    // image run.
    if (child == 0) {
        close(channel[0]);
        bool prepared = true;
        // A restriction that cannot be set becomes an error text, which fails the prefix check
        // instead of letting the operation run unrestricted.
        if (run == Run::unprivileged)
            prepared = dropPrivileges();
        else if (run == Run::smallFileSizeLimit)
            prepared = limitFileSize();
        else
            alarm(5);
        const QByteArray result =
            prepared ? message().toUtf8() : QByteArrayLiteral("could not restrict the child");
        const bool sent = write(channel[1], result.constData(), result.size()) == result.size();
        _exit(sent ? 0 : 1);
    }
    // The parent closes its write end; otherwise readAll would never see end of file after the
    // child exits.
    close(channel[1]);
    QFile reader;
    reader.open(channel[0], QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);
    // Reads until the child has closed the pipe, then reaps the child.
    const QByteArray result = reader.readAll();
    int status = 0;
    waitpid(child, &status, 0);
    // alarm(5) leaves SIGALRM at its default action, which ends the child, and that is reported as
    // timed out.
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM)
        return QStringLiteral("timed out");
    // Any other signal, or a nonzero exit such as after a short write to the pipe, becomes child
    // failed.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? QString::fromUtf8(result)
                                                         : QStringLiteral("child failed");
}

// Each value prepares one way for reading or saving to fail; failureReportsAndLeavesFileIntact
// builds it and chooses where the attempt runs.
enum class Setup {
    directoryNamedLikeFile,
    namedPipe,
    linkToDevice,
    fileOverLimit,
    saveWouldGrowOverLimit,
    unreadableFile,
    readOnlyDirectory,
    readOnlyFile,
    workingDirectoryGone,
    writeFailsHalfway,
};

} // namespace

// Lets Setup be used as a QTest column.
Q_DECLARE_METATYPE(Setup)

class IniFileTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void readsNamesByTheRules_data();
    void readsNamesByTheRules();
    void absentFileGivesDefaultsAndCreatesNothing();
    void linksAreFollowed();
    void newFileHoldsExactlyNineLines();
    void saveKeepsTheRestOfTheFile_data();
    void saveKeepsTheRestOfTheFile();
    void encodingAndMarkSurviveSave_data();
    void encodingAndMarkSurviveSave();
    void lineBreakInNameStaysInItsEntry();
    void saveOfOddFileReadsBackAsWritten_data();
    void saveOfOddFileReadsBackAsWritten();
    void badInputLoadsAndSurvivesSave_data();
    void badInputLoadsAndSurvivesSave();
    void failureReportsAndLeavesFileIntact_data();
    void failureReportsAndLeavesFileIntact();

private:
    QString filePath() const { return m_dir->filePath(kSettingsFileName); }
    void writeFixture(const QByteArray& bytes) const;
    QByteArray fileBytes() const;
    QStringList dirEntries() const;

    // Created in init and destroyed in cleanup, so each test starts in an empty directory.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Working directory at init, restored in cleanup because some failure cases change it.
    QString m_startDir;
};

void IniFileTest::init()
{
    m_startDir = QDir::currentPath();
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void IniFileTest::cleanup()
{
    QDir::setCurrent(m_startDir);
    // Owner rights are given back to the directory and the file, so the temporary directory can
    // still be removed after tests that took those rights away.
    QFile::setPermissions(m_dir->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile::setPermissions(filePath(), QFile::ReadOwner | QFile::WriteOwner);
    m_dir.reset();
}

void IniFileTest::writeFixture(const QByteArray& bytes) const
{
    QFile file(filePath());
    // Opening WriteOnly truncates earlier content; a short write fails the test.
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Empty for anything but a regular file: opening a named pipe would wait for a writer.
QByteArray IniFileTest::fileBytes() const
{
    QFile file(filePath());
    return QFileInfo(file).isFile() && file.open(QIODevice::ReadOnly) ? file.readAll()
                                                                      : QByteArray();
}

QStringList IniFileTest::dirEntries() const
{
    // System and Hidden include named pipes and links, dangling links too, so any file a save
    // leaves behind shows up.
    return QDir(m_dir->path())
        .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
}

// The rows show the rules a read follows: section and key names match in any case, spaces and
// control characters around them are stripped, a value may hold =, one pair of matching quotes of
// either kind is removed, and an empty value still counts.
void IniFileTest::readsNamesByTheRules_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QStringList>("names");

    QTest::newRow("empty file") << QByteArray() << namesWith();
    QTest::newRow("all eight")
        << QByteArray("[Antenna]\r\nName1=Yagi\r\nName2=Dipole\r\nName3=Beam\r\nName4=Loop\r\n"
                      "Name5=Vertical\r\nName6=Log\r\nName7=Wire\r\nName8=Dummy\r\n")
        << QStringList{"Yagi", "Dipole", "Beam", "Loop", "Vertical", "Log", "Wire", "Dummy"};
    QTest::newRow("capitals") << QByteArray("[ANTENNA]\nNAME1=Yagi\n") << namesWith({{1, "Yagi"}});
    QTest::newRow("small letters, no final line end")
        << QByteArray("[antenna]\nname2=Dipole") << namesWith({{2, "Dipole"}});
    QTest::newRow("[ANTENNA] name3 = Beam")
        << QByteArray("[ANTENNA]\r\nname3 = Beam\r\n") << namesWith({{3, "Beam"}});
    QTest::newRow("spaces and control characters stripped")
        << QByteArrayLiteral("  \t[Antenna]\x01\r\n\t Name1 \t=  Yagi \x7f\r\n"
                             "Name2=\x00\x02 Dipole\x00\r\n")
        << namesWith({{1, "Yagi"}, {2, "Dipole"}});
    QTest::newRow("value holds =")
        << QByteArray("[Antenna]\nName1= a = b=\n") << namesWith({{1, "a = b="}});
    QTest::newRow("quotes of both kinds")
        << QByteArray("[Antenna]\nName1=\"Beam\"\nName2='Beam'\nName3 =  \" Beam \"  \n"
                      "Name4=\"\"\nName5=\"'\"\n")
        << namesWith({{1, "Beam"}, {2, "Beam"}, {3, " Beam "}, {4, ""}, {5, "'"}});
    QTest::newRow("single and mismatched quotes")
        << QByteArray("[Antenna]\nName1=\"\nName2='\nName3=\"Beam'\nName4='Beam\nName5=Beam\"\n")
        << namesWith({{1, "\""}, {2, "'"}, {3, "\"Beam'"}, {4, "'Beam"}, {5, "Beam\""}});
    QTest::newRow("empty value is not an absent key")
        << QByteArray("[Antenna]\nName4=\nName5 =   \n") << namesWith({{4, ""}, {5, ""}});
    // Only the first Name1 in the first [Antenna] section counts; a later section with the same
    // name is ignored.
    QTest::newRow("first key wins")
        << QByteArray("[Antenna]\nName1=First\nNAME1=Second\nname1=Third\n")
        << namesWith({{1, "First"}});
    QTest::newRow("first section wins")
        << QByteArray("[Antenna]\nName1=First\n[Other]\n[antenna]\nName1=Second\nName2=Late\n")
        << namesWith({{1, "First"}});
    QTest::newRow("comments")
        << QByteArray(";Name1=Hidden\n[Antenna]\n; Name2=Hidden\n  ;Name3=Hidden\nName4=Shown\n")
        << namesWith({{4, "Shown"}});
    QTest::newRow("entries before the first section")
        << QByteArray("Name1=Early\n[Antenna]\nName2=Late\n") << namesWith({{2, "Late"}});
    QTest::newRow("another section's keys")
        << QByteArray("[Antennas]\nName1=X\n[Antenna]\n[Other]\nName2=Y\n") << namesWith();
    // Section names must match whole: spaces or a ; inside the brackets make it a different
    // section.
    QTest::newRow("brackets hold the whole name")
        << QByteArray("[ Antenna ]\nName1=X\n[Antenna;]\nName2=Y\n") << namesWith();
    // Text after the closing bracket keeps the line from being a header, so Name2 still belongs to
    // [Antenna].
    QTest::newRow("header that is not one")
        << QByteArray("[Antenna]\nName1=A\n[Other] ; note\nName2=B\n")
        << namesWith({{1, "A"}, {2, "B"}});
    QTest::newRow("lines without =")
        << QByteArray("[Antenna]\nJunk\nName1\nName2=Two\n") << namesWith({{2, "Two"}});
    QTest::newRow("CR only line ends")
        << QByteArray("[Antenna]\rName1=A\rName2=B\r") << namesWith({{1, "A"}, {2, "B"}});
    QTest::newRow("UTF-8 without mark") << QByteArray("[Antenna]\nName1=Stra\xc3\x9f"
                                                      "e \xf0\x9f\x93\xa1\n")
                                        << namesWith({{1, u"Straße 📡"_s}});
    QTest::newRow("UTF-8 with mark") << QByteArray("\xef\xbb\xbf[Antenna]\r\nName1=Stra\xc3\x9f"
                                                   "e\r\n")
                                     << namesWith({{1, u"Straße"_s}});
    QTest::newRow("UTF-16 LE with mark")
        << withMark("\xff\xfe", QStringConverter::Utf16LE, u"[Antenna]\r\nName1=Straße 📡\r\n"_s)
        << namesWith({{1, u"Straße 📡"_s}});
    QTest::newRow("UTF-16 BE with mark")
        << withMark("\xfe\xff", QStringConverter::Utf16BE, u"[Antenna]\r\nName2=Ωmega\r\n"_s)
        << namesWith({{2, u"Ωmega"_s}});
    // Padding the comment line brings the file to exactly 1024 times 1024 bytes and it still
    // reads; one byte more fails with File too large.
    QByteArray largest = "[Antenna]\nName1=Yagi\n;";
    largest.append(1024 * 1024 - largest.size(), 'x');
    QTest::newRow("1 MiB exactly") << largest << namesWith({{1, "Yagi"}});
}

void IniFileTest::readsNamesByTheRules()
{
    QFETCH(QByteArray, contents);
    QFETCH(QStringList, names);
    writeFixture(contents);
    QCOMPARE(readAntennaNames(filePath()), names);
    // A read must leave the file exactly as it was, byte for byte.
    QCOMPARE(fileBytes(), contents);
}

void IniFileTest::absentFileGivesDefaultsAndCreatesNothing()
{
    QCOMPARE(readAntennaNames(filePath()), namesWith());
    // Reading an absent file must not create it.
    QCOMPARE(dirEntries(), QStringList());
}

void IniFileTest::linksAreFollowed()
{
    // A dangling link reads like an absent file.
    QVERIFY(QFile::link("gone.ini", filePath()));
    QCOMPARE(readAntennaNames(filePath()), namesWith());

    QVERIFY(QFile::remove(filePath()));
    const QString target = m_dir->filePath("target.ini");
    QFile file(target);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[Antenna]\r\nName1=Yagi\r\n");
    file.close();
    QVERIFY(QFile::link(target, filePath()));
    QCOMPARE(readAntennaNames(filePath()), namesWith({{1, "Yagi"}}));
    // Saving through the link must work and must read back through it.
    writeAntennaNames(filePath(), kNewNames);
    QCOMPARE(readAntennaNames(filePath()), kNewNames);
}

void IniFileTest::newFileHoldsExactlyNineLines()
{
    // Values are written as typed: spaces, quotes and = are kept, non-ASCII text is written as
    // UTF-8, and no mark is written.
    const QStringList typed{"Yagi",   "",    " Beam ",    "\"Quoted\"",
                            "'Odd\"", "a=b", u"Straße"_s, "Longer than fifteen characters"};
    writeAntennaNames(filePath(), typed);

    const QByteArray expected = "[Antenna]\r\nName1=Yagi\r\nName2=\r\nName3= Beam \r\n"
                                "Name4=\"Quoted\"\r\nName5='Odd\"\r\nName6=a=b\r\n"
                                "Name7=Stra\xc3\x9f"
                                "e\r\nName8=Longer than fifteen characters\r\n";
    QCOMPARE(fileBytes(), expected);
    // One header line and eight name lines, each ended by CR LF.
    QCOMPARE(fileBytes().count("\r\n"), 9);
    // Only the settings file exists afterwards, so the save leaves nothing else behind.
    QCOMPARE(dirEntries(), QStringList{kSettingsFileName});
    // Reading applies the read rules, stripping outer spaces and one pair of matching quotes, so "
    // Beam " comes back as Beam.
    QCOMPARE(readAntennaNames(filePath()),
             (QStringList{"Yagi", "", "Beam", "Quoted", "'Odd\"", "a=b", u"Straße"_s,
                          "Longer than fifteen characters"}));
}

// The rows show how a save rewrites a file: line ends become CR LF, spaces around = in entries
// inside sections are removed, a run of blank lines shrinks to one, one blank line separates
// sections, and the file ends with CR LF.
void IniFileTest::saveKeepsTheRestOfTheFile_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");

    // An existing key keeps its spelling and its place; the missing names follow, in order, after
    // the section's last entry.
    QTest::newRow("[ANTENNA] name3 = Beam")
        << QByteArray("[ANTENNA]\r\nname3 = Beam\r\n")
        << QByteArray("[ANTENNA]\r\nname3=N3\r\nName1=N1\r\nName2=N2\r\nName4=N4\r\n"
                      "Name5=N5\r\nName6=N6\r\nName7=N7\r\nName8=N8\r\n");
    QTest::newRow("other sections, keys and comments")
        << QByteArray("[General]\r\nPort = COM3\r\n; chosen by hand\r\n\r\n\r\n[Antenna]\r\n"
                      "; my antennas\r\nName2=Old\r\nColour = 'red' \r\nName1=Old\r\n"
                      "[Last]\r\nx=1")
        << QByteArray("[General]\r\nPort=COM3\r\n; chosen by hand\r\n\r\n[Antenna]\r\n"
                      "; my antennas\r\nName2=N2\r\nColour='red'\r\nName1=N1\r\nName3=N3\r\n"
                      "Name4=N4\r\nName5=N5\r\nName6=N6\r\nName7=N7\r\nName8=N8\r\n\r\n"
                      "[Last]\r\nx=1\r\n");
    QTest::newRow("section absent")
        << QByteArray("[Other]\nk=v\n; trailing comment\n")
        << "[Other]\r\nk=v\r\n; trailing comment\r\n\r\n[Antenna]\r\n" + kNewNameLines;
    // Only the first Name1 of the first section is replaced; sliced(10) drops the 10 bytes of
    // Name1=N1 plus CR LF from the new lines, and the later [antenna] section stays as it was.
    QTest::newRow("duplicate sections and keys")
        << QByteArray("[Antenna]\nName1=a\nname1=b\n[antenna]\nName2=c\n")
        << "[Antenna]\r\nName1=N1\r\nname1=b\r\n" + kNewNameLines.sliced(10) +
               "\r\n[antenna]\r\nName2=c\r\n";
    // Lines before the first section are kept verbatim, spaces around = included, and the []
    // section keeps its entry.
    QTest::newRow("text before the first section, lines without =")
        << QByteArray("; Quor settings\nloose text\nName1 = early\n[Antenna]\nno equals here\n"
                      "[]\nempty=name\n")
        << "; Quor settings\r\nloose text\r\nName1 = early\r\n\r\n[Antenna]\r\nno equals here\r\n" +
               kNewNameLines + "\r\n[]\r\nempty=name\r\n";
    // A file holding only blank lines ends up holding just the new section.
    QTest::newRow("blank and CR-only lines")
        << QByteArray("\r\n\r\n  \r\r\n\t\n") << "[Antenna]\r\n" + kNewNameLines;
    // A mark after a blank line keeps that line from being a header, so the line is kept as it is
    // and a new [Antenna] section is added.
    QTest::newRow("U+FEFF opens the first line")
        << QByteArray("\r\n\xef\xbb\xbf[Antenna]\r\nName1=Beam\r\n")
        << "\r\n\xef\xbb\xbf[Antenna]\r\nName1=Beam\r\n\r\n[Antenna]\r\n" + kNewNameLines;
}

void IniFileTest::saveKeepsTheRestOfTheFile()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    writeFixture(before);
    writeAntennaNames(filePath(), kNewNames);
    QCOMPARE(fileBytes(), after);
    QCOMPARE(readAntennaNames(filePath()), kNewNames);
}

void IniFileTest::encodingAndMarkSurviveSave_data()
{
    QTest::addColumn<QByteArray>("mark");
    QTest::addColumn<int>("encoding");

    QTest::newRow("UTF-8") << QByteArray("\xef\xbb\xbf") << int(QStringConverter::Utf8);
    QTest::newRow("UTF-16 LE") << QByteArray("\xff\xfe") << int(QStringConverter::Utf16LE);
    QTest::newRow("UTF-16 BE") << QByteArray("\xfe\xff") << int(QStringConverter::Utf16BE);
}

void IniFileTest::encodingAndMarkSurviveSave()
{
    QFETCH(QByteArray, mark);
    QFETCH(int, encoding);
    const auto encoded = [&](const QString& text) {
        return withMark(mark, QStringConverter::Encoding(encoding), text);
    };
    // The file is written in the row's encoding with its mark, and the bytes expected after the
    // save use that same encoding and mark.
    writeFixture(encoded(u"[Antenna]\r\nName1=Straße\r\n\r\n[Other]\r\nk=日本 📡\r\n"_s));
    QCOMPARE(readAntennaNames(filePath()), namesWith({{1, u"Straße"_s}}));

    QStringList names = kNewNames;
    names[1] = u"Ωmega 📡"_s;
    writeAntennaNames(filePath(), names);
    QCOMPARE(fileBytes(), encoded(u"[Antenna]\r\nName1=N1\r\nName2=Ωmega 📡\r\nName3=N3\r\n"
                                  "Name4=N4\r\nName5=N5\r\nName6=N6\r\nName7=N7\r\nName8=N8\r\n"
                                  "\r\n[Other]\r\nk=日本 📡\r\n"_s));
    QCOMPARE(readAntennaNames(filePath()), names);
}

void IniFileTest::lineBreakInNameStaysInItsEntry()
{
    QStringList names = kNewNames;
    // Line breaks inside a name must not start new lines: the expected read shows each CR and each
    // LF turned into a space, so CR LF becomes two spaces.
    names[0] = "A\r\nName2=Injected\n[Other]";
    writeAntennaNames(filePath(), names);
    names[0] = "A  Name2=Injected [Other]";
    QCOMPARE(readAntennaNames(filePath()), names);
    // Still nine line ends, so nothing spilled over into another entry or section.
    QCOMPARE(fileBytes().count("\r\n"), 9);
}

void IniFileTest::saveOfOddFileReadsBackAsWritten_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("otherKey");

    const auto utf16LE = [](const QString& text) {
        return withMark("\xff\xfe", QStringConverter::Utf16LE, text);
    };
    // A U+FEFF or stray bytes that begin the first line that is not blank.
    QTest::newRow("CR LF, UTF-8 mark, [Antenna]")
        << QByteArray("\r\n\xef\xbb\xbf[Antenna]\r\nName1=Beam\r\n") << namesWith() << "absent";
    // Here the stray bytes stand on a line of their own, so the following [Antenna] line is a
    // header.
    QTest::newRow("space, FF FE, CR LF, [Antenna]")
        << QByteArray(" \xff\xfe\r\n[Antenna]\r\nName1=Beam\r\nName2=Dipole\r\n")
        << namesWith({{1, "Beam"}, {2, "Dipole"}}) << "absent";
    QTest::newRow("blank lines, FE FF, [Other]")
        << QByteArray("\r\n \t\r\n\n\xfe\xff\r\n[Other]\r\nkey=kept\r\n[Antenna]\r\nName3=Beam\r\n")
        << namesWith({{3, "Beam"}}) << "kept";
    QTest::newRow("NUL, FF FE, [Antenna] on one line")
        << QByteArrayLiteral("\x00\xff\xfe[Antenna]\r\nName1=Beam\r\n[Other]\r\nkey=kept\r\n")
        << namesWith() << "kept";
    QTest::newRow("DEL, UTF-8 mark alone")
        << QByteArray("\x7f\xef\xbb\xbf\n[Antenna]\nName2=Dipole\n") << namesWith({{2, "Dipole"}})
        << "absent";
    // U+FEFF inside a line is kept as part of the value.
    QTest::newRow("U+FEFF inside lines") << QByteArray("[Antenna]\r\nName1=Be\xef\xbb\xbf"
                                                       "am\r\n[Other]\r\nkey=\xef\xbb\xbf\r\n")
                                         << namesWith({{1, u"Be\uFEFFam"_s}}) << u"\uFEFF"_s;
    // A lone CR ends a line, and the last line needs no line end.
    QTest::newRow("lone CR") << QByteArray("\r[Antenna]\rName1=Beam\r\r[Other]\rkey=kept")
                             << namesWith({{1, "Beam"}}) << "kept";
    // NUL at either end of a line or value is stripped, while a NUL inside a value is kept.
    QTest::newRow("NUL bytes") << QByteArrayLiteral("\x00\x00[Antenna]\x00\r\nName1=Be\x00"
                                                    "am\r\n\x00\r\n[Other]\r\nkey=\x00kept\x00\r\n")
                               << namesWith({{1, u"Be\0am"_s}}) << "kept";
    // Each byte that is not valid UTF-8 reads as U+DC00 plus its value, e.g. C3 as U+DCC3, and it
    // must read the same after a save.
    QTest::newRow("invalid UTF-8")
        << QByteArray("[Antenna]\r\nName2=\xc3(\xe2\x82\r\n[Other]\r\nkey=\xed\xa0\x80\r\n")
        << namesWith({{2, u"\xDCC3(\xDCE2\xDC82"_s}}) << u"\xDCED\xDCA0\xDC80"_s;
    // A trailing odd byte after UTF-16 text must not stop the rest from being read.
    QTest::newRow("UTF-16 LE, odd length")
        << utf16LE(u"[Antenna]\r\nName1=Beam\r\n[Other]\r\nkey=kept\r\n"_s) + 'x'
        << namesWith({{1, "Beam"}}) << "kept";
    // A second U+FEFF after the mark begins the first line, so [Antenna] there is not a header.
    QTest::newRow("UTF-16 LE, mark twice")
        << utf16LE(u"\uFEFF[Antenna]\r\nName1=Beam\r\n[Other]\r\nkey=kept\r\n"_s) << namesWith()
        << "kept";
    QTest::newRow("UTF-16 LE, lone surrogates")
        << utf16LE(u"[Antenna]\r\nName1=\xD800 Beam\r\n[Other]\r\nkey=\xDC80\r\n"_s)
        << namesWith({{1, u"\xD800 Beam"_s}}) << u"\xDC80"_s;
}

// Whatever a file holds, a save writes what the next read takes back: the names it set and the
// other entries as they were, and saving the same names again changes no byte.
void IniFileTest::saveOfOddFileReadsBackAsWritten()
{
    QFETCH(QByteArray, contents);
    QFETCH(QStringList, names);
    QFETCH(QString, otherKey);
    const auto readOtherKey = [this] {
        // Reads key in [Other] through IniFile directly, with absent as the default.
        return IniFile::open(filePath()).read("Other", "key", "absent");
    };
    writeFixture(contents);
    QCOMPARE(readAntennaNames(filePath()), names);
    QCOMPARE(readOtherKey(), otherKey);

    // A changed name forces a real rewrite; the second save with the same names must then change
    // no byte.
    names[0] = "Renamed1";
    writeAntennaNames(filePath(), names);
    QCOMPARE(readAntennaNames(filePath()), names);
    QCOMPARE(readOtherKey(), otherKey);

    const QByteArray saved = fileBytes();
    writeAntennaNames(filePath(), names);
    QCOMPARE(fileBytes(), saved);
}

void IniFileTest::badInputLoadsAndSurvivesSave_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QByteArray>("kept");

    QByteArray noise;
    // 64 KiB of bytes from a fixed formula, so every run sees the same noise.
    for (int i = 0; i < 65536; ++i)
        noise.append(char((i * 7919 + i / 251) % 256));
    const QByteArray binaryBlock =
        QByteArrayLiteral("[Other]\nkey=\xff\xfe\x00 bin \x80\xc3\nName1=\xed\xa0\x80\n");
    const QByteArray binaryKept =
        QByteArrayLiteral("[Other]\r\nkey=\xff\xfe\x00 bin \x80\xc3\r\nName1=\xed\xa0\x80\r\n");
    // The binary block stands between noise on its own lines; a save must keep it byte for byte,
    // apart from LF becoming CR LF.
    QTest::newRow("binary") << noise + '\n' + binaryBlock + noise << namesWith() << binaryKept;

    // [Other]k=v; is 11 bytes, so 90 000 copies make 990 000 bytes on one line; the save ends it
    // with CR LF and adds a blank line before the new section.
    const QByteArray oneLine = QByteArray("[Other]k=v;").repeated(90'000);
    QTest::newRow("990 kB without line end") << oneLine << namesWith() << oneLine + "\r\n\r\n";

    QByteArray manyLines = "[Other]\n";
    QByteArray manyLinesKept = "[Other]\r\n";
    for (int i = 0; i < 45'000; ++i) {
        const QByteArray entry = "key" + QByteArray::number(i) + "=value " + QByteArray::number(i);
        manyLines += entry + '\n';
        manyLinesKept += entry + "\r\n";
    }
    // Name8 is found after 45 000 entries, and the lowercase [antenna] header is kept as written,
    // after a blank line.
    QTest::newRow("920 kB of lines")
        << manyLines + "[antenna]\nName8=Last\n"
        << namesWith({{8, "Last"}}) << manyLinesKept + "\r\n[antenna]\r\n";
}

void IniFileTest::badInputLoadsAndSurvivesSave()
{
    QFETCH(QByteArray, contents);
    QFETCH(QStringList, names);
    QFETCH(QByteArray, kept);
    writeFixture(contents);
    QCOMPARE(readAntennaNames(filePath()), names);

    writeAntennaNames(filePath(), kNewNames);
    QVERIFY(fileBytes().contains(kept));
    QCOMPARE(readAntennaNames(filePath()), kNewNames);
}

void IniFileTest::failureReportsAndLeavesFileIntact_data()
{
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<bool>("save");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("reason"); // empty: the system's wording

    const QString cannotOpen = R"(Unable to open file "Quor.ini": )";
    const QString cannotCreate = R"(Unable to create file "Quor.ini": )";
    const QString cannotWrite = R"(Unable to write file "Quor.ini": )";
    const QString notRegular = "Not a regular file";
    const QString tooLarge = "File too large (over 1 MiB)";
    QTest::newRow("read: a directory named Quor.ini")
        << Setup::directoryNamedLikeFile << false << cannotOpen << "";
    QTest::newRow("save: a directory named Quor.ini")
        << Setup::directoryNamedLikeFile << true << cannotOpen << "";
    QTest::newRow("read: named pipe") << Setup::namedPipe << false << cannotOpen << notRegular;
    QTest::newRow("save: named pipe") << Setup::namedPipe << true << cannotOpen << notRegular;
    QTest::newRow("read: link to /dev/zero")
        << Setup::linkToDevice << false << cannotOpen << notRegular;
    QTest::newRow("read: 1 MiB and a byte")
        << Setup::fileOverLimit << false << cannotOpen << tooLarge;
    QTest::newRow("save: 1 MiB and a byte")
        << Setup::fileOverLimit << true << cannotOpen << tooLarge;
    QTest::newRow("save: would grow over 1 MiB")
        << Setup::saveWouldGrowOverLimit << true << cannotWrite << tooLarge;
    QTest::newRow("read: file not readable") << Setup::unreadableFile << false << cannotOpen << "";
    QTest::newRow("save: file not readable") << Setup::unreadableFile << true << cannotOpen << "";
    QTest::newRow("save: read-only directory, no file")
        << Setup::readOnlyDirectory << true << cannotCreate << "";
    QTest::newRow("save: read-only file") << Setup::readOnlyFile << true << cannotCreate << "";
    QTest::newRow("save: working directory removed")
        << Setup::workingDirectoryGone << true << cannotCreate << "";
    QTest::newRow("save: write fails halfway")
        << Setup::writeFailsHalfway << true << cannotWrite << "";
}

void IniFileTest::failureReportsAndLeavesFileIntact()
{
    QFETCH(Setup, setup);
    QFETCH(bool, save);
    QFETCH(QString, message);
    QFETCH(QString, reason);

    // At 41 bytes this is longer than the 16-byte limit in the writeFailsHalfway child, so
    // rewriting it cannot finish.
    const QByteArray previous = "[Antenna]\r\nName1=Old\r\n\r\n[Other]\r\nkeep=1\r\n";
    const QString dir = m_dir->path();
    Run run = Run::here;
    switch (setup) {
    case Setup::directoryNamedLikeFile:
        QVERIFY(QDir(dir).mkdir(kSettingsFileName));
        break;
    case Setup::namedPipe:
        QCOMPARE(mkfifo(QFile::encodeName(filePath()).constData(), 0600), 0);
        run = Run::timeLimited; // opening it would wait for a writer
        break;
    case Setup::linkToDevice:
        QVERIFY(QFile::link("/dev/zero", filePath()));
        run = Run::timeLimited; // reading it would never end
        break;
    case Setup::fileOverLimit:
        writeFixture(previous);
        // Resizing pads the file to 1 MiB plus one byte, one byte over the size a read accepts.
        QVERIFY(QFile::resize(filePath(), 1024 * 1024 + 1));
        break;
    // An 8-byte header plus (1048576 - 8) / 4 = 262142 lines of k=v and LF make 1048576 bytes; CR
    // LF adds one byte to each of the 262143 lines.
    case Setup::saveWouldGrowOverLimit:
        // Exactly 1 MiB with LF line ends: readable, but over the limit once written with CR LF.
        writeFixture("[Other]\n" + QByteArray("k=v\n").repeated((1024 * 1024 - 8) / 4));
        break;
    case Setup::unreadableFile:
        writeFixture(previous);
        // The file has no permission bits, while others may list and enter the directory, so the
        // unprivileged child reaches the file but cannot open it.
        QVERIFY(QFile::setPermissions(filePath(), {}));
        QVERIFY(QFile::setPermissions(dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                               QFile::ReadOther | QFile::ExeOther));
        run = Run::unprivileged;
        break;
    case Setup::readOnlyDirectory:
        // Nobody may write to the directory and no file exists, so a save has to create one and
        // cannot.
        QVERIFY(QFile::setPermissions(dir, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther |
                                               QFile::ExeOther));
        run = Run::unprivileged;
        break;
    case Setup::readOnlyFile:
        writeFixture(previous);
        // The directory is writable by anyone, so only the file's own read-only bits stand in the
        // unprivileged child's way.
        QVERIFY(QFile::setPermissions(filePath(), QFile::ReadOwner | QFile::ReadOther));
        QVERIFY(QFile::setPermissions(dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                               QFile::ReadOther | QFile::WriteOther |
                                               QFile::ExeOther));
        run = Run::unprivileged;
        break;
    case Setup::workingDirectoryGone:
        // The working directory is removed while it is current, so the relative name cannot be
        // created.
        QVERIFY(QDir(dir).mkdir("gone"));
        QVERIFY(QDir::setCurrent(dir + "/gone"));
        QVERIFY(QDir(dir).rmdir("gone"));
        break;
    case Setup::writeFailsHalfway:
        writeFixture(previous);
        run = Run::smallFileSizeLimit;
        break;
    }
    // The directory listing and the file bytes before the attempt; both must be unchanged
    // afterwards, so a failure may leave neither a partial file nor anything new.
    const QStringList entries = dirEntries();
    const QByteArray bytes = fileBytes();
    // Enter the directory here: a child that drops its rights may not be able to walk the path
    // down to it, and then only this directory's permissions would no longer be what is tested.
    if (setup != Setup::workingDirectoryGone)
        QVERIFY(QDir::setCurrent(dir));

    const QString error = attempt(run, [&] {
        // The relative name resolves against the directory entered above, or against the removed
        // one.
        if (save)
            writeAntennaNames(kSettingsFileName, kNewNames);
        else
            readAntennaNames(kSettingsFileName);
    });

    // The message must start with the row's prefix and go on with some reason; rows with an empty
    // reason accept the system's wording.
    QVERIFY2(error.startsWith(message) && error.size() > message.size(), qPrintable(error));
    if (!reason.isEmpty())
        QCOMPARE(error, message + reason);
    QCOMPARE(dirEntries(), entries);
    QCOMPARE(fileBytes(), bytes);
}

// No QApplication is created, since only files are touched.
QTEST_APPLESS_MAIN(IniFileTest)
#include "tst_inifile.moc"
