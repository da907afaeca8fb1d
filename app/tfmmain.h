#pragma once

#include "link/bands.h"
#include "link/frames.h"
#include "link/linkclock.h"
#include "link/packet.h"
#include "link/rxassembler.h"
#include "pages/antennatable.h"

#include <QMainWindow>
#include <QStringList>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

class QComboBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QTimer;

namespace Ui {
class TfmMain;
}

namespace quor {

class SerialPort;
class TfmConfirm;
class TfmErrorBox;
class TfmGetFreq;
class TfmNotifier;

// The status bar's panels, left to right.
enum StatusPanel : int { kBandPanel, kFrequencyPanel, kIdentificationPanel, kStatusPanelCount };

// The main window: owns the controls, the link's run-time state and the serial port, and connects
// the plain link and page code to the widgets. Its handlers carry the names of the events they
// serve. Everything here runs on the GUI thread.
class TfmMain : public QMainWindow
{
    Q_OBJECT
public:
    explicit TfmMain(std::unique_ptr<SerialPort> serial, QWidget* parent = nullptr);
    ~TfmMain() override;

    // The dialogs exist only after the main window; start-up hands them over once created.
    void attachDialogs(TfmConfirm* confirm, TfmGetFreq* getFreq, TfmNotifier* notifier,
                       TfmErrorBox* errorBox);

    Ui::TfmMain& ui() { return *m_ui; }
    QTimer& Timer1() { return *m_timer1; }
    LinkClock& clock() { return m_clock; }
    RxAssembler& rx() { return m_rx; }
    QLabel& statusPanel(StatusPanel panel) { return *m_statusPanels.at(panel); }

    // Run-time state besides the clock's counters and the receive ring.
    TNetPacket RxPacket;
    QStringList PortNames;
    QStringList AntennaNames;
    std::array<QComboBox*, kBandCount + 1> BandSelectors{};   // by band number, 1..12
    std::array<QLineEdit*, kAntennaCount + 1> AntNameEdits{}; // by antenna number, 1..8
    std::array<QLineEdit*, kBandCount + 1> BandLimitEdits{};  // by band number, 1..12

    // Message log; it keeps the newest kLogLines lines.
    static constexpr int kLogLines = 10000;
    void appendMessage(const QString& line);
    void btnClearClick();

    // Port list and pick.
    void RefreshPortList();
    void CommListBoxClick();

    // Frames and the link clock.
    std::uint8_t RadioAddress() const;
    int RadioNumber() const;
    void SendPacket(std::uint8_t address, std::uint8_t command, const QByteArray& data = {});
    void Timer1Timer();
    void WaitTicks(int ticks);
    void ShowLinkState();

    // Received data.
    void SerialRxData();
    void ParseData(const QByteArray& line);
    void ShowBandStatus(const TNetPacket& packet);

    // Radio Options page.
    void btnRadioLoadClick();
    void btnRadioSaveClick();
    void btnRadioDefaultsClick();
    void ShowRadioSetup(const TNetPacket& packet);

    // Assign Antennas page.
    void btnAntennaLoadClick();
    void btnAntSaveClick();
    void btnAntennaDefaultsClick();
    void ShowAntennaTable(const TNetPacket& packet);

    // Antenna names and the settings file.
    void btnGetNamesClick();
    void btnSaveNamesClick();
    void btnDefaultNamesClick();

    // Band Limits page.
    void btnLoadSegmentsClick();
    void ed160Click(QLineEdit* sender);
    void btnDefaultSegmentsClick();
    void ShowBandLimit(const TNetPacket& packet);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FormCreate();
    void FormShow();
    void setUpControls();
    // Control behaviour that the layout cannot express, one function per page.
    void setUpRadioPage();
    void setUpNamesPage();
    void setUpSegmentsPage();
    void placeStatusPanels();
    // Return or the keypad's Enter: both press the default or the focused button.
    static bool isEnterKey(const QKeyEvent& key);
    void connectHandlers();
    // The port list takes its mouse clicks from here; true when the event was used.
    bool portListMouseEvent(QEvent* event);
    void presenceReport();
    // The pages' factory-defaults actions: ask first, send the group only on Yes.
    void askThenSendDefaults(const QString& question, DefaultsGroup group);
    void notifyCivAddress(const TNetPacket& packet);

    // Connects a signal to a handler that runs under the general error guard.
    template <typename Sender, typename Signal>
    void bind(Sender* sender, Signal signal, void (TfmMain::*handler)());

    std::unique_ptr<Ui::TfmMain> m_ui;
    std::unique_ptr<SerialPort> m_serial;
    QTimer* m_timer1 = nullptr;
    std::array<QLabel*, kStatusPanelCount> m_statusPanels{};

    TfmConfirm* m_fmConfirm = nullptr;
    TfmGetFreq* m_fmGetFreq = nullptr;
    TfmNotifier* m_fmNotifier = nullptr;
    TfmErrorBox* m_fmErrorBox = nullptr;

    LinkClock m_clock;
    RxAssembler m_rx;
    // What ShowLinkState last put on the indicator; nothing before the first tick.
    std::optional<LinkIndicator> m_shownLink;

    bool m_shownOnce = false;
    bool m_waiting = false;
};

} // namespace quor
