#pragma once

#include <map>
#include <string>
#include <string_view>

namespace engine {

// How a stand-in service answers a fallible operation in this run.
enum class ServiceOutcome : int {
    Succeed = 0,
    Fail = 1,
    FailThenSucceed = 2, // the first `failures` attempts fail, later ones succeed
    Delayed = 3,         // succeeds after `delaySeconds` of unscaled time
};

struct ServiceBehaviour {
    ServiceOutcome outcome = ServiceOutcome::Succeed;
    int failures = 0;
    double delaySeconds = 0.0;

    static ServiceBehaviour succeed() { return {}; }
    static ServiceBehaviour fail() { return {ServiceOutcome::Fail, 0, 0.0}; }
    static ServiceBehaviour failTimes(int n) { return {ServiceOutcome::FailThenSucceed, n, 0.0}; }
    static ServiceBehaviour after(double seconds) { return {ServiceOutcome::Delayed, 0, seconds}; }
};

// The answer to one attempt: whether it succeeds, and after how many seconds the answer arrives. A delay
// of 0 still arrives in the next frame, as a platform's callback would.
struct ServiceAnswer {
    bool success = true;
    double delaySeconds = 0.0;
};

// A service's behaviour per operation, with a default for operations given none, and the count of
// attempts per operation (which "fail n times" counts against).
class ServiceScript {
public:
    void setDefault(const ServiceBehaviour& behaviour) { m_default = behaviour; }
    void set(const std::string& operation, const ServiceBehaviour& behaviour) {
        m_byOperation[operation] = behaviour;
    }
    // Counts an attempt of `operation` and answers it.
    ServiceAnswer next(const std::string& operation);
    int attempts(std::string_view operation) const;

private:
    ServiceBehaviour m_default;
    std::map<std::string, ServiceBehaviour, std::less<>> m_byOperation;
    std::map<std::string, int, std::less<>> m_attempts;
};

} // namespace engine
