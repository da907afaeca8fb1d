#include "dialogs/fixedcolours.h"

#include <QPalette>
#include <QWidget>

#include <cmath>

namespace quor {

namespace {

constexpr int kShadeSteps = 32;

double linearChannel(double srgb)
{
    return srgb <= 0.04045 ? srgb / 12.92 : std::pow((srgb + 0.055) / 1.055, 2.4);
}

double relativeLuminance(const QColor& colour)
{
    return 0.2126 * linearChannel(colour.redF()) + 0.7152 * linearChannel(colour.greenF()) +
           0.0722 * linearChannel(colour.blueF());
}

QColor mixed(const QColor& from, const QColor& to, double share)
{
    const auto channel = [share](float a, float b) { return a + (b - a) * float(share); };
    return QColor::fromRgbF(channel(from.redF(), to.redF()), channel(from.greenF(), to.greenF()),
                            channel(from.blueF(), to.blueF()));
}

} // namespace

double contrastRatio(const QColor& a, const QColor& b)
{
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor inkAgainst(const QColor& ink, const QColor& background, double minimum)
{
    if (contrastRatio(ink, background) >= minimum)
        return ink;
    // Away from the background first: lighter on a dark face, darker on a light one.
    const bool darkBackground =
        contrastRatio(background, Qt::white) > contrastRatio(background, Qt::black);
    const QColor first = darkBackground ? QColor(Qt::white) : QColor(Qt::black);
    const QColor second = darkBackground ? QColor(Qt::black) : QColor(Qt::white);
    for (const QColor& end : {first, second}) {
        for (int step = 1; step <= kShadeSteps; ++step) {
            const QColor shade = mixed(ink, end, double(step) / kShadeSteps);
            if (contrastRatio(shade, background) >= minimum)
                return shade;
        }
    }
    return contrastRatio(first, background) >= contrastRatio(second, background) ? first : second;
}

void setFixedBackground(QWidget& widget, const QColor& background)
{
    QPalette colours = widget.palette();
    colours.setColor(QPalette::Window, background);
    colours.setColor(QPalette::WindowText, kTextOnFixedBackground);
    widget.setPalette(colours);
}

} // namespace quor
