/*
 * Builds outgoing frames as ASCII hex text and formats single bytes for display.
 */
#include "link/frames.h"

namespace quor {

std::uint8_t radioAddressFor(int radioIndex)
{
    // Wraps in eight bits: index 0 gives 0xE9, 6 gives 0xEF, and -1 (none selected) gives 0xE8.
    return static_cast<std::uint8_t>(radioIndex + 0xE9);
}

QString hexByte(std::uint8_t byte)
{
    return QStringLiteral("%1").arg(byte, 2, 16, QLatin1Char('0')).toUpper();
}

QByteArray encodeFrame(std::uint8_t address, std::uint8_t command, const QByteArray& data)
{
    static constexpr char digits[] = "0123456789ABCDEF";
    QByteArray frame;
    // Ten fixed characters: "[R", two address digits, T, two command digits, H, "]" and CR.
    frame.reserve(10 + 2 * data.size());
    const auto appendHex = [&frame](std::uint8_t byte) {
        frame.append(digits[byte >> 4]);
        frame.append(digits[byte & 0x0F]);
    };
    frame.append("[R");
    appendHex(address);
    frame.append('T');
    appendHex(command);
    frame.append('H');
    for (const char byte : data)
        appendHex(static_cast<std::uint8_t>(byte));
    frame.append("]\r");
    return frame;
}

} // namespace quor
