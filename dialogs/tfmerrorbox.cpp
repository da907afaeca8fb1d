/*
 * Builds the error dialog from its generated form, whose only button BitBtn1 closes with mrOK;
 * ShowError sets the message and shows it modally.
 */
#include "dialogs/tfmerrorbox.h"

#include "ui_TfmErrorBox.h"

namespace quor {

TfmErrorBox::TfmErrorBox(QWidget* mainWindow)
    : ModalDialog(mainWindow, Frame::Sizeable, QColor(224, 80, 80), 13),
      m_ui(std::make_unique<Ui::TfmErrorBox>())
{
    m_ui->setupUi(this);
    setButtonKind(m_ui->BitBtn1, ButtonKind::OK);
}

TfmErrorBox::~TfmErrorBox() = default;

void TfmErrorBox::ShowError(const QString& text)
{
    m_ui->lblErrorMsg->setText(text);
    showModal();
}

} // namespace quor
