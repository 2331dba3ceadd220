/*
 * Enters the world-object component types into the registry the caller passes in, each under a
 * text name equal to its class name. registerMapComponents is the single way in: it adds its own
 * list, then the serving types through a helper private to this file, then the machine types
 * through registerMachineComponents. Nothing is kept here between calls; the registry holds the
 * whole result. Each add names a concrete class as a template argument, which is why so many
 * headers are included.
 */
#include "game/map/MapComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "game/map/common/QVBlendShapeDoor.h"
#include "game/map/common/QVRotatingDoor.h"
#include "game/map/containerspace/QVPfIngredientSpace.h"
#include "game/map/containerspace/QVPfPointSpace.h"
#include "game/map/containerspace/QVPfStorageSpace.h"
#include "game/map/guide/QVPfGuideLineToTarget.h"
#include "game/map/interactable/ContainerBox/QVPfADContainerBox.h"
#include "game/map/interactable/ContainerBox/QVPfContainerBox.h"
#include "game/map/interactable/ContainerBox/QVPfContainerBoxEffect.h"
#include "game/map/interactable/ContainerBox/QVPfContainerBoxSpace.h"
#include "game/map/interactable/Counter/QVPfCounterDelivery.h"
#include "game/map/interactable/Counter/QVPfCounterDriveThru.h"
#include "game/map/interactable/Counter/QVPfCounterFront.h"
#include "game/map/interactable/Counter/QVPfCustomerTray.h"
#include "game/map/interactable/Counter/QVPfPaymentMethod.h"
#include "game/map/interactable/Counter/QVPfPosDevice.h"
#include "game/map/interactable/Counter/QVPfPosDeviceDelivery.h"
#include "game/map/interactable/Kiosk/QVPfKioskBase.h"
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
#include "game/map/interactable/ServeTable/QVPfDeliveryBag.h"
#include "game/map/interactable/ServeTable/QVPfDeliveryOrderScreen.h"
#include "game/map/interactable/ServeTable/QVPfDeliveryOrderScreenItemRecipe.h"
#include "game/map/interactable/ServeTable/QVPfDeliveryOrderTV.h"
#include "game/map/interactable/ServeTable/QVPfDeliveryWaitLine.h"
#include "game/map/interactable/ServeTable/QVPfMenuServeTableDelivery.h"
#include "game/map/interactable/ServeTable/QVPfMenuServeTableTray.h"
#include "game/map/interactable/StaffOccupyFacility/QVPfCustomerCup.h"
#include "game/map/interactable/StaffOccupyFacility/QVPfPizza.h"
#include "game/map/interactable/StaffOccupyFacility/QVPfPizzaCooked.h"
#include "game/map/interactable/StaffOccupyFacility/QVPfPizzaWorkingBoard.h"
#include "game/map/interactable/TipBox/QVPfEffectMoneyForTipBox.h"
#include "game/map/interactable/TipBox/QVPfTipBox.h"
#include "game/map/outline/QVOutlineMaterialAppend.h"
#include "game/map/outline/QVOutlineRendererBacked.h"

namespace game {

namespace {

// Counters, payment, kiosks, tip jars, pick-up tables and the delivery desk.
void registerServingComponents(engine::ComponentRegistry& registry) {
    // Type and name are given separately, and the compiler doesn't compare them. After renaming a
    // class, the quoted name stays as it was until someone changes it, and data or code that uses
    // the old name is tied to that text. Keep the two equal, as in all twenty lines of this list.
    registry.add<QVPfPosDeviceBase>("QVPfPosDeviceBase");
    // A base and the classes around it have separate entries: QVPfPosDeviceBase, QVPfPosDevice and
    // QVPfPosDeviceDelivery are three names. Registering one does not make another known.
    registry.add<QVPfPosDevice>("QVPfPosDevice");
    registry.add<QVPfPosDeviceDelivery>("QVPfPosDeviceDelivery");
    registry.add<QVPfPaymentMethod>("QVPfPaymentMethod");
    registry.add<QVPfCustomerTray>("QVPfCustomerTray");
    registry.add<QVPfCounterFront>("QVPfCounterFront");
    registry.add<QVPfCounterDriveThru>("QVPfCounterDriveThru");
    registry.add<QVPfCounterDelivery>("QVPfCounterDelivery");
    registry.add<QVPfKioskBase>("QVPfKioskBase");
    registry.add<QVPfTipBox>("QVPfTipBox");
    registry.add<QVPfEffectMoneyForTipBox>("QVPfEffectMoneyForTipBox");
    registry.add<QVPfMenuServeTable>("QVPfMenuServeTable");
    registry.add<QVPfMenuServeTableDelivery>("QVPfMenuServeTableDelivery");
    registry.add<QVPfMenuServeTableTray>("QVPfMenuServeTableTray");
    registry.add<QVPfDeliveryBag>("QVPfDeliveryBag");
    registry.add<QVPfDeliveryOrderScreen>("QVPfDeliveryOrderScreen");
    registry.add<QVPfDeliveryOrderScreenItemOrder>("QVPfDeliveryOrderScreenItemOrder");
    registry.add<QVPfDeliveryOrderScreenItemRecipe>("QVPfDeliveryOrderScreenItemRecipe");
    registry.add<QVPfDeliveryOrderTV>("QVPfDeliveryOrderTV");
    registry.add<QVPfDeliveryWaitLine>("QVPfDeliveryWaitLine");
}

} // namespace

// Call this before anything looks up one of these names in the registry. A new world component
// needs its header included above and one add line here, or in the serving list if it belongs
// there. Forgetting the add line still compiles, because nothing else in this file refers to the
// type; the gap shows only when the name is looked up at run time.
void registerMapComponents(engine::ComponentRegistry& registry) {
    registry.add<QVOutlineRendererBacked>("QVOutlineRendererBacked");
    registry.add<QVOutlineMaterialAppend>("QVOutlineMaterialAppend");
    registry.add<QVPfInteractableObjectGroup>("QVPfInteractableObjectGroup");
    registry.add<QVPfIngredientMeshHandler>("QVPfIngredientMeshHandler");
    // The service interfaces, such as IQVPfCookableObject, have no line in this list. They are
    // abstract, so no object can be made from them; the entries are component classes.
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
    // The pizza, the cooked pizza and the cooked piece are three component types with three names,
    // so swapping one for another means using a different component, not changing a state of the
    // same one.
    registry.add<QVPfPizza>("QVPfPizza");
    registry.add<QVPfPizzaCooked>("QVPfPizzaCooked");
    registry.add<QVPfPizzaCookedPiece>("QVPfPizzaCookedPiece");
    registry.add<QVPfStorageBase>("QVPfStorageBase");
    registry.add<QVPfStorageContainer>("QVPfStorageContainer");
    registry.add<QVPfTrashCan>("QVPfTrashCan");
    registry.add<QVPfTrashCanIndoor>("QVPfTrashCanIndoor");
    registry.add<QVPfGuideLineToTarget>("QVPfGuideLineToTarget");
    // The helper has internal linkage and can't be called from another source file, so this line
    // is the only way its twenty types reach the registry.
    registerServingComponents(registry);
    // The machine types keep a list of their own, joined here so that one call to
    // registerMapComponents covers them too. Calling registerMachineComponents again on the same
    // registry would add those names a second time.
    registerMachineComponents(registry);
}

} // namespace game
