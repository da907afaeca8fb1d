#pragma once

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QWidget>

namespace quor::test {

// What an input method sends when it commits text (a compose or dead key, an on-screen keyboard):
// `text` in place of `replaceLength` characters from `replaceFrom`, counted from the cursor.
inline void commitText(QWidget* edit, const QString& text, int replaceFrom = 0,
                       int replaceLength = 0)
{
    QInputMethodEvent event;
    event.setCommitString(text, replaceFrom, replaceLength);
    QCoreApplication::sendEvent(edit, &event);
}

} // namespace quor::test
