#include "dialogs/tfmgetfreq.h"

#include "dialogs/digitkeyfilter.h"

#include "ui_TfmGetFreq.h"

namespace quor {

TfmGetFreq::TfmGetFreq(QWidget* mainWindow)
    : ModalDialog(mainWindow, Frame::FixedDialog, QColor(166, 202, 240), std::nullopt),
      m_ui(std::make_unique<Ui::TfmGetFreq>())
{
    m_ui->setupUi(this);
    new DigitKeyFilter(m_ui->edFreq);
    setButtonKind(m_ui->BitBtn1, ButtonKind::OK);
    setButtonKind(m_ui->BitBtn2, ButtonKind::Cancel);
    setCancelButton(m_ui->BitBtn2);
}

TfmGetFreq::~TfmGetFreq() = default;

void TfmGetFreq::Ask(const QString& bandName, const QString& currentText)
{
    m_ui->edFreq->setText(currentText);
    m_ui->Label2->setText(QStringLiteral("Enter top limit for ") + bandName);
    m_ui->edFreq->selectAll();
    showModal(m_ui->edFreq);
}

QString TfmGetFreq::ValueText() const
{
    return m_ui->edFreq->text();
}

} // namespace quor
