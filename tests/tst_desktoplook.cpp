/*
 * Checks the tool's main window and its dialogs under desktop fonts and palettes that the tool
 * does not choose itself. A ToolFixture builds the window, and forEveryDialogShown drives it into
 * each dialog in turn and hands each one to a check. The image helpers grab widgets, count pixel
 * colours and measure contrast with contrastRatio. Tests set the font or palette for the whole
 * application per row, so the fields keep the desktop's own and cleanup puts them back after each
 * test function.
 */
#include "dialogs/fixedcolours.h"
#include "pages/radiosetup.h"
#include "tests/support/captionfit.h"
#include "tests/support/toolfixture.h"
#include "ui_TfmMain.h"

#include <QApplication>
#include <QFontInfo>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTest>

#include <algorithm>
#include <functional>

using namespace quor;
using namespace quor::test;

namespace {

// As a dark desktop theme hands it over: light text on dark grey faces.
QPalette darkPalette()
{
    // A QPalette built from one button colour derives the other roles from it, which gives light
    // text on dark faces without setting each role.
    return QPalette(QColor(50, 50, 50));
}

// Opens every dialog as the tool does, with each text it shows there, hands the dialog to
// `check` and closes it from its title bar.
void forEveryDialogShown(ToolFixture& f, const std::function<void(QWidget&)>& check)
{
    Ui::TfmMain& ui = f.ui();
    // The port and radio type are set before any opener runs, because the save button and the
    // received lines act on that setup.
    f.pick(QStringLiteral("ttyUSB0"));
    ui.cbRadioType->setCurrentIndex(kIcomRadioType);
    ui.edCIV->setText(QStringLiteral("945")); // refused on save
    // click and receive build deferred openers, so each one runs only after its dialog's handler
    // is in place.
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
        // The handler is registered before open() because a modal dialog runs its own loop inside
        // open(). The handler closes the dialog so that open() can return. shown proves that this
        // opener did lead to a dialog.
        onNextDialog([&](QWidget* dialog) {
            shown = true;
            check(*dialog);
            closeFromTitleBar()(dialog);
        });
        open();
        QVERIFY(shown);
    }
}

// How many pixels of the image have each colour; with opaqueOnly, fully opaque pixels alone.
QHash<QRgb, int> colourCounts(const QImage& image, bool opaqueOnly)
{
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // pixel() returns ARGB, so the same colour at a different alpha counts under a
            // different key.
            const QRgb pixel = image.pixel(x, y);
            if (!opaqueOnly || qAlpha(pixel) == 255)
                ++counts[pixel];
        }
    }
    return counts;
}

QColor mostCommon(const QHash<QRgb, int>& counts)
{
    // max_element over the (colour, count) pairs picks the colour with the highest count; among
    // equal counts, the pick follows the hash's order.
    return QColor(std::max_element(counts.keyValueBegin(), counts.keyValueEnd(),
                                   [](const auto& a, const auto& b) { return a.second < b.second; })
                      ->first);
}

// The contrast of the text in `image` against its background: the colour most pixels have,
// against the pixel that stands out from it most.
double textContrast(const QImage& image)
{
    const QHash<QRgb, int> counts = colourCounts(image, false);
    const QColor background = mostCommon(counts);
    // 1.0 is the ratio of a colour with itself, so an image of a single colour gives 1.0.
    double most = 1.0;
    // Taking the maximum over every colour present means that paler anti-aliased edge pixels never
    // lower the result.
    for (auto it = counts.keyBegin(); it != counts.keyEnd(); ++it)
        most = std::max(most, contrastRatio(background, QColor(*it)));
    return most;
}

// The colour that most of a glyph's opaque pixels have.
QColor glyphInk(const QImage& glyph)
{
    return mostCommon(colourCounts(glyph, true));
}

