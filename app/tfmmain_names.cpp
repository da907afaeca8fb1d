// The "Antenna Names" page and the names of every band selector.
#include "app/tfmmain.h"

#include "app/comboselection.h"
#include "app/generalerror.h"
#include "app/typinglimitfilter.h"
#include "dialogs/buttonicons.h"
#include "dialogs/tfmconfirm.h"
#include "link/bands.h"
#include "pages/antennanames.h"
#include "ui_TfmMain.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace quor {

namespace {

constexpr int kNameTypingLimit = 15;

} // namespace

void TfmMain::setUpNamesPage()
{
    for (QLineEdit* edit : m_ui->gbNames->findChildren<QLineEdit*>())
        new TypingLimitFilter(kNameTypingLimit, edit);
    // Drawn as the window's default button; keyPressEvent gives it the Enter key.
    m_ui->btnSaveNames->setDefault(true);
    m_ui->btnSaveNames->setIcon(buttonIcon(ButtonGlyph::OK));
    m_ui->btnDefaultNames->setIcon(buttonIcon(ButtonGlyph::Ignore));
    m_ui->btnGetNames->setIcon(buttonIcon(ButtonGlyph::Retry));
}

void TfmMain::keyPressEvent(QKeyEvent* event)
{
    // Enter reaches the window only when the focused control leaves it alone: buttons take it
    // themselves, and so does the message log. "Save Names" is the window's default button.
    const bool enter = isEnterKey(*event);
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (enter && plain && m_ui->pcPages->currentWidget() == m_ui->shNames) {
        // One save per press: a held key must not rewrite the file at the repeat rate.
        if (!event->isAutoRepeat())
            guarded(this, [this] { btnSaveNamesClick(); });
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void TfmMain::btnGetNamesClick()
{
    const QStringList names = readAntennaNames(QString::fromLatin1(kSettingsFileName));
    AntennaNames = QStringList{QStringLiteral("No Antenna")} + names;
    for (int antenna = 1; antenna <= kAntennaCount; ++antenna)
        AntNameEdits[antenna]->setText(AntennaNames[antenna]);
    for (int band = 1; band <= kBandCount; ++band)
        replaceEntries(*BandSelectors[band], AntennaNames);
}

void TfmMain::btnSaveNamesClick()
{
    QStringList names;
    for (int antenna = 1; antenna <= kAntennaCount; ++antenna)
        names.append(AntNameEdits[antenna]->text());
    writeAntennaNames(QString::fromLatin1(kSettingsFileName), names);
    btnGetNamesClick();
}

void TfmMain::btnDefaultNamesClick()
{
    m_fmConfirm->Ask(QStringLiteral("Reset antenna names to factory defaults?"));
    if (m_fmConfirm->ModalResult() != mrYes)
        return;
    writeAntennaNames(QString::fromLatin1(kSettingsFileName), defaultAntennaNames());
    btnGetNamesClick();
}

} // namespace quor
