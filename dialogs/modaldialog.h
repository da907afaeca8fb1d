#pragma once

#include <QColor>
#include <QDialog>

#include <optional>

class QPushButton;

namespace quor {

// The values a modal show leaves in ModalResult for the caller to test.
enum ModalResultValue : int { mrNone = 0, mrOK = 1, mrCancel = 2, mrYes = 6, mrNo = 7 };

// What the tool's modal dialogs have in common: their frame and look, buttons of standard kinds
// that close the dialog with their own result, Escape only through a cancel button, the
// title-bar close as Cancel, and the modal show centred over the main window. GUI thread only.
class ModalDialog : public QDialog
{
    Q_OBJECT
public:
    // Result of the last modal show: mrNone while shown, then the closing value until the next.
    int ModalResult() const { return result(); }

public slots:
    // QDialog rejects on a title-bar close; that counts as Cancel whatever buttons there are.
    void reject() override;

protected:
    enum class Frame { Sizeable, FixedDialog };
    enum class ButtonKind { Yes, No, OK, Cancel };

    // mainWindow is the Qt parent and the window the dialog is centred over; no fontPixelSize
    // keeps the platform's default font.
    explicit ModalDialog(QWidget* mainWindow, Frame frame, const QColor& background,
                         std::optional<int> fontPixelSize);

    // Gives the button its kind's icon and makes it close the dialog with the kind's result.
    void setButtonKind(QPushButton* button, ButtonKind kind);
    // The button that Escape presses; without one Escape does nothing.
    void setCancelButton(QPushButton* button) { m_cancelButton = button; }
    // Shows the dialog modally with activeControl focused (default: the first control in the
    // tab order) and returns when it has closed.
    void showModal(QWidget* activeControl = nullptr);

    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget* firstInTabOrder() const;
    void centreOverMainWindow();

    QPushButton* m_cancelButton = nullptr;
};

} // namespace quor
