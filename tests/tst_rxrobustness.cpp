/*
 * Stress-tests the receive path with seeded random input. Bytes go through RxAssembler, and each
 * finished line goes on to parseFrame. ReceivePath counts a fault for any line or leftover over
 * the bound, any kept byte outside 31 to 127, or Data longer than the line's hex could hold.
 * Generator builds random bytes, well-formed frames, noisy mixed streams and random read splits
 * from one fixed-seed engine, so a failing run repeats. Each test demands zero faults and, through
 * expectGoodFrameAfter, that a clean frame still parses afterwards.
 */
#include "link/packet.h"
#include "link/rxassembler.h"

#include <QTest>

#include <random>

using namespace quor;

namespace {

constexpr std::uint8_t radio1 = 0xE9;
constexpr int bound = RxAssembler::kMaxLineLength;
// expectGoodFrameAfter expects this frame to parse into command 0xCB with Data ABC.
const QByteArray identification = "[TCBR00E9H00M414243]";

// The assembler and the parser as the main window chains them, checking every line on the way.
class ReceivePath
{
public:
    // After the handler has seen the finished lines, the unfinished rest is checked too, so an
    // over-long line piling up in the assembler between reads also counts as a fault.
    void receive(const QByteArray& bytes)
    {
        m_rx.receive(bytes, [this](const QByteArray& line) { handle(line); });
        if (m_rx.line().size() > bound)
            ++faults;
    }

    // Filled only while keepLines is set, so multi-megabyte runs do not store every line.
    QList<QByteArray> lines;
    // Result of parsing the most recent line; empty when that line did not parse.
    std::optional<TNetPacket> lastPacket;
    int faults = 0;
    bool keepLines = false;

private:
    void handle(const QByteArray& line)
    {
        if (line.size() > bound)
            ++faults;
        for (const char c : line) {
            if (static_cast<std::uint8_t>(c) < 31 || static_cast<std::uint8_t>(c) > 127)
                ++faults;
        }
        lastPacket = parseFrame(line, radio1);
        // Each data byte takes two hex characters, so Data may hold at most half of what is left
        // after 13 characters. For example, the 20-character identification leaves 7, which allows
        // 3 bytes.
        if (lastPacket && lastPacket->Data.size() > (line.size() - 13) / 2)
            ++faults;
        if (keepLines)
            lines.append(line);
    }

    RxAssembler m_rx;
};

class Generator
{
public:
    // Uniform over 0 to n-1; n must be positive.
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_engine); }

    QByteArray randomBytes(int size)
    {
        QByteArray bytes(size, Qt::Uninitialized);
        for (char& c : bytes)
            c = static_cast<char>(below(256));
        return bytes;
    }

    QByteArray frame()
    {
        static constexpr char digits[] = "0123456789ABCDEF";
        // The command is two uppercase hex digits, zero-padded, so 10 becomes 0A. Three frames in
        // four carry E9 and the rest EA, and then 0 to 13 data bytes follow as hex pairs.
        QByteArray f = "[T" + QByteArray::number(below(256), 16).toUpper().rightJustified(2, '0') +
                       "R00" + (below(4) ? "E9" : "EA") + "H00M";
        for (int n = below(14); n > 0; --n)
            f.append(digits[below(16)]).append(digits[below(16)]);
        return f + "]";
    }

    // Frames, garbage and over-long runs mixed the way a noisy or wrong-speed line brings them.
    QByteArray noisyStream(int size)
    {
        QByteArray stream;
        while (stream.size() < size) {
            // Picks 3 to 5 all take the default, so half the pieces are frames, each ended by CR
            // or CR LF.
            switch (below(6)) {
            case 0:
                stream += randomBytes(below(600));
                break;
            case 1:
                // One letter repeated bound-2 to bound+2 times straddles the bound, so both kept
                // and discarded lines occur when a CR follows.
                stream += QByteArray(bound - 2 + below(5), 'A' + below(26));
                break;
            case 2:
                stream += QByteArray(below(3), '\r');
                break;
            default:
                stream += frame() + (below(2) ? "\r\n" : "\r");
                break;
            }
        }
        return stream;
    }

    QList<QByteArray> randomReads(const QByteArray& stream)
    {
        QList<QByteArray> reads;
        for (int at = 0; at < stream.size();) {
            // Seven reads in eight take 1 to 64 bytes; the rest take up to three times the bound,
            // and a size of 0 gives an empty read.
            const int size = below(8) ? 1 + below(64) : below(3 * bound);
            reads.append(stream.mid(at, size));
            at += size;
        }
        return reads;
    }

