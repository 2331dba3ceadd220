// Carrying: picking up and dropping boxes and other pickable objects, opening and closing boxes, stocking
// machines from them, throwing empty boxes away and putting boxes on box shelves. Every change is saved at
// once.

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/controller/InStoreScreenServices.h"
#include "game/framework/eventsystem/GameEvent.h"
#include "game/framework/eventsystem/Messenger.h"
#include "game/map/character/QVPfCharacterPlayer.h"
#include "game/map/character/QVPlaceStockItem.h"
#include "game/map/character/QVPlayerWorkSupport.h"
#include "game/map/interactable/ContainerBox/QVPfContainerBox.h"
#include "game/map/interactable/ContainerBox/QVPfContainerBoxSpace.h"
#include "game/map/interactable/Machine/QVPfMachineBase.h"
#include "game/map/interactable/QVPfBoxStorageBase.h"
#include "game/map/interactable/QVPfBoxStorageContainer.h"
#include "game/map/interactable/QVPfTrashCanBase.h"
#include "game/staticdata/QVStaticData.h"
#include "game/tasksystem/QVTaskMyGameMain.h"
#include "game/ui/tutorial/QVTutorialID.h"

#include <glm/geometric.hpp>

namespace game {

using namespace playerwork;

namespace {

using QVType = QVInteractableType::QVType;
using QVInteractionType = QVInteractableType::QVInteractionType;

// The throw direction is normalised before it is multiplied by this, so a throw has the same
// strength wherever the player aims.
constexpr float kDropForce = 300.0f;
constexpr const char* kTagWall = "TagWall";

// Null entries are skipped and an empty list gives false, so a box that overlaps nothing can be
// dropped. Only the tag decides what counts as a wall.
bool AnyWall(const std::vector<engine::Collider*>& colliders) {
    for (const engine::Collider* collider : colliders)
        if (collider && collider->gameObject().tag() == kTagWall) return true;
    return false;
}

// Does nothing once the stored count is above zero, so callers can run it on every pick-up or
// opening.
void CountTutorialOnce(std::int32_t id) {
    if (TutorialCount(id) <= 0) CountTutorial(id);
}

} // namespace

// ---- pick up and drop ----

bool QVPfCharacterPlayer::_HandleInteractableActionCommonPickUp() {
    // Turns the current target into the held object. The hand must be empty and the target must
    // allow picking up. If not, the object stays untouched, though the contents label has already
    // been cleared by then.
    ArchiveCityDataWrapper* city = CityData();
    if (!Managers::HasInstance() || !city) return false;
    _TryToClearUIContainerBoxContents();
    QVPfInteractableObjectBase* obj = _currentTargetInteractable.get();
    if (_currentHoldingInteractable || !obj || !obj->CanPickUp()) return false;

    if (AudioManager* audio = Audio()) audio->PlaySfxPickupBox();
    obj->transform().setParent(_parentHand.get(), true);
    // A carried object can't be targeted and doesn't fall. _DropInteractableItemTo turns both
    // settings back on, so the two methods must stay in step.
    obj->SetInteractable(false);
    obj->EnableGravity(false);
    obj->ShowOutline(false, true);
    _OnExitInteractable(obj);
    // The object moves from the target slot to the holding slot and is never in both. From here on
    // the code uses the local pointer, because the target reference is empty.
    _currentTargetInteractable = {};
    _currentHoldingInteractable = engine::Ref<QVPfInteractableObjectBase>(obj);

    if (QVInteractableType::IsInteractableKindContainerBox(obj->InteractableType())) {
        if (auto* box = dynamic_cast<QVPfContainerBox*>(obj)) {
            // A box glides to its own offset and rotation in front of the camera. Other objects
            // are only reset locally under the hand.
            box->DO_LocalMove(0.0f, _durationPickupItem, true, box->LocalOffsetPosInFrontOfCamera(), true,
                              engine::eulerDegreesToQuat(box->LocalOffsetRotateInFrontOfCamera()));
            QVPfBoxStorageBase* slot = box->BoxStorageRef();
            // A box that stood on a shelf has to leave three places: the slot, the saved shelf
            // record and its own reference to the slot. If one were skipped, the box would be in
            // the hand and still be listed on the shelf.
            if (QVPfBoxStorageContainer* shelf = slot ? slot->StorageContainerRef.get() : nullptr) {
                slot->PopupBox(_parentHand.get());
                city->BoxShelf().TryToRemoveBoxFromShelf(shelf->ID(), slot->StorageIndex, box->ID(), true);
                box->SetBoxStorageRef(nullptr);
            }
            // Ends the tracking that a drop starts, as the box now moves with the hand.
            box->StopTrackingTransform();
            if (QVGameManager* manager = GameManager()) manager->ContainerBox_SetHeldByStaff(box->ID());
        } else {
            obj->DO_LocalReset(0.0f, _durationPickupItem, true, true);
        }
        // Saves what is in the hand. The drop and the shelf placing both undo this with
        // ClearHoldingContainerBox.
        city->GlobalData().SetHoldingContainerBox(obj->ID(), true);
        if (QVTaskMyGameMain* task = ParentTask())
            task->UserTask_ProcessComplete(QVTaskType::QVTask::Task_PickUpContainerBox);
        // A box that is already open gets its count label at once. A closed one gets it later, in
        // _HandleInteractableActionBoxOpen.
        if (auto* box = dynamic_cast<QVPfContainerBox*>(obj); box && box->IsBoxOpened())
            _TryToCreateUIContainerBoxItemCountFor(box);
        // The guide line comes back only if it has a target to point to. The drop hides it again.
        if (auto* line = dynamic_cast<IQVPfUITutorialDirectionToTarget*>(_tutorialDirectionToTarget.get());
            line && line->TargetInteractableObject())
            line->SetCanShow(true);
        CountTutorialOnce(QVTutorialID::PickUpContainerBox);
    }
    // The object and the task are told last, when parent, hand state and saved record already
    // agree.
    obj->OnPickUp();
    if (QVTaskMyGameMain* task = ParentTask()) task->NotifyInteractableObjectPickedUp(obj);
    return true;
}

// Checks for a wall before anything changes, so a refused drop leaves the object in the hand with
// its label and its saved state.
bool QVPfCharacterPlayer::_HandleInteractableActionCommonDrop() {
    QVPfInteractableObjectBase* obj = _currentHoldingInteractable.get();
    if (!obj) return false;
    if (_IsBoxTooCloseToWall(obj)) {
        InformKey("MessageCantDropBoxCloseWall");
        return false;
    }
    return _DropInteractableItemTo(obj, _GetDropForce());
}

// Lets the object go without looking for walls; that check belongs to
// _HandleInteractableActionCommonDrop. The hand is emptied whatever obj is, so obj has to be the
// held object.
bool QVPfCharacterPlayer::_DropInteractableItemTo(QVPfInteractableObjectBase* obj, const glm::vec3& force) {
    if (!obj) return false;
    _TryToClearUIContainerBoxItemCount();
    if (auto* line = dynamic_cast<IQVPfUITutorialDirectionToTarget*>(_tutorialDirectionToTarget.get()))
        line->SetCanShow(false);
    if (AudioManager* audio = Audio()) audio->PlaySfxDropBox();
    auto* box = dynamic_cast<QVPfContainerBox*>(obj);
    if (box) {
        // Only boxes are marked as flying and tracked. Both are set before the push, so the whole
        // flight is covered.
        box->SetIsFlying(true);
        box->StartTrackingTransform();
    }
    obj->SetInteractable(true);
    obj->EnableGravity(true);
    // Moves the object out of the hand before the push. As a child of the hand it would go on
    // moving with the player.
    if (QVGameManagerStock* stock = Stock())
        obj->transform().setParent(stock->RootInteractableObject(), true);
    obj->AddForce(force);
    obj->OnDrop();
    if (QVGameManager* manager = GameManager()) manager->ContainerBox_SetUnheldByStaff(obj->ID());
    _currentHoldingInteractable = {};
    if (QVTaskMyGameMain* task = ParentTask()) task->NotifyInteractableObjectDropped(obj);
    if (ArchiveCityDataWrapper* city = CityData()) city->GlobalData().ClearHoldingContainerBox(true);
    return true;
}

// Without an aim ray the throw goes halfway between forward and up: forward (0,0,1) gives (0,1,1),
// and after scaling about (0,212,212). With a ray, the ray leads and half of that sum lifts it: a
// ray of (0,0,1) gives (0,0.5,1.5), and after scaling about (0,95,285).
glm::vec3 QVPfCharacterPlayer::_GetDropForce() const {
    const glm::vec3 up(0.0f, 1.0f, 0.0f);
    glm::vec3 d = transform().forward() + up;
    engine::Ray ray;
    if (_aim && _aim->GetRay(ray)) d = ray.direction + (transform().forward() + up) * 0.5f;
    const float length = glm::length(d);
    // A direction of almost no length can't be normalised, as dividing by it would give useless
    // numbers, so the object then simply falls.
    return length > 1e-5f ? d / length * kDropForce : glm::vec3(0.0f);
}

// The flag picks the test. The virtual box ignores obj, so it works for any carried object, while
// the real one needs a container box.
bool QVPfCharacterPlayer::_IsBoxTooCloseToWall(QVPfInteractableObjectBase* obj) const {
    return _detectWallWithVirtualBox ? _IsBoxTooCloseToWall_ByVirtualBox()
                                     : _IsBoxTooCloseToWall_ByRealBox(obj);
}

// A box in front of the player, turned with it, stands for whatever is carried.
bool QVPfCharacterPlayer::_IsBoxTooCloseToWall_ByVirtualBox() const {
    // transformPoint applies the player's position and rotation to the offset, and the query gets
    // the same rotation, so the tested box keeps its place and facing relative to the player.
    const glm::vec3 centre = transform().transformPoint(_virtualBoxOffset);
    auto& physics = engine::Physics::get(engine());
    return AnyWall(physics.overlapBox(centre, _virtualBoxExtents, transform().rotation()));
}

// Anything that is not a container box with a collider counts as far enough from a wall and can be
// dropped anywhere.
bool QVPfCharacterPlayer::_IsBoxTooCloseToWall_ByRealBox(QVPfInteractableObjectBase* obj) const {
    auto* box = dynamic_cast<QVPfContainerBox*>(obj);
    engine::Collider* collider = box ? box->GetInteractableCollider() : nullptr;
    if (!box || !QVInteractableType::IsInteractableKindContainerBox(box->InteractableType()) || !collider)
        return false;
    // The bounds are read while the collider is enabled, then its earlier state is put back before
    // the overlap query. A collider that was off stays off for the query and for the rest of the
    // game.
    const bool wasEnabled = collider->enabled();
    if (!wasEnabled) collider->setEnabled(true);
    const engine::Bounds bounds = collider->bounds();
    if (!wasEnabled) collider->setEnabled(false);
    auto& physics = engine::Physics::get(engine());
    return AnyWall(physics.overlapBox(bounds.center, bounds.extents, collider->transform().rotation()));
}

// ---- the box ----

bool QVPfCharacterPlayer::_HandleInteractableActionBoxOpen() {
    // Needs a container box in the hand. The box itself, its saved state and the count label all
    // change here, and _HandleInteractableActionBoxClose reverses the three.
    if (!Managers::HasInstance()) return false;
    QVPfContainerBox* box = GetHoldingContainerBox();
    if (!box) return false;
    box->OpenBox(true);
    CountTutorialOnce(QVTutorialID::OpenContainerBox);
    if (ArchiveCityDataWrapper* city = CityData())
        city->StockContainerBox().SetIsOpened(box->ID(), true, true);
    if (QVTaskMyGameMain* task = ParentTask())
        task->UserTask_ProcessComplete(QVTaskType::QVTask::Task_OpenContainerBox);
    _TryToCreateUIContainerBoxItemCountFor(box);
    return true;
}

bool QVPfCharacterPlayer::_HandleInteractableActionBoxClose() {
    QVPfInteractableObjectBase* held = _currentHoldingInteractable.get();
    if (!held) return false;
    // Hidden before the kind of box is checked, so the install area goes away for any held object,
    // even when the method then returns false.
    if (QVGameManagerStock* stock = Stock()) stock->InstallArea_Hide();
    QVPfContainerBox* box = GetHoldingContainerBox();
    // Boxes of derived classes (the gift box) are not closed by hand.
    if (!box || typeid(*box) != typeid(QVPfContainerBox)) return false;
    box->CloseBox(true);
    _currentInstallableFurniture = {};
    if (ArchiveCityDataWrapper* city = CityData())
        city->StockContainerBox().SetIsOpened(box->ID(), false, true);
    _TryToClearUIContainerBoxItemCount();
    return true;
}

// Moves one item from the held box into the targeted machine. The helper does the transfer, and
// this method turns its result into messages, label and task updates.
bool QVPfCharacterPlayer::_HandleInteractableActionBoxPlaceItem() {
    QVPfContainerBox* box = GetHoldingContainerBox();
    QVPfInteractableObjectBase* target = _currentTargetInteractable.get();
    QVPfContainerBoxSpace* space = box ? box->ContainerBoxSpace() : nullptr;
    if (!box || !dynamic_cast<IQVPfMachineBase*>(target) || !space) return false;
    // Read before the transfer, because the messages, the label, the task and the menu event below
    // still need the type when the last item has left the box.
    const QVType type = space->CurrentInventoryItemType();
    // Each result except Placed returns here, so the code after the switch runs only for an item
    // that really went in.
    switch (PlaceOneStockItemIntoMachine(*box, *target)) {
    case QVPlaceStockResult::EmptyBox:
        _ShowWhatToDoKey("MessageNoStockInBox");
        return false;
    case QVPlaceStockResult::NotAcceptable:
        if (QVLocaleHandler::HasInstance()) {
            const std::string format = Localized("MessageInvalidTargetPrepTrayFormat2");
            // Both placeholders must be there, or no message is shown. The closing brace is left
            // out of the search so that a placeholder with a format, such as {0:x}, also matches.
            if (Contains(format, "{0") && Contains(format, "{1"))
                _ShowWhatToDo(
                    engine::formatText(engine::DecimalMode::Point, format,
                                       {QVLocaleHandler::Instance().NameOf(type),
                                        QVLocaleHandler::Instance().NameOf(target->InteractableType())}));
        }
        return false;
    case QVPlaceStockResult::TrayFull:
        InformKey(QVInteractableType::IsIngredientTypeDrink(type) ? "MessageTargetPrepTrayDrinkFull"
                                                                  : "MessageTargetPrepTrayFull");
        return false;
    case QVPlaceStockResult::Refused:
    case QVPlaceStockResult::SaveRefused:
        return false;
    case QVPlaceStockResult::Placed:
        break;
    }
    // The label takes its number from the stored record, so it shows the count that was saved.
    if (auto* label = dynamic_cast<IQVPfUIContainerBoxItemCount*>(_uiContainerBoxItemCount.get()))
        if (ArchiveCityDataWrapper* city = CityData())
            label->SetContentCount(type, city->StockContainerBox().GetStockCount(box->ID()));
    if (auto* machine = dynamic_cast<QVPfMachineBase*>(target)) machine->TryToShowUIFillTrayByRV();
    if (QVTaskMyGameMain* task = ParentTask())
        task->UserTask_ProcessComplete(QVTaskType::QVTask::Task_PlaceStockOnShelf, type);
    if (IQVPfUIInteractableActions* menu = _ActionMenu();
        menu && menu->CurrentHandActionMenu() == QVInteractionType::BoxPlaceItem)
        menu->TryToClearTutorialForActionMenu();
    box->StartBoxEffect();
    // A drink counts as a finished menu once its ingredient is in the machine.
    QVStaticData* data = QVStaticData::Instance();
    if (QVInteractableType::IsIngredientTypeDrink(type) && data && data->MenuInfo) {
        const QVInteractableType::QVMenuType menu = data->MenuInfo->MenuFromIngredient(type);
        // An ingredient without a menu of its own gives None and is not announced.
        if (menu != QVInteractableType::QVMenuType::None)
            Messenger::Broadcast<QVInteractableType::QVMenuType, int>(
                GameEvent::EVENT_NEW_COMPLETED_MENU_ADDED, menu, 1);
    }
    return true;
}

// Throwing away is a normal drop aimed at a can, so the wall check still applies and its result is
// what the caller gets.
bool QVPfCharacterPlayer::_HandleInteractableActionBoxThrowAway() {
    QVPfContainerBox* box = GetHoldingContainerBox();
    auto* can = dynamic_cast<QVPfTrashCanBase*>(_currentTargetInteractable.get());
    if (!box || !can) return false;
    _TryToClearUIContainerBoxItemCount();
    // The can must know which box to accept before the box is let go, so that it is ready when the
    // box arrives.
    can->SetAcceptableObject(box);
    const bool dropped = _HandleInteractableActionCommonDrop();
    OfferInterstitial();
    return dropped;
}

// Puts the box straight into a slot without _DropInteractableItemTo, as no push or gravity is
// wanted. The release steps of that method that still matter are therefore repeated here: unheld,
// OnDrop, empty hand, saved state.
bool QVPfCharacterPlayer::_HandleInteractableActionBoxPlaceAtShelf() {
    ArchiveCityDataWrapper* city = CityData();
    if (!Managers::HasInstance() || !city) return false;
    QVPfContainerBox* box = GetHoldingContainerBox();
    QVPfInteractableObjectBase* target = _currentTargetInteractable.get();
    auto* slot = dynamic_cast<QVPfBoxStorageBase*>(target);
    if (!box || !slot || !QVInteractableType::IsInteractableTypeBoxStorage(target->InteractableType()))
        return false;
    _TryToClearUIContainerBoxItemCount();
    // A full slot or a refusal by AddBox ends the method while the box is still held, open or
    // closed as it was.
    if (slot->IsFull() || !slot->AddBox(box, true)) return false;
    // Boxes are stored closed. The saved state and the box change together, and only after the
    // slot has taken it.
    if (box->IsBoxOpened()) {
        city->StockContainerBox().SetIsOpened(box->ID(), false, true);
        box->CloseBox(true);
    }
    if (QVGameManager* manager = GameManager()) manager->ContainerBox_SetUnheldByStaff(box->ID());
    box->OnDrop();
    _currentHoldingInteractable = {};
    city->GlobalData().ClearHoldingContainerBox(true);
    QVPfBoxStorageContainer* shelf = slot->StorageContainerRef.get();
    // The pick-up removes this entry by the same shelf ID, slot index and box ID, so both calls
    // must use the same three values.
    city->BoxShelf().AddBoxInShelf(shelf ? shelf->ID() : 0, slot->StorageIndex, box->ID(), true);
    return true;
}

} // namespace game
