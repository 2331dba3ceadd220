/*
 * Moves a pizza through three tap handlers: from a rack board into an oven point, from the oven
 * into a box on the slice desk, and after the last cut from the desk to a finished-menu rack.
 * World objects and the city's stock records change side by side: the records decide whether a
 * point or the desk is free, and routines play out box moves that are recorded in the tap itself.
 * Player taps and simulated taps share the handlers, with byPlayer switching on sounds, tasks and
 * tutorial counts. _OnCheckIngredientCooked carries finished baking into the records and the
 * status texts between taps.
 */
#include "game/map/interactable/Machine/QVPfMachinePizzaOven.h"

#include "game/archive/ArchiveManager.h"
#include "game/framework/archivebase/ArchiveClock.h"
#include "game/framework/eventsystem/GameEvent.h"
#include "game/framework/eventsystem/Messenger.h"
#include "game/managers/AudioManager.h"
#include "game/managers/locale/QVLocaleHandler.h"
#include "game/map/interactable/Machine/MachinePool.h"
#include "game/map/interactable/Machine/MachineStockLinks.h"
#include "game/map/interactable/StaffOccupyFacility/QVPfPizza.h"
#include "game/map/interactable/StaffOccupyFacility/QVPfPizzaWorkingBoard.h"
#include "game/staticdata/QVStaticData.h"

