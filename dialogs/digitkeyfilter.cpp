#include "dialogs/digitkeyfilter.h"

#include <QKeyEvent>
#include <QWidget>

#include <algorithm>

namespace quor {

DigitKeyFilter::DigitKeyFilter(QWidget* edit) : QObject(edit)
{
    edit->installEventFilter(this);
}

bool DigitKeyFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const QString text = static_cast<QKeyEvent*>(event)->text();
        const bool printable =
            std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.isPrint(); });
        const bool digits =
            std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
        if (printable && !digits)
            return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace quor
