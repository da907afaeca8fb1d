#include "app/typinglimitfilter.h"

#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>

namespace quor {

TypingLimitFilter::TypingLimitFilter(int limit, QLineEdit* edit) : QObject(edit), m_limit(limit)
{
    edit->installEventFilter(this);
}

bool TypingLimitFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const QString typed = static_cast<QKeyEvent*>(event)->text();
        const bool printable =
            std::any_of(typed.cbegin(), typed.cend(), [](QChar c) { return c.isPrint(); });
        const auto* edit = static_cast<QLineEdit*>(watched);
        const qsizetype before = edit->text().size();
        const qsizetype after = before - edit->selectedText().size() + typed.size();
        if (printable && after > m_limit && after > before)
            return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace quor