namespace game {

namespace {

using Kind = QVInteractableType::QVInteractableKind;

// Keys of the three hand hints. A player's successful tap raises its key's count while that is
// below 2, and the hint stays away once the count is above 1.
constexpr int TutorialMachinePizzaBake = 10011;
constexpr int TutorialMachinePizzaTakeOutFromOven = 10012;
constexpr int TutorialMachinePizzaSlice = 10013;

// Null until the managers exist, so callers test the pointer before playing a sound.
AudioManager* _Audio() {
    return Managers::HasInstance() ? Managers::Instance()->Audio() : nullptr;
}

} // namespace

void QVPfMachinePizzaOven::describe(engine::FieldList<QVPfMachinePizzaOven>& fields) {
    using T = QVPfMachinePizzaOven;
    // The base class's fields are listed first, then the four references this class adds, each
    // under its own member name.
    fields.inherit<QVPfMachineBase>()
        .field("_ovenOven", &T::_ovenOven)
        .field("_pizzaSliceDesk", &T::_pizzaSliceDesk)
        .field("_textStatusBaking", &T::_textStatusBaking)
        .field("_textStatusBaked", &T::_textStatusBaked);
}

void QVPfMachinePizzaOven::_Toast(const char* key) {
    if (Managers::HasInstance()) Managers::Instance()->UtilShowInformMessageWithLocalizedKey(key, 1.0f);
}

void QVPfMachinePizzaOven::_MyAwake() {
    QVPfMachineBase::_MyAwake();
    // The stock records of this machine are read and written with grill index 0 throughout, so the
    // chamber has to carry the same index.
    if (_ovenOven) _ovenOven->GrillIndex = 0;
}

void QVPfMachinePizzaOven::_MyStart() {
    QVPfMachineBase::_MyStart();
    // Both counts start at 0, so this blanks the two labels until something bakes.
    _UpdateUIBakingStatus();
}

void QVPfMachinePizzaOven::Cleanup() {
    QVPfMachineBase::Cleanup();
    // The redraw below is needed as well as the zeroing: _OnCheckIngredientCooked redraws on a
    // changed count, so an emptied oven that already reads 0 and 0 would keep its old text.
    _currentStatusBakingCount = 0;
    _currentStatusBakedCount = 0;
    _UpdateUIBakingStatus();
}

// Leaving resets the cuts, not the desk's entry: the pizza stays on the desk uncut.
void QVPfMachinePizzaOven::ResetMachine(bool byPlayer, bool resetByUnoccupy) {
    QVPfMachineBase::ResetMachine(byPlayer, resetByUnoccupy);
    // Does nothing when the desk holds no pizza or no cut has been made yet.
    if (_pizzaSliceDesk) _pizzaSliceDesk->PizzaToSlice_SetSliceCount(0, true);
}

// Both leave handlers run the base step first and then the same reset; they differ in the byPlayer
// value they hand on.
void QVPfMachinePizzaOven::_OnUnoccupyingByPlayer(IQVPfCharacterPlayer* player) {
    QVPfMachineBase::_OnUnoccupyingByPlayer(player);
    ResetMachine(true, true);
}

void QVPfMachinePizzaOven::_OnUnoccupyingByStaff(IQVPfNPCStaffBase* staff) {
    QVPfMachineBase::_OnUnoccupyingByStaff(staff);
    ResetMachine(false, true);
}

// ---- Taps

bool QVPfMachinePizzaOven::_OnObjectTapped(QVPfInteractableObjectBase* tapObject, bool byPlayer) {
    // An unoccupied machine ignores taps, simulated ones included, since those come through here
    // too.
    if (!IsOccupied() || !tapObject) return false;
    switch (QVInteractableType::InteractableKindOf(tapObject->InteractableType())) {
    case Kind::PizzaOvenPizzaSliceDesk:
        return _ProcessTapPizzaSliceDesk(tapObject, byPlayer);
    case Kind::PizzaOvenOven:
        return _ProcessTapPizzaOvenOven(tapObject, byPlayer);
    case Kind::PizzaWorkingBoard:
        // The chef does not wait on a board: it re-reads the desk and the racks.
        _ProcessTapPizzaWorkingBoard(tapObject, byPlayer);
        return false;
    default:
        return false;
    }
}

// Replays a tap without a player: the object is looked up by type and sent through _OnObjectTapped
// with byPlayer false. A missing desk or oven arrives there as null and answers false.
bool QVPfMachinePizzaOven::Simulate_TapObject(QVType tapObjectType, std::optional<int> param1,
                                              std::optional<int> param2) {
    switch (QVInteractableType::InteractableKindOf(tapObjectType)) {
    case Kind::PizzaOvenPizzaSliceDesk:
        return _OnObjectTapped(_pizzaSliceDesk.get(), false);
    case Kind::PizzaOvenOven:
        return _OnObjectTapped(_ovenOven.get(), false);
    case Kind::PizzaWorkingBoard: {
        // A board is addressed by rack index (param1) and slot (param2), so both must be given;
        // the desk and the oven exist once and need neither.
        if (!param1 || !param2) return false;
        QVPfStorageBase* rack = ReadyToCookMenuStorage_GetStorageOf(*param1);
        // An unknown rack, an empty slot or an object that is not a working board all end as null
        // here and answer false.
        auto* board = rack ? dynamic_cast<QVPfPizzaWorkingBoard*>(rack->PeekMenuObjectAt(*param2)) : nullptr;
        return board && _OnObjectTapped(board, false);
    }
    default:
        return false;
    }
}

// Puts the pizza of one board into the oven. The free point is settled before the rack or the
// board gives anything up, so a full oven leaves both as they were. The records follow only after
// the chamber has accepted the pizza.
bool QVPfMachinePizzaOven::_ProcessTapPizzaWorkingBoard(QVPfInteractableObjectBase* tapObject,
                                                        bool byPlayer) {
    ArchiveCityDataWrapper* city = _CurrentCity();
    if (!Managers::HasInstance() || !city || !_ovenOven || !tapObject) return false;
    if (byPlayer)
        if (AudioManager* audio = _Audio()) audio->PlaySfxPizzaPutIntoOven();
    auto* board = dynamic_cast<QVPfPizzaWorkingBoard*>(tapObject);
    // The search fills in rack and slot. The same pair then addresses the board in the world and
    // its entry in the stock records, so the two must keep the same numbering.
    int rackIndex = -1;
    int slot = -1;
    if (!board || !_defaultReadyToCookMenuStorageContainer ||
        !ReadyToCookMenuStorage_FindStoragePosition(board, rackIndex, slot))
        return false;
    ArchiveCityDataStockMachine& machines = city->StockMachine();
    // The save decides which point is free, whatever the world shows.
    const int point = machines.Grill_GetEmptyPointIndex(ID(), 0, _ovenOven->GetMaxGrillPointCount());
    if (point < 0) {
        _Toast("TextNoSpaceInOven");
        return false;
    }
    QVPfStorageBase* rack = ReadyToCookMenuStorage_GetStorageOf(rackIndex);
    if (!rack || !rack->TryToPopupMenuItem(slot, &transform())) return false;
    // Read while the board still holds its pizza; the board is destroyed further down, and both
    // stock records need the menu.
    const QVMenuType menu = board->GetMenuType();
    // One timestamp serves the pizza and its record, so the world and the save agree on when
    // baking began.
    const engine::DateTime now = ArchiveClock::UtcNow();
    QVPfMenuObjectBase* pizza = board->PopupFood(nullptr);
    if (!pizza) return false;
    // Kept so that a refused pizza can go back on its board with the status it had.
    const QVCookingStatus statusBefore = pizza->GetCookingStatus();
    pizza->SetCookingStatus(QVCookingStatus::Cooking);
    pizza->SetCookingStartTime(now);
    // A point taken in the world refuses the pizza: it goes back on its board and the board onto its slot,
    // and no record changes.
    if (!_ovenOven->TryToPushIngredientAt(point, pizza, true, 0.0f)) {
        pizza->SetCookingStatus(statusBefore);
        board->PushFood(pizza, false);
        rack->TryToPushMenuItem(slot, board, false);
        _Toast("TextNoSpaceInOven");
        return false;
    }
    // The board is empty by now: its pizza lives on in the oven, so destroying the board does not
    // take the pizza along.
    board->DestroySelf(0.0f, 0.0f);
    if (machines.ReadyToCooKMenu_RemoveMenu(ID(), rackIndex, slot, menu, false) < 0) return false;
    QVDataTypeIngredientType record;
    // The record describes a whole menu item and not a loose ingredient, hence type None and count
    // 0 beside the menu type.
    record.IngredientType = QVType::None;
    record.MenuType = menu;
    record.CookingStatus = QVCookingStatus::Cooking;
    record.IngredientCount = 0;
    record.CookingStartTime = now;
    // A staff tap ends here, because tasks and tutorial counts belong to the player.
    if (!machines.Grill_PushIngredient(ID(), 0, point, record, true) || !byPlayer) return false;
    // The task and the count are advanced before the hand is refreshed, so the hand is chosen from
    // the state after this tap.
    _UserTask_TryToProcess(QVTaskType::QVTask::Task_BakePizza);
    if (_TutorialShownCount(TutorialMachinePizzaBake) < 2)
        _AddTutorialShownCount(TutorialMachinePizzaBake, true);
    _Tutorial_TryToShowTutorial(byPlayer);
    return false;
}

// Moves one baked pizza to the slice desk. Every check that can fail comes before the records
// change, and the pizza is first peeked at and popped only once a box is in hand, so a failed tap
// leaves it baking in its point.
bool QVPfMachinePizzaOven::_ProcessTapPizzaOvenOven(QVPfInteractableObjectBase* tapObject, bool byPlayer) {
    ArchiveCityDataWrapper* city = _CurrentCity();
    // Only this machine's own chamber counts; another oven of the same kind is turned away.
    if (!tapObject || !Managers::HasInstance() || !city || tapObject != _ovenOven.get()) return false;
    if (byPlayer)
        if (AudioManager* audio = _Audio()) audio->PlaySfxPizzaTakeOutFromOven();
    const auto baked = _ovenOven->GetCookingCompleteIngredients(true, true);
    if (!baked) return false;
    ArchiveCityDataStockMachine& machines = city->StockMachine();
    // The save decides whether the desk is free.
    if (machines.SliceDesk_GetMenuCount(ID()) > 0) {
        _Toast("TextNoSpaceInSliceDesk");
        return false;
    }
    // Just the front entry is taken, since the desk has room for one box; further baked pizzas
    // wait for later taps.
    const int point = baked->front().Index;
    auto* pizza = dynamic_cast<QVPfPizza*>(_ovenOven->PeekCookingIngredient(point));
    ObjectPoolManager* pool = machinepool::Pool();
    if (!pizza || !pool) return false;
    const QVMenuType menu = pizza->GetMenuType();
    auto* box = pool->PopupFoodWrapper<QVPfFoodWrapper>(menu, &transform());
    if (!box) return false;
    if (!_ovenOven->PopupCookingIngredient(point, &transform())) {
        // The box was drawn for a pizza that did not come out, so it is given up again here.
        box->DestroySelf(0.0f, 0.0f);
        return false;
    }
    // A pooled box can lie anywhere, so it is put at the desk's pose before the routine slides it
    // to the working point.
    if (_pizzaSliceDesk)
        box->transform().setPositionAndRotation(_pizzaSliceDesk->transform().position(),
                                                _pizzaSliceDesk->transform().rotation());
    // The box and the pizza come together over several frames, but the records below change within
    // this call, so they do not depend on the routine reaching its end.
    startRoutine(_ShowVisualMovePizzaInToSliceDesk(engine::Ref<QVPfFoodWrapper>(box),
                                                   engine::Ref<QVPfMenuObjectBase>(pizza)));
    // The pizza leaves its grill point and enters the desk in one go; from here on the desk entry
    // makes further oven taps stop at the slice desk check.
    machines.Grill_RemoveIngredient(ID(), 0, point, false);
    machines.SliceDesk_PushMenu(ID(), menu, true);
    if (byPlayer) {
        _UserTask_TryToProcess(QVTaskType::QVTask::Task_TakeOutPizzaFromOven);
        if (_TutorialShownCount(TutorialMachinePizzaTakeOutFromOven) < 2)
            _AddTutorialShownCount(TutorialMachinePizzaTakeOutFromOven, true);
        _Tutorial_TryToShowTutorial(byPlayer);
    }
    return true;
}

// Slides the box onto the desk, opens it and lays the pizza in. The desk has the box from the
// start but the pizza only after the wait, so a cut tapped in between finds no pizza and does not
// count.
engine::Routine
QVPfMachinePizzaOven::_ShowVisualMovePizzaInToSliceDesk(engine::Ref<QVPfFoodWrapper> pizzaWrapper,
                                                        engine::Ref<QVPfMenuObjectBase> pizza) {
    if (!pizzaWrapper || !pizza || !_pizzaSliceDesk) co_return;
    _pizzaSliceDesk->PushPizzaWrapper(pizzaWrapper.get(), 0.25f);
    pizzaWrapper->OpenLid(0.25f);
    // Outlasts the 0.25 s slide and lid opening by 0.1 s, so the pizza drops into an open box at
    // rest.
    co_await engine::WaitForSeconds{0.35f};
    // Either object may have been destroyed during the wait, so the references are tested again.
    if (!pizzaWrapper || !pizza) co_return;
    const float settle = pizzaWrapper->PushFood(pizza.get(), true);
    if (settle > 0.0f) co_await engine::WaitForSeconds{settle};
    // PushPizzaWrapper does not redraw the cut lines, so they are brought up to date once the
    // pizza has settled.
    if (_pizzaSliceDesk) _pizzaSliceDesk->_UpdateUISliceCount();
}

// Makes one cut per tap. The first two cuts answer true and leave the box on the desk; the third
// takes it off, books it on a rack and answers false.
bool QVPfMachinePizzaOven::_ProcessTapPizzaSliceDesk(QVPfInteractableObjectBase* tapObject, bool byPlayer) {
    ArchiveCityDataWrapper* city = _CurrentCity();
    if (!Managers::HasInstance() || !city) return false;
    if (!_pizzaSliceDesk || tapObject != _pizzaSliceDesk.get() || !_pizzaSliceDesk->HasPizzaToSlice())
        return false;
    const QVMenuType menu = _pizzaSliceDesk->PizzaToSlice_GetMenuType();
    if (menu == QVMenuType::None) return false;
    // Checked before every cut: a full store stops a pizza between two cuts.
    if (!HasSpaceToStoreCompletedMenu(menu)) {
        if (byPlayer && QVLocaleHandler::HasInstance()) {
            std::string format =
                QVLocaleHandler::Instance().GetLocalizedString("MessageNoStorageSpaceFormat");
            // Replaces the placeholder by hand. In "No room for {0}!" it starts at 12 and closes
            // at 14, so 3 characters give way to the pizza's name. Without a closing brace just
            // the two characters "{0" are replaced, and a text without the placeholder shows no
            // message.
            const std::size_t at = format.find("{0");
            if (at != std::string::npos) {
                const std::size_t end = format.find('}', at);
                format.replace(at, end == std::string::npos ? 2 : end - at + 1,
                               QVLocaleHandler::Instance().NameOf(QVInteractableType::QVMenuKind::Pizza));
                Managers::Instance()->UtilShowInformMessage(format);
            }
        }
        return false;
    }
    // The delay is how long the knife still moves; it is 0 when no cut was made, and then the
    // count below has not moved either.
    const float delay = _pizzaSliceDesk->PizzaToSlice_AddSlice(true);
    if (byPlayer)
        if (AudioManager* audio = _Audio()) audio->PlaySfxPizzaSlice();
    if (_pizzaSliceDesk->SlicedCount() < QVPfMachinePizzaOvenSliceDesk::MaxSliceCount) return true;
    // Taking the box off also sets the desk's cut count back to 0, so the count has to be compared
    // before this.
    QVPfFoodWrapper* box = _pizzaSliceDesk->PopupPizzaWrapper(&transform());
    if (!_defaultCompletedMenuStorageContainer) return false;
    // The target is picked in three steps: a rack of this machine with room, then a rack elsewhere
    // if a finder is installed, and last this machine's final rack.
    QVPfStorageBase* rack = _defaultCompletedMenuStorageContainer->FindStorageToFill();
    QVPfStorageBase* outside = nullptr;
    if (!rack)
        if (auto& find = MachineStockLinks::Current().findExternalStorageToFillWith) outside = find(menu);
    if (!rack && !outside) rack = _defaultCompletedMenuStorageContainer->GetLastStorage();
    QVPfStorageBase* target = rack ? rack : outside;
    if (!target) return false;
    ArchiveCityDataStockMachine& machines = city->StockMachine();
    // The books are moved now, before the box is seen to travel. If the rack then refuses the box,
    // _CoroutineShowPushPizzaWrapperOnStorage takes the booking back.
    machines.SliceDesk_RemoveMenu(ID(), false);
    // A rack of this machine is booked under the machine's ID, one elsewhere under its container's
    // ID in the city's finished menus, with 0 for a rack without a container. _UnbookFinishedMenu
    // must follow the same split.
    if (rack) {
        machines.CompletedMenu_Push(ID(), rack->StorageIndex, menu, false);
    } else {
        const std::uint64_t containerID =
            outside->StorageContainerRef ? outside->StorageContainerRef->ID() : 0;
        city->CompletedMenu().AddCompletedMenu(containerID, outside->StorageIndex, menu, true);
    }
    // Covers the desk removal and the booking on an own rack, which both passed false above.
    machines.Save();
    startRoutine(_CoroutineShowPushPizzaWrapperOnStorage(delay, engine::Ref<QVPfFoodWrapper>(box),
                                                         engine::Ref<QVPfStorageBase>(target)));
    if (byPlayer) {
        if (_TutorialShownCount(TutorialMachinePizzaSlice) < 2)
            _AddTutorialShownCount(TutorialMachinePizzaSlice, true);
        // The last cut counts twice: as a cooked menu of this type and as a sliced pizza.
        _UserTask_TryToProcess(QVTaskType::QVTask::Task_CookMenu, QVType::None, menu);
        _UserTask_TryToProcess(QVTaskType::QVTask::Task_SlicePizza);
        _Tutorial_TryToShowTutorial(byPlayer);
    }
    return false;
}

engine::Routine QVPfMachinePizzaOven::_CoroutineShowPushPizzaWrapperOnStorage(
    float delay, engine::Ref<QVPfFoodWrapper> foodWrapper, engine::Ref<QVPfStorageBase> storage) {
    if (!foodWrapper || !storage) co_return;
    // Kept before the first wait, because undoing the booking and the final broadcast both need
    // it.
    const QVMenuType menu = foodWrapper->GetMenuType();
    if (menu == QVMenuType::None) co_return;
    // Lets the knife of the last cut finish before the lid closes.
    if (delay > 0.0f) co_await engine::WaitForSeconds{delay};
    if (!foodWrapper) co_return;
    foodWrapper->CloseLid(0.25f);
    co_await engine::WaitForSeconds{0.25f};
    if (!foodWrapper || !storage) co_return;
    // The rack stores the closed box alone; its menu type stands for the content, so the pizza
    // object is no longer needed.
    if (QVPfMenuObjectBase* pizza = foodWrapper->PopupFood(nullptr)) pizza->DestroySelf(0.0f, 0.0f);
    if (!storage->TryToPushMenuItem(-1, foodWrapper.get(), true)) {
        // Booked at the last cut but refused by the rack: the save keeps no pizza the racks do not hold.
        _UnbookFinishedMenu(*storage, menu);
        engine().log().warning("pizza oven {}: the rack refused a finished box; its booking is undone", ID());
        foodWrapper->DestroySelf(0.0f, 0.0f);
        co_return;
    }
    // Sent only after the rack has accepted the box, so listeners do not hear of one whose booking
    // was undone.
    Messenger::Broadcast<QVMenuType, int>(GameEvent::EVENT_NEW_COMPLETED_MENU_ADDED, menu, 1);
}

void QVPfMachinePizzaOven::_UnbookFinishedMenu(const QVPfStorageBase& storage, QVMenuType menu) {
    ArchiveCityDataWrapper* city = _CurrentCity();
    if (!city) return;
    const QVPfStorageContainer* container = storage.StorageContainerRef.get();
    // Compares containers by identity to find out which books the box was entered in: the
    // machine's own, or the city's under the container ID, again 0 for none.
    if (container && container == _defaultCompletedMenuStorageContainer.get()) {
        city->StockMachine().CompletedMenu_RemoveMenu(ID(), storage.StorageIndex, menu, true);
        return;
    }
    city->CompletedMenu().ConsumeCompletedMenuAmount(container ? container->ID() : 0, storage.StorageIndex,
                                                     menu, true);
}

// ---- Baking

void QVPfMachinePizzaOven::_OnCheckIngredientCooked() {
    ArchiveCityDataWrapper* city = _CurrentCity();
    if (!Managers::HasInstance() || !city || !_ovenOven) return;
    // Yields the points that have just finished baking, or nothing. The counts are read after this
    // call, so they already include the change.
    const auto cooked = _ovenOven->CheckIngredientCooked();
    const int baking =
        _ovenOven->GetCookingReadyIngredientCount() + _ovenOven->GetCookingCookingIngredientCount();
    const int baked = _ovenOven->GetCookingCompleteIngredientCount();
    // The texts are rebuilt only when a number moved.
    if (baking != _currentStatusBakingCount || baked != _currentStatusBakedCount) {
        _currentStatusBakingCount = baking;
        _currentStatusBakedCount = baked;
        _UpdateUIBakingStatus();
    }
    if (!cooked) return;
    bool changed = false;
    // The |= evaluates the call for every point even after an earlier one answered true; a
    // short-circuiting || would skip the rest. The single save follows the loop.
    for (int point : *cooked)
        changed |= city->StockMachine().Grill_SetIngredientCookStatus(ID(), 0, point, QVCookingStatus::Cooked,
                                                                      false);
    // A freshly baked pizza may be what the take-out hint was waiting for. With staff at the oven
    // the call merely clears the hand.
    _Tutorial_TryToShowTutorial(IsOccupiedByPlayer());
    if (changed) city->StockMachine().Save();
}

std::string QVPfMachinePizzaOven::StatusLine(const std::string& title, const char* fallback,
                                             const char* colour, int count) {
    if (count == 0) return {};
    // The fallback words carry their own trailing space, while a localized title gets one added
    // here.
    return (title.empty() ? std::string(fallback) : title + " ") + colour + std::to_string(count) +
           "</color>";
}

void QVPfMachinePizzaOven::_UpdateUIBakingStatus() {
    // The titles are fetched once, at the first update that finds the locale handler. Until then
    // they stay empty and StatusLine uses the fixed words.
    if (!_titleCacheInitialized && QVLocaleHandler::HasInstance()) {
        _titleCacheBaking = QVLocaleHandler::Instance().GetLocalizedString("TextBAKING");
        _titleCacheBaked = QVLocaleHandler::Instance().GetLocalizedString("TextBAKED");
        _titleCacheInitialized = true;
    }
    if (_textStatusBaking)
        _textStatusBaking->text =
            StatusLine(_titleCacheBaking, "BAKING ", "<#ff0000>", _currentStatusBakingCount);
    if (_textStatusBaked)
        _textStatusBaked->text =
            StatusLine(_titleCacheBaked, "BAKED ", "<#00ff00>", _currentStatusBakedCount);
}

const std::string& QVPfMachinePizzaOven::TextStatusBaking() const {
    // A static empty string gives the returned reference something lasting to point to when there
    // is no label.
    static const std::string none;
    return _textStatusBaking ? _textStatusBaking->text : none;
}

const std::string& QVPfMachinePizzaOven::TextStatusBaked() const {
    static const std::string none;
    return _textStatusBaked ? _textStatusBaked->text : none;
}

// ---- Grills and desk

bool QVPfMachinePizzaOven::Grill_TryToPushIngredientAt(int /*grillIndex*/, int grillingPointIndex,
                                                       QVPfCookableObjectBase* ingredient, bool withEffect,
                                                       float delay) {
    if (!_ovenOven || !ingredient) return false;
    if (_ovenOven->TryToPushIngredientAt(grillingPointIndex, ingredient, withEffect, delay)) return true;
    // A refused ingredient is given up here, so the caller must not touch it after that answer.
    ingredient->DestroySelf(0.0f, 0.0f);
    return false;
}

std::optional<QVPfMachineBase::GrillList>
QVPfMachinePizzaOven::Grill_GetAllGrillWithCompletedIngredients(bool /*randomOrder*/) {
    // Answers nullopt and not an empty list when nothing is baked. With a single grill there is no
    // order to shuffle, so the parameter is unused.
    if (!_ovenOven || !_ovenOven->GetCookingCompleteIngredients(false, true)) return std::nullopt;
    return GrillList{_ovenOven.get()};
}

QVPfMachineGrillBase* QVPfMachinePizzaOven::Grill_GetGrillWithCompletedIngredients() {
    return _ovenOven && _ovenOven->GetCookingCompleteIngredients(false, true) ? _ovenOven.get() : nullptr;
}

void QVPfMachinePizzaOven::SliceDesk_Push(QVPfFoodWrapper* pizzaWrapper, float duration) {
    if (!_pizzaSliceDesk) return;
    // The lines are redrawn separately because placing a box does not do it.
    _pizzaSliceDesk->PushPizzaWrapper(pizzaWrapper, duration);
    _pizzaSliceDesk->_UpdateUISliceCount();
}

// ---- Tutorial

void QVPfMachinePizzaOven::_Tutorial_TryToShowTutorial(bool byPlayer) {
    // The old hand goes first, before any check, so a staff call or a finished task also removes
    // it.
    _TryToClearTutorialHand();
    if (!byPlayer || !Managers::HasInstance() || !QVStaticData::Instance() || !_CurrentCity()) return;
    const QVTaskType::QVTask task = _CurrentQuestTask();
    if (task == QVTaskType::QVTask::None) return;
    // A step answers true to let the next one look and false to stop. Each acts on its own task
    // alone: for Task_SlicePizza the first two answer true at once and _TutorialStepSlice decides.
    if (!_TutorialStepPutIntoOven(task)) return;
    if (!_TutorialStepTakeOut(task)) return;
    _TutorialStepSlice(task);
}

bool QVPfMachinePizzaOven::_TutorialStepPutIntoOven(QVTaskType::QVTask task) {
    if (task != QVTaskType::QVTask::Task_BakePizza || _TutorialShownCount(TutorialMachinePizzaBake) > 1)
        return true;
    const auto boards = ReadyToCookMenuStorage_GetAllReadyToCooklMenus();
    if (!boards) return false;
    // The hand goes to the first cheese pizza found; boards with other menus are passed over, and
    // if none matches the chain ends without a hand.
    for (QVPfCookableObjectBase* board : *boards)
        if (auto* wrapper = dynamic_cast<QVPfFoodWrapper*>(board);
            wrapper && wrapper->GetMenuType() == QVMenuType::PizzaCheese) {
            _TryToShowTutorialHandAt(wrapper, true);
            return true;
        }
    return false;
}

bool QVPfMachinePizzaOven::_TutorialStepTakeOut(QVTaskType::QVTask task) {
    if (task != QVTaskType::QVTask::Task_TakeOutPizzaFromOven) return true;
    // The hint makes sense only when a tap would work, so it waits for a baked pizza and an empty
    // desk.
    if (_TutorialShownCount(TutorialMachinePizzaTakeOutFromOven) > 1 || !_ovenOven ||
        (_pizzaSliceDesk && _pizzaSliceDesk->HasPizzaToSlice()) ||
        !_ovenOven->GetCookingCompleteIngredients(false, false))
        return false;
    _TryToShowTutorialHandAt(_ovenOven.get(), true);
    return true;
}

void QVPfMachinePizzaOven::_TutorialStepSlice(QVTaskType::QVTask task) {
    if (task != QVTaskType::QVTask::Task_SlicePizza || _TutorialShownCount(TutorialMachinePizzaSlice) > 1)
        return;
    // Until a pizza lies on the desk there is nothing to point at, and no hand appears.
    if (_pizzaSliceDesk && _pizzaSliceDesk->HasPizzaToSlice())
        _TryToShowTutorialHandAt(_pizzaSliceDesk.get(), true);
}

} // namespace game
