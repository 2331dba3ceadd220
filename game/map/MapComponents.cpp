#include "game/map/MapComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "game/map/common/QVBlendShapeDoor.h"
#include "game/map/common/QVRotatingDoor.h"
#include "game/map/containerspace/QVPfIngredientSpace.h"
#include "game/map/containerspace/QVPfPointSpace.h"
#include "game/map/containerspace/QVPfStorageSpace.h"
#include "game/map/interactable/ContainerBox/QVPfADContainerBox.h"
#include "game/map/interactable/ContainerBox/QVPfContainerBox.h"
#include "game/map/interactable/ContainerBox/QVPfContainerBoxEffect.h"
#include "game/map/interactable/ContainerBox/QVPfContainerBoxSpace.h"
#include "game/map/interactable/Machine/MachineComponents.h"
#include "game/map/interactable/QVPfBoxStorageContainer.h"
#include "game/map/interactable/QVPfFoodBase.h"
#include "game/map/interactable/QVPfIngredientMeshHandler.h"
#include "game/map/interactable/QVPfIngredientPizzaDough.h"
#include "game/map/interactable/QVPfIngredientSauce.h"
#include "game/map/interactable/QVPfInteractableObjectGroup.h"
#include "game/map/interactable/QVPfMenuTag.h"
#include "game/map/interactable/QVPfSauceLadle.h"
#include "game/map/interactable/QVPfSignBoardOpen.h"
#include "game/map/interactable/QVPfStorageContainer.h"
#include "game/map/interactable/QVPfTrashCan.h"
#include "game/map/interactable/StaffOccupyFacility/QVPfCustomerCup.h"
#include "game/map/interactable/StaffOccupyFacility/QVPfPizza.h"
#include "game/map/interactable/StaffOccupyFacility/QVPfPizzaCooked.h"
#include "game/map/interactable/StaffOccupyFacility/QVPfPizzaWorkingBoard.h"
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
    registry.add<QVPfMenuTagScreen>("QVPfMenuTagScreen");
    registry.add<QVPfMenuTag>("QVPfMenuTag");
    registry.add<QVPfSignBoardOpen>("QVPfSignBoardOpen");
    registry.add<QVPfContainerBoxSpace>("QVPfContainerBoxSpace");
    registry.add<QVPfContainerBoxEffect>("QVPfContainerBoxEffect");
    registry.add<QVPfContainerBox>("QVPfContainerBox");
    registry.add<QVPfADContainerBox>("QVPfADContainerBox");
    registry.add<QVPfBoxStorageBase>("QVPfBoxStorageBase");
    registry.add<QVPfBoxStorageContainer>("QVPfBoxStorageContainer");
    registry.add<QVPfMenuObjectBase>("QVPfMenuObjectBase");
    registry.add<QVPfFoodWrapper>("QVPfFoodWrapper");
    registry.add<QVPfCustomerCup>("QVPfCustomerCup");
    registry.add<QVPfPizzaWorkingBoard>("QVPfPizzaWorkingBoard");
    registry.add<QVPfPizza>("QVPfPizza");
    registry.add<QVPfPizzaCooked>("QVPfPizzaCooked");
    registry.add<QVPfPizzaCookedPiece>("QVPfPizzaCookedPiece");
    registry.add<QVPfStorageBase>("QVPfStorageBase");
    registry.add<QVPfStorageContainer>("QVPfStorageContainer");
    registry.add<QVPfTrashCan>("QVPfTrashCan");
    registry.add<QVPfTrashCanIndoor>("QVPfTrashCanIndoor");
    registerMachineComponents(registry);
}

} // namespace game
