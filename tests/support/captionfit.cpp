/*
 * Checks that each caption in a widget tree fits its control, for layout tests. cutCaptions walks
 * the tree once per control kind. For each control it compares the size the caption needs with the
 * size the control gives it, and checkFit records a line for every miss. Labels, check boxes and
 * radio buttons use their own size hints. Push buttons measure their text and icon against the
 * style's contents rect, group boxes use their minimum size hint, and tab widgets go through
 * checkTabs.
 */
#include "tests/support/captionfit.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

#include <algorithm>

namespace quor::test {

namespace {

// As the style lays out a push button's label: icon, a 4 pixel gap, then the text.
constexpr int kIconSpacing = 4;

QString describe(const QWidget& control, const QString& caption, QSize needs, QSize has)
{
    return QStringLiteral("%1 \"%2\": needs %3 x %4, has %5 x %6")
        .arg(control.objectName(), caption)
        .arg(needs.width())
        .arg(needs.height())
        .arg(has.width())
        .arg(has.height());
}

// A caption is cut when it overflows in either direction, so a control that is wide enough but too
// short is still reported.
void checkFit(QStringList& cut, const QWidget& control, const QString& caption, QSize needs,
              QSize has)
{
    if (needs.width() > has.width() || needs.height() > has.height())
        cut << describe(control, caption, needs, has);
}

// TextShowMnemonic keeps an "&" shortcut marker out of the measured width, because the button
// draws it as an underline.
QSize pushButtonNeeds(const QPushButton& button)
{
    const QFontMetrics metrics = button.fontMetrics();
    const QSize text = metrics.size(Qt::TextShowMnemonic, button.text());
    if (button.icon().isNull())
        return text;
    // Icon and text sit side by side, so widths add and the height is the taller of the two. For
    // example, a 16x16 icon beside 40x14 text needs 60x16.
    const QSize icon = button.iconSize();
    return {icon.width() + kIconSpacing + text.width(), std::max(icon.height(), text.height())};
}

// The option carries the button's default and auto-default flags, so the contents rect is the one
// the style computes for this button in its current state.
QSize pushButtonHas(const QPushButton& button)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    if (button.autoDefault())
        option.features |= QStyleOptionButton::AutoDefaultButton;
    if (button.isDefault())
        option.features |= QStyleOptionButton::DefaultButton;
    return button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button).size();
}

void checkTabs(QStringList& cut, const QTabWidget& pages)
{
    const QTabBar* bar = pages.tabBar();
    // The tab bar's scroll arrows are tool buttons among its children. Any that would be visible
    // means some tabs do not fit side by side.
    for (const QToolButton* arrow : bar->findChildren<QToolButton*>()) {
        if (arrow->isVisibleTo(&pages))
            cut << QStringLiteral("%1: scroll arrows shown").arg(pages.objectName());
    }
    // The bar must lie wholly inside the tab widget, or its far tabs are clipped by the widget's
    // edge.
    if (!pages.rect().contains(bar->geometry()))
        cut << describe(pages, QStringLiteral("tab bar"), bar->size(), pages.size());
    // Without eliding, a tab is never narrower than its caption: it can only be pushed out.
    if (bar->elideMode() != Qt::ElideNone)
        cut << QStringLiteral("%1: tab captions may be elided").arg(pages.objectName());
    for (int i = 0; i < bar->count(); ++i) {
        // Each tab must lie inside the bar. A tab that reaches past the bar's edge is reported
        // with its caption and size.
        if (!bar->rect().contains(bar->tabRect(i)))
            cut << describe(pages, bar->tabText(i), bar->tabRect(i).size(), bar->size());
    }
}

} // namespace

QStringList cutCaptions(const QWidget& root)
{
    QStringList cut;
    // Labels with no text are skipped, since there is no caption to cut.
    for (const QLabel* label : root.findChildren<QLabel*>()) {
        if (!label->text().isEmpty())
            checkFit(cut, *label, label->text(), label->sizeHint(), label->size());
    }
    for (const QPushButton* button : root.findChildren<QPushButton*>())
        checkFit(cut, *button, button->text(), pushButtonNeeds(*button), pushButtonHas(*button));
    for (const QCheckBox* box : root.findChildren<QCheckBox*>())
        checkFit(cut, *box, box->text(), box->sizeHint(), box->size());
    for (const QRadioButton* button : root.findChildren<QRadioButton*>())
        checkFit(cut, *button, button->text(), button->sizeHint(), button->size());
    // A group box's minimum size hint is used rather than its size hint, so a box shrunk down to
    // its minimum still counts as fitting.
    for (const QGroupBox* box : root.findChildren<QGroupBox*>())
        checkFit(cut, *box, box->title(), box->minimumSizeHint(), box->size());
    for (const QTabWidget* pages : root.findChildren<QTabWidget*>())
        checkTabs(cut, *pages);
    return cut;
}

} // namespace quor::test
