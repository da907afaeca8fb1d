// The main window's side of received data: lines in, dispatch by command code, status bar.
#include "app/tfmmain.h"

#include "dialogs/tfmnotifier.h"
#include "link/bandstatus.h"
#include "link/serialport.h"
#include "ui_TfmMain.h"

namespace quor {

namespace {

// Command codes the tool acts on.
enum Reply : std::uint8_t {
    // Each value is the command code of a parsed frame, the one ParseData switches on; codes not
    // listed here fall through to the default case and are ignored.
    replyBandStatus = 0x13,
    replyPresence = 0x87,
    replyDefaultsDone = 0xA1,
    replyAntennaTable = 0xA2,
    replyAntennaTableWritten = 0xA3,
    replyRadioSetup = 0xA8,
    replyRadioSetupWritten = 0xA9,
    replyBandLimit = 0xAA,
    replyBandLimitWritten = 0xAB,
    replyTurnVfoKnob = 0xC8,
    replyCivAddressLearned = 0xC9,
    replyIdentification = 0xCB,
};

// The first data byte a presence reply must carry before it counts as a report; presence replies
// with any other first byte are ignored.
constexpr std::uint8_t kPresenceMarker = 4;
// First data byte of a defaults-done reply, telling which group the controller reset; any other
// value shows nothing.
constexpr std::uint8_t kGroupRadioSetup = 0x01;
constexpr std::uint8_t kGroupAntennaTable = 0x02;
// Ticks passed to WaitTicks between the three loads sent on first contact.
constexpr int kFirstContactGapTicks = 4;
constexpr int kIdentificationPanel = 2;

// Upper-case hex with a leading zero, e.g. 10 gives "0A" and 0x5E gives "5E".
QString twoHexDigits(std::uint8_t byte)
{
    return QStringLiteral("%1").arg(byte, 2, 16, QLatin1Char('0')).toUpper();
}

} // namespace

void TfmMain::SerialRxData()
{
    // Every byte read is handed to m_rx together with a callback, so ParseData is called with each
    // line m_rx yields rather than with the raw chunk.
    m_rx.receive(m_serial->readAll(), [this](const QByteArray& line) { ParseData(line); });
}

void TfmMain::ParseData(const QByteArray& line)
{
    if (line.isEmpty())
        return;
    // Cleared first so that a frame parseFrame refuses leaves RxPacket empty instead of holding
    // the previous packet.
    RxPacket = {};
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
        if (!data.isEmpty() && std::uint8_t(data[0]) == kPresenceMarker)
            presenceReport();
        break;
    case replyDefaultsDone:
        if (data.isEmpty())
            break;
        if (std::uint8_t(data[0]) == kGroupRadioSetup) {
            appendMessage(QStringLiteral("Radio setup set to defaults"));
            ShowRadioSetup(RxPacket);
        } else if (std::uint8_t(data[0]) == kGroupAntennaTable) {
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
    // Both the reply to a read and the confirmation of a write carry the record, so both refresh
    // the page.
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
        // notifyCivAddress reads Data[0] without checking, so an empty reply must stop here.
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
    // Tested before m_clock hears of the report, so the radio, antenna and segment loads go out
    // only while the link is still searching.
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
    const QString address = twoHexDigits(std::uint8_t(packet.Data[0]));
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
    // A status without a band leaves panel 0 showing its earlier text; the frequency panel is
    // always rewritten.
    if (text->band)
        m_statusPanels[0]->setText(*text->band);
    m_statusPanels[1]->setText(text->frequency);
}

} // namespace quor
