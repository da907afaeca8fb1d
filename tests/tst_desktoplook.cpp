#include "dialogs/buttonicons.h"
#include "dialogs/fixedcolours.h"
#include "pages/radiosetup.h"
#include "tests/support/captionfit.h"
#include "tests/support/toolfixture.h"
#include "ui_TfmMain.h"

#include <QApplication>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QStyle>
#include <QTest>

#include <functional>

using namespace quor;
using namespace quor::test;

namespace {

// As a dark desktop theme hands it over: light text on dark grey faces.
QPalette darkPalette()
{
    return QPalette(QColor(50, 50, 50));
}

// Opens every dialog as the tool does, with each text it shows there, hands the dialog to
// `check` and closes it from its title bar.
void forEveryDialogShown(ToolFixture& f, const std::function<void(QWidget&)>& check)
{
    Ui::TfmMain& ui = f.ui();
    f.pick(QStringLiteral("ttyUSB0"));
    ui.cbRadioType->setCurrentIndex(kIcomRadioType);
    ui.edCIV->setText(QStringLiteral("945")); // refused on save
    const auto click = [](QWidget* control) {
        return [control] { QTest::mouseClick(control, Qt::LeftButton); };
    };
    const auto receive = [&f](const QByteArray& line) { return [&f, line] { f.receive(line); }; };
    const std::function<void()> openers[] = {
        click(ui.btnRadioDefaults),
        click(ui.btnAntennaDefaults),
        click(ui.btnDefaultNames),
        click(ui.btnDefaultSegments),
        click(ui.ed160),
        click(ui.btnRadioSave),
        receive("[TC8R00E9H00M]"),
        receive("[TC9R00E9H00M5E]"),
    };
    for (const std::function<void()>& open : openers) {
        bool shown = false;
        onNextDialog([&](QWidget* dialog) {
            shown = true;
            check(*dialog);
            closeFromTitleBar()(dialog);
        });
        open();
        QVERIFY(shown);
    }
}

// The contrast of the text in `image` against its background: the colour most pixels have,
// against the pixel that stands out from it most.
double textContrast(const QImage& image)
{
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    }
    const QColor background(
        std::max_element(counts.keyValueBegin(), counts.keyValueEnd(),
                         [](const auto& a, const auto& b) { return a.second < b.second; })
            ->first);
    double most = 1.0;
    for (auto it = counts.keyBegin(); it != counts.keyEnd(); ++it)
        most = std::max(most, contrastRatio(background, QColor(*it)));
    return most;
}

// The colour that most of a glyph's opaque pixels have.
QColor glyphInk(const QImage& glyph)
{
    QHash<QRgb, int> counts;
    for (int y = 0; y < glyph.height(); ++y) {
        for (int x = 0; x < glyph.width(); ++x) {
            if (qAlpha(glyph.pixel(x, y)) == 255)
                ++counts[glyph.pixel(x, y)];
        }
    }
    return QColor(std::max_element(counts.keyValueBegin(), counts.keyValueEnd(),
                                   [](const auto& a, const auto& b) { return a.second < b.second; })
                      ->first);
}

} // namespace

// The tool under what a desktop hands it: its default font at the usual sizes, and dark palettes.
class DesktopLookTest : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void contrastRatioOfKnownPairs_data();
    void contrastRatioOfKnownPairs();
    void inkIsShadedOnlyAsFarAsNeeded_data();
    void inkIsShadedOnlyAsFarAsNeeded();
    void captionsFitAtEveryDesktopFontSize_data();
    void captionsFitAtEveryDesktopFontSize();
    void textOnFixedColoursReadsUnderAnyPalette_data();
    void textOnFixedColoursReadsUnderAnyPalette();
    void buttonGlyphsStandOutFromTheButtonFace_data();
    void buttonGlyphsStandOutFromTheButtonFace();

private:
    void palettes();

    const QFont m_desktopFont = QApplication::font();
    const QPalette m_desktopPalette = QApplication::palette();
};

void DesktopLookTest::cleanup()
{
    QApplication::setFont(m_desktopFont);
    QApplication::setPalette(m_desktopPalette);
}

void DesktopLookTest::contrastRatioOfKnownPairs_data()
{
    QTest::addColumn<QColor>("a");
    QTest::addColumn<QColor>("b");
    QTest::addColumn<double>("ratio");
    QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    QTest::newRow("white on white") << QColor(Qt::white) << QColor(Qt::white) << 1.0;
    QTest::newRow("mid grey on white") << QColor(118, 118, 118) << QColor(Qt::white) << 4.54;
    QTest::newRow("black on the dialogs' red") << QColor(Qt::black) << QColor(224, 80, 80) << 5.43;
    QTest::newRow("white on the indicator's yellow")
        << QColor(Qt::white) << QColor(240, 240, 144) << 1.20;
}

void DesktopLookTest::contrastRatioOfKnownPairs()
{
    QFETCH(QColor, a);
    QFETCH(QColor, b);
    QFETCH(double, ratio);
    QCOMPARE(qRound(contrastRatio(a, b) * 100), qRound(ratio * 100));
    QCOMPARE(contrastRatio(b, a), contrastRatio(a, b));
}

