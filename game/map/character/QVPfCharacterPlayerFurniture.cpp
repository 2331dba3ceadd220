// Placing furniture out of a carried box and relocating placed furniture after a hold: the preview follows
// the reticle, snaps onto a matching install area, shows whether it fits, and Place writes its record.

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/datatype/QVArchiveTypeContainerBox.h"
#include "game/datatype/QVArchiveTypeGroupObjects.h"
#include "game/datatype/QVArchiveTypeMachineData.h"
#include "game/datatype/QVDataTypeInteractableInfo.h"
#include "game/framework/util/UtilComponentFinder.h"
#include "game/map/character/QVPfCharacterPlayer.h"
#include "game/map/character/QVPlayerWorkSupport.h"
#include "game/map/gamemanager/StockKindServices.h"
#include "game/map/interactable/ContainerBox/QVPfContainerBox.h"
#include "game/map/interactable/ContainerBox/QVPfContainerBoxSpace.h"
#include "game/map/interactable/Machine/QVPfMachineBase.h"
#include "game/map/interactable/QVPfInteractableObjectGroup.h"
#include "game/map/interactable/QVPfStaffOccupyFacilityBase.h"
#include "game/map/interactable/QVPfStorageContainer.h"
#include "game/map/store/QVPfFurnitureInstallableArea.h"
#include "game/staticdata/QVStaticData.h"
#include "game/tasksystem/QVTaskMyGameMain.h"

#include <glm/geometric.hpp>
#include <memory>

