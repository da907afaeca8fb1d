/*
 * Checks how RxAssembler turns port reads into lines. Bytes gather until a carriage return, and
 * each finished line goes to the handler passed to receive in the same call. The tests expect line
 * feeds and codes such as 0, 30, 128 and 255 to be dropped without counting toward kMaxLineLength.
 * A line past that bound is thrown away through its next carriage return. line() exposes the
 * unfinished rest, and receiveAll feeds a list of reads into one assembler while collecting every
 * handed-on line in order.
 */
#include "link/rxassembler.h"

#include <QTest>

using namespace quor;

namespace {

// The frame most rows expect as a line, without its carriage return, since the assembler does not
// hand that on.
const QByteArray presence = "[T87R00E9H00M04]";
// Rows below build lines at exactly this length and at one past it.
constexpr int bound = RxAssembler::kMaxLineLength;

// Each read goes to the same assembler, so the unfinished line carries over between reads as it
// does on the port. The handler only appends, so lines keep their arrival order and an empty line
// still shows up as an entry.
QList<QByteArray> receiveAll(RxAssembler& rx, const QList<QByteArray>& reads)
{
    QList<QByteArray> lines;
    for (const QByteArray& read : reads)
        rx.receive(read, [&lines](const QByteArray& line) { lines.append(line); });
    return lines;
}

} // namespace

class RxAssemblerTest : public QObject
{
    Q_OBJECT
private slots:
    void gathersLines_data();
    void gathersLines();
    void handsLineOnInTheReadThatBringsItsCarriageReturn();
    void readSizeDoesNotChangeTheLines();
    void handlerThatThrowsLeavesNoPartOfItsLine();
};

void RxAssemblerTest::gathersLines_data()
{
    QTest::addColumn<QList<QByteArray>>("reads");
    QTest::addColumn<QList<QByteArray>>("lines");
    QTest::addColumn<QByteArray>("rest"); // the unfinished line left afterwards

    // A line exactly at the bound, used to find the edge between kept and discarded lines.
    const QByteArray as(bound, 'A');

    QTest::newRow("[T87|R00E9H00|M04] CR") << QList<QByteArray>{"[T87", "R00E9H00", "M04]\r"}
                                           << QList<QByteArray>{presence} << QByteArray();
    QTest::newRow("two frames CR LF in one read")
        << QList<QByteArray>{"[T87R00E9H00M04]\r\n[T13R00E9H00M01070000]\r\n"}
        << QList<QByteArray>{presence, "[T13R00E9H00M01070000]"} << QByteArray();
    // LF CR ends the line once, because the LF is dropped before the CR arrives. CR CR instead
    // gives a second, empty line.
    QTest::newRow("frame LF CR") << QList<QByteArray>{presence + "\n\r"}
                                 << QList<QByteArray>{presence} << QByteArray();
    QTest::newRow("frame CR CR") << QList<QByteArray>{presence + "\r\r"}
                                 << QList<QByteArray>{presence, ""} << QByteArray();
    // An empty line is still handed on: the NUL, LF and 0x80 are dropped, leaving nothing before
    // the CR.
    QTest::newRow("CR after dropped codes only")
        << QList<QByteArray>{QByteArray("\n\0\x80\r", 4)} << QList<QByteArray>{""} << QByteArray();
    QTest::newRow("codes 31 and 127 kept") << QList<QByteArray>{"A\x1F"
                                                                "B\x7F"
                                                                "C\r"}
                                           << QList<QByteArray>{"A\x1F"
                                                                "B\x7F"
                                                                "C"}
                                           << QByteArray();
    // The explicit size of 21 keeps the embedded NUL; without it the array would stop at the first
    // NUL.
    QTest::newRow("codes 0 30 128 255 dropped") << QList<QByteArray>{QByteArray("[T87R\0"
                                                                                "00E9\x1E"
                                                                                "H00\x80"
                                                                                "M04\xFF]\r",
                                                                                21)}
                                                << QList<QByteArray>{presence} << QByteArray();
    // The LF is dropped rather than ending the line, so ABC and DEF join.
    QTest::newRow("ABC LF DEF CR")
        << QList<QByteArray>{"ABC\nDEF\r"} << QList<QByteArray>{"ABCDEF"} << QByteArray();
    // A stale fragment is not cleared by a new '[', so it is prefixed to the next frame.
    QTest::newRow("partial [T8 joins the next frame")
        << QList<QByteArray>{"[T8", presence + "\r"} << QList<QByteArray>{"[T8[T87R00E9H00M04]"}
        << QByteArray();
    QTest::newRow("no CR yet") << QList<QByteArray>{"[T87", "R00E9H00M04]"} << QList<QByteArray>{}
                               << presence;
    QTest::newRow("empty read") << QList<QByteArray>{"[T87", "", ""} << QList<QByteArray>{}
                                << QByteArray("[T87");

    QTest::newRow("line at the bound")
        << QList<QByteArray>{as + "\r"} << QList<QByteArray>{as} << QByteArray();
    // The LF and 0x80 are dropped before counting, so the line stays at the bound and is kept.
    QTest::newRow("dropped codes do not count")
        << QList<QByteArray>{as + "\n\x80\r"} << QList<QByteArray>{as} << QByteArray();
    // One character past the bound, the line is discarded together with everything up to its CR,
    // even when that CR arrives in a later read. The frame after it comes out clean.
    QTest::newRow("over the bound: thrown away up to its CR")
        << QList<QByteArray>{as + "A", "more text\r", presence + "\r"}
        << QList<QByteArray>{presence} << QByteArray();
    // Discarding lasts across reads: nothing from the As, the Bs or the C before the first CR is
    // handed on.
    QTest::newRow("over the bound across reads")
        << QList<QByteArray>{QByteArray(3000, 'A'), QByteArray(3000, 'B'), "C\r" + presence + "\r"}
        << QList<QByteArray>{presence} << QByteArray();
    // The first CR only closes the discarded line; the second then hands on an empty line.
    QTest::newRow("over the bound, then CR CR")
        << QList<QByteArray>{QByteArray(bound + 1, 'A') + "\r\r"} << QList<QByteArray>{""}
        << QByteArray();
    // While a line is being discarded, line() stays empty instead of holding the over-long text.
    QTest::newRow("over the bound, no CR yet")
        << QList<QByteArray>{QByteArray(3 * bound, 'A')} << QList<QByteArray>{} << QByteArray();
    // Gathering restarts after the discarded line's CR, so the partial frame becomes the rest.
    QTest::newRow("over the bound, then a partial frame")
        << QList<QByteArray>{QByteArray(bound + 1, 'A') + "\r[T87"} << QList<QByteArray>{}
        << QByteArray("[T87");
}

