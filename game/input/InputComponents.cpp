/*
 * Enters the input components in the engine's component registry, pairing each class with a string
 * equal to its class name. The function holds no state and does nothing but make these calls on
 * the registry it is given.
 */
#include "game/input/InputComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "game/input/QVColliderTouchDetector.h"
#include "game/input/QVGestureController.h"
#include "game/input/QVInputHandler3DClick.h"
#include "game/input/QVInputHandlerBase.h"
#include "game/input/QVInputHandlerClick.h"
#include "game/input/QVInputHandlerDragCollect.h"
#include "game/input/QVInputHandlerHoldRelease.h"
#include "game/input/QVInputHandlerSwipe.h"
#include "game/input/QVInputHandlerSwipeAllDirection.h"
#include "game/input/QVInputHandlerSwipeLeftRight.h"
#include "game/input/QVInputHandlerTap.h"
#include "game/input/QVInputHandlerTouchMove.h"
#include "game/input/QVPfGlobalTouchHandler.h"
#include "game/input/QVPfMeshModifyInputRange.h"
#include "game/input/QVPfUIAim.h"
#include "game/input/QVPfUIInputHandlerSimulator.h"
#include "game/input/QVPfUIInputHandlerSimulatorAlt.h"
#include "game/input/QVPointerInputManager.h"

namespace game {

// The includes above supply the class definitions used as template arguments, so a new component
// needs its header there and a line here. The name is typed separately from the class: renaming a
// class leaves the registered string as it was until the literal is edited too.
void registerInputComponents(engine::ComponentRegistry& registry) {
    // Finger dispatch and what the player reads.
    registry.add<QVPfGlobalTouchHandler>("QVPfGlobalTouchHandler");
    registry.add<QVPfUIInputHandlerSimulator>("QVPfUIInputHandlerSimulator");
    // A type of its own with its own name, so the entry above does not cover it.
    registry.add<QVPfUIInputHandlerSimulatorAlt>("QVPfUIInputHandlerSimulatorAlt");
    registry.add<QVPfUIAim>("QVPfUIAim");
    registry.add<QVInputHandler3DClick>("QVInputHandler3DClick");
    // Polling pointer handlers and their companions.
    registry.add<QVInputHandlerBase>("QVInputHandlerBase");
    registry.add<QVInputHandlerClick>("QVInputHandlerClick");
    registry.add<QVInputHandlerDragCollect>("QVInputHandlerDragCollect");
    registry.add<QVInputHandlerHoldRelease>("QVInputHandlerHoldRelease");
    registry.add<QVInputHandlerSwipe>("QVInputHandlerSwipe");
    registry.add<QVInputHandlerSwipeAllDirection>("QVInputHandlerSwipeAllDirection");
    registry.add<QVInputHandlerSwipeLeftRight>("QVInputHandlerSwipeLeftRight");
    registry.add<QVInputHandlerTap>("QVInputHandlerTap");
    registry.add<QVInputHandlerTouchMove>("QVInputHandlerTouchMove");
    // It reports through OnColliderClicked, a std::function that its describe does not list as a
    // field, so a listener has to be assigned in code.
    registry.add<QVColliderTouchDetector>("QVColliderTouchDetector");
    registry.add<QVPfMeshModifyInputRange>("QVPfMeshModifyInputRange");
    // Gestures.
    registry.add<QVPointerInputManager>("QVPointerInputManager");
    registry.add<QVGestureController>("QVGestureController");
}

} // namespace game
