/*
 * Builds the yes/no dialog from its generated form: BitBtn2 closes with mrYes, BitBtn1 with mrNo
 * and takes Escape, and Ask sets the question before the modal show.
 */
#include "dialogs/tfmconfirm.h"

#include "ui_TfmConfirm.h"

namespace quor {

TfmConfirm::TfmConfirm(QWidget* mainWindow)
    : ModalDialog(mainWindow, Frame::Sizeable, QColor(224, 80, 80), 13),
      m_ui(std::make_unique<Ui::TfmConfirm>())
{
    m_ui->setupUi(this);
    setButtonKind(m_ui->BitBtn2, ButtonKind::Yes);
    setButtonKind(m_ui->BitBtn1, ButtonKind::No);
    setCancelButton(m_ui->BitBtn1);
}

TfmConfirm::~TfmConfirm() = default;

void TfmConfirm::Ask(const QString& question)
{
    m_ui->Label1->setText(question);
    showModal();
}

} // namespace quor