private:
    // A fixed seed makes every run draw the same data.
    std::mt19937 m_engine{20240611};
};

// The leading CR closes any unfinished or discarded text first. The identification must then be
// the last line and parse fully.
void expectGoodFrameAfter(ReceivePath& path)
{
    path.keepLines = true;
    path.lines.clear();
    path.receive("\r" + identification + "\r");
    QVERIFY(!path.lines.isEmpty());
    QCOMPARE(path.lines.last(), identification);
    QVERIFY(path.lastPacket);
    QCOMPARE(int(path.lastPacket->Cmd), 0xCB);
    QCOMPARE(path.lastPacket->Data, QByteArray("ABC"));
}

} // namespace

class RxRobustnessTest : public QObject
{
    Q_OBJECT
private slots:
    void randomBinaryInRandomReads();
    void longRunsWithoutCarriageReturn();
    void megabytesInOneRead();
    void readSizesNeverChangeTheLines();
    void framesCutAtEveryPosition();
};

void RxRobustnessTest::randomBinaryInRandomReads()
{
    Generator gen;
    ReceivePath path;
    // 4 << 20 is four mebibytes of random bytes, split at random.
    for (const QByteArray& read : gen.randomReads(gen.randomBytes(4 << 20)))
        path.receive(read);
    QCOMPARE(path.faults, 0);
    expectGoodFrameAfter(path);
}

void RxRobustnessTest::longRunsWithoutCarriageReturn()
{
    Generator gen;
    ReceivePath path;
    for (int run = 0; run < 64; ++run) {
        // Each run is at least the bound long and no CR ever comes, so the assembler must drop it
        // without the leftover check firing.
        const QByteArray text(bound + gen.below(64 * 1024), 'A' + gen.below(26));
        for (const QByteArray& read : gen.randomReads(text))
            path.receive(read);
        QCOMPARE(path.faults, 0);
    }
    expectGoodFrameAfter(path);
}

void RxRobustnessTest::megabytesInOneRead()
{
    Generator gen;
    // Three 8 MiB streams, each given as a single read: random binary, one long run of Z, and the
    // mixed stream.
    const QList<QByteArray> streams = {gen.randomBytes(8 << 20), QByteArray(8 << 20, 'Z'),
                                       gen.noisyStream(8 << 20)};
    for (const QByteArray& stream : streams) {
        ReceivePath path;
        path.receive(stream);
        QCOMPARE(path.faults, 0);
        expectGoodFrameAfter(path);
    }
}

void RxRobustnessTest::readSizesNeverChangeTheLines()
{
    Generator gen;
    for (int round = 0; round < 20; ++round) {
        const QByteArray stream = gen.noisyStream(256 * 1024);
        ReceivePath whole;
        whole.keepLines = true;
        whole.receive(stream);

        ReceivePath chunked;
        chunked.keepLines = true;
        for (const QByteArray& read : gen.randomReads(stream))
            chunked.receive(read);

        QCOMPARE(whole.faults + chunked.faults, 0);
        QVERIFY(!whole.lines.isEmpty());
        // Splitting must not change any line or its order.
        QVERIFY(chunked.lines == whole.lines);
        expectGoodFrameAfter(chunked);
    }
}

// A stream longer than the ring, cut into three reads at every pair of positions.
void RxRobustnessTest::framesCutAtEveryPosition()
{
    Generator gen;
    QList<QByteArray> frames;
    QByteArray stream;
    while (stream.size() < 300) {
        frames.append(gen.frame());
        stream += frames.last() + "\r\n";
    }

    // Both cuts cover every offset including the ends, so empty first, middle or last reads are
    // tried as well.
    for (int first = 0; first <= stream.size(); ++first) {
        for (int second = first; second <= stream.size(); ++second) {
            ReceivePath path;
            path.keepLines = true;
            path.receive(stream.left(first));
            path.receive(stream.mid(first, second - first));
            path.receive(stream.mid(second));
            // Generated frames are printable and within the bound, so each must come out exactly.
            // The cut points go into the failure message.
            if (path.lines != frames)
                QFAIL(qPrintable(QStringLiteral("cut at %1 and %2").arg(first).arg(second)));
        }
    }
}

QTEST_APPLESS_MAIN(RxRobustnessTest)
#include "tst_rxrobustness.moc"
