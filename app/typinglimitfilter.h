#pragma once

#include <QObject>

class QLineEdit;

namespace quor {

// Stops typing into an edit at a number of characters, yet keeps a longer text that the program
// put into it whole and lets the operator shorten it. It judges keystrokes only. GUI thread.
class TypingLimitFilter : public QObject
{
    Q_OBJECT
public:
    // Installs itself on edit and is owned by it.
    explicit TypingLimitFilter(int limit, QLineEdit* edit);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int m_limit = 0;
};

} // namespace quor
