#pragma once

#include "dialogs/modaldialog.h"

#include <memory>

namespace Ui {
class TfmErrorBox;
}

namespace quor {

// Shows an entry error until the operator acknowledges it. No cancel button, so Escape does
// nothing. GUI thread only.
class TfmErrorBox : public ModalDialog
{
    Q_OBJECT
public:
    explicit TfmErrorBox(QWidget* mainWindow);
    ~TfmErrorBox() override;

    // Shows the error text modally and returns when the dialog has closed.
    void ShowError(const QString& text);

private:
    std::unique_ptr<Ui::TfmErrorBox> m_ui;
};

} // namespace quor
