#pragma once

#include <functional>
#include <vector>

namespace engine {
class Collider;
class Transform;
} // namespace engine

namespace game {

// What the world-object bases use of their neighbours (wait lines, install areas, the player, staff, tap
// input, the tutorial tap pointer). The neighbours' components implement these; the bases find them on
// their own scene objects by interface.

// A customer wait line linked to a facility.
class IQVCustomerWaitLine {
public:
    virtual ~IQVCustomerWaitLine() = default;
    // Empties its occupants and its waiting objects.
    virtual void Cleanup() = 0;
};

// The marker shown around a piece of furniture while it is being placed.
class IQVPfInstallArea {
public:
    virtual ~IQVPfInstallArea() = default;
    virtual void ShowInstallArea(bool bShow) = 0;
    // The edge points the placement raycasts start from.
    virtual std::vector<engine::Transform*> GetRaycastEdgeForInstall() const = 0;
};

// A no-placement area that belongs to an object.
class IQVPfUnInstallableArea {
public:
    virtual ~IQVPfUnInstallableArea() = default;
};

// The player character as a facility's occupant.
class IQVPfCharacterPlayer {
public:
    virtual ~IQVPfCharacterPlayer() = default;
};

// A staff member as a facility's occupant.
class IQVPfNPCStaffBase {
public:
    virtual ~IQVPfNPCStaffBase() = default;
    // Gives way to the player at its facility.
    virtual void YieldToPlayer() = 0;
};

// The tap-on-collider input handler of an object.
class IQVInputHandler3DClick {
public:
    virtual ~IQVInputHandler3DClick() = default;
    // Replaces any callback set before.
    virtual void SetClickCallback(std::function<void(engine::Collider*)> onClick) = 0;
    virtual void SetEnabled(bool enabled) = 0;
};

// The one-off tutorial tap pointer and its shown counts, installed per run by whoever owns them.
struct InteractableTutorialServices {
    // How many times a tutorial was shown; null: never shown.
    std::function<int(int tutorialID)> shownCount;
    // Takes a tap pointer from the pool, destroying itself on the next touch and following `target`; false
    // when none comes.
    std::function<bool(engine::Transform* target)> showTapPointer;
    // Adds one to the shown count and saves.
    std::function<void(int tutorialID)> addShownCount;

    static InteractableTutorialServices& Current();
};

} // namespace game
