#pragma once

#include <QValidator>

class QLineEdit;

namespace quor {

// Stops typing (and pasting) at a number of characters, yet keeps a longer text that the program
// put into the edit whole, and lets the operator shorten it. GUI thread.
class TypingLimitValidator : public QValidator
{
    Q_OBJECT
public:
    TypingLimitValidator(int limit, QLineEdit* edit);
    State validate(QString& input, int& position) const override;

private:
    int m_limit;
    qsizetype m_lengthBefore = 0;
};

} // namespace quor
