/*
 * Advances the link's tick counters, deciding each tick whether to refresh the port list, poll, or
 * change the baud rate during the search; also maps link states to indicator colours and captions.
 */
#include "link/linkclock.h"

namespace quor {

namespace {

// Counts a counter down by one; true when it had already run out.
bool countDown(qint32& counter)
{
    if (counter > 0) {
        --counter;
        return false;
    }
    return true;
}

} // namespace

LinkClock::TickActions LinkClock::tick()
{
    TickActions actions;

    if (countDown(PortListTicks)) {
        actions.refreshPortList = true;
        PortListTicks = kPortListReload;
    }

    countDown(WaitCounter);

    // At zero it fires on every tick, holding lsDisconnected until presenceReport reloads it.
    if (countDown(WatchdogTicks))
        LinkState = lsDisconnected;

    if (!countDown(PollTicks))
        return actions;

    if (LinkState != lsSearching) {
        PollTicks = kPollReload;
        actions.poll = true;
        return actions;
    }

    PollTicks = kSearchStepReload;
    if (PollAttempts > 0) {
        --PollAttempts;
        actions.poll = true;
        return actions;
    }
    // Three polls per rate, then a step down: index 7 (57600) moves to 6 (38400) with no poll that
    // tick; after the polls at 1200, index 0 ends the search.
    --BaudIndex;
    if (BaudIndex >= 1 && BaudIndex <= kFirstBaudIndex) {
        actions.newBaudRate = BaudTable[BaudIndex];
        PollAttempts = kAttemptsPerRate;
    } else {
        LinkState = lsDisconnected;
    }
    return actions;
}

void LinkClock::startSearch()
{
    WatchdogTicks = kWatchdogReload;
    PollTicks = 0;
    BaudIndex = kFirstBaudIndex;
    LinkState = lsSearching;
    PollAttempts = kAttemptsPerRate;
}

void LinkClock::presenceReport()
{
    LinkState = lsConnected;
    WatchdogTicks = kWatchdogReload;
}

LinkIndicator linkIndicator(qint32 linkState, qint32 baudIndex)
{
    switch (linkState) {
    case lsSearching:
        // The caption carries the search position, for example "Connecting...7" while trying
        // 57600.
        return {QColor(240, 240, 144),
                QStringLiteral("Connecting...") + QString::number(baudIndex)};
    case lsConnected:
        return {QColor(0, 255, 0), QStringLiteral("Connected")};
    default:
        return {QColor(255, 0, 0), QStringLiteral("Disconected")};
    }
}

} // namespace quor
