/*
 * Picks the scripted answer for an operation, falling back to the default behaviour, and counts
 * the attempt.
 */
#include "engine/services/ServiceBehaviour.h"

#include <algorithm>

namespace engine {

ServiceAnswer ServiceScript::next(const std::string& operation) {
    // Post-increment makes `attempt` zero-based and counts it whatever the outcome.
    const int attempt = m_attempts[operation]++;
    auto it = m_byOperation.find(operation);
    const ServiceBehaviour& b = it == m_byOperation.end() ? m_default : it->second;
    switch (b.outcome) {
    case ServiceOutcome::Succeed:
        return {true, 0.0};
    case ServiceOutcome::Fail:
        return {false, 0.0};
    case ServiceOutcome::FailThenSucceed:
        // With failures = 2, attempts 0 and 1 fail and attempt 2 succeeds.
        return {attempt >= b.failures, 0.0};
    case ServiceOutcome::Delayed:
        // Negative delays become 0.
        return {true, std::max(0.0, b.delaySeconds)};
    }
    return {true, 0.0};
}

int ServiceScript::attempts(std::string_view operation) const {
    auto it = m_attempts.find(operation);
    return it == m_attempts.end() ? 0 : it->second;
}

} // namespace engine
