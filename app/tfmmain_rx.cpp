// The main window's side of received data: lines in, dispatch by command code, status bar.
#include "app/tfmmain.h"

#include "dialogs/tfmnotifier.h"
#include "link/bandstatus.h"
#include "link/frames.h"
#include "link/serialport.h"
#include "ui_TfmMain.h"

namespace quor {

namespace {

constexpr std::uint8_t kPresenceMarker = 4;
constexpr int kFirstContactGapTicks = 4;

} // namespace

void TfmMain::SerialRxData()
{
    // m_rx gathers the bytes read and calls ParseData for each line it completes.
    m_rx.receive(m_serial->readAll(), [this](const QByteArray& line) { ParseData(line); });
}

void TfmMain::ParseData(const QByteArray& line)
{
    // Empty lines return before RxPacket is cleared, so they leave the previous packet in place.
    if (line.isEmpty())
        return;
    // Cleared first, so a line that is no frame for this radio leaves no stale packet behind.
    RxPacket = {};
    // A line that parseFrame refuses, such as a frame for another radio address, ends here with
    // RxPacket empty.
    const std::optional<TNetPacket> packet = parseFrame(line, RadioAddress());
    if (!packet)
        return;
    RxPacket = *packet;

    const QByteArray& data = RxPacket.Data;
    switch (RxPacket.Cmd) {
    case replyBandStatus:
        ShowBandStatus(RxPacket);
        break;
    case replyPresence:
        // A presence reply counts only when its first data byte is the marker 4, as in a frame
        // whose data is "04".
        if (!data.isEmpty() && std::uint8_t(data[0]) == kPresenceMarker)
            presenceReport();
        break;
    case replyDefaultsDone:
        if (data.isEmpty())
            break;
        // The first data byte names the group that was reset. Groups other than these two, such as
        // band limits, get no message here.
        if (std::uint8_t(data[0]) == groupRadioSetup) {
            appendMessage(QStringLiteral("Radio setup set to defaults"));
            ShowRadioSetup(RxPacket);
        } else if (std::uint8_t(data[0]) == groupAntennaTable) {
            appendMessage(QStringLiteral("Antenna data set to defaults"));
            ShowAntennaTable(RxPacket);
        }
        break;
    case replyAntennaTable:
        ShowAntennaTable(RxPacket);
        break;
    case replyAntennaTableWritten:
        appendMessage(QStringLiteral("Antenna configuration updated"));
        ShowAntennaTable(RxPacket);
        break;
    case replyRadioSetup:
        ShowRadioSetup(RxPacket);
        break;
    case replyRadioSetupWritten:
        appendMessage(QStringLiteral("Radio configuration updated"));
        ShowRadioSetup(RxPacket);
        break;
    case replyBandLimit:
    case replyBandLimitWritten:
        ShowBandLimit(RxPacket);
        break;
    case replyTurnVfoKnob: {
        const QString text = QStringLiteral("Turn VFO knob to acquire Icom CI-V address");
        appendMessage(text);
        m_fmNotifier->Notify(text);
        break;
    }
    case replyCivAddressLearned:
        // notifyCivAddress reads the first data byte without a check of its own, so an empty reply
        // has to stop here.
        if (!data.isEmpty())
            notifyCivAddress(RxPacket);
        break;
    case replyIdentification:
        m_statusPanels[kIdentificationPanel]->setText(identificationText(data));
        break;
    default:
        break;
    }
}

void TfmMain::presenceReport()
{
    // While the link is still searching, the first report loads the radio, antenna and band-limit
    // pages, with kFirstContactGapTicks ticks between the requests. This check runs before m_clock
    // takes the report.
    if (m_clock.LinkState == lsSearching) {
        btnRadioLoadClick();
        WaitTicks(kFirstContactGapTicks);
        btnAntennaLoadClick();
        WaitTicks(kFirstContactGapTicks);
        btnLoadSegmentsClick();
    }
    m_clock.presenceReport();
}

void TfmMain::notifyCivAddress(const TNetPacket& packet)
{
    // The learned address is shown as one hex byte, and the same text goes into the CI-V edit.
    const QString address = hexByte(std::uint8_t(packet.Data[0]));
    const QString text = QStringLiteral("Icom CI-V address set to ") + address;
    appendMessage(text);
    m_fmNotifier->Notify(text);
    m_ui->edCIV->setText(address);
}

void TfmMain::ShowBandStatus(const TNetPacket& packet)
{
    const std::optional<BandStatusText> text = bandStatusText(packet.Data, RadioNumber());
    if (!text)
        return;
    // Without band text the band panel keeps its old text, while the frequency panel is always
    // set.
    if (text->band)
        m_statusPanels[kBandPanel]->setText(*text->band);
    m_statusPanels[kFrequencyPanel]->setText(text->frequency);
}

} // namespace quor
