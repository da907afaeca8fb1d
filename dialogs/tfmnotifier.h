#pragma once

#include "dialogs/modaldialog.h"

#include <memory>

namespace Ui {
class TfmNotifier;
}

namespace quor {

// Shows a notice from the controller until the operator acknowledges it; it may open on top of
// another open dialog. No cancel button, so Escape does nothing. GUI thread only.
class TfmNotifier : public ModalDialog
{
    Q_OBJECT
public:
    explicit TfmNotifier(QWidget* mainWindow);
    ~TfmNotifier() override;

    // Shows the text modally and returns when the dialog has closed.
    void Notify(const QString& text);

private:
    std::unique_ptr<Ui::TfmNotifier> m_ui;
};

} // namespace quor
