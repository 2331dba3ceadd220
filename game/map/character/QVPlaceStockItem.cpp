/*
 * Moves one item from a box to a machine in two stages: first the objects in the scene, then the
 * saved city data. The checks on box and tray come before the item is popped, so it leaves the box
 * only when a tray has been found for it. The result tells the caller which stage stopped the
 * move.
 */
#include "game/map/character/QVPlaceStockItem.h"

#include "game/managers/AnimationCurveManager.h"
#include "game/map/character/QVPlayerWorkSupport.h"
#include "game/map/gamemanager/StockKindServices.h"
#include "game/map/interactable/ContainerBox/QVPfContainerBox.h"
#include "game/map/interactable/ContainerBox/QVPfContainerBoxSpace.h"
#include "game/map/interactable/QVPfCookableObjectBase.h"

namespace game {

using namespace playerwork;

namespace {

using QVCookingStatus = QVInteractableType::QVCookingStatus;

// A missing manager or curve manager gives null, which is handed on to the tray push as it is.
const engine::AnimationCurve* PlacePattern() {
    AnimationCurveManager* curves = Managers::HasInstance() ? Managers::Instance()->AnimCurves() : nullptr;
    return curves ? curves->GetAnimationCurveFor(
                        AnimationCurveManager::QVAnimationCurveType::PlaceStockInPrepTray)
                  : nullptr;
}

} // namespace

QVPlaceStockResult PlaceOneStockItemIntoMachine(QVPfContainerBox& box,
                                                QVPfInteractableObjectBase& machineObject) {
    auto* machine = dynamic_cast<IQVPfMachineBase*>(&machineObject);
    QVPfContainerBoxSpace* space = box.ContainerBoxSpace();
    if (!machine || !space) return QVPlaceStockResult::Refused;
    if (space->IsEmpty()) return QVPlaceStockResult::EmptyBox;
    const QVInteractableType::QVType type = space->CurrentInventoryItemType();
    if (!machine->PrepTray_IsAcceptableIngredient(QVCookingStatus::Raw, type))
        return QVPlaceStockResult::NotAcceptable;
    if (!machine->PrepTray_GetAvailableTrayToPush(QVCookingStatus::Raw, type))
        return QVPlaceStockResult::TrayFull;

    // Taken out the way a person does: an emptied box keeps its item type, so it still offers its machine.
    auto* item = dynamic_cast<QVPfCookableObjectBase*>(space->PopupInventoryItem(&box.transform()));
    if (!item) return QVPlaceStockResult::Refused;
    // Slicing comes before the push and before the booking, so the save below receives the item's
    // cooking status as it stands after this call, not the Raw used in the checks.
    item->TryToSliceIngredient();
    if (AudioManager* audio = Audio()) audio->PlaySfxPlaceStock();
    machine->PrepTray_PushIngredient(item, true, true, nullptr, nullptr, PlacePattern(), nullptr, 0.0f, true);

    ArchiveCityDataWrapper* city = CityData();
    if (!city || city->StockContainerBox().GetStockCount(box.ID()) <= 0)
        return QVPlaceStockResult::SaveRefused;
    // The type to book comes from the box save, not from the object, and is read before the stock
    // id is removed. One unit enters the machine save for the one id that leaves the box.
    const QVInteractableType::QVType stockType = city->StockContainerBox().GetStockType(box.ID());
    if (!city->StockMachine().PushIngredient(machineObject.ID(), item->CookingStatus(), stockType, 1, true))
        return QVPlaceStockResult::SaveRefused;
    city->StockContainerBox().PopupStockID(box.ID(), true);
    return QVPlaceStockResult::Placed;
}

} // namespace game
