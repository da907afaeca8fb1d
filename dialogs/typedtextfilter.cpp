#include "dialogs/typedtextfilter.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>

namespace quor {

namespace {

// Characters of the edit's text that stay when the commit goes in. The edit drops its selection
// first, then the replacement range beside the cursor, unless that range runs past the end.
qsizetype keptByCommit(const QLineEdit& edit, const QInputMethodEvent& event)
{
    qsizetype kept = edit.text().size() - edit.selectedText().size();
    const qsizetype cursor = edit.hasSelectedText() ? edit.selectionStart() : edit.cursorPosition();
    const qsizetype from = std::max<qsizetype>(0, cursor + event.replacementStart());
    const qsizetype length = event.replacementLength();
    if (length > 0 && from + length <= kept)
        kept -= length;
    return kept;
}

} // namespace

TypedTextFilter::TypedTextFilter(QLineEdit* edit) : QObject(edit)
{
    edit->installEventFilter(this);
}

bool TypedTextFilter::eventFilter(QObject* watched, QEvent* event)
{
    const auto* edit = static_cast<QLineEdit*>(watched);
    if (event->type() == QEvent::KeyPress) {
        // Editing and navigation keys carry no printable text and always pass.
        const QString typed = static_cast<QKeyEvent*>(event)->text();
        const bool printable =
            std::any_of(typed.cbegin(), typed.cend(), [](QChar c) { return c.isPrint(); });
        const qsizetype before = edit->text().size();
        if (printable && admitted(typed, before, before - edit->selectedText().size()) != typed)
            return true;
    } else if (event->type() == QEvent::InputMethod) {
        auto* input = static_cast<QInputMethodEvent*>(event);
        const QString typed = input->commitString();
        if (!typed.isEmpty()) {
            const QString taken = admitted(typed, edit->text().size(), keptByCommit(*edit, *input));
            // A commit refused whole leaves the text alone, as a refused keystroke does: its
            // replacement range would still delete what it names.
            if (taken.isEmpty())
                input->setCommitString({});
            else if (taken != typed)
                input->setCommitString(taken, input->replacementStart(),
                                       input->replacementLength());
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace quor
