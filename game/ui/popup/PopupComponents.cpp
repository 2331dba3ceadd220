/*
 * Registers the popup components and their row types with the engine's component registry, each
 * under a string name.
 */
#include "game/ui/popup/PopupComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "game/ui/popup/QVPfUIChooseMenuToCook.h"
#include "game/ui/popup/QVPfUIChooseMenuToCookItem.h"
#include "game/ui/popup/QVPfUIContainerBoxContents.h"
#include "game/ui/popup/QVPfUIContainerBoxItemCount.h"
#include "game/ui/popup/QVPfUICookingMenuRecipe.h"
#include "game/ui/popup/QVPfUICookingMenuRecipeItem.h"
#include "game/ui/popup/QVPfUITipBoxContents.h"

namespace game {

// Each string equals its class name, but the two are separate: renaming a class does not change
// the name it is looked up by. A new popup component needs its own entry here to be known to this
// registry.
void registerPopupComponents(engine::ComponentRegistry& registry) {
    registry.add<QVPfUIChooseMenuToCookItem>("QVPfUIChooseMenuToCookItem");
    registry.add<QVPfUIChooseMenuToCook>("QVPfUIChooseMenuToCook");
    registry.add<QVPfUICookingMenuRecipeItem>("QVPfUICookingMenuRecipeItem");
    registry.add<QVPfUICookingMenuRecipe>("QVPfUICookingMenuRecipe");
    registry.add<QVPfUIContainerBoxContents>("QVPfUIContainerBoxContents");
    registry.add<QVPfUIContainerBoxItemCount>("QVPfUIContainerBoxItemCount");
    registry.add<QVPfUITipBoxContents>("QVPfUITipBoxContents");
}

} // namespace game
