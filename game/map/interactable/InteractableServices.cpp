/*
 * Gives access to the one set of tutorial hooks kept per run.
 */
#include "game/map/interactable/InteractableServices.h"

#include "game/framework/base/PerRun.h"

namespace game {

InteractableTutorialServices& InteractableTutorialServices::Current() {
    return PerRun<InteractableTutorialServices>();
}

} // namespace game
