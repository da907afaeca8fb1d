/*
 * Finds the colours the current style paints a push button's bevel in by painting off-screen, and
 * caches them. paintedButtonFaces resamples through sampleFaces only when the cache is empty or
 * the style pointer or the palette's cache key has changed. sampleFaces paints eight variants
 * (four states, each as default and not) onto an image filled with the window colour, then
 * collects the distinct colours down the middle column.
 */
#include "dialogs/buttonfaces.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionButton>

#include <array>

namespace quor {

namespace {

// The dialogs' button size; the frame and its highlights stay outside the sampled column.
constexpr QSize kButton(75, 30);
constexpr int kFrameInset = 4;

QList<QColor> sampleFaces(const QStyle& style, const QPalette& palette)
{
    const std::array<QStyle::State, 4> states = {
        QStyle::State_Raised, QStyle::State_Raised | QStyle::State_MouseOver, QStyle::State_Sunken,
        QStyle::State_Raised | QStyle::State_HasFocus};
    QList<QColor> faces;
    for (const QStyle::State state : states) {
        for (const bool isDefault : {false, true}) {
            QStyleOptionButton option;
            option.palette = palette;
            option.rect = QRect(QPoint(), kButton);
            option.state = QStyle::State_Enabled | state;
            option.features =
                isDefault ? QStyleOptionButton::DefaultButton : QStyleOptionButton::None;
            QImage image(kButton, QImage::Format_ARGB32_Premultiplied);
            image.fill(palette.color(QPalette::Window));
            QPainter painter(&image);
            style.drawControl(QStyle::CE_PushButtonBevel, &option, &painter);
            painter.end();
            // Only the column at x = 37 (75 / 2) from y = 4 to 25 is read, which keeps the frame
            // and its corner shading out; each colour is kept once.
            for (int y = kFrameInset; y < kButton.height() - kFrameInset; ++y) {
                const QColor face = image.pixelColor(kButton.width() / 2, y);
                if (!faces.contains(face))
                    faces.append(face);
            }
        }
    }
    return faces;
}

} // namespace

QList<QColor> paintedButtonFaces()
{
    // A QPointer turns null when its style is deleted, so a replacement style never passes for the
    // old one and forces a resample.
    static QPointer<QStyle> sampledStyle;
    static qint64 sampledPalette = 0;
    static QList<QColor> faces;
    QStyle* style = QApplication::style();
    const QPalette palette = QGuiApplication::palette();
    if (faces.isEmpty() || sampledStyle != style || sampledPalette != palette.cacheKey()) {
        faces = sampleFaces(*style, palette);
        sampledStyle = style;
        sampledPalette = palette.cacheKey();
    }
    return faces;
}

} // namespace quor
