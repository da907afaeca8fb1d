#pragma once

#include <QStringList>

class QWidget;

namespace quor::test {

// Every caption under `root` that does not fit its control, one line each naming the control,
// what the caption needs and what the control has: labels, push buttons (icon and text inside
// the button's frame), check boxes and radio buttons, group box titles, and the tabs of page
// controls (all inside the tab bar, no scroll arrows). Empty when everything fits.
QStringList cutCaptions(const QWidget& root);

} // namespace quor::test