void RxAssemblerTest::gathersLines()
{
    QFETCH(QList<QByteArray>, reads);
    QFETCH(QList<QByteArray>, lines);
    QFETCH(QByteArray, rest);

    RxAssembler rx;
    QCOMPARE(receiveAll(rx, reads), lines);
    QCOMPARE(rx.line(), rest);
}

void RxAssemblerTest::handsLineOnInTheReadThatBringsItsCarriageReturn()
{
    RxAssembler rx;
    QCOMPARE(receiveAll(rx, {"[T87"}), QList<QByteArray>{});
    QCOMPARE(receiveAll(rx, {"R00E9H00"}), QList<QByteArray>{});
    // The line goes out in the call that carries its CR, and the bytes after that CR stay as the
    // start of the next line.
    QCOMPARE(receiveAll(rx, {"M04]\r[T8"}), QList<QByteArray>{presence});
    QCOMPARE(rx.line(), QByteArray("[T8"));
}

// 340 characters are more than the ring holds, so one read must drain it on the way.
void RxAssemblerTest::readSizeDoesNotChangeTheLines()
{
    const QByteArray stream = (presence + "\r").repeated(20);
    QCOMPARE(stream.size(), 340);
    const QList<QByteArray> expected(20, presence);

    // Every read size from 1 up to the whole stream is tried. The size goes into the failure
    // message so the failing split can be found.
    for (int size = 1; size <= stream.size(); ++size) {
        QList<QByteArray> reads;
        // When size does not divide 340, mid clips the last read shorter.
        for (int at = 0; at < stream.size(); at += size)
            reads.append(stream.mid(at, size));
        RxAssembler rx;
        QVERIFY2(receiveAll(rx, reads) == expected, qPrintable(QString::number(size)));
        QVERIFY(rx.line().isEmpty());
    }
}

// Handlers are not expected to throw, but if one does the next line must not start with it.
void RxAssemblerTest::handlerThatThrowsLeavesNoPartOfItsLine()
{
    RxAssembler rx;
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, rx.receive("BAD\r", [](const QByteArray&) {
        throw std::runtime_error("handler failed");
    }));
    // After the throw, the buffer holds nothing of BAD, and the next frame comes out alone.
    QCOMPARE(rx.line(), QByteArray());
    QCOMPARE(receiveAll(rx, {presence + "\r"}), QList<QByteArray>{presence});
}

QTEST_APPLESS_MAIN(RxAssemblerTest)
#include "tst_rxassembler.moc"
