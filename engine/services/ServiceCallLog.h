#pragma once

#include "engine/util/RecentRecords.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Engine;

// One call made to, or one notification made by, a stand-in service.
struct ServiceCall {
    std::string service;   // "publisher", "mediation", "analytics"
    std::string operation; // the call's or notification's name
    nlohmann::json args;   // its arguments by name
    double unscaledTime = 0.0;
    std::int64_t frame = 0;
};

// The latest service calls of the run, in order, so tests and the host can show each path.
class ServiceCallLog {
public:
    static ServiceCallLog& of(Engine& engine);

    void record(Engine& engine, std::string service, std::string operation,
                nlohmann::json args = nlohmann::json::object());
    const RecentRecords<ServiceCall>& calls() const { return m_calls; }
    std::vector<ServiceCall> callsOf(std::string_view service) const;
    int count(std::string_view service, std::string_view operation) const;
    // "operation" names of one service, in order.
    std::vector<std::string> operations(std::string_view service) const;
    void clear() { m_calls.clear(); }

private:
    RecentRecords<ServiceCall> m_calls;
};

} // namespace engine
