#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace quor {

// Command codes the tool sends.
enum Command : std::uint8_t {
    cmdPoll = 0x03,
    cmdDefaults = 0x08,
    cmdWriteAntennaTable = 0x09,
    cmdReadAntennaTable = 0x0A,
    cmdReadBandLimits = 0x1B,
    cmdWriteBandLimit = 0x1C,
    cmdReadRadioSetup = 0x20,
    cmdWriteRadioSetup = 0x21,
};

// Defaults groups carried by cmdDefaults and its acknowledgement.
enum DefaultsGroup : std::uint8_t {
    groupRadioSetup = 0x01,
    groupAntennaTable = 0x02,
    groupBandLimits = 0x05,
};

// Command codes the tool acts on when the controller sends them.
enum Reply : std::uint8_t {
    replyBandStatus = 0x13,
    replyPresence = 0x87,
    replyDefaultsDone = 0xA1,
    replyAntennaTable = 0xA2,
    replyAntennaTableWritten = 0xA3,
    replyRadioSetup = 0xA8,
    replyRadioSetupWritten = 0xA9,
    replyBandLimit = 0xAA,
    replyBandLimitWritten = 0xAB,
    replyTurnVfoKnob = 0xC8,
    replyCivAddressLearned = 0xC9,
    replyIdentification = 0xCB,
};

// A byte as two upper-case hexadecimal digits, as frames and the operator see it.
QString hexByte(std::uint8_t byte);

// Radio address of the radio selected at position `radioIndex` (-1: none selected).
std::uint8_t radioAddressFor(int radioIndex);

// One outgoing frame: "[R" address "T" command "H" data "]" CR, upper-case hex, no line feed.
QByteArray encodeFrame(std::uint8_t address, std::uint8_t command, const QByteArray& data);

} // namespace quor
