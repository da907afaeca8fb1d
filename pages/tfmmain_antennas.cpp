// The "Assign Antennas" page of the main window.
#include "app/tfmmain.h"

#include "link/frames.h"

namespace quor {

void TfmMain::btnAntennaLoadClick()
{
    SendPacket(RadioAddress(), cmdReadAntennaTable);
}

void TfmMain::btnAntSaveClick() {}

void TfmMain::btnAntennaDefaultsClick() {}

void TfmMain::ShowAntennaTable(const TNetPacket&) {}

} // namespace quor
