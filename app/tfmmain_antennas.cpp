// The "Assign Antennas" page of the main window.
#include "app/tfmmain.h"

#include "app/comboselection.h"
#include "link/frames.h"
#include "pages/antennatable.h"

#include <QComboBox>

namespace quor {

namespace {

// Collects each band selector's list position into a band-indexed array, band 1 at index 0; a text
// that matches no entry gives -1.
AntennaPositions antennaPositionsOf(const std::array<QComboBox*, kBandCount + 1>& selectors)
{
    AntennaPositions positions{};
    for (int band = 1; band <= kBandCount; ++band)
        positions[band - 1] = selectedPosition(*selectors[band]);
    return positions;
}

} // namespace

void TfmMain::btnAntennaLoadClick()
{
    SendPacket(RadioAddress(), cmdReadAntennaTable);
}

void TfmMain::btnAntSaveClick()
{
    // Sends the positions as they stand, including -1 for any selector whose text matches no
    // entry.
    SendPacket(RadioAddress(), cmdWriteAntennaTable,
               encodeAntennaTable(antennaPositionsOf(BandSelectors)));
}

void TfmMain::btnAntennaDefaultsClick()
{
    askThenSendDefaults(QStringLiteral("Reset antenna assignements to factory defaults?"),
                        groupAntennaTable);
}

void TfmMain::ShowAntennaTable(const TNetPacket& packet)
{
    // The current selections go in with the packet data; when no positions come back, the
    // selectors and the log are left untouched.
    const std::optional<AntennaPositions> positions =
        applyAntennaTable(packet.Data, antennaPositionsOf(BandSelectors));
    if (!positions)
        return;
    // selectPosition skips unchanged selectors and blocks signals, so filling the page starts no
    // handlers.
    for (int band = 1; band <= kBandCount; ++band)
        selectPosition(*BandSelectors[band], (*positions)[band - 1]);
    appendMessage(QStringLiteral("Antenna data received"));
}

} // namespace quor
