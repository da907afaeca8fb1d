/*
 * Checks two text-making functions of the link layer against fixed byte inputs, with no
 * application object, since they work from the bytes they are given. bandStatusText turns a status
 * message for one radio into a frequency caption and an optional band caption, or into nothing
 * when the message is not for that radio or is too short. identificationText puts a fixed name in
 * front of the bytes it receives, keeping printable ASCII and replacing every other byte.
 */
#include "link/bandstatus.h"

#include <QTest>

using namespace quor;

class BandStatusTest : public QObject
{
    Q_OBJECT
private slots:
    void makesBandStatusTexts_data();
    void makesBandStatusTexts();
    void makesIdentificationText_data();
    void makesIdentificationText();
};

void BandStatusTest::makesBandStatusTexts_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("radioNumber");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QString>("band"); // null: the band panel keeps its text
    QTest::addColumn<QString>("frequency");

    // Each row name repeats the hex and the radio, so a failing row can be found from the test
    // log.
    const auto shown = [](const char* dataHex, int radio, const char* band, const char* frequency) {
        QTest::newRow((QByteArray(dataHex) + " radio " + QByteArray::number(radio)).constData())
            << QByteArray::fromHex(dataHex) << radio << true
            << (band ? QString::fromLatin1(band) : QString()) << QString::fromLatin1(frequency);
    };
    const auto ignored = [](const char* dataHex, int radio) {
        QTest::newRow((QByteArray(dataHex) + " radio " + QByteArray::number(radio)).constData())
            << QByteArray::fromHex(dataHex) << radio << false << QString() << QString();
    };

    // The rows expect the frequency from the fifth and sixth bytes, high byte first: 36 FA is
    // 14074 and 07 D0 is 2000. The third and fourth bytes count for nothing, and a seventh byte is
    // allowed.
    shown("01 07 00 00 36 FA", 1, "20M", "14074 KHz");
    shown("01 00 00 00 00 00", 1, "No band", "No Frequency");
    shown("01 01 00 00 07 D0", 1, "160M", "2000 KHz");
    // Band codes 0D and FF give no band caption, while a frequency caption is still made.
    shown("01 0D 00 00 1B 58", 1, nullptr, "7000 KHz");
    shown("01 FF 00 00 00 01", 1, nullptr, "1 KHz");
    shown("01 0C 12 34 FF FF 99", 1, "6M", "65535 KHz");
    shown("02 07 00 00 36 FA", 2, "20M", "14074 KHz");
    shown("04 05 00 00 1B 58", 4, "40M", "7000 KHz");
    // A message of five bytes or none is not shown. A first byte other than the radio asked for,
    // radio 0 included, also leaves it unshown.
    ignored("01 07 00 00 36", 1);
    ignored("", 1);
    ignored("02 07 00 00 36 FA", 1);
    ignored("E9 07 00 00 36 FA", 1);
    ignored("01 07 00 00 36 FA", 0);
}

void BandStatusTest::makesBandStatusTexts()
{
    QFETCH(QByteArray, data);
    QFETCH(int, radioNumber);
    QFETCH(bool, shown);
    QFETCH(QString, band);
    QFETCH(QString, frequency);

    const std::optional<BandStatusText> text = bandStatusText(data, radioNumber);
    QCOMPARE(text.has_value(), shown);
    if (!shown)
        return;
    QCOMPARE(text->band.has_value(), !band.isNull());
    if (text->band)
        QCOMPARE(*text->band, band);
    QCOMPARE(text->frequency, frequency);
}

void BandStatusTest::makesIdentificationText_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("text");

    QTest::newRow("no data") << QByteArray() << QStringLiteral("Quor Vantis   ");
    QTest::newRow("41 42 43") << QByteArray("ABC") << QStringLiteral("Quor Vantis   ABC");
    QTest::newRow("20 7E (printable ends)")
        << QByteArray(" ~") << QStringLiteral("Quor Vantis    ~");
    // Control bytes, DEL and every byte above 7F each become one U+FFFD, while "<b>" comes through
    // as three plain characters.
    QTest::newRow("00 1F 7F 80 E9 FF 3C 62 3E")
        << QByteArray::fromHex("00 1F 7F 80 E9 FF 3C 62 3E")
        << QStringLiteral("Quor Vantis   \uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD<b>");
}

void BandStatusTest::makesIdentificationText()
{
    QFETCH(QByteArray, data);
    QFETCH(QString, text);
    QCOMPARE(identificationText(data), text);
}

QTEST_APPLESS_MAIN(BandStatusTest)
#include "tst_bandstatus.moc"