// The least contrast of a button's glyph against the face painted under it: the button drawn
// with its glyph and with a blank icon of the same size differ where the glyph is.
double glyphContrastOnItsButton(QPushButton& button)
{
    const QIcon glyph = button.icon();
    const QImage withGlyph = button.grab().toImage();
    // The blank icon has the button's icon size, so the button lays out the same and only the
    // glyph's pixels differ between the two grabs.
    QPixmap blank(button.iconSize());
    blank.fill(Qt::transparent);
    button.setIcon(QIcon(blank));
    const QImage face = button.grab().toImage();
    // The glyph is put back, so the button is left as it was found for the next one measured.
    button.setIcon(glyph);

    // The ink is taken from the icon drawn alone at the same size, where only the glyph's opaque
    // pixels count.
    const QColor ink = glyphInk(glyph.pixmap(button.iconSize()).toImage());
    // 21 is the highest ratio, black on white, so a button where no pixel differs returns it.
    double least = 21.0;
    for (int y = 0; y < face.height(); ++y) {
        for (int x = 0; x < face.width(); ++x) {
            // Pixels that differ are where the glyph is drawn, its edges included. Each one is
            // measured against the face colour under it, so a glyph on a gradient is judged at its
            // weakest spot.
            if (withGlyph.pixel(x, y) != face.pixel(x, y))
                least = std::min(least, contrastRatio(ink, face.pixelColor(x, y)));
        }
    }
    return least;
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

    // Read when the test object is built, before any row changes the application's font or
    // palette.
    const QFont m_desktopFont = QApplication::font();
    const QPalette m_desktopPalette = QApplication::palette();
};

// Runs after every test function, so a font or palette set by one test never reaches the next.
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
    // contrastRatio runs from 1 for equal colours up to 21 for black on white.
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
    // The comparison is in hundredths, so 4.54 becomes 454 and only rounding may differ. The
    // second check requires that the ratio does not depend on argument order.
    QCOMPARE(qRound(contrastRatio(a, b) * 100), qRound(ratio * 100));
    QCOMPARE(contrastRatio(b, a), contrastRatio(a, b));
}

void DesktopLookTest::inkIsShadedOnlyAsFarAsNeeded_data()
{
    QTest::addColumn<QColor>("ink");
    QTest::addColumn<QList<QColor>>("backgrounds");
    QTest::addColumn<double>("minimum");
    QTest::addColumn<QString>("shade"); // kept, lighter, darker, or black where nothing reaches

    const QColor green(46, 140, 46);
    QTest::newRow("green on a light face")
        << green << QList<QColor>{{239, 239, 239}} << 3.0 << "kept";
    QTest::newRow("green on a dark face")
        << green << QList<QColor>{{50, 50, 50}} << 3.0 << "lighter";
    QTest::newRow("green on a dark gradient, its lightest end binding")
        << green << QList<QColor>{{50, 50, 50}, {69, 79, 86}, {62, 62, 62}} << 3.0 << "lighter";
    QTest::newRow("dark grey on a dark face")
        << QColor(48, 48, 48) << QList<QColor>{{50, 50, 50}} << 3.0 << "lighter";
    QTest::newRow("light grey on a light face")
        << QColor(220, 220, 220) << QList<QColor>{{239, 239, 239}} << 3.0 << "darker";
    // Against mid grey neither white nor black reaches 5: the better of the two.
    QTest::newRow("grey on mid grey")
        << QColor(120, 120, 120) << QList<QColor>{{119, 119, 119}} << 5.0 << "black";
}

