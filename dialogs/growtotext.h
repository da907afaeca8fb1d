#pragma once

#include <QRect>
#include <QWidget>

#include <utility>
#include <vector>

namespace quor {

// Keeps a window that is laid out in pixels but takes the desktop's font readable when that font
// is larger than the layout's: once the text of one of its labels no longer fits its place, the
// window and the places and sizes of its own controls (not their children) grow by the least
// factor that lets all labels fit. It never shrinks below the layout, so in a font the layout
// holds nothing moves. GUI thread only.
class GrowToText
{
public:
    // Takes the window's layout as it stands: its size and its own controls' places.
    explicit GrowToText(QWidget& window);

    // Lays the window out again for its current font and label texts.
    void fit();

private:
    double factor() const;

    QWidget& m_window;
    QSize m_layoutSize;
    std::vector<std::pair<QWidget*, QRect>> m_layoutPlaces; // owned by the window
};

} // namespace quor
