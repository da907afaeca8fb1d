#pragma once

#include "dialogs/modaldialog.h"

#include <memory>

namespace Ui {
class TfmConfirm;
}

namespace quor {

// The yes/no question asked before every factory-defaults action; the caller goes on only when
// ModalResult is mrYes. Escape answers No. GUI thread only.
class TfmConfirm : public ModalDialog
{
    Q_OBJECT
public:
    explicit TfmConfirm(QWidget* mainWindow);
    ~TfmConfirm() override;

    // Shows the question modally and returns when the dialog has closed.
    void Ask(const QString& question);

private:
    std::unique_ptr<Ui::TfmConfirm> m_ui;
};

} // namespace quor
