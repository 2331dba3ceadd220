#pragma once

#include <optional>

namespace pizzeria {

// How fast the kitchen of a staffed day hands out orders, as a player at the pick-up table sees it: the
// store-clock time during which orders waited, shared out over the orders served meanwhile. With it the
// player tells whether the orders still to come out would be done before closing time, when the staff go
// home and no order can be served any more.
class StaffedDayPace {
public:
    // Orders served before the watch starts: the first ones come while the kitchen gets going.
    static constexpr int kWarmUpOrders = 2;
    // Orders served after them before the pace counts.
    static constexpr int kOrdersToJudgeBy = 3;
    // The kitchen slows once the trays it opened with run low and the stock clerk's trips set its pace:
    // the player reckons with this much more time per order than it has taken so far.
    static constexpr float kCaution = 1.5f;

    // Called as the player looks: the store clock, how many orders have been served so far in this session
    // (of a day watched from its start, so far this day), and how many wait for their food or are still to
    // be ordered by people in line.
    void look(float storeSeconds, int sessionServed, int waitingOrders);

    // What the watch has seen of the day, for a later session on the same day to go on from.
    struct Memory {
        // Orders served so far, those of the warm-up included.
        int served = 0;
        // The served count at which the watch started; none while the kitchen is still warming up.
        std::optional<int> servedAtStart;
        float busySeconds = 0.0f;
        // The last look: its store clock and how many orders waited then.
        float lastLook = 0.0f;
        int lastWaiting = 0;
    };
    Memory memory() const;

    // Goes on from what an earlier session of the day saw (the host quit and was started again): without
    // it the player would watch the kitchen anew for several orders each time, and short sessions would
    // never judge it. This session's served counts continue from the first look after it, and the time
    // since the last look of the earlier session counts as it would have in one session.
    void resume(const Memory& memory);

    // Store seconds per served order while orders waited; none until enough orders were served.
    std::optional<float> secondsPerOrder() const;

    // True when the waiting orders, and one more for the last one to be handed over, would take the kitchen
    // past `closingSeconds` at its pace so far, with the player's caution.
    bool behindFor(float closingSeconds) const;

private:
    float m_lastLook = 0.0f;
    int m_lastWaiting = 0;
    float m_busySeconds = 0.0f;
    // The orders served when the watch started; none before.
    std::optional<int> m_servedAtStart;
    int m_served = 0;
    // For a resumed day: the orders served in earlier sessions and this session's count at its first look.
    std::optional<int> m_servedBefore;
    std::optional<int> m_firstLookServed;
};

} // namespace pizzeria