void DesktopLookTest::inkIsShadedOnlyAsFarAsNeeded()
{
    QFETCH(QColor, ink);
    QFETCH(QList<QColor>, backgrounds);
    QFETCH(double, minimum);
    QFETCH(QString, shade);

    const QColor shaded = inkAgainst(ink, backgrounds, minimum);
    // When no shade reaches the minimum, the row expects exactly black, and the minimum checks
    // below do not apply.
    if (shade == "black") {
        QCOMPARE(shaded, QColor(Qt::black));
        return;
    }
    // The ink comes back unchanged only when it already reaches the minimum; the direction of
    // shading is judged by lightness.
    QCOMPARE(shaded == ink, shade == "kept");
    if (shade != "kept")
        QCOMPARE(shaded.lightness() > ink.lightness(), shade == "lighter");
    double least = 21.0;
    for (const QColor& background : backgrounds)
        least = std::min(least, contrastRatio(shaded, background));
    QVERIFY(least >= minimum);
    QVERIFY(least < minimum + 0.5 || shade == "kept"); // no further than needed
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
    // The face Debian's desktops default to, wider than the one the layout was drawn for.
    QFont desktop(QStringLiteral("DejaVu Sans"));
    desktop.setPointSize(points);
    QApplication::setFont(desktop);

    ToolFixture f;
    f.fm().show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.fm()));
    for (int i = 0; i < f.ui().pcPages->count(); ++i)
        f.ui().pcPages->setCurrentIndex(i); // a page is laid out when first shown
    // shRadio keeps the desktop's family but a 13 px size at every point size, so only the wider
    // face, not a larger size, puts its captions to the test.
    QCOMPARE(QFontInfo(f.ui().shRadio->font()).family(), QStringLiteral("DejaVu Sans"));
    QCOMPARE(f.ui().shRadio->font().pixelSize(), 13);
    // cutCaptions lists the captions that do not fit; the failure message shows them one per line.
    const QStringList cut = cutCaptions(f.fm());
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join('\n')));

    QStringList cutInDialogs;
    // The dialogs are checked too, since they are built under the same application font.
    forEveryDialogShown(f, [&](QWidget& dialog) { cutInDialogs << cutCaptions(dialog); });
    QVERIFY2(cutInDialogs.isEmpty(), qPrintable(cutInDialogs.join('\n')));
}

void DesktopLookTest::palettes()
{
    QTest::addColumn<QPalette>("palette");
    // The style's standard palette stands for a light desktop.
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
    // For each state, LinkState is set first so that ShowLinkState paints the LED label with that
    // state's fixed colours.
    for (int state : {lsDisconnected, lsSearching, lsConnected}) {
        f.fm().clock().LinkState = state;
        f.fm().ShowLinkState();
        // Grabbed over contentsRect, so the frame does not count as background.
        const double contrast = textContrast(led->grab(led->contentsRect()).toImage());
        QVERIFY2(contrast >= 4.5,
                 qPrintable(QStringLiteral("%1: %2").arg(led->text()).arg(contrast)));
    }

    QStringList unreadable;
    QStringList notTheDesktops;
    forEveryDialogShown(f, [&](QWidget& dialog) {
        for (const QLabel* label : dialog.findChildren<QLabel*>()) {
            // The label's geometry is in the dialog's coordinates, so the dialog is grabbed over
            // that area. 4.5 is the least text contrast this test accepts.
            const double contrast = textContrast(dialog.grab(label->geometry()).toImage());
            if (contrast < 4.5)
                unreadable << QStringLiteral("%1: %2").arg(label->text()).arg(contrast);
        }
        // Buttons and the entry field keep the desktop's look.
        for (const QPushButton* button : dialog.findChildren<QPushButton*>()) {
            // Any differing role adds the button's name, so a button can appear twice in the
            // failure list.
            for (QPalette::ColorRole role : {QPalette::Button, QPalette::ButtonText}) {
                if (button->palette().color(role) != palette.color(role))
                    notTheDesktops << button->objectName();
            }
        }
        for (const QLineEdit* edit : dialog.findChildren<QLineEdit*>()) {
            for (QPalette::ColorRole role : {QPalette::Base, QPalette::Text}) {
                if (edit->palette().color(role) != palette.color(role))
                    notTheDesktops << edit->objectName();
            }
        }
    });
    QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join('\n')));
    QVERIFY2(notTheDesktops.isEmpty(), qPrintable(notTheDesktops.join('\n')));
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

    ToolFixture f;
    QStringList faint;
    // Only buttons with an icon are measured. 3.0 is the least glyph contrast accepted, below the
    // 4.5 asked of text.
    for (QPushButton* button : f.fm().findChildren<QPushButton*>()) {
        if (button->icon().isNull())
            continue;
        const double contrast = glyphContrastOnItsButton(*button);
        if (contrast < 3.0)
            faint << QStringLiteral("%1: %2").arg(button->objectName()).arg(contrast);
    }
    QVERIFY2(faint.isEmpty(), qPrintable(faint.join('\n')));
}

// QTEST_MAIN creates a QApplication, which the widgets and grabs need.
QTEST_MAIN(DesktopLookTest)
#include "tst_desktoplook.moc"
