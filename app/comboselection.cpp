/*
 * Reads and sets a combo box's selection as a list position, resolving typed text to an entry, and
 * blocks signals while it sets or refills entries, so that changes made by code start no handler.
 */
#include "app/comboselection.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace quor {

int selectedPosition(const QComboBox& combo)
{
    const int current = combo.currentIndex();
    // The current index counts only while the edit text still matches its entry; otherwise the
    // first exact match, or -1.
    if (current >= 0 && combo.itemText(current) == combo.currentText())
        return current;
    return combo.findText(combo.currentText(), Qt::MatchExactly);
}

void selectPosition(QComboBox& combo, int position)
{
    if (selectedPosition(combo) == position)
        return;
    const QSignalBlocker quiet(&combo);
    combo.setCurrentIndex(position);
}

void replaceEntries(QComboBox& combo, const QStringList& entries)
{
    const int position = selectedPosition(combo);
    const QString text = combo.currentText();
    const QSignalBlocker quiet(&combo);
    combo.clear();
    combo.addItems(entries);
    if (position >= 0 && position < entries.size()) {
        combo.setCurrentIndex(position);
    } else {
        // Setting index -1 empties the edit text, so the saved text is put back afterwards.
        combo.setCurrentIndex(-1);
        combo.setEditText(text);
    }
}

} // namespace quor
