#include "app/tfmmain.h"

#include "app/clientareastyle.h"
#include "app/editablecombo.h"
#include "app/generalerror.h"
#include "app/windowpage.h"
#include "dialogs/buttonicons.h"
#include "dialogs/fixedcolours.h"
#include "link/serialport.h"
#include "pages/radiosetup.h"
#include "ui_TfmMain.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QScreen>
#include <QScrollBar>
#include <QTabBar>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>

namespace quor {

namespace {

constexpr int kTickMs = 50;
constexpr QSize kClientSize(824, 374);
constexpr std::array<int, kIdentificationPanel> kFixedPanelWidths = {75, 100}; // the last stretches
constexpr int kPanelTop = 3;
constexpr int kPanelBottom = 2;

} // namespace

TfmMain::TfmMain(std::unique_ptr<SerialPort> serial, QWidget* parent)
    : QMainWindow(parent), m_ui(std::make_unique<Ui::TfmMain>()), m_serial(std::move(serial)),
      m_timer1(new QTimer(this))
{
    // Set before the controls are built, so that they are laid out once, in the window's text.
    setPixelFont(*this, kWindowTextPixels);
    m_ui->setupUi(this);
    setUpControls();
    connectHandlers();
    guarded(this, [this] { FormCreate(); });
    m_timer1->start(kTickMs);
}

TfmMain::~TfmMain() = default;

void TfmMain::attachDialogs(TfmConfirm* confirm, TfmGetFreq* getFreq, TfmNotifier* notifier,
                            TfmErrorBox* errorBox)
{
    m_fmConfirm = confirm;
    m_fmGetFreq = getFreq;
    m_fmNotifier = notifier;
    m_fmErrorBox = errorBox;
}

void TfmMain::setUpControls()
{
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setPixelFont(*m_ui->ledComm, 11);
    // The layout gives the indicator its first colour; the text on it is fixed along with it.
    setFixedBackground(*m_ui->ledComm, m_ui->ledComm->palette().color(QPalette::Window));
    setFixedSize(kClientSize);
    // On the tab bar alone: on the page control it would re-polish every control of the pages.
    m_ui->pcPages->tabBar()->setStyleSheet(
        QStringLiteral("QTabBar::tab { padding: 4px 2px 3px; }"));
    // Set on these two alone, it leaves their controls with the application's style.
    auto* clientAreas = new ClientAreaStyle(this);
    m_ui->gbComm->setStyle(clientAreas);
    m_ui->pcPages->setStyle(clientAreas);
    // The layout leaves the drop-down lists plain: setEditable() would build all sixteen
    // drop-down lists and completers before the window could show.
    makeEditable({m_ui->cbRadioNumber, m_ui->cbRadioType, m_ui->cbBaudRate, m_ui->cbAux,
                  m_ui->se160, m_ui->se80, m_ui->se75, m_ui->se60, m_ui->se40, m_ui->se30,
                  m_ui->se20, m_ui->se17, m_ui->se15, m_ui->se12, m_ui->se10, m_ui->se6});

    m_ui->btnCloseApp->setIcon(buttonIcon(ButtonGlyph::Close));
    // A focused button takes Enter, as in a dialog, once per press (see eventFilter).
    for (QPushButton* button : findChildren<QPushButton*>()) {
        button->setAutoDefault(true);
        button->installEventFilter(this);
    }

    m_ui->StatusBar->setSizeGripEnabled(false);
    // Placed by hand rather than added to the status bar, whose layout would indent them by 2
    // and space them by 6 pixels.
    for (QLabel*& panel : m_statusPanels) {
        panel = new QLabel(m_ui->StatusBar);
        panel->setTextFormat(Qt::PlainText);
        panel->setAlignment(Qt::AlignCenter);
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    }
    m_ui->StatusBar->installEventFilter(this);

    m_ui->CommListBox->viewport()->installEventFilter(this);
    setUpRadioPage();
    setUpNamesPage();
    setUpSegmentsPage();
}

template <typename Sender, typename Signal>
void TfmMain::bind(Sender* sender, Signal signal, void (TfmMain::*handler)())
{
    connect(sender, signal, this, [this, handler] { guarded(this, [&] { (this->*handler)(); }); });
}

void TfmMain::connectHandlers()
{
    connect(m_ui->btnCloseApp, &QPushButton::clicked, this, &QWidget::close);
    bind(m_ui->btnClear, &QPushButton::clicked, &TfmMain::btnClearClick);
    bind(m_timer1, &QTimer::timeout, &TfmMain::Timer1Timer);
    bind(m_serial.get(), &SerialPort::rxData, &TfmMain::SerialRxData);
    // Mouse clicks arrive through the event filter, which selects quietly; this is the keyboard.
    bind(m_ui->CommListBox, &QListWidget::itemSelectionChanged, &TfmMain::CommListBoxClick);
    bind(m_ui->btnLoadRelays, &QPushButton::clicked, &TfmMain::btnRadioLoadClick);
    bind(m_ui->btnRadioSave, &QPushButton::clicked, &TfmMain::btnRadioSaveClick);
    bind(m_ui->btnRadioDefaults, &QPushButton::clicked, &TfmMain::btnRadioDefaultsClick);
    bind(m_ui->btnAntennaLoad, &QPushButton::clicked, &TfmMain::btnAntennaLoadClick);
    bind(m_ui->btnAntSave, &QPushButton::clicked, &TfmMain::btnAntSaveClick);
    bind(m_ui->btnAntennaDefaults, &QPushButton::clicked, &TfmMain::btnAntennaDefaultsClick);
    bind(m_ui->btnGetNames, &QPushButton::clicked, &TfmMain::btnGetNamesClick);
    bind(m_ui->btnSaveNames, &QPushButton::clicked, &TfmMain::btnSaveNamesClick);
    bind(m_ui->btnDefaultNames, &QPushButton::clicked, &TfmMain::btnDefaultNamesClick);
    bind(m_ui->btnLoadSegments, &QPushButton::clicked, &TfmMain::btnLoadSegmentsClick);
    bind(m_ui->btnDefaultSegments, &QPushButton::clicked, &TfmMain::btnDefaultSegmentsClick);
}

void TfmMain::FormCreate()
{
    PortNames.clear();
    BandSelectors = {nullptr,    m_ui->se160, m_ui->se80, m_ui->se75, m_ui->se60,
                     m_ui->se40, m_ui->se30,  m_ui->se20, m_ui->se17, m_ui->se15,
                     m_ui->se12, m_ui->se10,  m_ui->se6};
    AntNameEdits = {nullptr,          m_ui->edAntName1, m_ui->edAntName2,
                    m_ui->edAntName3, m_ui->edAntName4, m_ui->edAntName5,
                    m_ui->edAntName6, m_ui->edAntName7, m_ui->edAntName8};
    BandLimitEdits = {nullptr,    m_ui->ed160, m_ui->ed80, m_ui->ed75, m_ui->ed60,
                      m_ui->ed40, m_ui->ed30,  m_ui->ed20, m_ui->ed17, m_ui->ed15,
                      m_ui->ed12, m_ui->ed10,  m_ui->ed6};
    AntennaNames.clear();
    m_ui->MsgMemo->clear();
    m_ui->cbRadioType->clear();
    for (const char* name : RadioTypeNames)
        m_ui->cbRadioType->addItem(QString::fromLatin1(name));
    m_ui->cbRadioType->setCurrentIndex(0);
    btnGetNamesClick();
}

void TfmMain::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (!m_shownOnce) {
        m_shownOnce = true;
        if (const QScreen* screen = this->screen())
            move(screen->availableGeometry().center() - frameGeometry().center() + pos());
    }
    guarded(this, [this] { FormShow(); });
}

