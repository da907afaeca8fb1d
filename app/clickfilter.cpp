/*
 * Installs itself as an event filter on each watched widget and emits clicked when a left-button
 * release lands inside that widget; the event still passes on.
 */
#include "app/clickfilter.h"

#include <QMouseEvent>
#include <QWidget>

namespace quor {

void ClickFilter::watch(QWidget* widget)
{
    widget->installEventFilter(this);
}

bool ClickFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        auto* widget = static_cast<QWidget*>(watched);
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // A release after dragging outside the widget's rectangle does not count as a click.
        if (mouse->button() == Qt::LeftButton &&
            widget->rect().contains(mouse->position().toPoint()))
            emit clicked(widget);
    }
    return QObject::eventFilter(watched, event);
}

} // namespace quor
