#pragma once

#include <QString>

#include <stdexcept>

namespace quor {

// An error that ends the event handler it leaves; the handler's guard shows it in the
// general error box. Raised only where the tool must stop an operation and tell the operator.
class Error : public std::runtime_error
{
public:
    explicit Error(const QString& message)
        : std::runtime_error(message.toStdString()), m_message(message)
    {
    }
    const QString& message() const { return m_message; }

private:
    QString m_message;
};

} // namespace quor
