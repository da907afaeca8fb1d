/*
 * Pins down which texts parseWholeNumber turns into a qint64, which it refuses with no value, and
 * how invalidIntegerMessage words a refusal. Accepted text is leading spaces or tabs, an optional
 * sign, and then decimal, or hex marked by $, x or 0x, binary by %, or octal by &. Prefixed forms
 * take the 64 bits as written and may come out negative, while plain decimal must fit in qint64.
 * At most 255 characters are accepted, leading blanks included.
 */
#include "pages/wholenumber.h"

#include <QTest>

using namespace quor;

class WholeNumberTest : public QObject
{
    Q_OBJECT
private slots:
    void acceptsWholeNumbers_data();
    void acceptsWholeNumbers();
    void refusesEverythingElse_data();
    void refusesEverythingElse();
    void messageQuotesTheEntry_data();
    void messageQuotesTheEntry();
};

void WholeNumberTest::acceptsWholeNumbers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("value");

    QTest::newRow("7200") << "7200" << qint64(7200);
    QTest::newRow("07200") << "07200" << qint64(7200);
    // Leading spaces and tabs are skipped, but a leading newline and any trailing blank are
    // refused.
    QTest::newRow("' 7200'") << " 7200" << qint64(7200);
    QTest::newRow("'\\t7200'") << "\t7200" << qint64(7200);
    QTest::newRow("' \\t -7200'") << " \t -7200" << qint64(-7200);
    QTest::newRow("0") << "0" << qint64(0);
    QTest::newRow("-0") << "-0" << qint64(0);
    QTest::newRow("+5") << "+5" << qint64(5);
    // 7200 is 1C20 in hex.
    QTest::newRow("$1C20") << "$1C20" << qint64(7200);
    QTest::newRow("0x1C20") << "0x1C20" << qint64(7200);
    QTest::newRow("0X1c20") << "0X1c20" << qint64(7200);
    QTest::newRow("x1C20") << "x1C20" << qint64(7200);
    QTest::newRow("X1c20") << "X1c20" << qint64(7200);
    QTest::newRow("-$1C20") << "-$1C20" << qint64(-7200);
    // %101 is binary 5 and &17 is octal 15.
    QTest::newRow("%101") << "%101" << qint64(5);
    QTest::newRow("&17") << "&17" << qint64(15);
    QTest::newRow("9223372036854775807")
        << "9223372036854775807" << std::numeric_limits<qint64>::max();
    QTest::newRow("-9223372036854775808")
        << "-9223372036854775808" << std::numeric_limits<qint64>::min();
    QTest::newRow("00009223372036854775807")
        << "00009223372036854775807" << std::numeric_limits<qint64>::max();
    QTest::newRow("$7FFFFFFFFFFFFFFF") << "$7FFFFFFFFFFFFFFF" << std::numeric_limits<qint64>::max();
    // Hex fills the 64 bits as written, so 8 followed by fifteen zeros is the minimum and all Fs
    // is -1. A minus then negates with wraparound, which leaves the minimum unchanged.
    QTest::newRow("$8000000000000000") << "$8000000000000000" << std::numeric_limits<qint64>::min();
    QTest::newRow("$FFFFFFFFFFFFFFFF") << "$FFFFFFFFFFFFFFFF" << qint64(-1);
    QTest::newRow("-$FFFFFFFFFFFFFFFF") << "-$FFFFFFFFFFFFFFFF" << qint64(1);
    QTest::newRow("-$8000000000000000")
        << "-$8000000000000000" << std::numeric_limits<qint64>::min();
    // Leading zeros do not count toward the sixteen hex digits.
    QTest::newRow("$00000000000000000001") << "$00000000000000000001" << qint64(1);
    // 64 binary ones and 22 octal digits led by a 1 each fill exactly 64 bits; one more bit is
    // refused.
    QTest::newRow("% and 64 ones") << '%' + QString(64, u'1') << qint64(-1);
    QTest::newRow("&1777777777777777777777") << "&1777777777777777777777" << qint64(-1);
    // 251 padding characters plus 7200 make 255, the longest accepted. The refusals use 256.
    QTest::newRow("255 characters") << QString(251, u'0') + "7200" << qint64(7200);
    QTest::newRow("255 characters, blanks first") << QString(251, u' ') + "7200" << qint64(7200);
}

