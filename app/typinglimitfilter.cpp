#include "app/typinglimitfilter.h"

#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>
#include <limits>

namespace quor {

TypingLimitFilter::TypingLimitFilter(int limit, QLineEdit* edit) : QObject(edit), m_limit(limit)
{
    // The edit's own limit would cut a longer name that the program puts in; this filter is the
    // limit, and it binds typing only.
    edit->setMaxLength(std::numeric_limits<int>::max());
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
