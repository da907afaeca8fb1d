#include "link/rxassembler.h"

#include <utility>

namespace quor {

void RxAssembler::receive(const QByteArray& bytes, const LineHandler& onLine)
{
    for (const char c : bytes) {
        if (RxCount == RxBuffer.size())
            drain(onLine);
        RxBuffer[RxWriteIndex] = static_cast<std::uint8_t>(c);
        ++RxCount;
        RxWriteIndex = static_cast<std::uint16_t>((RxWriteIndex + 1) & 0xFF);
    }
    drain(onLine);
}

void RxAssembler::drain(const LineHandler& onLine)
{
    while (RxCount != 0) {
        const std::uint8_t ch = RxBuffer[RxReadIndex];
        RxReadIndex = static_cast<std::uint16_t>((RxReadIndex + 1) & 0xFF);
        --RxCount;
        if (ch == '\r')
            endLine(onLine);
        else if (ch >= 31 && ch <= 127)
            take(static_cast<char>(ch));
    }
}

void RxAssembler::take(char ch)
{
    if (m_overlong)
        return;
    if (RxLine.size() == kMaxLineLength) {
        RxLine.clear();
        m_overlong = true;
        return;
    }
    RxLine.append(ch);
}

void RxAssembler::endLine(const LineHandler& onLine)
{
    if (std::exchange(m_overlong, false))
        return;
    // Taken out before the call, so a handler that throws cannot leave its line behind to be
    // glued to the next one.
    const QByteArray line = std::exchange(RxLine, {});
    onLine(line);
}

} // namespace quor
