// The main window's side of the link: frames out, the port list and pick, the link clock.
#include "app/tfmmain.h"

#include "app/comboselection.h"
#include "app/generalerror.h"
#include "dialogs/fixedcolours.h"
#include "dialogs/tfmconfirm.h"
#include "link/frames.h"
#include "link/serialport.h"
#include "ui_TfmMain.h"

#include <QCoreApplication>
#include <QMouseEvent>

namespace quor {

namespace {

const QString kDisable = QStringLiteral("Disable");

} // namespace

std::uint8_t TfmMain::RadioAddress() const
{
    return radioAddressFor(selectedPosition(*m_ui->cbRadioNumber));
}

int TfmMain::RadioNumber() const
{
    return selectedPosition(*m_ui->cbRadioNumber) + 1;
}

void TfmMain::SendPacket(std::uint8_t address, std::uint8_t command, const QByteArray& data)
{
    const QByteArray frame = encodeFrame(address, command, data);
    if (m_serial->Active())
        m_serial->write(frame);
}

void TfmMain::askThenSendDefaults(const QString& question, DefaultsGroup group)
{
    m_fmConfirm->Ask(question);
    if (m_fmConfirm->ModalResult() == mrYes)
        SendPacket(RadioAddress(), cmdDefaults, QByteArray(1, char(group)));
}

void TfmMain::RefreshPortList()
{
    PortNames = m_serial->listPorts();
    PortNames.prepend(kDisable);
    QListWidget* list = m_ui->CommListBox;
    if (list->count() == PortNames.size())
        return;
    const QSignalBlocker quiet(list);
    list->clear();
    list->addItems(PortNames);
}

void TfmMain::CommListBoxClick()
{
    m_clock.LinkState = lsDisconnected;
    m_serial->close();
    m_ui->lblComm->setText(QStringLiteral("No Port Open"));

    const QList<QListWidgetItem*> selected = m_ui->CommListBox->selectedItems();
    if (selected.isEmpty())
        return;
    const QString name = selected.first()->text();
    if (name == kDisable)
        return;

    m_serial->setDevice(name);
    if (!m_serial->open())
        return;
    m_clock.startSearch();
    m_serial->setBaudRate(BaudTable[m_clock.BaudIndex]);
    m_ui->lblComm->setText(QStringLiteral("Using ") + name);
}

bool TfmMain::portListMouseEvent(QEvent* event)
{
    // Every left click picks once, on release, with the entry under the mouse selected quietly
    // on press; a click beside the entries keeps the selection, and other buttons do nothing.
    // The keyboard moves the selection as usual and picks through itemSelectionChanged.
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick &&
        type != QEvent::MouseButtonRelease)
        return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::LeftButton)
        return true;
    QListWidget* list = m_ui->CommListBox;
    if (type == QEvent::MouseButtonRelease) {
        guarded(this, [this] { CommListBoxClick(); });
        return true;
    }
    list->setFocus(Qt::MouseFocusReason);
    if (QListWidgetItem* item = list->itemAt(mouse->position().toPoint())) {
        const QSignalBlocker quiet(list);
        list->setCurrentItem(item);
    }
    return true;
}

void TfmMain::Timer1Timer()
{
    const LinkClock::TickActions actions = m_clock.tick();
    if (actions.refreshPortList)
        RefreshPortList();
    if (actions.newBaudRate != 0)
        m_serial->setBaudRate(actions.newBaudRate);
    if (actions.poll)
        SendPacket(RadioAddress(), cmdPoll);
    ShowLinkState();
}

void TfmMain::WaitTicks(int ticks)
{
    // Only the first-contact sequence waits, inside the received-data event, which never nests.
    Q_ASSERT(!m_waiting);
    m_waiting = true;
    m_clock.WaitCounter = ticks;
    while (m_clock.WaitCounter > 0)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    m_waiting = false;
}

void TfmMain::ShowLinkState()
{
    // Compared with what it last showed, not read back from the indicator: its palette() asks
    // the window system whether the window is active, at every tick.
    const LinkIndicator indicator = linkIndicator(m_clock.LinkState, m_clock.BaudIndex);
    QLabel* led = m_ui->ledComm;
    if (!m_shownLink || m_shownLink->colour != indicator.colour)
        setFixedBackground(*led, indicator.colour);
    if (!m_shownLink || m_shownLink->caption != indicator.caption)
        led->setText(indicator.caption);
    m_shownLink = indicator;
}

} // namespace quor
