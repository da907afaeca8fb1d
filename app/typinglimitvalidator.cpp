#include "app/typinglimitvalidator.h"

#include <QLineEdit>

namespace quor {

TypingLimitValidator::TypingLimitValidator(int limit, QLineEdit* edit)
    : QValidator(edit), m_limit(limit), m_lengthBefore(edit->text().size())
{
    // Programmatic texts bypass validation; remember every length so that they count as before.
    connect(edit, &QLineEdit::textChanged, this,
            [this](const QString& text) { m_lengthBefore = text.size(); });
}

QValidator::State TypingLimitValidator::validate(QString& input, int&) const
{
    return input.size() <= m_limit || input.size() <= m_lengthBefore ? Acceptable : Invalid;
}

} // namespace quor
