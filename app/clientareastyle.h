#pragma once

#include <QProxyStyle>

namespace quor {

// Gives a group box or a page control the client area that the window's layout places its
// controls in: a group box's 2 pixels inside its sides and bottom and 20 below its top, a page's
// 4 pixels inside the tab pane and below the tabs, which sit on top. Sizes and drawing otherwise
// are those of the application's style. Set on those widgets alone; GUI thread only.
class ClientAreaStyle : public QProxyStyle
{
    Q_OBJECT
public:
    // Draws through a new instance of the application's style.
    explicit ClientAreaStyle(QObject* parent);

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                         SubControl subControl, const QWidget* widget) const override;
    QRect subElementRect(SubElement element, const QStyleOption* option,
                         const QWidget* widget) const override;
};

} // namespace quor
