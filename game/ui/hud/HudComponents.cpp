/*
 * Enters the HUD component types in the engine's component registry, each under a text name, in
 * one function that the program's setup can call with its registry.
 */
#include "game/ui/hud/HudComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "game/ui/hud/QVPfUICurrentOrder.h"
#include "game/ui/hud/QVPfUIDayAndTime.h"
#include "game/ui/hud/QVPfUIGameTip.h"
#include "game/ui/hud/QVPfUIHUDProgress.h"
#include "game/ui/hud/QVPfUIInteractableActions.h"
#include "game/ui/hud/QVPfUIMenuPlaying.h"
#include "game/ui/hud/QVPfUIMoveCount.h"
#include "game/ui/hud/QVPfUINextTask.h"
#include "game/ui/hud/QVPfUIPaymentErrorMessage.h"
#include "game/ui/hud/QVPfUIPendingCustomerOrder.h"
#include "game/ui/hud/QVPfUIPendingCustomerOrderItem.h"
#include "game/ui/hud/QVPfUIWhatToDo.h"

namespace game {

// Each line pairs a type with the string it is registered under. The compiler doesn't compare the
// two, so renaming a class leaves its string as it was, and a line copied for a new component
// needs both parts changed. A new HUD component also needs its header included above.
void registerHudComponents(engine::ComponentRegistry& registry) {
    registry.add<QVPfUIMenuPlaying>("QVPfUIMenuPlaying");
    registry.add<QVPfUIMoveCount>("QVPfUIMoveCount");
    registry.add<QVPfUIDayAndTime>("QVPfUIDayAndTime");
    registry.add<QVPfUIGameTip>("QVPfUIGameTip");
    registry.add<QVPfUIInteractableActions>("QVPfUIInteractableActions");
    registry.add<QVPfUINextTask>("QVPfUINextTask");
    registry.add<QVPfUIHUDProgress>("QVPfUIHUDProgress");
    registry.add<QVPfUIPendingCustomerOrder>("QVPfUIPendingCustomerOrder");
    registry.add<QVPfUIPendingCustomerOrderItem>("QVPfUIPendingCustomerOrderItem");
    registry.add<QVPfUICurrentOrder>("QVPfUICurrentOrder");
    registry.add<QVPfUIWhatToDo>("QVPfUIWhatToDo");
    registry.add<QVPfUIPaymentErrorMessage>("QVPfUIPaymentErrorMessage");
}

} // namespace game
