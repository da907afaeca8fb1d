/*
 * Records a window's size and its direct children's geometries once, then on each fit scales all
 * of them from those records by the largest ratio of a label's size hint to its recorded place,
 * never below 1. Every fit starts from the records, so repeated fits do not compound.
 */
#include "dialogs/growtotext.h"

#include <QLabel>

#include <algorithm>
#include <cmath>

namespace quor {

namespace {

int scaled(int pixels, double factor)
{
    return int(std::lround(pixels * factor));
}

// Sizes round up, so that a text that needs the whole scaled width gets it.
QSize scaledUp(QSize size, double factor)
{
    // Rounding up: a width of 75 at factor 1.1 gives 82.5, so 83.
    return {int(std::ceil(size.width() * factor)), int(std::ceil(size.height() * factor))};
}

} // namespace

GrowToText::GrowToText(QWidget& window) : m_window(window), m_layoutSize(window.size())
{
    for (QWidget* control : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        m_layoutPlaces.emplace_back(control, control->geometry());
}

double GrowToText::factor() const
{
    double factor = 1.0;
    for (const auto& [control, place] : m_layoutPlaces) {
        const auto* label = qobject_cast<const QLabel*>(control);
        // An empty recorded place is skipped, which also keeps its zero width or height out of the
        // division.
        if (!label || label->text().isEmpty() || place.isEmpty())
            continue;
        const QSize needs = label->sizeHint();
        factor = std::max({factor, double(needs.width()) / place.width(),
                           double(needs.height()) / place.height()});
    }
    return factor;
}

void GrowToText::fit()
{
    const double by = factor();
    for (const auto& [control, place] : m_layoutPlaces)
        control->setGeometry(QRect(QPoint(scaled(place.x(), by), scaled(place.y(), by)),
                                   scaledUp(place.size(), by)));
    m_window.setFixedSize(scaledUp(m_layoutSize, by));
}

} // namespace quor
