#pragma once

#include <QColor>
#include <QList>

namespace quor {

// The colours in which the application's style paints a push button's face under its label,
// plain, hovered, pressed and focused, as a default button and not, for the application's
// palette. Styles paint faces in gradients and tints of the palette's button colour, so a glyph
// that must stand out from the face is measured against these. Remembered until the palette or
// the style changes. GUI thread only.
QList<QColor> paintedButtonFaces();

} // namespace quor
