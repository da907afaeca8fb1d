// Throughput of the receive path: line assembly, frame parsing and a dispatch that does nothing.

#include "app/startup.h"
#include "app/tfmmain.h"
#include "link/packet.h"
#include "link/rxassembler.h"
#include "tests/support/fakeserialport.h"
#include "ui_TfmMain.h"

#include <QApplication>
#include <QTimer>

#include <QElapsedTimer>
#include <QList>

#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <random>

using namespace quor;

namespace {

// The address parseFrame is asked to accept. The frames carrying EA instead of E9 stand for
// another radio and land in dropped.
constexpr std::uint8_t radio1 = 0xE9;
constexpr int megabyte = 1 << 20;

// Stands in for the main window: counts what each command code would have set off.
struct NoOpDispatch
{
    // Indexed by the command code, which is a byte, so 256 counters cover every code.
    std::array<long long, 256> perCommand{};
    // Counts non-empty lines that parseFrame refused; empty lines are counted nowhere.
    long long dropped = 0;

    void operator()(const QByteArray& line)
    {
        if (line.isEmpty())
            return;
        if (const std::optional<TNetPacket> packet = parseFrame(line, radio1))
            ++perCommand[packet->Cmd];
        else
            ++dropped;
    }
};

struct Result
{
    double seconds = 0;
    long long lines = 0;
    long long frames = 0; // lines taken by the parser
};

// Best of several runs, each with a fresh assembler.
Result run(const QList<QByteArray>& reads)
{
    // seconds starts huge so that the first round always replaces it.
    Result best{1e30, 0, 0};
    for (int round = 0; round < 5; ++round) {
        RxAssembler rx;
        NoOpDispatch dispatch;
        // std::ref makes the assembler call this very dispatch object, so the counts land here and
        // not in a copy.
        const RxAssembler::LineHandler onLine = std::ref(dispatch);
        QElapsedTimer timer;
        timer.start();
        for (const QByteArray& read : reads)
            rx.receive(read, onLine);
        const double seconds = timer.nsecsElapsed() / 1e9;
        long long frames = 0;
        for (const long long n : dispatch.perCommand)
            frames += n;
        // Only the time is the minimum over rounds; the counts are the last round's, and every
        // round gets the same reads.
        best = {std::min(best.seconds, seconds), frames + dispatch.dropped, frames};
    }
    return best;
}

qsizetype totalSize(const QList<QByteArray>& reads)
{
    qsizetype total = 0;
    for (const QByteArray& read : reads)
        total += read.size();
    return total;
}

QList<QByteArray> split(const QByteArray& stream, int readSize)
{
    QList<QByteArray> reads;
    // The last piece may be shorter than readSize, because mid stops at the end of the stream.
    for (qsizetype at = 0; at < stream.size(); at += readSize)
        reads.append(stream.mid(at, readSize));
    return reads;
}

void reportThroughput(const char* name, const QList<QByteArray>& reads)
{
    const Result r = run(reads);
    const double mb = double(totalSize(reads)) / megabyte;
    // MB here is 2^20 bytes, and ns/byte divides by the full input size.
    std::printf("%-44s %8.1f MB/s  %7.2f ns/byte  (%lld lines, %lld frames taken)\n", name,
                mb / r.seconds, r.seconds * 1e9 / double(totalSize(reads)), r.lines, r.frames);
}

double nsPerByte(const QList<QByteArray>& reads)
{
    return run(reads).seconds * 1e9 / double(totalSize(reads));
}

// What the controller sends in normal use: presence reports, band status, settings replies,
// band limits, identification, and now and then a frame of another radio.
QByteArray realisticStream(int size)
{
    const QList<QByteArray> frames = {
        "[T87R00E9H00M04]\r\n",
        "[T13R00E9H00M0107000036FA]\r\n",
        "[TA8R00E9H00M020300FF01050101010000]\r\n",
        "[TA2R00E9H00M010203040506070801020304]\r\n",
        "[TAAR00E9H00M0107D0]\r\n",
        "[TCBR00E9H00M51756F722056616E746973]\r\n",
        "[T87R00EAH00M04]\r\n",
    };
    QByteArray stream;
    stream.reserve(size + 64);
    // The stream may overshoot size by up to one frame, which the 64 bytes of extra reserve cover.
    for (int i = 0; stream.size() < size; ++i)
        stream += frames[i % frames.size()];
    return stream;
}

QByteArray randomBytes(int size)
{
    // A fixed seed gives every run the same bytes.
    std::mt19937 engine(1234);
    std::uniform_int_distribution<int> byte(0, 255);
    // Left uninitialized, since the loop writes every byte.
    QByteArray bytes(size, Qt::Uninitialized);
    for (char& c : bytes)
        c = static_cast<char>(byte(engine));
    return bytes;
}

// The main window's whole received-data event (line assembly, RadioAddress, ParseData and the
// dispatch) over the fake port, on frames whose displays only touch the status bar and the link.
void reportMainWindow(const char* name, const QByteArray& stream)
{
    auto fake = std::make_unique<test::FakeSerialPort>();
    test::FakeSerialPort* port = fake.get();
    fake->ports = {QStringLiteral("ttyBench")};
    const std::unique_ptr<TfmMain> fmMain = createTool(std::move(fake));
    TfmMain& fm = *fmMain;
    fm.Timer1().stop();
    fm.RefreshPortList();
    fm.ui().CommListBox->item(1)->setSelected(true);
    fm.CommListBoxClick();
    fm.clock().LinkState = lsConnected; // past first contact, whose waits need the clock

    const QList<QByteArray> reads = split(stream, 4096);
    QElapsedTimer timer;
    timer.start();
    for (const QByteArray& read : reads)
        port->feed(read);
    const double seconds = timer.nsecsElapsed() / 1e9;
    std::printf("%-44s %8.1f MB/s  %7.2f ns/byte\n", name,
                double(stream.size()) / megabyte / seconds, seconds * 1e9 / double(stream.size()));
}

QByteArray linkStream(int size)
{
    // A subset of realisticStream's frames: presence reports, band status and identification,
    // including one presence frame for another radio.
    const QList<QByteArray> frames = {
        "[T87R00E9H00M04]\r\n",
        "[T13R00E9H00M0107000036FA]\r\n",
        "[TCBR00E9H00M51756F722056616E746973]\r\n",
        "[T87R00EAH00M04]\r\n",
    };
    QByteArray stream;
    for (int i = 0; stream.size() < size; ++i)
        stream += frames[i % frames.size()];
    return stream;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QByteArray frames = realisticStream(32 * megabyte);
    const QByteArray noise = randomBytes(32 * megabyte);

    std::printf("Throughput (32 MB, best of 5)\n");
    reportThroughput("frames, 64-byte reads", split(frames, 64));
    reportThroughput("frames, 4 KB reads", split(frames, 4096));
    reportThroughput("frames, one read", {frames});
    reportThroughput("random bytes, 64-byte reads", split(noise, 64));
    reportThroughput("random bytes, one read", {noise});

    std::printf("\nThe main window's received-data event (8 MB in 4 KB reads)\n");
    reportMainWindow("presence, band status, identification", linkStream(8 * megabyte));
    reportMainWindow("random bytes", randomBytes(8 * megabyte));

    std::printf("\nText without a carriage return, then one\n");
    // Lines of only 'A' ended by a carriage return. The ratios to the 1 KB case show whether the
    // cost per byte grows with line length.
    const QByteArray kilobyteLine = QByteArray(1024, 'A') + "\r";
    // 1024 lines of 1025 bytes each, close to the 1 MB line's total.
    const double small = nsPerByte(QList<QByteArray>(1024, kilobyteLine));
    const QByteArray megabyteLine = QByteArray(megabyte, 'A') + "\r";
    const double large = nsPerByte({megabyteLine});
    // Reads of 1025 bytes deliver the 1 MB line in pieces, so it is assembled across many receive
    // calls.
    const double largeInChunks = nsPerByte(split(megabyteLine, 1025));
    const QByteArray hugeLine = QByteArray(64 * megabyte, 'A') + "\r";
    const double huge = nsPerByte({hugeLine});
    std::printf("1 KB line, 1024 times                       %7.2f ns/byte\n", small);
    std::printf("1 MB line, one read                         %7.2f ns/byte  (%.2f x 1 KB)\n", large,
                large / small);
    std::printf("1 MB line, 1 KB reads                       %7.2f ns/byte  (%.2f x 1 KB)\n",
                largeInChunks, largeInChunks / small);
    std::printf("64 MB line, one read                        %7.2f ns/byte  (%.2f x 1 KB)\n", huge,
                huge / small);
    return 0;
}