void TfmMain::FormShow()
{
    RefreshPortList();
}

void TfmMain::placeStatusPanels()
{
    // Side by side from the left edge, the last one to the right end; top and bottom as the
    // status bar spaces its own items.
    const int height = m_ui->StatusBar->height() - kPanelTop - kPanelBottom;
    int left = 0;
    for (std::size_t i = 0; i < m_statusPanels.size(); ++i) {
        const int width =
            i < kFixedPanelWidths.size() ? kFixedPanelWidths[i] : m_ui->StatusBar->width() - left;
        m_statusPanels[i]->setGeometry(left, kPanelTop, width, height);
        left += width;
    }
}

bool TfmMain::isEnterKey(const QKeyEvent& key)
{
    return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
}

bool TfmMain::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_ui->StatusBar && event->type() == QEvent::Resize)
        placeStatusPanels();
    if (watched == m_ui->CommListBox->viewport() && portListMouseEvent(event))
        return true;
    // A button clicks on every Enter it gets; a held key must not save or send at its repeat rate.
    if (event->type() == QEvent::KeyPress && qobject_cast<QPushButton*>(watched)) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (isEnterKey(*key) && key->isAutoRepeat())
            return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void TfmMain::closeEvent(QCloseEvent* event)
{
    // The program ends with this window; a first-contact wait still unwinding must send nothing.
    m_serial->close();
    QMainWindow::closeEvent(event);
}

void TfmMain::appendMessage(const QString& line)
{
    // The tool's lines stay out of the undo history: it would grow with every line kept or
    // dropped, and Ctrl+Z would take back lines the operator never typed. The operator's own
    // typing stays undoable until the next line arrives (the document's own block limit would
    // switch undo off for good).
    QTextDocument* log = m_ui->MsgMemo->document();
    log->setUndoRedoEnabled(false);
    m_ui->MsgMemo->appendPlainText(line);
    if (log->blockCount() > kLogLines) {
        QTextCursor oldest(log);
        oldest.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor,
                            log->blockCount() - kLogLines);
        oldest.removeSelectedText();
    }
    log->setUndoRedoEnabled(true);
    QScrollBar* bar = m_ui->MsgMemo->verticalScrollBar();
    bar->setValue(bar->maximum());
}

void TfmMain::btnClearClick()
{
    m_ui->MsgMemo->clear();
}

} // namespace quor
