#include "game/map/MapComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "game/map/common/QVBlendShapeDoor.h"
#include "game/map/common/QVRotatingDoor.h"
#include "game/map/containerspace/QVPfIngredientSpace.h"
#include "game/map/containerspace/QVPfPointSpace.h"
#include "game/map/containerspace/QVPfStorageSpace.h"
#include "game/map/interactable/QVPfFoodBase.h"
#include "game/map/interactable/QVPfIngredientMeshHandler.h"
#include "game/map/interactable/QVPfIngredientPizzaDough.h"
#include "game/map/interactable/QVPfIngredientSauce.h"
#include "game/map/interactable/QVPfInteractableObjectGroup.h"
#include "game/map/interactable/QVPfSauceLadle.h"
#include "game/map/outline/QVOutlineMaterialAppend.h"
#include "game/map/outline/QVOutlineRendererBacked.h"

namespace game {

void registerMapComponents(engine::ComponentRegistry& registry) {
    registry.add<QVOutlineRendererBacked>("QVOutlineRendererBacked");
    registry.add<QVOutlineMaterialAppend>("QVOutlineMaterialAppend");
    registry.add<QVPfInteractableObjectGroup>("QVPfInteractableObjectGroup");
    registry.add<QVPfIngredientMeshHandler>("QVPfIngredientMeshHandler");
    registry.add<QVPfCookableObjectBase>("QVPfCookableObjectBase");
    registry.add<QVPfIngredientPizzaDough>("QVPfIngredientPizzaDough");
    registry.add<QVPfIngredientSauce>("QVPfIngredientSauce");
    registry.add<QVPfFoodBase>("QVPfFoodBase");
    registry.add<QVPfSauceLadle>("QVPfSauceLadle");
    registry.add<QVPfIngredientSpace>("QVPfIngredientSpace");
    registry.add<QVPfPointSpace>("QVPfPointSpace");
    registry.add<QVPfStorageSpace>("QVPfStorageSpace");
    registry.add<QVRotatingDoor>("QVRotatingDoor");
    registry.add<QVBlendShapeDoor>("QVBlendShapeDoor");
}

} // namespace game
