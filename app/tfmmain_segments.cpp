// The "Band Limits" page of the main window.
#include "app/tfmmain.h"

#include "app/clickfilter.h"
#include "app/generalerror.h"
#include "dialogs/tfmerrorbox.h"
#include "dialogs/tfmgetfreq.h"
#include "link/bands.h"
#include "link/frames.h"
#include "pages/bandlimit.h"
#include "pages/error.h"
#include "pages/wholenumber.h"
#include "ui_TfmMain.h"

#include <QLineEdit>

namespace quor {

void TfmMain::setUpSegmentsPage()
{
    // Every line edit on the segments sheet is watched, and a click on any of them runs ed160Click
    // through guarded.
    auto* clicks = new ClickFilter(this);
    for (QLineEdit* edit : m_ui->shSegments->findChildren<QLineEdit*>())
        clicks->watch(edit);
    connect(clicks, &ClickFilter::clicked, this, [this](QWidget* edit) {
        guarded(this, [&] { ed160Click(static_cast<QLineEdit*>(edit)); });
    });
}

void TfmMain::btnLoadSegmentsClick()
{
    // The read request carries a single zero byte as its data.
    SendPacket(RadioAddress(), cmdReadBandLimits, QByteArray(1, '\0'));
}

void TfmMain::ed160Click(QLineEdit* sender)
{
    // The band index comes from the edit's "Tag" property and indexes BandNames, so each watched
    // edit needs a valid Tag.
    const int band = sender->property("Tag").toInt();
    m_fmGetFreq->Ask(QString::fromLatin1(BandNames[band]), sender->text());
    if (m_fmGetFreq->ModalResult() != mrOK)
        return;
    const QString entry = m_fmGetFreq->ValueText();
    const std::optional<qint64> number = parseWholeNumber(entry);
    // An entry that is not a whole number throws. One that is a number but out of range only shows
    // the error box below, for example 70000.
    if (!number)
        throw Error(invalidIntegerMessage(entry));
    const std::optional<std::uint16_t> limit = bandLimitKHz(*number);
    if (!limit) {
        m_fmErrorBox->ShowError(QStringLiteral("Upper limit must be 0 to 65535 KHz"));
        return;
    }
    // The edit itself is not changed here; its text is updated when the reply reaches
    // ShowBandLimit.
    SendPacket(RadioAddress(), cmdWriteBandLimit, encodeBandLimit(band, *limit));
}

void TfmMain::btnDefaultSegmentsClick()
{
    askThenSendDefaults(QStringLiteral("Reset band segments to factory defaults?"),
                        groupBandLimits);
}

void TfmMain::ShowBandLimit(const TNetPacket& packet)
{
    const std::optional<BandLimit> received = decodeBandLimit(packet.Data);
    if (!received)
        return;
    BandLimitEdits[received->band]->setText(QString::number(received->limitKHz));
    // Read and write replies show the same way, and only the last word of the message differs.
    const char* how = packet.Cmd == replyBandLimitWritten ? " updated" : " received";
    appendMessage(QStringLiteral("Upper limit for ") +
                  QString::fromLatin1(BandNames[received->band]) + QString::fromLatin1(how));
}

} // namespace quor
