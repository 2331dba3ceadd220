/*
 * Collects the calls of the service classes in one list and answers queries by scanning it.
 * Queries cover only the records still held, so after clear() or beyond the record limit they no
 * longer describe the whole run.
 */
#include "engine/services/ServiceCallLog.h"

#include "engine/core/Engine.h"

#include <algorithm>

namespace engine {

ServiceCallLog& ServiceCallLog::of(Engine& engine) {
    return engine.store<ServiceCallLog>();
}

void ServiceCallLog::record(Engine& engine, std::string service, std::string operation, nlohmann::json args) {
    // Time, frame and limit are read at the moment of recording, so a queued notification carries
    // the time it ran.
    m_calls.add(ServiceCall{std::move(service), std::move(operation), std::move(args),
                            engine.time().unscaledTime, engine.time().frameCount},
                engine.settings().callRecordLimit);
}

std::vector<ServiceCall> ServiceCallLog::callsOf(std::string_view service) const {
    std::vector<ServiceCall> out;
    // Returns copies, which stay valid after clear().
    std::copy_if(m_calls.begin(), m_calls.end(), std::back_inserter(out),
                 [service](const ServiceCall& c) { return c.service == service; });
    return out;
}

int ServiceCallLog::count(std::string_view service, std::string_view operation) const {
    // Both names must match exactly; an unknown pair gives 0.
    return static_cast<int>(std::count_if(m_calls.begin(), m_calls.end(), [&](const ServiceCall& c) {
        return c.service == service && c.operation == operation;
    }));
}

std::vector<std::string> ServiceCallLog::operations(std::string_view service) const {
    std::vector<std::string> out;
    for (const auto& c : m_calls) {
        if (c.service == service) out.push_back(c.operation);
    }
    return out;
}

} // namespace engine
