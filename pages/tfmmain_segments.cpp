// The "Band Limits" page of the main window.
#include "app/tfmmain.h"

#include "link/frames.h"

namespace quor {

void TfmMain::setUpSegmentsPage() {}

void TfmMain::btnLoadSegmentsClick()
{
    SendPacket(RadioAddress(), cmdReadBandLimits, QByteArray(1, '\0'));
}

void TfmMain::ed160Click(QLineEdit*) {}

void TfmMain::btnDefaultSegmentsClick() {}

void TfmMain::ShowBandLimit(const TNetPacket&) {}

} // namespace quor
