#include "dialogs/tfmgetfreq.h"

#include "dialogs/digitkeyfilter.h"
#include "dialogs/growtotext.h"

#include "ui_TfmGetFreq.h"

#include <QLineEdit>
#include <QTimer>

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
    connect(m_ui->edFreq, &QLineEdit::textEdited, this, [this] { m_untouched = false; });
    m_grow = std::make_unique<GrowToText>(*this);
    m_grow->fit();
}

TfmGetFreq::~TfmGetFreq() = default;

void TfmGetFreq::Ask(const QString& bandName, const QString& currentText)
{
    m_ui->edFreq->setText(currentText);
    m_ui->Label2->setText(QStringLiteral("Enter top limit for ") + bandName);
    // Fitted to the prompt and to the desktop's font as it is now: it may have changed.
    m_grow->fit();
    m_ui->edFreq->selectAll();
    m_untouched = true;
    showModal(m_ui->edFreq);
}

bool TfmGetFreq::event(QEvent* event)
{
    // A line edit drops its selection when its window is activated before the edit has the
    // focus back; select again after that, until the operator has typed.
    if (event->type() == QEvent::WindowActivate && m_untouched) {
        QTimer::singleShot(0, this, [this] {
            if (m_untouched)
                m_ui->edFreq->selectAll();
        });
    }
    return ModalDialog::event(event);
}

QString TfmGetFreq::ValueText() const
{
    return m_ui->edFreq->text();
}

} // namespace quor
