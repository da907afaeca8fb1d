#pragma once

#include <QColor>
#include <QString>

#include <array>

namespace quor {

enum LinkStateValue : qint32 { lsDisconnected = 0, lsSearching = 1, lsConnected = 3 };

// Serial rates of the baud search at positions 1..7, highest last; position 0 is never used.
inline constexpr std::array<qint32, 8> BaudTable = {0, 1200, 2400, 4800, 9600, 19200, 38400, 57600};

// The link's clock: counters of the 50 ms tick that drive the port-list refresh, the waits, the
// watchdog, the baud search and the regular poll. Plain data owned by the main window on the GUI
// thread; tick() only counts and tells the window what to do in this tick.
struct LinkClock
{
    static constexpr qint32 kPortListReload = 20;  // one refresh every 21 ticks
    static constexpr qint32 kWatchdogReload = 300; // ticks without a presence report
    static constexpr qint32 kSearchStepReload = 4; // one search step every 5 ticks
    static constexpr qint32 kPollReload = 60;      // one poll every 61 ticks outside the search
    static constexpr qint32 kAttemptsPerRate = 3;
    static constexpr qint32 kFirstBaudIndex = 7;

    struct TickActions
    {
        bool refreshPortList = false;
        bool poll = false;      // send a poll if the port is open
        qint32 newBaudRate = 0; // set the port to this rate; 0: leave it
    };

    // Steps of one tick in their order: port list, wait, watchdog, search step or poll.
    TickActions tick();
    // A picked port has opened at the first rate of the search.
    void startSearch();
    // A presence report: the link is up for another kWatchdogReload ticks.
    void presenceReport();

    qint32 LinkState = lsDisconnected;
    qint32 WatchdogTicks = 0;
    qint32 PollAttempts = 0;
    qint32 PollTicks = 0;
    qint32 WaitCounter = 0;
    qint32 BaudIndex = 0;
    qint32 PortListTicks = 0;
};

struct LinkIndicator
{
    QColor colour;
    QString caption;
};

// What the connection indicator shows for a link state.
LinkIndicator linkIndicator(qint32 linkState, qint32 baudIndex);

} // namespace quor
