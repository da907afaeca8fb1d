#include "dialogs/modaldialog.h"

#include "dialogs/buttonicons.h"
#include "dialogs/fixedcolours.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>

namespace quor {

namespace {

Qt::WindowFlags frameFlags(bool sizeable)
{
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (sizeable)
        flags |= Qt::WindowMinMaxButtonsHint;
    else
        flags |= Qt::MSWindowsFixedSizeDialogHint;
    return flags;
}

struct KindTraits
{
    ButtonGlyph icon;
    ModalResultValue result;
};

} // namespace

ModalDialog::ModalDialog(QWidget* mainWindow, Frame frame, const QColor& background,
                         std::optional<int> fontPixelSize)
    : QDialog(mainWindow, frameFlags(frame == Frame::Sizeable))
{
    setFixedBackground(*this, background);
    if (fontPixelSize) {
        QFont pixelFont = font();
        pixelFont.setPixelSize(*fontPixelSize);
        setFont(pixelFont);
    }
}

void ModalDialog::reject()
{
    done(mrCancel);
}

void ModalDialog::setButtonKind(QPushButton* button, ButtonKind kind)
{
    const KindTraits traits = [kind]() -> KindTraits {
        switch (kind) {
        case ButtonKind::Yes:
            return {ButtonGlyph::Yes, mrYes};
        case ButtonKind::No:
            return {ButtonGlyph::No, mrNo};
        case ButtonKind::OK:
            return {ButtonGlyph::OK, mrOK};
        case ButtonKind::Cancel:
            return {ButtonGlyph::Cancel, mrCancel};
        }
        return {ButtonGlyph::Cancel, mrCancel};
    }();
    button->setIcon(buttonIcon(traits.icon));
    // Enter presses the focused button; it reaches the default button only from other controls.
    button->setAutoDefault(true);
    connect(button, &QPushButton::clicked, this, [this, result = traits.result] { done(result); });
}

void ModalDialog::showModal(QWidget* activeControl)
{
    if (!activeControl)
        activeControl = firstInTabOrder();
    // Set while hidden, so the control has the focus as soon as the dialog is active. Without
    // it QDialog would prefer the default button to a first button elsewhere in the tab order.
    if (activeControl)
        activeControl->setFocus(Qt::OtherFocusReason);
    centreOverMainWindow();
    // A dialog may open over another open one (a notice over a question); the keyboard goes back
    // to the window that had it, whatever the window system activates next.
    const QPointer<QWidget> previous = QApplication::activeWindow();
    exec();
    if (previous && previous->isVisible())
        previous->activateWindow();
}

void ModalDialog::keyPressEvent(QKeyEvent* event)
{
    // QDialog would reject on Escape; here Escape is the cancel button's key or nothing.
    if (event->matches(QKeySequence::Cancel)) {
        if (m_cancelButton)
            m_cancelButton->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

QWidget* ModalDialog::firstInTabOrder() const
{
    for (QWidget* control = nextInFocusChain(); control != this;
         control = control->nextInFocusChain()) {
        if ((control->focusPolicy() & Qt::TabFocus) && control->isEnabled() &&
            control->isVisibleTo(this))
            return control;
    }
    return nullptr;
}

void ModalDialog::centreOverMainWindow()
{
    if (!parentWidget())
        return;
    // Client areas rather than frames: a dialog's frame is unknown until its first show, and
    // with frames alike the centres coincide either way.
    QRect area = geometry();
    area.moveCenter(parentWidget()->window()->geometry().center());
    setGeometry(area);
}

} // namespace quor
