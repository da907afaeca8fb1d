#pragma once

#include "dialogs/typedtextfilter.h"

namespace quor {

// Lets only digits be typed into an edit: editing and navigation keys pass, any other printable
// keystroke is refused, and an input method's commit keeps only its digits. GUI thread only.
class DigitKeyFilter : public TypedTextFilter
{
    Q_OBJECT
public:
    // Installs itself on edit and is owned by it.
    explicit DigitKeyFilter(QLineEdit* edit);

protected:
    QString admitted(const QString& typed, qsizetype before, qsizetype kept) const override;
};

} // namespace quor
