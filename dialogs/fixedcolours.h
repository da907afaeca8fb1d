#pragma once

#include <QColor>
#include <QList>

class QWidget;

namespace quor {

// Contrast of two colours as the web's accessibility guidelines define it: from 1 (the same
// luminance) to 21 (black on white).
double contrastRatio(const QColor& a, const QColor& b);

// `ink` where it reaches `minimum` contrast against every one of `backgrounds`; otherwise the
// least shade of it, towards white or black, that does (or, where none does, the one of white
// and black with more).
QColor inkAgainst(const QColor& ink, const QList<QColor>& backgrounds, double minimum);

// Fixes the widget's background and the dark text that the tool's fixed colours were chosen for,
// in every colour group, so that a dark desktop palette cannot turn the text light on them. Other
// roles (buttons, entry fields) keep following the desktop. GUI thread only.
void setFixedBackground(QWidget& widget, const QColor& background);

} // namespace quor
