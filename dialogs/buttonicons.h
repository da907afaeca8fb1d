#pragma once

#include <QIcon>

namespace quor {

// The icons of the tool's glyph buttons.
enum class ButtonGlyph { OK, Cancel, Yes, No, Close, Ignore, Retry };

// Draws the glyph's icon at whatever size and pixel density it is shown. Drawn rather than looked
// up: the first icon-theme search costs the start-up more than all of the window's controls.
QIcon buttonIcon(ButtonGlyph glyph);

} // namespace quor