namespace game {

using namespace playerwork;

namespace {

using QVType = QVInteractableType::QVType;
using QVInteractionType = QVInteractableType::QVInteractionType;
using QVRotationType = QVInteractableType::QVRotationType;

// Edge rays start this far in front of an edge and reach back twice as far.
constexpr float kEdgeRayOffset = 0.1f;
// A ray that starts 0.1 in front of the edge and runs 0.2 backwards ends 0.1 behind it, so a
// surface slightly off the edge on either side is still crossed.
constexpr float kEdgeRayLength = 0.2f;
// A repacked box appears this high above the furniture's place; the furniture shrinks away meanwhile.
constexpr float kRepackBoxHeight = 1.5f;
constexpr float kRepackShrinkSeconds = 0.5f;

// Callers here need members of the concrete class, such as FixRotationTypeTo and ConnectedSection.
// Null, or an area of another class, gives null.
QVPfFurnitureInstallableArea* AreaOf(IQVPfFurnitureInstallableArea* area) {
    return dynamic_cast<QVPfFurnitureInstallableArea*>(area);
}

// Climbs from the object through its parents, so a collider on a nested child counts as the
// furniture's own, and so does the root itself.
bool IsPartOf(const engine::GameObject& object, const QVPfInteractableObjectBase& furniture) {
    for (const engine::Transform* t = &object.transform(); t; t = t->parent())
        if (t == &furniture.transform()) return true;
    return false;
}

// All three must hold: a facility staff can occupy, a machine kind, and somebody at it now. An
// occupied facility of another kind is not reported.
bool IsOccupiedMachine(QVPfInteractableObjectBase* obj) {
    auto* facility = dynamic_cast<QVPfStaffOccupyFacilityBase*>(obj);
    return facility && QVInteractableType::IsInteractableKindMachine(obj->InteractableType()) &&
           facility->IsOccupied();
}

} // namespace

// ---- choosing the furniture and the area ----

void QVPfCharacterPlayer::_UpdateForAimingFurnitureInstallableArea(float /*dt*/) {
    // Leaving here keeps the chosen furniture and area as they were; it does not cancel the
    // placement.
    if (!_aim || !_inputSimulator || !_inputSimulator->GetEnabled()) return;
    // The carried box is consulted only while nothing is being placed, so a piece under relocation
    // is not swapped for the box's top item.
    if (!_currentInstallableFurniture) {
        QVPfContainerBox* box = GetHoldingContainerBox();
        QVPfContainerBoxSpace* space = box ? box->ContainerBoxSpace() : nullptr;
        // The box must be open and not empty, and its item type must be installable. The item is
        // only peeked at: it stays in the box's inventory until
        // _HandleInteractableActionPlaceFurniturePlace pops it.
        QVPfInteractableObjectBase* top =
            box && box->IsBoxOpened() && space && !space->IsEmpty() &&
                    QVInteractableType::CanInstallInteractableTypeAtPlace(space->CurrentInventoryItemType())
                ? space->PeekInventoryItem()
                : nullptr;
        if (top) {
            _currentInstallableFurniture = engine::Ref<QVPfInteractableObjectBase>(top);
            // The areas for this type stay shown while the player aims; placing or repacking hides
            // them again.
            if (QVGameManagerStock* stock = Stock()) stock->InstallArea_ShowFor(top->InteractableType());
            top->ShowAllStorages(false);
            top->SetIsRelocating(true);
            _RefreshInteractableActions();
        }
    }
    QVPfInteractableObjectBase* furniture = _currentInstallableFurniture.get();
    if (!furniture) {
        if (_currentFurnitureInstallableArea) _RefreshInteractableActions();
        _currentFurnitureInstallableArea = nullptr;
        return;
    }
    IQVPfFurnitureInstallableArea* area = _aim->GetFurnitureInstallableArea(furniture->InteractableType());
    // An area with a fixed rotation type overrides the player's choice on each update, so a turn
    // made while aiming at it does not last. None leaves the choice alone.
    if (QVPfFurnitureInstallableArea* concrete = AreaOf(area);
        concrete && concrete->FixRotationTypeTo() != QVRotationType::None)
        furniture->SetRotationType(concrete->FixRotationTypeTo());
    // Compared first because this runs on every update; the action list is rebuilt only when the
    // aimed area changes.
    if (area != _currentFurnitureInstallableArea) {
        _currentFurnitureInstallableArea = area;
        _RefreshInteractableActions();
    }
}

// ---- positioning the preview ----

void QVPfCharacterPlayer::_UpdateForInstallableFurniturePosition(float /*dt*/) {
    QVPfInteractableObjectBase* furniture = _currentInstallableFurniture.get();
    if (!furniture) return;
    IQVPfUIInteractableActions* menu = _ActionMenu();
    const bool handOnPlace = menu && menu->CurrentHandActionMenu() == QVInteractionType::PlaceFurniture_Place;
    if (QVPfFurnitureInstallableArea* area = AreaOf(_currentFurnitureInstallableArea)) {
        furniture->transform().setPosition(area->GetInstallablePointInWorld());
        furniture->transform().setRotation(area->GetInstallableRotationWith(furniture->RotationType()));
        // Tested after the move and the turn above, because the test reads the furniture's bounds
        // and edges where they now stand.
        const bool fits = _IsFurnitureInstallable(furniture, _currentFurnitureInstallableArea);
        fits ? furniture->SetRendererMaterialInstallable() : furniture->SetRendererMaterialNotInstallable();
        if (handOnPlace) menu->ShowTutorialHandClick(fits);
        return;
    }
    const glm::vec3 forward = transform().forward();
    const glm::vec3 ahead = transform().position() + forward * _furnitureDefaultDistance;
    // Used when the ray hits nothing: the default distance ahead, at height 0.
    glm::vec3 position(ahead.x, 0.0f, ahead.z);
    engine::RaycastHit hit;
    if (_aim && _aim->GetRaycastHitExclude(&furniture->transform(), hit, _layerToCheckInstallable)) {
        const bool ownCollider = hit.collider && IsPartOf(hit.collider->gameObject(), *furniture);
        // Keeps the preview from jumping into the player's face. With a default distance of 2, a
        // foreign hit at 1.2 leaves the piece at 2 ahead, while a hit at 3 moves it to the hit
        // point. A hit on the piece's own collider is used as it is.
        position = hit.distance < _furnitureDefaultDistance && !ownCollider ? ahead : hit.point;
    }
    furniture->transform().setPosition(position);
    // Looking back along the player's forward direction turns the front to the player; the
    // rotation type is then applied to that pose.
    const glm::quat facingPlayer = engine::lookRotation(-forward, glm::vec3(0.0f, 1.0f, 0.0f));
    furniture->transform().setRotation(
        QVInteractableType::RotationOf(facingPlayer, furniture->RotationType()));
    // With no concrete area under the reticle there is nothing to attach to, so the preview shows
    // as not placeable whatever surrounds it.
    furniture->SetRendererMaterialNotInstallable();
    if (handOnPlace) menu->ShowTutorialHandClick(false);
}

// ---- the fit tests ----

bool QVPfCharacterPlayer::_IsFurnitureInstallable(QVPfInteractableObjectBase* furniture,
                                                  IQVPfFurnitureInstallableArea* area) const {
    if (!furniture || !area || furniture->InteractableType() == QVType::None) return false;
    // Two tests must pass: every edge rests on a matching area, and the bounds below are free of
    // foreign objects.
    if (!_IsFurnitureInAttachArea(furniture)) return false;
    const engine::Bounds bounds = furniture->GetInstallAreaBounds();
    for (engine::Collider* collider :
         engine::Physics::get(engine()).overlapBox(bounds.center, bounds.extents)) {
        // The furniture's own colliders lie inside its bounds and would otherwise block it.
        if (!collider || IsPartOf(collider->gameObject(), *furniture)) continue;
        auto* blocked = collider->gameObject().getComponent<IQVPfUnInstallableArea>();
        // A no-placement area blocks unless the furniture claims it as its own.
        if (blocked && !furniture->IsUninstallableAreaOf(blocked)) return false;
        // Another interactable object in the bounds blocks too. A collider that yields neither a
        // no-placement area nor an interactable object does not.
        auto* other = UtilComponentFinder::FindComponent<QVPfInteractableObjectBase>(&collider->gameObject());
        if (other && !IsPartOf(other->gameObject(), *furniture)) return false;
    }
    return true;
}

// One failing edge is enough to refuse: with four edges, three on the wall and one past its end,
// the result is false. No edges at all, or a null edge, also gives false.
bool QVPfCharacterPlayer::_IsFurnitureInAttachArea(QVPfInteractableObjectBase* furniture) const {
    const std::vector<engine::Transform*> edges = furniture->GetRaycastEdgeForInstall();
    if (edges.empty()) return false;
    for (engine::Transform* edge : edges) {
        if (!edge) return false;
        const glm::vec3 forward = glm::normalize(edge->forward());
        // Starts in front of the edge and points back through it, so the area behind the furniture
        // is hit from its front side.
        const engine::Ray ray{edge->position() + forward * kEdgeRayOffset, -forward};
        IQVPfFurnitureInstallableArea* area = _FindInstallableAreaAt(furniture, ray, kEdgeRayLength);
        if (!area || !area->CanInteractableTypeBeInstalled(furniture->InteractableType())) return false;
    }
    return true;
}

// Hits come nearest first; a foreign no-placement area on the way ends the search.
IQVPfFurnitureInstallableArea*
QVPfCharacterPlayer::_FindInstallableAreaAt(QVPfInteractableObjectBase* furniture, const engine::Ray& ray,
                                            float distance) const {
    IQVPfFurnitureInstallableArea* found = nullptr;
    for (const engine::RaycastHit& hit : engine::Physics::get(engine()).raycastAll(
             ray.origin, ray.direction, distance, engine::Layers::AllLayers)) {
        if (!hit.collider) continue;
        engine::GameObject& object = hit.collider->gameObject();
        // Checked even after an area was found. With an area at 0.05 and a foreign no-placement
        // area at 0.15 the result is null, although the area is nearer.
        if (auto* blocked = object.getComponent<IQVPfUnInstallableArea>();
            blocked && !furniture->IsUninstallableAreaOf(blocked))
            return nullptr;
        // Keeps the nearest area; later hits matter only for the check above.
        if (!found) found = object.getComponent<IQVPfFurnitureInstallableArea>();
    }
    return found;
}

// ---- relocation by hold ----

void QVPfCharacterPlayer::_OnTouchHoldBegin(QVPfInteractableObjectBase* obj) {
    if (_simulateInputFlag || !obj || IsOccupyingSomething()) return;
    // One piece at a time: a hold begun while another is being placed is reset, so it cannot run
    // on to a second relocation.
    if (_currentInstallableFurniture) {
        if (_inputSimulator) _inputSimulator->ResetHoldTouch();
        return;
    }
    // Only the object currently aimed at, and only with a non-zero ID, can be relocated; the
    // placement records are keyed by that ID.
    if (obj == _currentTargetInteractable.get() && obj->ID() != 0 && _aim) {
        _aim->ProgressHoldingShow(true);
        _aim->ProgressHoldingSetValue(0.0f);
    }
}

void QVPfCharacterPlayer::_OnTouchHolding(QVPfInteractableObjectBase* obj, float progress) {
    if (_simulateInputFlag || IsOccupyingSomething() || !_aim) return;
    // Sliding off the target shows an empty progress bar even while the hold itself goes on.
    const bool aimedSaved = obj && obj == _currentTargetInteractable.get() && obj->ID() != 0;
    _aim->ProgressHoldingSetValue(aimedSaved ? progress : 0.0f);
}

void QVPfCharacterPlayer::_OnTouchHoldEnd(QVPfInteractableObjectBase* obj, bool success) {
    if (_simulateInputFlag) return;
    // The progress display goes away before the outcome is looked at, so failed and refused holds
    // clear it too.
    if (_aim) {
        _aim->ProgressHoldingSetValue(0.0f);
        _aim->ProgressHoldingShow(false);
    }
    // The target is checked again, since the aim may have moved between the start and the end of
    // the hold.
    if (!success || !obj || obj != _currentTargetInteractable.get() || obj->ID() == 0) return;
    // Holding one member of a group relocates the whole group, so the checks below are made on the
    // group object.
    QVPfInteractableObjectBase* target = obj->ParentGroupObjectRef() ? obj->ParentGroupObjectRef() : obj;
    // A table stays put while a customer sits at it or a busser works on it, each with its own
    // message.
    if (auto* table = dynamic_cast<IQVPfTableBase*>(target)) {
        if (table->HasSeatedCustomer()) {
            InformKey("MessageCantReplaceTableDueToCustomer");
            return;
        }
        if (table->IsBusserWorking()) {
            InformKey("MessageCantReplaceTableDueToBusser");
            return;
        }
    }
    if (IsOccupiedMachine(target)) {
        InformKey("MessageCantReplaceBeverageMachine");
        return;
    }
    if (AudioManager* audio = Audio()) audio->PlaySfxHoldFurniture();
    // From here the placed piece is the preview: the position update moves it as it does a piece
    // from a box. It is not a child of the held object, which is how the place step tells the two
    // apart.
    _currentInstallableFurniture = engine::Ref<QVPfInteractableObjectBase>(target);
    target->SetInteractable(false);
    target->ShowAllStorages(false);
    target->SetIsRelocating(true);
    // Starts as not placeable; the next position update sets the material from the real fit.
    target->SetRendererMaterialNotInstallable();
    if (IQVPfUIInteractableActions* menu = _ActionMenu();
        menu && menu->CurrentHandActionMenu() == QVInteractionType::PlaceFurniture_Place)
        menu->ShowTutorialHandClick(false);
    if (QVGameManagerStock* stock = Stock()) stock->InstallArea_ShowFor(target->InteractableType());
}

// ---- place, rotate, repack ----

bool QVPfCharacterPlayer::_HandleInteractableActionPlaceFurniturePlace() {
    // Shared by the refusals below: play the failure sound and answer false.
    auto fail = [] {
        if (AudioManager* audio = Audio()) audio->PlaySfxFailedToPlaceFurniture();
        return false;
    };
    QVPfInteractableObjectBase* furniture = _currentInstallableFurniture.get();
    IQVPfFurnitureInstallableArea* area = _currentFurnitureInstallableArea;
    // The fit is worked out again here and not taken from the preview's material, which shows the
    // last position update.
    if (!furniture || !area || !_IsFurnitureInstallable(furniture, area)) return fail();
    QVPfContainerBox* box = nullptr;
    // A piece under the held object came out of the carried box. For a relocated piece box stays
    // null, and both the inventory pop here and the stock ID pop further down are skipped.
    if (_currentHoldingInteractable &&
        furniture->transform().isChildOf(&_currentHoldingInteractable->transform())) {
        box = GetHoldingContainerBox();
        QVPfContainerBoxSpace* space = box ? box->ContainerBoxSpace() : nullptr;
        // The popped item must be the very piece that was previewed; otherwise the wrong object
        // would be recorded.
        if (!space || space->PopupInventoryItem(&transform()) != furniture) return fail();
    }
    // Only the furniture is let go. The current area must stay set, because
    // _AddArchiveDataForPlaceFurniture still reads it to choose the position's frame.
    _currentInstallableFurniture = {};
    ArchiveCityDataWrapper* city = CityData();
    if (!city || !_AddArchiveDataForPlaceFurniture(*city, furniture)) return fail();
    // The box's saved stock shrinks only after the furniture's own record was accepted, so a
    // refused write does not take the ID out of the box record.
    if (box) city->StockContainerBox().PopupStockID(box->ID(), true);
    QVGameManagerStock* stock = Stock();
    if (stock) stock->AddOrUpdateInstallableInventoryItem(furniture, true, true);
    furniture->ShowAllStorages(true);
    furniture->SetIsRelocating(false);
    const std::vector<QVInteractableType::QVMenuType>& menus = city->Util_GetAllAcquiredMenus();
    // Machines receive the menus acquired so far; other kinds, null members and an empty menu list
    // are passed over.
    auto giveMenus = [&](QVPfInteractableObjectBase* obj) {
        if (stock && obj && !menus.empty() &&
            QVInteractableType::IsInteractableKindMachine(obj->InteractableType()))
            stock->SetPossibleMenuForMachine(obj->ID(), menus);
    };
    // Machines can sit inside a group, so its members are visited before the piece itself.
    if (auto* group = dynamic_cast<QVPfInteractableObjectGroup*>(furniture))
        for (const auto& member : group->GetAllObjects())
            giveMenus(member.get());
    giveMenus(furniture);
    if (auto* label = dynamic_cast<IQVPfUIContainerBoxItemCount*>(_uiContainerBoxItemCount.get()))
        label->SetContentCount(QVType::None, 0);
    if (QVTaskMyGameMain* task = ParentTask())
        task->UserTask_ProcessComplete(QVTaskType::QVTask::Task_PlaceFurniture,
                                       furniture->InteractableType());
    if (stock) stock->InstallArea_Hide();
    OfferInterstitial();
    return true;
}

// The kind picks the store: machines, groups, or everything else. A record already held under the
// ID is updated in place, so fields not written here survive a relocation. False means a store
// refused or a storage was missing.
bool QVPfCharacterPlayer::_AddArchiveDataForPlaceFurniture(ArchiveCityDataWrapper& city,
                                                           QVPfInteractableObjectBase* furniture) {
    const QVType type = furniture->InteractableType();
    const std::uint64_t id = furniture->ID();
    if (QVInteractableType::IsInteractableKindMachine(type)) {
        const auto* held = city.StockMachine().GetAllMachines(false).find(id);
        auto record = held ? *held : std::make_shared<QVArchiveTypeMachineData>();
        record->ID = id;
        record->SelfType = type;
        _WritePlacement(*record, *furniture);
        return city.StockMachine().AddOrUpdateMachine(record, true);
    }
    if (auto* group = dynamic_cast<QVPfInteractableObjectGroup*>(furniture);
        group && QVInteractableType::IsInteractableKindGroupObject(type)) {
        const auto* held = city.StockGroupObjects().GetAllGroupObjects().find(id);
        auto record = held ? *held : std::make_shared<QVArchiveTypeGroupObjects>();
        record->ID = id;
        record->SelfType = type;
        _WritePlacement(*record, *furniture);
        const auto& members = group->GetAllObjects();
        // Slots keep the members' order, with 0 for a missing one: members 41, null and 43 are
        // stored as 41, 0, 43.
        for (int i = 0; i < static_cast<int>(members.size()); ++i)
            record->SetObjectIDAtIndex(i, members[i] ? members[i]->ID() : 0);
        if (!city.StockGroupObjects().AddOrUpdateGroupObjects(record, true)) return false;
        // Each member also gets a record of its own, in the store of its own kind; the group
        // record holds just their IDs.
        for (const auto& member : members)
            if (member && !_AddArchiveDataForPlaceFurniture(city, member.get())) return false;
        return true;
    }
    const auto* held = city.StockEtc().GetAllStocks().find(id);
    std::shared_ptr<QVDataTypeInteractableInfo> record = held ? *held : nullptr;
    // Only a first placement builds the storage entries. A relocated container keeps its held
    // record and with it what that says about its storages.
    if (!record) {
        record = std::make_shared<QVDataTypeInteractableInfo>();
        record->ChildType = QVType::None;
        record->ItemID = id;
        record->SelfType = type;
        record->IsOpened = false;
        if (auto* container = dynamic_cast<QVPfStorageContainer*>(furniture)) {
            for (int i = 0; i < container->GetStorageCount(); ++i) {
                QVPfStorageBase* storage = container->GetStorageOf(i);
                if (!storage) return false;
                // One entry per storage under the same index, carrying the storage's type and no
                // contents yet.
                auto sub = std::make_unique<QVDataTypeInteractableInfo>();
                sub->SelfType = storage->InteractableType();
                record->AddNewStorageItemInfo(i, std::move(sub));
            }
        }
    }
    const engine::Transform& t = furniture->transform();
    QVPfFurnitureInstallableArea* area = AreaOf(_currentFurnitureInstallableArea);
    const bool onSection = area && area->ConnectedSection();
    // On an area joined to a section the position is saved relative to that area; elsewhere it is
    // a world position. The flag below tells a reader which of the two it holds. Rotation is the
    // world rotation in both cases.
    record->SetPosition(onSection ? area->WorldPositionToLocalPosition(t.position()) : t.position());
    record->IsPlacedOnExtensionWall = onSection;
    record->RotationType = furniture->RotationType();
    record->SetRotation(t.rotation());
    record->SetLocalScale(t.localScale());
    return city.StockEtc().AddOrUpdateStock(record, true);
}

// Shared by machines and groups, whose positions are saved in world space; other furniture writes
// its own because of the section case.
void QVPfCharacterPlayer::_WritePlacement(QVArchiveTypeObjectDataBase& record,
                                          const QVPfInteractableObjectBase& furniture) {
    const engine::Transform& t = furniture.transform();
    record.SetPosition(t.position());
    record.RotationType = furniture.RotationType();
    record.SetRotation(t.rotation());
    record.SetLocalScale(t.localScale());
}

// Changes just the rotation type; the position update turns the preview from it. The answer is
// false even after a turn.
bool QVPfCharacterPlayer::_HandleInteractableActionPlaceFurnitureRotate(bool inverse) {
    if (QVPfInteractableObjectBase* furniture = _currentInstallableFurniture.get())
        inverse ? furniture->RotateRotateInverseType() : furniture->RotateRotateType();
    return false;
}

// Packs the furniture being placed back into a delivery box at its place. Nothing offers it in the current
// content; a refusal after the box was made still reports false.
bool QVPfCharacterPlayer::_HandleInteractableActionPlaceFurnitureRepack() {
    QVPfInteractableObjectBase* furniture = _currentInstallableFurniture.get();
    ArchiveCityDataWrapper* city = CityData();
    QVStaticData* tables = QVStaticData::Instance();
    if (!furniture || !city || !tables || !tables->InventoryItemInfo()) return false;
    const QVType type = furniture->InteractableType();
    const auto* row = tables->InventoryItemInfo()->InventoryInfoItemOf(type);
    if (!row) return false;
    // Machines can refuse repacking; this is asked before any ID is drawn or record made.
    if (auto* machine = dynamic_cast<QVPfMachineBase*>(furniture); machine && !machine->CanRepack()) {
        InformKey("MessageCantRepackMachine");
        return false;
    }
    auto record = std::make_shared<QVArchiveTypeContainerBox>();
    record->ID = city->ID().GetNextInteractableID();
    record->SelfType = row->DeliveryBox;
    record->ContainerBoxSpaceType = row->SpaceType;
    record->StockType = type;
    // Fills the box completely, one fresh ID per slot: a space type that contains 4 draws four IDs
    // after the box's own.
    for (int i = 0; i < QVInteractableType::ContainableCountOf(row->SpaceType); ++i)
        record->PushStock(city->ID().GetNextInteractableID());
    const glm::vec3 at = furniture->transform().position();
    record->SetPosition(at);
    record->SetRotation(furniture->transform().rotation());
    record->SetLocalScale(glm::vec3(1.0f));
    // Saved before the box object is made, so a refused record leaves no box in the scene.
    if (!city->StockContainerBox().AddNewBox(record, true)) return false;
    QVGameManagerStock* stock = Stock();
    // The record above keeps the furniture's own position while the visible box starts higher:
    // furniture at (2, 0, 3) gives a box at (2, 1.5, 3).
    const glm::vec3 boxAt(at.x, kRepackBoxHeight, at.z);
    if (stock)
        if (QVPfContainerBox* box =
                stock->CreateNewContainerBoxAt(record.get(), boxAt, record->GetRotation(), 0))
            box->StartTrackingTransform();
    if (ObjectPoolManager* pool = Pool())
        if (auto* effect = pool->PopupObject<QVObjectPoolItemBase>(
                QVObjectPoolItemType::QVPfEffectRepackFurniture, nullptr))
            effect->transform().setPosition(boxAt);
    if (AudioManager* audio = Audio()) audio->PlaySfxRepackFurniture();
    // Trash is recorded against the table's ID, so it has to go along with the table.
    if (dynamic_cast<IQVPfTableBase*>(furniture))
        city->TrashInTable().RemoveTrashesOfTable(furniture->ID(), true);
    if (!city->StockEtc().RemoveStockItem(furniture->ID(), true)) return false;
    const bool removed =
        stock && stock->RemoveInteractableObject(furniture->ID(), kRepackShrinkSeconds, true);
    // Released before the areas are hidden, so the following updates no longer move a piece that
    // is shrinking away.
    _currentInstallableFurniture = {};
    if (stock) stock->InstallArea_Hide();
    if (removed) return true;
    // Reached when the stock manager is absent or did not remove the object; it is then destroyed
    // directly, without the shrink time.
    furniture->DestroySelf(0.0f, 0.0f);
    return false;
}

} // namespace game
