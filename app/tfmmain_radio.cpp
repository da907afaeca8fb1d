// The "Radio Options" page of the main window.
#include "app/tfmmain.h"

#include "app/comboselection.h"
#include "dialogs/tfmerrorbox.h"
#include "link/frames.h"
#include "pages/radiosetup.h"
#include "ui_TfmMain.h"

#include <QValidator>

namespace quor {

namespace {

// Turns typed letters into capitals as they are typed; takes every text. A letter may grow on the
// way (a sharp s becomes SS), so the cursor moves with the text before it.
class UpperCaseValidator : public QValidator
{
public:
    using QValidator::QValidator;
    // The text before the cursor is upper-cased on its own so that its new length gives the
    // cursor's place. For example, "ab|c" with pos 2 becomes "ABC" with pos 2.
    State validate(QString& input, int& pos) const override
    {
        const QString head = input.left(pos).toUpper();
        input = head + input.mid(pos).toUpper();
        pos = int(head.size());
        return Acceptable;
    }
};

// Reads the page's controls into one record. Saving encodes it, and a received record is applied
// on top of it, so fields a reply does not carry keep what the page shows.
RadioSetupFields radioFieldsOf(const Ui::TfmMain& ui)
{
    RadioSetupFields fields;
    fields.radioType = selectedPosition(*ui.cbRadioType);
    fields.baudIndex = selectedPosition(*ui.cbBaudRate);
    fields.civText = ui.edCIV->text();
    fields.polling = ui.cbPolling->isChecked();
    fields.timeout = ui.cbTimeout->isChecked();
    fields.autoBandChange = ui.cbAutoBandChange->isChecked();
    fields.multiSelect = ui.cbMultiSelect->isChecked();
    fields.switchAddress = ui.seSwitch->value();
    fields.auxMode = selectedPosition(*ui.cbAux);
    return fields;
}

// Writes a record back into the controls. Each check box and the switch spin box has its signals
// blocked while it is set, so the change signals do not reach connected slots. The combos and the
// CI-V edit are set without blocking.
void showRadioFields(Ui::TfmMain& ui, const RadioSetupFields& fields)
{
    selectPosition(*ui.cbRadioType, fields.radioType);
    selectPosition(*ui.cbBaudRate, fields.baudIndex);
    ui.edCIV->setText(fields.civText);
    const std::array<std::pair<QCheckBox*, bool>, 4> options = {{
        {ui.cbPolling, fields.polling},
        {ui.cbTimeout, fields.timeout},
        {ui.cbAutoBandChange, fields.autoBandChange},
        {ui.cbMultiSelect, fields.multiSelect},
    }};
    for (const auto& [box, checked] : options) {
        // The blocker lives for one pass of the loop, so each box is unblocked again right after
        // it is set.
        const QSignalBlocker quiet(box);
        box->setChecked(checked);
    }
    // This blocker covers only seSwitch, until the function returns; cbAux is still set with its
    // signals live.
    const QSignalBlocker quiet(ui.seSwitch);
    ui.seSwitch->setValue(fields.switchAddress);
    selectPosition(*ui.cbAux, fields.auxMode);
}

} // namespace

void TfmMain::setUpRadioPage()
{
    // The validator has the edit as its parent, so the edit deletes it.
    m_ui->edCIV->setValidator(new UpperCaseValidator(m_ui->edCIV));
}

void TfmMain::btnRadioLoadClick()
{
    // The edit stays empty until a reply's record is shown through ShowRadioSetup.
    m_ui->edCIV->clear();
    SendPacket(RadioAddress(), cmdReadRadioSetup);
}

void TfmMain::btnRadioSaveClick()
{
    // An empty result is reported as a bad CI-V address, and nothing is sent.
    const std::optional<QByteArray> record = encodeRadioSetup(radioFieldsOf(*m_ui));
    if (!record) {
        m_fmErrorBox->ShowError(
            QStringLiteral("Icom CI-V address must be 2 characters (0-9, A-F)"));
        return;
    }
    SendPacket(RadioAddress(), cmdWriteRadioSetup, *record);
}

void TfmMain::btnRadioDefaultsClick()
{
    askThenSendDefaults(QStringLiteral("Set radio configuration to factory defaults?"),
                        groupRadioSetup);
}

void TfmMain::ShowRadioSetup(const TNetPacket& packet)
{
    // The baud combo's item count goes along with the current fields. When no record comes back,
    // the page and the message log are left untouched.
    const std::optional<RadioSetupFields> fields =
        applyRadioSetup(packet.Data, radioFieldsOf(*m_ui), m_ui->cbBaudRate->count());
    if (!fields)
        return;
    showRadioFields(*m_ui, *fields);
    appendMessage(QStringLiteral("Radio configuration received"));
}

} // namespace quor
