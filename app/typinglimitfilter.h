#pragma once

#include "dialogs/typedtextfilter.h"

namespace quor {

// Stops typing into an edit at a number of characters, yet keeps a longer text that the program
// put into it whole and lets the operator shorten it. A commit too long for the room left is cut,
// never between the two halves of a surrogate pair. GUI thread only.
class TypingLimitFilter : public TypedTextFilter
{
    Q_OBJECT
public:
    // Installs itself on edit and is owned by it.
    explicit TypingLimitFilter(int limit, QLineEdit* edit);

protected:
    QString admitted(const QString& typed, qsizetype before, qsizetype kept) const override;

private:
    int m_limit = 0;
};

} // namespace quor