void DesktopLookTest::inkIsShadedOnlyAsFarAsNeeded_data()
{
    QTest::addColumn<QColor>("ink");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<bool>("kept");
    QTest::addColumn<bool>("lighter");
    QTest::newRow("green on a light face")
        << QColor(46, 140, 46) << QColor(239, 239, 239) << true << false;
    QTest::newRow("green on a dark face")
        << QColor(46, 140, 46) << QColor(50, 50, 50) << false << true;
    QTest::newRow("dark grey on a dark face")
        << QColor(48, 48, 48) << QColor(50, 50, 50) << false << true;
    QTest::newRow("light grey on a light face")
        << QColor(220, 220, 220) << QColor(239, 239, 239) << false << false;
}

void DesktopLookTest::inkIsShadedOnlyAsFarAsNeeded()
{
    QFETCH(QColor, ink);
    QFETCH(QColor, background);
    QFETCH(bool, kept);
    QFETCH(bool, lighter);
    const QColor shaded = inkAgainst(ink, background, 3.0);
    QCOMPARE(shaded == ink, kept);
    QVERIFY(contrastRatio(shaded, background) >= 3.0);
    if (!kept) {
        QCOMPARE(shaded.lightness() > ink.lightness(), lighter);
        // Shaded no further than needed.
        QVERIFY(contrastRatio(shaded, background) < 3.5);
    }
    // No contrast of 3 exists against mid grey: the better of black and white.
    QCOMPARE(inkAgainst(QColor(120, 120, 120), QColor(119, 119, 119), 5.0), QColor(Qt::black));
}

void DesktopLookTest::captionsFitAtEveryDesktopFontSize_data()
{
    QTest::addColumn<int>("points");
    for (int points : {9, 10, 11, 12})
        QTest::addRow("%d pt", points) << points;
}

void DesktopLookTest::captionsFitAtEveryDesktopFontSize()
{
    QFETCH(int, points);
    QFont desktop = m_desktopFont;
    desktop.setPointSize(points);
    QApplication::setFont(desktop);

    ToolFixture f;
    f.fm().show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.fm()));
    for (int i = 0; i < f.ui().pcPages->count(); ++i)
        f.ui().pcPages->setCurrentIndex(i); // a page is laid out when first shown
    QCOMPARE(f.ui().shRadio->font().pixelSize(), 13);
    QCOMPARE(cutCaptions(f.fm()), QStringList());

    QStringList cutInDialogs;
    forEveryDialogShown(f, [&](QWidget& dialog) { cutInDialogs << cutCaptions(dialog); });
    QCOMPARE(cutInDialogs, QStringList());
}

void DesktopLookTest::palettes()
{
    QTest::addColumn<QPalette>("palette");
    QTest::newRow("light") << QApplication::style()->standardPalette();
    QTest::newRow("dark") << darkPalette();
}

void DesktopLookTest::textOnFixedColoursReadsUnderAnyPalette_data()
{
    palettes();
}

void DesktopLookTest::textOnFixedColoursReadsUnderAnyPalette()
{
    QFETCH(QPalette, palette);
    QApplication::setPalette(palette);

    ToolFixture f;
    f.fm().show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.fm()));
    QLabel* led = f.ui().ledComm;
    for (int state : {lsDisconnected, lsSearching, lsConnected}) {
        f.fm().clock().LinkState = state;
        f.fm().ShowLinkState();
        const double contrast = textContrast(led->grab(led->contentsRect()).toImage());
        QVERIFY2(contrast >= 4.5,
                 qPrintable(QStringLiteral("%1: %2").arg(led->text()).arg(contrast)));
    }

    QStringList unreadable;
    forEveryDialogShown(f, [&](QWidget& dialog) {
        for (const QLabel* label : dialog.findChildren<QLabel*>()) {
            const double contrast = textContrast(dialog.grab(label->geometry()).toImage());
            if (contrast < 4.5)
                unreadable << QStringLiteral("%1: %2").arg(label->text()).arg(contrast);
        }
    });
    QCOMPARE(unreadable, QStringList());
    // Beyond the fixed colours, the window keeps the desktop's.
    QCOMPARE(f.ui().lblComm->palette().color(QPalette::WindowText),
             palette.color(QPalette::WindowText));
}

void DesktopLookTest::buttonGlyphsStandOutFromTheButtonFace_data()
{
    palettes();
}

void DesktopLookTest::buttonGlyphsStandOutFromTheButtonFace()
{
    QFETCH(QPalette, palette);
    QApplication::setPalette(palette);
    const QColor face = palette.color(QPalette::Button);
    for (ButtonGlyph glyph :
         {ButtonGlyph::OK, ButtonGlyph::Cancel, ButtonGlyph::Yes, ButtonGlyph::No,
          ButtonGlyph::Close, ButtonGlyph::Ignore, ButtonGlyph::Retry}) {
        const QColor ink = glyphInk(buttonIcon(glyph).pixmap(16).toImage());
        QVERIFY2(
            contrastRatio(ink, face) >= 3.0,
            qPrintable(
                QStringLiteral("glyph %1: %2 on %3").arg(int(glyph)).arg(ink.name(), face.name())));
    }
}

QTEST_MAIN(DesktopLookTest)
#include "tst_desktoplook.moc"