void WholeNumberTest::acceptsWholeNumbers()
{
    QFETCH(QString, text);
    QFETCH(qint64, value);
    QCOMPARE(parseWholeNumber(text), std::optional<qint64>(value));
}

void WholeNumberTest::refusesEverythingElse_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("empty") << "";
    QTest::newRow("blanks only") << "   ";
    QTest::newRow("tab only") << "\t";
    // Blanks inside or after the number are refused.
    QTest::newRow("7 200") << "7 200";
    QTest::newRow("'7200 '") << "7200 ";
    QTest::newRow("'7200\\t'") << "7200\t";
    QTest::newRow("'\\n7200'") << "\n7200";
    QTest::newRow("72.5") << "72.5";
    QTest::newRow("7,200") << "7,200";
    QTest::newRow("$") << "$";
    QTest::newRow("x") << "x";
    QTest::newRow("%") << "%";
    QTest::newRow("&") << "&";
    QTest::newRow("-") << "-";
    QTest::newRow("+") << "+";
    QTest::newRow("0x") << "0x";
    QTest::newRow("-0x") << "-0x";
    QTest::newRow("--5") << "--5";
    QTest::newRow("+-5") << "+-5";
    QTest::newRow("- 5") << "- 5";
    // The sign must come before the prefix, and each may appear only once.
    QTest::newRow("$-5") << "$-5";
    QTest::newRow("$ 5") << "$ 5";
    QTest::newRow("$$5") << "$$5";
    // Unprefixed decimal takes no hex letters, and a digit outside the base is refused in every
    // base.
    QTest::newRow("1A") << "1A";
    QTest::newRow("$1G") << "$1G";
    QTest::newRow("%102") << "%102";
    QTest::newRow("&18") << "&18";
    QTest::newRow("0b101") << "0b101";
    // Only ASCII digits count.
    QTest::newRow("fullwidth 72") << QStringLiteral("\uFF17\uFF12");
    // One past the qint64 range in either direction: unprefixed decimal does not wrap the way
    // prefixed forms do.
    QTest::newRow("9223372036854775808") << "9223372036854775808";
    QTest::newRow("-9223372036854775809") << "-9223372036854775809";
    QTest::newRow("18446744073709551616") << "18446744073709551616";
    QTest::newRow("$10000000000000000") << "$10000000000000000";
    QTest::newRow("-$10000000000000000") << "-$10000000000000000";
    QTest::newRow("% and 65 ones") << '%' + QString(65, u'1');
    QTest::newRow("&2000000000000000000000") << "&2000000000000000000000";
    QTest::newRow("256 characters") << QString(252, u'0') + "7200";
    QTest::newRow("256 characters, blanks first") << QString(252, u' ') + "7200";
}

void WholeNumberTest::refusesEverythingElse()
{
    QFETCH(QString, text);
    QCOMPARE(parseWholeNumber(text), std::nullopt);
}

void WholeNumberTest::messageQuotesTheEntry_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");

    // The entry is quoted as typed, even when empty, and a %1 inside it stays literal instead of
    // being filled as a placeholder.
    QTest::newRow("empty") << ""
                           << "\"\" is an invalid integer";
    QTest::newRow("72.5") << "72.5"
                          << "\"72.5\" is an invalid integer";
    QTest::newRow("%1 kHz") << "%1 kHz"
                            << "\"%1 kHz\" is an invalid integer";
}

void WholeNumberTest::messageQuotesTheEntry()
{
    QFETCH(QString, text);
    QFETCH(QString, message);
    QCOMPARE(invalidIntegerMessage(text), message);
}

QTEST_APPLESS_MAIN(WholeNumberTest)
#include "tst_wholenumber.moc"
