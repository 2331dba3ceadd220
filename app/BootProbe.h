#pragma once

#include "engine/core/Engine.h"

namespace pizzeria {

// Stands in the boot scene until the game's own start-up scenes exist: it logs its lifecycle, so a run
// shows the engine waking, starting, updating and tearing down.
class BootProbe : public engine::Component {
public:
    void awake() override;
    void onEnable() override;
    void start() override;
    void update() override;
    void onDisable() override;
    void onDestroy() override;
    void onApplicationQuit() override;

private:
    bool m_loggedUpdate = false;
};

} // namespace pizzeria
