#pragma once

#include <QByteArray>

#include <array>
#include <cstdint>
#include <functional>

namespace quor {

// Turns the bytes received from the controller into lines: a carriage return ends a line, the
// codes 31 to 127 go into it, every other byte is dropped. The unfinished line carries over from
// one read to the next. A line longer than kMaxLineLength is thrown away up to and including
// its carriage return, so endless input without one keeps memory bounded. GUI thread only.
class RxAssembler
{
public:
    static constexpr int kMaxLineLength = 4096;
    using LineHandler = std::function<void(const QByteArray& line)>;

    // Hands every finished line to onLine, in the order of its carriage return, from within this
    // call. onLine may spin a nested event loop, but must not call receive() again meanwhile.
    void receive(const QByteArray& bytes, const LineHandler& onLine);

    // The characters taken since the last carriage return.
    const QByteArray& line() const { return RxLine; }

private:
    void drain(const LineHandler& onLine);
    void take(char ch);
    void endLine(const LineHandler& onLine);

    std::array<std::uint8_t, 256> RxBuffer{};
    std::uint16_t RxWriteIndex = 0;
    std::uint16_t RxReadIndex = 0;
    std::uint16_t RxCount = 0;
    QByteArray RxLine;
    bool m_overlong = false; // the current line passed the bound; skip to the next CR
};

} // namespace quor
