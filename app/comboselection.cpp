#include "app/comboselection.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace quor {

int selectedPosition(const QComboBox& combo)
{
    const int current = combo.currentIndex();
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

} // namespace quor
