/*
 * Builds the notice dialog from its generated form and shows each text modally until the operator
 * acknowledges it.
 */
#include "dialogs/tfmnotifier.h"

#include "ui_TfmNotifier.h"

namespace quor {

TfmNotifier::TfmNotifier(QWidget* mainWindow)
    : ModalDialog(mainWindow, Frame::Sizeable, QColor(255, 255, 179), 13),
      m_ui(std::make_unique<Ui::TfmNotifier>())
{
    m_ui->setupUi(this);
    setButtonKind(m_ui->BitBtn1, ButtonKind::OK);
}

TfmNotifier::~TfmNotifier() = default;

void TfmNotifier::Notify(const QString& text)
{
    // Set before showModal, so the notice opens already filled.
    m_ui->Msg->setText(text);
    showModal();
}

} // namespace quor
