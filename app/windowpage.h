#pragma once

#include <QWidget>

namespace quor {

// The main window's text height: every control has a fixed place in pixels, so its text must not
// grow with the desktop's font size in points.
inline constexpr int kWindowTextPixels = 13;

// Gives the widget the desktop's face at the given height in pixels.
void setPixelFont(QWidget& widget, int pixels);

// A page of the main window's page control, in the window's text from its creation. The layout
// builds each page before adding it to the page control; built in the desktop's font, every
// control on it would be laid out again when it took the window's. GUI thread only.
class WindowPage : public QWidget
{
    Q_OBJECT
public:
    explicit WindowPage(QWidget* parent = nullptr);
};

} // namespace quor
