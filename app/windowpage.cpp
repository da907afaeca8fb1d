/*
 * Sets a widget's font to a height in pixels and builds main-window pages already in that font.
 */
#include "app/windowpage.h"

namespace quor {

void setPixelFont(QWidget& widget, int pixels)
{
    // Starts from the widget's own font, so only the size changes and the face stays the
    // desktop's.
    QFont font = widget.font();
    font.setPixelSize(pixels);
    widget.setFont(font);
}

WindowPage::WindowPage(QWidget* parent) : QWidget(parent)
{
    setPixelFont(*this, kWindowTextPixels);
}

} // namespace quor
