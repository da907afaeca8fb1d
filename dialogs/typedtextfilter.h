#pragma once

#include <QObject>

class QLineEdit;

namespace quor {

// Holds a line edit to a rule for the text the operator types into it, from a keystroke or
// committed by an input method (compose and dead keys, on-screen keyboards): a keystroke whose
// text the rule would change is refused whole, a commit is changed into what the rule makes of
// it. Pasted text and text set by the program pass untouched. GUI thread only.
class TypedTextFilter : public QObject
{
    Q_OBJECT
public:
    bool eventFilter(QObject* watched, QEvent* event) override;

protected:
    // Installs itself on edit and is owned by it.
    explicit TypedTextFilter(QLineEdit* edit);

    // What `typed` becomes when it goes into a text of `before` characters, of which `kept` stay.
    virtual QString admitted(const QString& typed, qsizetype before, qsizetype kept) const = 0;
};

} // namespace quor
