/*
 * Narrows the contents rectangles of group boxes and tab widgets by fixed margins, and hands every
 * other rectangle to the proxied base style unchanged.
 */
#include "app/clientareastyle.h"

#include <QApplication>
#include <QStyleOptionComplex>

#include <algorithm>

namespace quor {

namespace {

// Taken from the option's whole rectangle, not from a frame computed by the base style.
constexpr QMargins kGroupBoxClient(2, 20, 2, 2);
constexpr QMargins kPageClient(4, 4, 4, 4);

} // namespace

// The base style is created by name, so the proxy holds its own instance; the parent is set
// afterwards because this constructor takes none.
ClientAreaStyle::ClientAreaStyle(QObject* parent) : QProxyStyle(QApplication::style()->name())
{
    setParent(parent);
}

QRect ClientAreaStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                      SubControl subControl, const QWidget* widget) const
{
    if (control == CC_GroupBox && subControl == SC_GroupBoxContents)
        return option->rect - kGroupBoxClient;
    return QProxyStyle::subControlRect(control, option, subControl, widget);
}

QRect ClientAreaStyle::subElementRect(SubElement element, const QStyleOption* option,
                                      const QWidget* widget) const
{
    if (element == SE_TabWidgetTabContents) {
        // The tabs, on top, overlap the pane's top edge: the client area starts below them.
        QRect pane = QProxyStyle::subElementRect(SE_TabWidgetTabPane, option, widget);
        const QRect tabs = QProxyStyle::subElementRect(SE_TabWidgetTabBar, option, widget);
        // For example, a pane top of 20 and a tab bar bottom of 24 give a top of 25, which the
        // margins then move to 29.
        pane.setTop(std::max(pane.top(), tabs.bottom() + 1));
        return pane - kPageClient;
    }
    return QProxyStyle::subElementRect(element, option, widget);
}

} // namespace quor
