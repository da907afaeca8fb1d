// The "Radio Options" page of the main window.
#include "app/tfmmain.h"

#include "link/frames.h"
#include "ui_TfmMain.h"

namespace quor {

void TfmMain::setUpRadioPage() {}

void TfmMain::btnRadioLoadClick()
{
    m_ui->edCIV->clear();
    SendPacket(RadioAddress(), cmdReadRadioSetup);
}

void TfmMain::btnRadioSaveClick() {}

void TfmMain::btnRadioDefaultsClick() {}

void TfmMain::ShowRadioSetup(const TNetPacket&) {}

} // namespace quor
