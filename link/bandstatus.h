#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace quor {

// What a band status record puts in the status bar: the band name (nullopt when the band
// number is out of range and the band panel keeps its text) and the frequency text.
struct BandStatusText
{
    std::optional<QString> band;
    QString frequency;
};

// The texts for a band status record (radio number, band, two unread bytes, kHz high, kHz low),
// or nullopt when the record is too short or names another radio than radioNumber (1 to 4).
std::optional<BandStatusText> bandStatusText(const QByteArray& data, int radioNumber);

// The identification panel text: a fixed prefix followed by the controller's bytes, each byte
// outside printable ASCII shown as the replacement character.
QString identificationText(const QByteArray& data);

} // namespace quor
