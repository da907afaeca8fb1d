/*
 * Draws the tool's button glyphs with QPainter on a 16 x 16 grid and wraps them in a QIcon through
 * GlyphIconEngine, which holds only the glyph. At each paint the engine scales the grid to the
 * requested rectangle, fetches the faces the style currently paints buttons with, and has
 * inkAgainst shift each glyph colour until it reaches kGlyphContrast against all of them. The
 * white marks on the Yes and No discs are drawn unadjusted, since they sit on the disc rather than
 * on the face.
 */
#include "dialogs/buttonicons.h"

#include "dialogs/buttonfaces.h"
#include "dialogs/fixedcolours.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>

namespace quor {

namespace {

const QColor kGreen(46, 140, 46);
const QColor kRed(200, 52, 52);
const QColor kDark(48, 48, 48);
const QColor kGrey(110, 110, 110);
// Against every face the style paints under the glyph, in light and dark palettes alike.
constexpr double kGlyphContrast = 3.0;

// Drawn on a 16 x 16 grid.
void drawCheck(QPainter& p, const QColor& colour)
{
    p.setPen(QPen(colour, 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF({{3.5, 8.5}, {6.5, 11.5}, {12.5, 4.5}}));
}

void drawCross(QPainter& p, const QColor& colour, qreal inset)
{
    p.setPen(QPen(colour, 2.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(inset, inset), QPointF(16 - inset, 16 - inset));
    p.drawLine(QPointF(16 - inset, inset), QPointF(inset, 16 - inset));
}

void drawDisc(QPainter& p, const QColor& colour)
{
    p.setPen(QPen(colour.darker(130), 1));
    p.setBrush(colour);
    p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    p.setBrush(Qt::NoBrush);
}

// A clockwise arrow round most of a circle.
void drawRetry(QPainter& p, const QColor& colour)
{
    const QRectF circle(3, 3, 10, 10);
    p.setPen(QPen(colour, 2, Qt::SolidLine, Qt::FlatCap));
    // Qt counts arc angles in sixteenths of a degree, counter-clockwise from three o'clock: the
    // arc runs 270 degrees from 100, leaving the gap at the upper right, and the head at its top
    // end points right, that is clockwise.
    p.drawArc(circle, 100 * 16, 270 * 16);
    QPainterPath head;
    head.moveTo(7.0, 0.8);
    head.lineTo(11.0, 3.4);
    head.lineTo(7.0, 6.0);
    head.closeSubpath();
    p.fillPath(head, colour);
}

// A ring crossed out.
void drawIgnore(QPainter& p, const QColor& colour)
{
    p.setPen(QPen(colour, 2));
    p.drawEllipse(QRectF(2.5, 2.5, 11, 11));
    p.drawLine(QPointF(4.6, 11.4), QPointF(11.4, 4.6));
}

class GlyphIconEngine : public QIconEngine
{
public:
    explicit GlyphIconEngine(ButtonGlyph glyph) : m_glyph(glyph) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override
    {
        QPainter& p = *painter;
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        // pixmap() paints through here as well, so every disabled form of the icon gets this same
        // dimming.
        if (mode == QIcon::Disabled)
            p.setOpacity(0.4);
        p.translate(rect.topLeft());
        // A 24 x 24 rect scales by 1.5, so the check's corner at (12.5, 4.5) lands at (18.75,
        // 6.75) from the rect's top-left.
        p.scale(rect.width() / 16.0, rect.height() / 16.0);
        // Asked at every paint: a desktop may switch between light and dark while the tool runs.
        const QList<QColor> faces = paintedButtonFaces();
        const auto ink = [&faces](const QColor& colour) {
            return inkAgainst(colour, faces, kGlyphContrast);
        };
        switch (m_glyph) {
        case ButtonGlyph::OK:
            drawCheck(p, ink(kGreen));
            break;
        case ButtonGlyph::Cancel:
            drawCross(p, ink(kRed), 3.5);
            break;
        case ButtonGlyph::Yes:
            drawDisc(p, ink(kGreen));
            drawCheck(p, Qt::white);
            break;
        case ButtonGlyph::No:
            drawDisc(p, ink(kRed));
            drawCross(p, Qt::white, 5);
            break;
        case ButtonGlyph::Close:
            drawCross(p, ink(kDark), 3);
            break;
        case ButtonGlyph::Ignore:
            drawIgnore(p, ink(kGrey));
            break;
        case ButtonGlyph::Retry:
            drawRetry(p, ink(kGreen));
            break;
        }
        p.restore();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap pixmap(size);
        // Starts transparent, so only the glyph covers the button behind it.
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, QRect(QPoint(), size), mode, state);
        return pixmap;
    }

    // The glyph is the engine's whole state, so a clone needs nothing else.
    QIconEngine* clone() const override { return new GlyphIconEngine(m_glyph); }

private:
    ButtonGlyph m_glyph;
};

} // namespace

QIcon buttonIcon(ButtonGlyph glyph)
{
    return QIcon(new GlyphIconEngine(glyph));
}

} // namespace quor
