// The message log under a flood of lines through the main window's append: memory it keeps and
// the cost of one append, slice by slice, long after the oldest lines have started to go.
#include "app/startup.h"
#include "app/tfmmain.h"
#include "tests/support/fakeserialport.h"
#include "ui_TfmMain.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPlainTextEdit>
#include <QTimer>

#include <cstdio>

using namespace quor;

namespace {

constexpr int kLines = 1000000;
constexpr int kSlice = 100000;
// Lines handled between two returns to the event loop, as several replies come in one read.
constexpr int kLinesPerEvent = 16;

// Resident set size of this process in kilobytes.
long residentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const std::unique_ptr<TfmMain> fmMain = createTool(std::make_unique<test::FakeSerialPort>());
    TfmMain& fm = *fmMain;
    fm.Timer1().stop();
    fm.show();
    QApplication::processEvents();

    const QString line = QStringLiteral("Upper limit for 160M received");
    const long startKb = residentKb();
    std::printf("RSS before: %.1f MB\n", startKb / 1024.0);
    std::printf("%-22s %12s %10s %10s\n", "appended lines", "us/append", "RSS MB", "log lines");

    QElapsedTimer timer;
    for (int sliceStart = 0; sliceStart < kLines; sliceStart += kSlice) {
        timer.start();
        for (int i = 0; i < kSlice; ++i) {
            fm.appendMessage(line);
            if (i % kLinesPerEvent == kLinesPerEvent - 1)
                QApplication::processEvents();
        }
        const double usPerAppend = timer.nsecsElapsed() / 1e3 / kSlice;
        std::printf("%9d - %-10d %12.2f %10.1f %10d\n", sliceStart + 1, sliceStart + kSlice,
                    usPerAppend, residentKb() / 1024.0, fm.ui().MsgMemo->blockCount());
    }
    const long endKb = residentKb();
    std::printf("RSS growth after %d lines: %.1f MB\n", kLines, (endKb - startKb) / 1024.0);
    return 0;
}
