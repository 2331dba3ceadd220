#pragma once

#include "game/framework/tasksystem/InputCameraServices.h"
#include "game/map/npc/NPCServices.h"

#include <functional>
#include <glm/vec3.hpp>
#include <vector>

namespace engine {
class Collider;
class GameObject;
class Transform;
} // namespace engine

namespace game {

class QVPfInteractableObjectBase;

// What the world-object bases use of their neighbours: install areas and the tutorial tap pointer here;
// wait lines, staff, the player and tap input through the neighbours' own headers. The neighbours'
// components implement these; the bases find them on their own scene objects by interface.

// The marker shown around a piece of furniture while it is being placed.
class IQVPfInstallArea {
public:
    virtual ~IQVPfInstallArea() = default;
    virtual void ShowInstallArea(bool bShow) = 0;
    // The edge points the placement raycasts start from.
    virtual std::vector<engine::Transform*> GetRaycastEdgeForInstall() const = 0;
};

// A floor or wall patch on which furniture may be installed (`QVPfFurnitureInstallableArea`).
class IQVPfFurnitureInstallableArea {
public:
    // Numbers as the placement code passes them: 0 world space, 1 the area's own space.
    enum class QVSpace : int { World = 0, Self = 1 };

    virtual ~IQVPfFurnitureInstallableArea() = default;
    // Whether the area accepts the object type, listed or through the type's kind.
    virtual bool CanInteractableTypeBeInstalled(QVInteractableType::QVType type) const = 0;
    // Stores the install spot in the area's own space, converting a world-space position first.
    virtual void SetInstallableSpot(const glm::vec3& position, QVSpace space) = 0;
};

// A no-placement area that belongs to an object.
class IQVPfUnInstallableArea {
public:
    virtual ~IQVPfUnInstallableArea() = default;
};

// A dirty tray left on a dining table (`QVPfCustomerTrayTrash`), as the player collects it.
class IQVPfCustomerTrayTrash {
public:
    virtual ~IQVPfCustomerTrayTrash() = default;
    // `ParentTable`: the table it stands on; null when it stands on none.
    virtual QVPfInteractableObjectBase* ParentTable() const = 0;
    // `ParentChairIndex`: -1 when unset.
    virtual int ParentChairIndex() const = 0;
    virtual void TryToClearTutorialHandForClick() = 0;
    // The table takes the tray of its chair off (back to the pool).
    virtual void RemoveFromParentTable() = 0;
    // The cash tip shown on the tray.
    virtual void SetCashTip(float /*amount*/) {}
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
    // Takes a tap pointer from the pool that stays on touch and follows `target`; its scene object, which
    // the caller shows, hides and destroys, or null when none comes.
    std::function<engine::GameObject*(engine::Transform* target)> showStayingTapPointer;

    static InteractableTutorialServices& Current();
};

} // namespace game
