#pragma once

#include <cstdint>

namespace game {

// Where a service module stands. A module starts as Shutdown and reports Started once it is ready.
enum class ManagerStatus : std::int32_t {
    Shutdown = 0,
    Initializing = 1,
    Started = 2,
};

// A module of the service holder, initialised once in the holder's start-up order.
class IGameManager {
public:
    virtual ~IGameManager() = default;
    virtual ManagerStatus status() const = 0;
    virtual void Initialize() = 0;
};

} // namespace game
