#pragma once

#include <QColor>

class QWidget;

namespace quor {

// The dark text that the tool's fixed background colours (indicator, dialogs) were chosen for.
inline const QColor kTextOnFixedBackground{Qt::black};

// Contrast of two colours as the web's accessibility guidelines define it: from 1 (the same
// luminance) to 21 (black on white).
double contrastRatio(const QColor& a, const QColor& b);

// `ink` where it reaches `minimum` contrast against `background`; otherwise the first shade of it,
// towards white or black, that does (or, where neither does, the one of the two with more).
QColor inkAgainst(const QColor& ink, const QColor& background, double minimum);

// Fixes the widget's background and the text drawn on it, in every colour group, so that a dark
// desktop palette cannot turn the text light on a light colour. Other roles (buttons, entry
// fields) keep following the desktop. GUI thread only.
void setFixedBackground(QWidget& widget, const QColor& background);

} // namespace quor
