/*
 * Computes contrast ratios from sRGB relative luminance, searches for the least lightening or
 * darkening of an ink colour that reaches a contrast against a set of backgrounds, and pins a
 * widget's window and window-text colours.
 */
#include "dialogs/fixedcolours.h"

#include <QPalette>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace quor {

namespace {

// The dark text that the tool's fixed background colours were chosen for.
const QColor kTextOnFixedBackground(Qt::black);
constexpr int kShadeSteps = 32;

double linearChannel(double srgb)
{
    // Undoes the sRGB transfer curve, so the luminance weights below apply to linear light.
    return srgb <= 0.04045 ? srgb / 12.92 : std::pow((srgb + 0.055) / 1.055, 2.4);
}

double relativeLuminance(const QColor& colour)
{
    return 0.2126 * linearChannel(colour.redF()) + 0.7152 * linearChannel(colour.greenF()) +
           0.0722 * linearChannel(colour.blueF());
}

QColor mixed(const QColor& from, const QColor& to, double share)
{
    // Share 0 gives from and 1 gives to, mixed in sRGB values; the result's alpha comes from
    // neither colour.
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

QColor inkAgainst(const QColor& ink, const QList<QColor>& backgrounds, double minimum)
{
    const auto leastContrast = [&backgrounds](const QColor& colour) {
        // 21 is the highest ratio there is, so with no backgrounds the ink itself is returned at
        // step 0.
        double least = 21.0;
        for (const QColor& background : backgrounds)
            least = std::min(least, contrastRatio(colour, background));
        return least;
    };
    const QColor white(Qt::white);
    const QColor black(Qt::black);
    // Steps of 1/32: step 0 tries the ink itself and step 32 pure white and black; at each step
    // the side with more contrast wins, and lighter wins ties.
    for (int step = 0; step <= kShadeSteps; ++step) {
        const double share = double(step) / kShadeSteps;
        const QColor lighter = mixed(ink, white, share);
        const QColor darker = mixed(ink, black, share);
        const double lighterContrast = leastContrast(lighter);
        const double darkerContrast = leastContrast(darker);
        if (std::max(lighterContrast, darkerContrast) >= minimum)
            return lighterContrast >= darkerContrast ? lighter : darker;
    }
    // Reached only when even white or black misses minimum, for instance when the backgrounds span
    // light and dark.
    return leastContrast(white) >= leastContrast(black) ? white : black;
}

void setFixedBackground(QWidget& widget, const QColor& background)
{
    QPalette colours = widget.palette();
    colours.setColor(QPalette::Window, background);
    colours.setColor(QPalette::WindowText, kTextOnFixedBackground);
    widget.setPalette(colours);
}

} // namespace quor
