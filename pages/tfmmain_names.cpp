// The "Antenna Names" page and the names of every band selector.
#include "app/tfmmain.h"

namespace quor {

void TfmMain::setUpNamesPage() {}

void TfmMain::btnGetNamesClick() {}

void TfmMain::btnSaveNamesClick() {}

void TfmMain::btnDefaultNamesClick() {}

} // namespace quor
