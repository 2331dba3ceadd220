#pragma once

#include "engine/core/Component.h"
#include "game/framework/base/IGameManager.h"

namespace game {

// A module of the service holder: a component on the holder's object with a start-up status.
class ManagerModule : public engine::Component, public IGameManager {
public:
    ManagerStatus status() const override { return _status; }

protected:
    ManagerStatus _status = ManagerStatus::Shutdown;
};

// The lookup modules that only take part in the start-up sequence: Initialize marks them Started.
class PassiveManagerModule : public ManagerModule {
public:
    void Initialize() override { _status = ManagerStatus::Started; }
    // Never set: these modules have nothing to initialise of their own.
    bool IsInitialized() const { return _bInitialized; }

protected:
    void _Initialize() {}

    bool _bInitialized = false;
};

} // namespace game
