#pragma once

#include <QStringList>

class QComboBox;

namespace quor {

// The selected position of an editable drop-down list, -1 when its text selects no entry.
// Positions are protocol values, so a typed text counts only when it is an entry's text, and
// the current entry wins over an earlier one of the same text.
int selectedPosition(const QComboBox& combo);

// Selects `position` unless it is selected already; setting a list raises no event.
void selectPosition(QComboBox& combo, int position);

// Replaces the entries and keeps the selected position; a list without a selection keeps its text.
void replaceEntries(QComboBox& combo, const QStringList& entries);

} // namespace quor
