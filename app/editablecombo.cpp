#include "app/editablecombo.h"

#include <QComboBox>
#include <QCompleter>
#include <QEvent>
#include <QLineEdit>

namespace quor {

namespace {

// Gives the combo box the completer that setLineEdit() would have built, on its first show:
// nothing can be typed into it before, and the window's sixteen completers cost its start-up a
// few milliseconds.
class CompleterOnFirstShow : public QObject
{
public:
    explicit CompleterOnFirstShow(QComboBox* combo) : QObject(combo), m_combo(combo)
    {
        combo->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            auto* completer = new QCompleter(m_combo->model(), m_combo->lineEdit());
            completer->setCaseSensitivity(Qt::CaseInsensitive);
            completer->setCompletionMode(QCompleter::InlineCompletion);
            completer->setCompletionColumn(m_combo->modelColumn());
            m_combo->setCompleter(completer);
            m_combo->removeEventFilter(this);
            deleteLater();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QComboBox* m_combo;
};

} // namespace

void makeEditable(std::initializer_list<QComboBox*> combos)
{
    // setLineEdit() builds a completer only for a line edit that has none; a stand-in held for
    // the call keeps it from doing so now.
    QCompleter standIn;
    for (QComboBox* combo : combos) {
        auto* edit = new QLineEdit(combo);
        edit->setPalette(combo->palette());
        edit->setCompleter(&standIn);
        combo->setLineEdit(edit);
        edit->setCompleter(nullptr);
        new CompleterOnFirstShow(combo);
    }
}

} // namespace quor
