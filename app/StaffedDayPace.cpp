/*
 * Turns successive looks at the store into busy seconds per served order. Each look charges the
 * time since the previous one according to the orders waiting then; the pace and the closing-time
 * check read only these totals.
 */
#include "app/StaffedDayPace.h"

namespace pizzeria {

void StaffedDayPace::look(float storeSeconds, int sessionServed, int waitingOrders) {
    // The first look after resume() fixes this session's base: with 10 served before and a first
    // count of 2, a later count of 5 gives 13.
    if (m_servedBefore && !m_firstLookServed) m_firstLookServed = sessionServed;
    const int servedOrders =
        m_servedBefore ? *m_servedBefore + sessionServed - *m_firstLookServed : sessionServed;
    // Only the time during which orders waited counts: an idle kitchen says nothing of its pace.
    if (m_servedAtStart && m_lastWaiting > 0 && storeSeconds > m_lastLook)
        m_busySeconds += storeSeconds - m_lastLook;
    // Set after the busy time is added, so the stretch that ends the warm-up is not charged.
    if (!m_servedAtStart && servedOrders >= kWarmUpOrders) m_servedAtStart = servedOrders;
    m_lastLook = storeSeconds;
    m_lastWaiting = waitingOrders;
    m_served = servedOrders;
}

StaffedDayPace::Memory StaffedDayPace::memory() const {
    return {m_served, m_servedAtStart, m_busySeconds, m_lastLook, m_lastWaiting};
}

void StaffedDayPace::resume(const Memory& memory) {
    m_served = memory.served;
    m_servedBefore = memory.served;
    m_firstLookServed.reset();
    m_servedAtStart = memory.servedAtStart;
    m_busySeconds = memory.busySeconds;
    m_lastLook = memory.lastLook;
    m_lastWaiting = memory.lastWaiting;
}

std::optional<float> StaffedDayPace::secondsPerOrder() const {
    if (!m_servedAtStart) return std::nullopt;
    const int served = m_served - *m_servedAtStart;
    if (served < kOrdersToJudgeBy) return std::nullopt;
    return m_busySeconds / static_cast<float>(served);
}

bool StaffedDayPace::behindFor(float closingSeconds) const {
    const std::optional<float> pace = secondsPerOrder();
    if (!pace) return false;
    // With 3 waiting at 40 seconds each, this reckons 4 * 40 * 1.5 = 240 seconds from the last
    // look.
    return m_lastLook + static_cast<float>(m_lastWaiting + 1) * *pace * kCaution >= closingSeconds;
}

} // namespace pizzeria
