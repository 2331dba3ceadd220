/*
 * Runs the fryer station: a tap moves raw items from a tray into a basket, starts that basket,
 * moves fried items to cooked trays, or turns one into a packed side on a rack. Player taps and
 * simulated ones meet in _OnObjectTapped, which picks a handler by interactable kind; frying ends
 * separately in _OnCheckIngredientCooked. Handlers change the live objects and the city's stock
 * record side by side, and the two must stay in step. Baskets are reached through an index map
 * that _VerifyAwake fills, so queries go through _Baskets().
 */
#include "game/map/interactable/Machine/QVPfMachineFryer.h"

#include "game/archive/ArchiveManager.h"
#include "game/framework/archivebase/ArchiveClock.h"
#include "game/framework/eventsystem/GameEvent.h"
#include "game/framework/eventsystem/Messenger.h"
#include "game/framework/util/UtilShuffler.h"
#include "game/managers/AnimationCurveManager.h"
#include "game/managers/AudioManager.h"
#include "game/managers/locale/QVLocaleHandler.h"
#include "game/map/interactable/Machine/MachinePool.h"
#include "game/map/interactable/Machine/MachineStockLinks.h"
#include "game/map/interactable/QVPfMenuObjectBase.h"
#include "game/staticdata/QVStaticData.h"

namespace game {

namespace {

using Kind = QVInteractableType::QVInteractableKind;
using QVTask = QVTaskType::QVTask;

// Keys for the tutorial shown counts. _StartFrying and _ProcessTapCookedTray raise them, and a
// tutorial step stays quiet once the count for its key is above zero.
constexpr int TutorialMachineFryerCookMenu = 11001;
constexpr int TutorialMachineFryerGrill = 11011;
constexpr int BasketShuffleCount = 5;
// Delay added per moved item, so a batch travels one after another: three items get 0, 0.1 and
// 0.2.
constexpr float ItemStagger = 0.1f;

AudioManager* _Audio() {
    return Managers::HasInstance() ? Managers::Instance()->Audio() : nullptr;
}

// Null when there is no curve manager; _MoveFriedItemsToTrays passes the result on as it is, null
// included.
const engine::AnimationCurve* _CurveOf(AnimationCurveManager::QVAnimationCurveType type) {
    if (!Managers::HasInstance() || !Managers::Instance()->AnimCurves()) return nullptr;
    return Managers::Instance()->AnimCurves()->GetAnimationCurveFor(type);
}

// Relies on the basket returning an empty optional, not an empty list, when nothing lies in it.
bool _HoldsItems(const QVPfMachineGrillBase& basket) {
    return basket.GetAllIngredientsInGrill().has_value();
}

} // namespace

void QVPfMachineFryer::describe(engine::FieldList<QVPfMachineFryer>& fields) {
    fields.inherit<QVPfMachineBase>().field("_fryerFryers", &QVPfMachineFryer::_fryerFryers);
}

void QVPfMachineFryer::_MyAwake() {
    QVPfMachineBase::_MyAwake();
    _VerifyAwake();
}

void QVPfMachineFryer::_MyOnDestroy() {
    // Closed before the base teardown, so the question does not outlive the fryer that opened it.
    _CloseDiscardDialog();
    QVPfMachineBase::_MyOnDestroy();
}

void QVPfMachineFryer::_VerifyAwake() {
    // The guard does more than save time. _ChooseBasketFor walks the map while calling
    // Grill_GetEmptyCount, which comes back here; refilling the map at that moment would
    // invalidate the running loop.
    if (_IsVerifyAwaked()) return;
    QVPfMachineBase::_VerifyAwake();
    _fryerFryersCache.clear();
    for (std::size_t index = 0; index < _fryerFryers.size(); ++index) {
        QVPfMachineFryerFryer* basket = _fryerFryers[index].get();
        // A gap in the list closes it: later baskets are not filed.
        if (!basket) break;
        // The basket learns its own key, which later serves as its grill index in the stock
        // record. With the entries basket, basket, null, basket, just indexes 0 and 1 are filed
        // and Fryer(3) is null.
        basket->GrillIndex = static_cast<int>(index);
        _fryerFryersCache[static_cast<int>(index)] = basket;
    }
}

const QVPfMachineFryer::BasketMap& QVPfMachineFryer::_Baskets() const {
    // The index map is filled by the wake check, which every grill query runs first.
    const_cast<QVPfMachineFryer*>(this)->_VerifyAwake();
    return _fryerFryersCache;
}

// Null for an index that was not filed; the grill queries below turn that into false, 0, -1 or an
// empty optional.
QVPfMachineFryerFryer* QVPfMachineFryer::Fryer(int grillIndex) const {
    const BasketMap& baskets = _Baskets();
    auto it = baskets.find(grillIndex);
    return it == baskets.end() ? nullptr : it->second.get();
}

void QVPfMachineFryer::Cleanup() {
    QVPfMachineBase::Cleanup();
    // The baskets are parts of the fryer, not pooled on their own: a fryer back in the pool empties them
    // as it empties its trays.
    for (const auto& [index, basket] : _Baskets())
        if (basket) basket->Cleanup();
    _CloseDiscardDialog();
}

void QVPfMachineFryer::_OnUnoccupyingByPlayer(IQVPfCharacterPlayer* player) {
    QVPfMachineBase::_OnUnoccupyingByPlayer(player);
    // The discard question is raised for player taps alone, so it goes when the player leaves; the
    // staff counterpart has nothing to close.
    _CloseDiscardDialog();
}

void QVPfMachineFryer::_OnUnoccupyingByStaff(IQVPfNPCStaffBase* staff) {
    QVPfMachineBase::_OnUnoccupyingByStaff(staff);
}

void QVPfMachineFryer::_UpdateTappableObject(bool canTapObjectInMachine,
                                             const std::map<QVMenuType, bool>& possibleMenus,
                                             const std::map<QVType, int>& possibleIngredients) {
    QVPfMachineBase::_UpdateTappableObject(canTapObjectInMachine, possibleMenus, possibleIngredients);
    // Baskets follow the general flag alone; the menu and ingredient maps matter just to the base
    // class call.
    for (const auto& [index, basket] : _Baskets())
        if (basket) basket->SetInteractable(canTapObjectInMachine);
}

// ---- Grill access

bool QVPfMachineFryer::Grill_TryToPushIngredientAt(int grillIndex, int grillingPointIndex,
                                                   QVPfCookableObjectBase* ingredient, bool withEffect,
                                                   float delay) {
    QVPfMachineFryerFryer* basket = Fryer(grillIndex);
    return basket && basket->TryToPushIngredientAt(grillingPointIndex, ingredient, withEffect, delay);
}

int QVPfMachineFryer::Grill_GetEmptyCountFromAll() const {
    int count = 0;
    for (const auto& [index, basket] : _Baskets())
        if (basket) count += basket->GetEmptyCount();
    return count;
}

int QVPfMachineFryer::Grill_GetEmptyCount(int grillIndex) const {
    QVPfMachineFryerFryer* basket = Fryer(grillIndex);
    return basket ? basket->GetEmptyCount() : 0;
}

int QVPfMachineFryer::Grill_GetEmptyIndex(int grillIndex) const {
    QVPfMachineFryerFryer* basket = Fryer(grillIndex);
    return basket ? basket->GetEmptyIndex() : -1;
}

std::optional<std::vector<int>> QVPfMachineFryer::Grill_GetEmptyIndices(int grillIndex) const {
    QVPfMachineFryerFryer* basket = Fryer(grillIndex);
    return basket ? basket->GetEmptyIndices() : std::nullopt;
}

std::optional<QVPfMachineBase::GrillList>
QVPfMachineFryer::Grill_GetAllGrillWithCompletedIngredients(bool randomOrder) {
    GrillList found;
    for (const auto& [index, basket] : _Baskets())
        if (basket && basket->GetCookingCompleteIngredients(false, true)) found.push_back(basket.get());
    if (found.empty()) return std::nullopt;
    // Shuffling is skipped for a single basket, which has no order to change.
    if (randomOrder && found.size() >= 2) UtilShuffler::ShuffleList(found, BasketShuffleCount);
    return found;
}

QVPfMachineGrillBase* QVPfMachineFryer::Grill_GetGrillWithCompletedIngredients() {
    for (const auto& [index, basket] : _Baskets())
        if (basket && basket->GetCookingCompleteIngredients(false, true)) return basket.get();
    return nullptr;
}

// Returns the first basket that holds ready items and is neither frying nor finished, or null. The
// grill tutorial uses it to choose where the hand points.
QVPfMachineGrillBase* QVPfMachineFryer::Grill_GetGrillWithReadyToWork() {
    for (const auto& [index, basket] : _Baskets()) {
        if (!basket) continue;
        const QVGrillWorkingStatus status = basket->GetWorkingStatus();
        if (status != QVGrillWorkingStatus::Working && status != QVGrillWorkingStatus::Complete &&
            basket->GetCookingReadyIngredientCount() > 0)
            return basket.get();
    }
    return nullptr;
}

// ---- Taps

bool QVPfMachineFryer::Simulate_TapObject(QVType tapObjectType, std::optional<int> param1,
                                          std::optional<int> param2) {
    switch (QVInteractableType::InteractableKindOf(tapObjectType)) {
    case Kind::PreparationTray: {
        // For a tray, param1 is the cooking status and param2 the ingredient type. Passing false
        // for byPlayer means the tap brings no sound, message or discard question.
        if (!param1 || !param2) return false;
        QVPfPrepTrayBase* tray =
            PrepTray_Find(static_cast<QVCookingStatus>(*param1), static_cast<QVType>(*param2));
        return tray && _OnObjectTapped(tray, false);
    }
    case Kind::FryerGrill: {
        // For a basket, param1 is its index and param2 is ignored.
        if (!param1) return false;
        QVPfMachineFryerFryer* basket = Fryer(*param1);
        return basket && _OnObjectTapped(basket, false);
    }
    default:
        return false;
    }
}

bool QVPfMachineFryer::_OnObjectTapped(QVPfInteractableObjectBase* tapObject, bool byPlayer) {
    // An unoccupied station ignores taps, and nothing is dispatched until the managers, the city
    // and the static data exist.
    if (!IsOccupied() || !tapObject) return false;
    if (!Managers::HasInstance() || !_CurrentCity() || !QVStaticData::Instance()) return false;
    switch (QVInteractableType::InteractableKindOf(tapObject->InteractableType())) {
    case Kind::PreparationTray:
        // A failed cast gives null, which the handler turns into false.
        return _ProcessTapPrepTray(dynamic_cast<QVPfPrepTrayBase*>(tapObject), byPlayer);
    case Kind::FryerGrill:
        return _ProcessTapFryer(dynamic_cast<QVPfMachineFryerFryer*>(tapObject), byPlayer);
    default:
        return false;
    }
}

bool QVPfMachineFryer::_ProcessTapPrepTray(QVPfPrepTrayBase* tray, bool byPlayer) {
    if (!tray) return false;
    // The sound comes before the stock check, so tapping an empty tray is still heard.
    if (byPlayer)
        if (AudioManager* audio = _Audio()) audio->PlaySfxTapPrepTray();
    if (tray->GetContainingIngredientCount() < 1) return false;
    switch (tray->AcceptableCookingStatus()) {
    case QVCookingStatus::Raw:
        return _ProcessTapRawTray(tray, byPlayer);
    case QVCookingStatus::Cooked:
        return _ProcessTapCookedTray(tray, byPlayer);
    default:
        return false;
    }
}

// Picks the first basket that can take this type: not frying, not holding finished items, tied to
// no other type, and with a free point. With basket 0 working, basket 1 holding another type and
// basket 2 empty, basket 2 is returned. The search can also change a basket, through the reset
// below.
QVPfMachineFryerFryer* QVPfMachineFryer::_ChooseBasketFor(QVType stockType) {
    for (const auto& [index, held] : _Baskets()) {
        QVPfMachineFryerFryer* basket = held.get();
        if (!basket) continue;
        const QVGrillWorkingStatus status = basket->GetWorkingStatus();
        if (status == QVGrillWorkingStatus::Working) continue;
        if (status == QVGrillWorkingStatus::Complete) {
            if (_HoldsItems(*basket)) continue;
            // Left Complete by a discard: an empty basket is ready again.
            basket->TryToSetCookingStatusReady();
        }
        // None leaves the basket open to any type; otherwise the types must match, which keeps raw
        // taps from mixing two in one basket.
        const QVType frying = basket->GetFryingIngredient();
        if (frying != QVType::None && frying != stockType) continue;
        if (Grill_GetEmptyCount(index) > 0) return basket;
    }
    return nullptr;
}

// Moves as many raw items as fit from the tray to one basket, updating tray, basket and record
// item by item, and saves once at the end. Without a suitable basket the player gets a message and
// nothing moves.
bool QVPfMachineFryer::_ProcessTapRawTray(QVPfPrepTrayBase* tray, bool byPlayer) {
    ArchiveCityDataWrapper* city = _CurrentCity();
    if (!city) return false;
    QVPfMachineFryerFryer* basket = _ChooseBasketFor(tray->StockType());
    if (!basket) {
        if (byPlayer && QVLocaleHandler::HasInstance())
            _ShowFormatMessage(byPlayer, "MessageNoSpaceFormat",
                               QVLocaleHandler::Instance().NameOf(InteractableType()));
        return false;
    }
    const auto points = basket->GetEmptyIndices();
    if (!points) return false;
    // With 4 free points and 6 items on the tray, 4 move, with delays 0, 0.1, 0.2 and 0.3. The
    // caller has already refused counts below 1, so the cast cannot wrap a negative number.
    const std::size_t count =
        std::min(points->size(), static_cast<std::size_t>(tray->GetContainingIngredientCount()));
    ArchiveCityDataStockMachine& machines = city->StockMachine();
    float delay = 0.0f;
    int moved = 0;
    for (std::size_t i = 0; i < count; ++i, delay += ItemStagger) {
        const int point = (*points)[i];
        QVPfCookableObjectBase* item = tray->PopupInventoryItemInContainerSpace(&transform(), false, true);
        if (!item) {
            // After earlier moves, an empty pop just ends the loop so that the save below still
            // runs. On the first round nothing has changed yet, so the method leaves without
            // saving.
            if (moved > 0) break;
            _Tutorial_TryToShowTutorial(byPlayer);
            return true;
        }
        tray->ShowVisual_PopUpIngredient(item, &transform(), 0.0f, 0.5f);
        // Each fried item draws a cooking-order id: the id is not used, but its allocation is kept.
        city->ID().GetNextCookingOrder();
        const engine::DateTime now = ArchiveClock::UtcNow();
        item->SetCookingStatus(QVCookingStatus::Raw);
        item->SetCookingStartTime(now);
        const QVType type = item->InteractableType();
        // If the basket refuses, the item returns to the tray before the record is touched, so
        // live stock and record still agree.
        if (!basket->TryToPushIngredientAt(point, item, true, delay)) {
            tray->PushInventoryItemInContainerSpace(item, false, false);
            break;
        }
        ++moved;
        QVDataTypeIngredientType record(type, QVCookingStatus::Raw);
        record.IngredientCount = 0;
        record.CookingStartTime = now;
        // A record step that fails stops here unsaved; what moved stays on the basket.
        if (!machines.PopupIngredient(ID(), tray->AcceptableCookingStatus(), type, false)) return false;
        if (!machines.Grill_PushIngredient(ID(), basket->GrillIndex, point, record, false)) return false;
    }
    machines.Save();
    _TryToShowUIFillTrayByRV(byPlayer);
    _Tutorial_TryToShowTutorial(byPlayer);
    return true;
}

bool QVPfMachineFryer::_ProcessTapFryer(QVPfMachineFryerFryer* basket, bool byPlayer) {
    if (!basket) return false;
    if (byPlayer)
        if (AudioManager* audio = _Audio()) audio->PlaySfxTapFryerGrill();
    // Checked before the status, so an emptied basket still marked Complete asks for ingredients
    // instead of running the transfer.
    if (!_HoldsItems(*basket)) {
        if (byPlayer && QVLocaleHandler::HasInstance())
            _ShowFormatMessage(byPlayer, "MessageAddIngredientFormat",
                               QVLocaleHandler::Instance().NameOf(basket->InteractableType()));
        return false;
    }
    switch (basket->GetWorkingStatus()) {
    case QVGrillWorkingStatus::Complete:
        _MoveFriedItemsToTrays(basket, byPlayer);
        return true;
    case QVGrillWorkingStatus::None:
        _StartFrying(basket, byPlayer);
        return true;
    // With any other status, such as Working, the tap is accepted but changes nothing.
    default:
        return true;
    }
}

// Turns a loaded basket into a frying one, writing status and start time to its items and to the
// record. It leaves before touching anything when there is no city or no ready item.
void QVPfMachineFryer::_StartFrying(QVPfMachineFryerFryer* basket, bool byPlayer) {
    ArchiveCityDataWrapper* city = _CurrentCity();
    const auto ready = basket->GetCookingReadyIngredients();
    if (!city || !ready) return;
    basket->TryToStartCooking();
    if (byPlayer)
        if (AudioManager* audio = _Audio()) audio->PlaySfxFryerCookStart();
    // One timestamp for the basket and every item, so the record reads as one batch.
    const engine::DateTime now = ArchiveClock::UtcNow();
    ArchiveCityDataStockMachine& machines = city->StockMachine();
    const int grill = basket->GrillIndex;
    for (const auto& entry : *ready) {
        if (!entry.Item) continue;
        entry.Item->SetCookingStartTime(now);
        entry.Item->SetCookingStatus(QVCookingStatus::Cooking);
        // entry.Index is the item's point in the basket, not its place in this list, and the
        // record is keyed by that point. A basket with gaps would be recorded wrongly with a
        // running counter.
        machines.Grill_SetIngredientCookStatus(ID(), grill, entry.Index, QVCookingStatus::Cooking, false);
        machines.Grill_SetIngredientCookingStartTime(ID(), grill, entry.Index, now, false);
        // Each item reports the task on its own, so a basket of four makes four calls.
        if (entry.Item->InteractableType() != QVType::None)
            _UserTask_TryToProcess(QVTask::Task_GrillIngredient, entry.Item->InteractableType());
    }
    machines.Grill_SetWorkingStatus(ID(), grill, QVGrillWorkingStatus::Working, false);
    machines.Grill_SetWorkingStartTime(ID(), grill, now, false);
    machines.Save();
    // Raised whoever starts the basket, staff included, and from then on the grill hint no longer
    // appears.
    if (_TutorialShownCount(TutorialMachineFryerGrill) == 0)
        _AddTutorialShownCount(TutorialMachineFryerGrill, true);
    _Tutorial_TryToShowTutorial(byPlayer);
}

// Finishes the baskets whose frying is done. Several can finish in one pass and share a single
// save, and a pass in which none does writes nothing.
void QVPfMachineFryer::_OnCheckIngredientCooked() {
    ArchiveCityDataWrapper* city = _CurrentCity();
    if (!Managers::HasInstance() || !city) return;
    ArchiveCityDataStockMachine& machines = city->StockMachine();
    bool completed = false;
    for (const auto& [index, basket] : _Baskets()) {
        if (!basket || basket->GetWorkingStatus() != QVGrillWorkingStatus::Working ||
            !basket->CheckGrillWorkingComplete())
            continue;
        basket->TryToMakeCookingComplete();
        // The record follows the live basket: the grill becomes Complete and each item still in it
        // Cooked, both before the save.
        machines.Grill_SetWorkingStatus(ID(), index, QVGrillWorkingStatus::Complete, false);
        if (const auto items = basket->GetAllIngredientsInGrill())
            for (const auto& [point, item] : *items)
                machines.Grill_SetIngredientCookStatus(ID(), index, point, QVCookingStatus::Cooked, false);
        completed = true;
    }
    if (!completed) return;
    machines.Save();
    // No tap leads here, so the present occupant decides whether a hint may appear.
    _Tutorial_TryToShowTutorial(IsOccupiedByPlayer());
}

// Empties a finished basket into cooked trays as far as there is room. With four cooked items and
// room for two, the first two move with delays 0 and 0.1, the third finds no tray, and the basket
// stays Complete so that a later tap can go on.
void QVPfMachineFryer::_MoveFriedItemsToTrays(QVPfMachineFryerFryer* basket, bool byPlayer) {
    ArchiveCityDataWrapper* city = _CurrentCity();
    if (!city) return;
    const auto cooked = basket->GetCookingCompleteIngredients(false, false);
    if (!cooked) {
        // A basket marked Complete that holds ready items but no cooked ones has nothing to hand
        // out, so the tap starts it instead.
        if (basket->GetCookingReadyIngredientCount() > 0) _StartFrying(basket, byPlayer);
        return;
    }
    ArchiveCityDataStockMachine& machines = city->StockMachine();
    const int grill = basket->GrillIndex;
    const engine::AnimationCurve* curve =
        _CurveOf(AnimationCurveManager::QVAnimationCurveType::PlaceStockInGrill);
    float delay = 0.0f;
    int moved = 0;
    for (std::size_t i = 0; i < cooked->size(); ++i) {
        const auto& entry = (*cooked)[i];
        if (!entry.Item) continue;
        const QVType type = entry.Item->InteractableType();
        // Looked up again for each item, since the previous push may have filled the tray.
        QVPfPrepTrayBase* tray = PrepTray_GetAvailableTrayToPushOf(QVCookingStatus::Cooked, type);
        if (!tray) {
            // The player is asked only when the very first entry has nowhere to go; after a
            // partial transfer the rest simply waits in the basket.
            if (i == 0 && byPlayer) _ShowDiscardDialog(basket);
            break;
        }
        QVPfCookableObjectBase* item = basket->PopupCookingIngredient(entry.Index, &transform());
        if (!item) continue;
        if (!tray->PushInventoryItemInContainerSpace(item, true, false, nullptr, nullptr, curve, nullptr,
                                                     delay, true)) {
            // A refused item goes back to the point it came from. The record changes only after a
            // push succeeds, so there is nothing to undo in it.
            basket->TryToPushIngredientAt(entry.Index, item, false, 0.0f);
            break;
        }
        machines.Grill_RemoveIngredient(ID(), grill, entry.Index, false);
        machines.PushIngredient(ID(), QVCookingStatus::Cooked, type, 1, false);
        delay += ItemStagger;
        ++moved;
    }
    // The status goes back once the last item has left, which opens the basket to raw stock again.
    // If items remain and none moved, the record is unchanged and the save is skipped.
    if (!_HoldsItems(*basket)) {
        basket->TryToSetCookingStatusReady();
        machines.Grill_SetWorkingStatus(ID(), grill, QVGrillWorkingStatus::None, false);
    } else if (moved == 0) {
        return;
    }
    machines.Save();
    _Tutorial_TryToShowTutorial(byPlayer);
    _TryToShowUIFillTrayByRV(byPlayer);
}

// ---- Finished sides

QVPfStorageBase* QVPfMachineFryer::_ChooseRackFor(QVMenuType menu, bool& isOwnRack) const {
    // isOwnRack tells the caller where to book the side: true for a rack of this machine's
    // container, false for one found outside or for none.
    isOwnRack = false;
    QVPfStorageBase* own = _defaultCompletedMenuStorageContainer
                               ? _defaultCompletedMenuStorageContainer->FindStorageToFill()
                               : nullptr;
    if (own) {
        isOwnRack = true;
        return own;
    }
    // Outside racks come second, after the machine's own; the finder may be unset, hence the test
    // before the call.
    if (auto& find = MachineStockLinks::Current().findExternalStorageToFillWith)
        if (QVPfStorageBase* outside = find(menu)) return outside;
    // The last resort, taken although the container named no rack to fill. Whether a pack still
    // fits is settled when _PlaceMenuOnRack pushes it.
    QVPfStorageBase* last = _defaultCompletedMenuStorageContainer
                                ? _defaultCompletedMenuStorageContainer->GetLastStorage()
                                : nullptr;
    isOwnRack = last != nullptr;
    return last;
}

// Turns one cooked item into a packed side. The item is first peeked at, then menu and space are
// checked, the pack is placed, and only then is the item popped and both changes booked. A failure
// before the booking leaves the tray's record as it was.
bool QVPfMachineFryer::_ProcessTapCookedTray(QVPfPrepTrayBase* tray, bool byPlayer) {
    ArchiveCityDataWrapper* city = _CurrentCity();
    QVStaticData* data = QVStaticData::Instance();
    QVPfCookableObjectBase* peeked = tray->PeekInventoryItemInContainerSpace();
    if (!city || !data || !data->MenuInfo || !peeked) return false;
    const QVMenuType menu = data->MenuInfo->MenuFromIngredient(peeked->InteractableType());
    if (menu == QVMenuType::None) return false;
    if (!HasSpaceToStoreCompletedMenu(menu)) {
        if (byPlayer && QVLocaleHandler::HasInstance())
            _ShowFormatMessage(byPlayer, "MessageNoStorageSpaceFormat",
                               QVLocaleHandler::Instance().NameOf(QVInteractableType::QVMenuKind::Side));
        return false;
    }
    bool isOwnRack = false;
    QVPfStorageBase* rack = _ChooseRackFor(menu, isOwnRack);
    if (!rack) return false;
    // The side is booked only once its pack lies on the rack; a pack the rack refuses leaves the fried item
    // on its tray.
    QVPfCookableObjectBase* pack = _PlaceMenuOnRack(menu, *peeked, *rack);
    if (!pack) return false;
    QVPfCookableObjectBase* item = tray->PopupInventoryItemInContainerSpace(&transform(), false, true);
    if (!item) {
        // Undoes the placement. The rack chose the slot itself, so the slot is looked up from the
        // pack; then the pack is destroyed, and no side is left without an item spent on it.
        rack->TryToPopupMenuItem(rack->FindIndexForObjectInStorage(pack), nullptr);
        pack->DestroySelf(0.0f, 0.0f);
        return false;
    }
    ArchiveCityDataStockMachine& machines = city->StockMachine();
    // Type and status are read from the item while it still exists; it is destroyed further down.
    machines.PopupIngredient(ID(), item->GetCookingStatus(), item->InteractableType(), false);
    if (isOwnRack) {
        machines.CompletedMenu_Push(ID(), rack->StorageIndex, menu, false);
        machines.Save();
    } else {
        // A side on an outside rack is booked in the city's completed menus under the container's
        // id, or 0 when the rack has no container. The machine record is saved as well, because
        // its tray lost an item.
        const std::uint64_t containerID = rack->StorageContainerRef ? rack->StorageContainerRef->ID() : 0;
        city->CompletedMenu().AddCompletedMenu(containerID, rack->StorageIndex, menu, true);
        machines.Save();
    }
    item->DestroySelf(0.0f, 0.0f);
    Messenger::Broadcast<QVMenuType, int>(GameEvent::EVENT_NEW_COMPLETED_MENU_ADDED, menu, 1);
    _UserTask_TryToProcess(QVTask::Task_CookMenu, QVType::None, menu);
    // Counted just once, and only when the current quest asks for this very menu; cooking another
    // side leaves the hint active.
    if (const QVStaticTaskInfoData* row = _CurrentQuestRow();
        row && row->TaskType == QVTask::Task_CookMenu && row->TargetRecipeType == menu &&
        _TutorialShownCount(TutorialMachineFryerCookMenu) == 0)
        _AddTutorialShownCount(TutorialMachineFryerCookMenu, true);
    _Tutorial_TryToShowTutorial(byPlayer);
    _TryToShowUIFillTrayByRV(byPlayer);
    return true;
}

// The finished side's pack, made where the fried item lies, with its lid opened to close a moment later,
// moving onto the rack at its first free slot; null when the pool gives none or the rack refuses it.
QVPfCookableObjectBase* QVPfMachineFryer::_PlaceMenuOnRack(QVMenuType menu,
                                                           const QVPfCookableObjectBase& friedItem,
                                                           QVPfStorageBase& rack) {
    ObjectPoolManager* pool = machinepool::Pool();
    auto* pack = pool ? pool->PopupMenu<QVPfMenuObjectBase>(menu, false, &transform()) : nullptr;
    if (!pack) return nullptr;
    // The fried item still lies on its tray at this point, so its transform gives the pack's
    // starting place. The caller must therefore not pop it earlier.
    pack->transform().setPositionAndRotation(friedItem.transform().position(),
                                             friedItem.transform().rotation());
    pack->transform().setLocalScale(glm::vec3(1.0f));
    pack->OpenLid(0.0f);
    if (!rack.TryToPushMenuItem(-1, pack, true)) {
        pack->DestroySelf(0.0f, 0.0f);
        return nullptr;
    }
    // The lid stays open for half a second. The routine holds a Ref, so a pack that the caller's
    // rollback destroys in the meantime is left alone.
    startRoutine(_CloseLidLater(engine::Ref<QVPfCookableObjectBase>(pack), 0.5f));
    return pack;
}

// The parameters are taken by value because a coroutine copies those into its frame; a reference
// could dangle by the time the wait ends.
engine::Routine QVPfMachineFryer::_CloseLidLater(engine::Ref<QVPfCookableObjectBase> menuObject,
                                                 float delay) {
    co_await engine::WaitForSeconds{delay};
    if (menuObject) menuObject->CloseLid(0.25f);
}

// ---- Discard question

void QVPfMachineFryer::_ShowDiscardDialog(QVPfMachineFryerFryer* basket) {
    // One question at a time: an older one is closed before the new one opens, so the two fields
    // describe a single dialog.
    _CloseDiscardDialog();
    IQVPfUIAskYesNo* dialog = machinepool::PopupInterface<IQVPfUIAskYesNo>(
        QVObjectPoolItemType::QVPfUIAskYesNo, &transform(), _uiQueryRemoveIngredientsObject);
    if (!dialog) return;
    _uiQueryRemoveIngredients = dialog;
    auto text = [](const char* key) {
        return QVLocaleHandler::HasInstance() ? QVLocaleHandler::Instance().GetLocalizedString(key)
                                              : std::string(key);
    };
    dialog->SetButtonTextYes(text("TextDiscardIngredient"));
    dialog->SetButtonTextNo(text("TextCANCEL"));
    dialog->SetTitle(text("EmptyDlgTitleDiscardIngredient"));
    dialog->SetMessage(text("MessageEmptyFryer"));
    // The answer arrives later, when fryer or basket may be gone, so the callback keeps Refs and
    // tests them instead of holding raw pointers.
    engine::Ref<QVPfMachineFryer> self(this);
    engine::Ref<QVPfMachineFryerFryer> target(basket);
    dialog->ShowDialogBox(true, [self, target](bool yes) {
        if (!self) return;
        // Cleared whatever the answer is, and before the discard, so a later _CloseDiscardDialog
        // does not act on a question already answered.
        self->_uiQueryRemoveIngredients = nullptr;
        self->_uiQueryRemoveIngredientsObject = nullptr;
        if (yes && target) self->_DiscardBasket(target.get());
    });
}

void QVPfMachineFryer::_CloseDiscardDialog() {
    // The pointer is fetched before the fields are cleared, and the fields are cleared before the
    // dialog is destroyed, so code reached from that last call finds no open question.
    IQVPfUIAskYesNo* dialog = DiscardDialog();
    _uiQueryRemoveIngredients = nullptr;
    _uiQueryRemoveIngredientsObject = nullptr;
    if (dialog) dialog->DestroySelf(0.0f, 0.0f);
}

// The basket's saved working state stays as it was: the next raw tray tap sets an empty Complete basket
// back to ready.
void QVPfMachineFryer::_DiscardBasket(QVPfMachineFryerFryer* basket) {
    // The live basket is emptied first, and the record follows when there is a current city.
    basket->RemoveAllIngredients();
    if (ArchiveCityDataWrapper* city = _CurrentCity())
        city->StockMachine().Grill_RemoveAllIngredient(ID(), basket->GrillIndex, true);
}

// ---- Messages and tutorial

void QVPfMachineFryer::_ShowFormatMessage(bool byPlayer, const char* key, const std::string& name) {
    if (!byPlayer || !QVLocaleHandler::HasInstance() || !Managers::HasInstance()) return;
    std::string format = QVLocaleHandler::Instance().GetLocalizedString(key);
    const std::size_t at = format.find("{0");
    // A text without the placeholder is not shown at all.
    if (at == std::string::npos) return;
    // Replaces everything from the opening brace to the closing one. In "No space in {0}!" the
    // brace is at 12 and its end at 14, so 3 characters give way to the name. Without a closing
    // brace just the 2 matched characters are replaced.
    const std::size_t end = format.find('}', at);
    format.replace(at, end == std::string::npos ? 2 : end - at + 1, name);
    Managers::Instance()->UtilShowInformMessage(format);
}

// Null without static data, its task table or a current city, which callers read as no quest to
// guide.
const QVStaticTaskInfoData* QVPfMachineFryer::_CurrentQuestRow() {
    QVStaticData* data = QVStaticData::Instance();
    ArchiveCityDataWrapper* city = _CurrentCity();
    if (!data || !data->TaskInfo || !city) return nullptr;
    return data->TaskInfo->TaskOf(city->Task().GetCurrentWorkingTaskIndex());
}

void QVPfMachineFryer::_Tutorial_TryToShowTutorial(bool byPlayer) {
    // Runs before the tests, so the old hand disappears even when staff caused the change or the
    // quest calls for no new hint.
    _TryToClearTutorialHand();
    if (!byPlayer || !QVStaticData::Instance()) return;
    const QVStaticTaskInfoData* row = _CurrentQuestRow();
    if (!row) return;
    if (row->TaskType == QVTask::Task_GrillIngredient)
        _TutorialStepGrill(*row);
    else if (row->TaskType == QVTask::Task_CookMenu)
        _TutorialStepCookMenu(*row);
}

void QVPfMachineFryer::_TutorialStepGrill(const QVStaticTaskInfoData& row) {
    if (_TutorialShownCount(TutorialMachineFryerGrill) > 0) return;
    // The raw tray takes precedence as long as it has stock; the hand moves on to a loaded basket
    // once the tray has run out.
    QVPfPrepTrayBase* tray = PrepTray_Find(QVCookingStatus::Raw, row.TargetInteractableType);
    if (tray && tray->GetContainingIngredientCount() > 0) {
        _TryToShowTutorialHandAt(tray, true);
        return;
    }
    if (QVPfMachineGrillBase* basket = Grill_GetGrillWithReadyToWork())
        _TryToShowTutorialHandAt(basket, true);
}

void QVPfMachineFryer::_TutorialStepCookMenu(const QVStaticTaskInfoData& row) {
    QVStaticData* data = QVStaticData::Instance();
    const QVMenuType target = row.TargetRecipeType;
    if (_TutorialShownCount(TutorialMachineFryerCookMenu) > 0 || !CanCookMenu(target) || !data->MenuInfo)
        return;
    // An item already on a cooked tray is one tap from the finished side, so trays are searched
    // before baskets. Matching uses the menu that the ingredient makes, not the ingredient type
    // itself.
    for (QVPfPrepTrayBase* tray : _prepTrayListCache)
        if (tray && tray->AcceptableCookingStatus() == QVCookingStatus::Cooked &&
            tray->GetContainingIngredientCount() > 0 &&
            data->MenuInfo->MenuFromIngredient(tray->StockType()) == target) {
            _TryToShowTutorialHandAt(tray, true);
            return;
        }
    // With no fitting tray, the hand points at the first basket holding a cooked item for this
    // menu, since tapping it brings that item to a tray.
    for (const auto& [index, basket] : _Baskets()) {
        if (!basket) continue;
        const auto cooked = basket->GetCookingCompleteIngredients(false, true);
        if (!cooked) continue;
        for (const auto& entry : *cooked)
            if (entry.Item && data->MenuInfo->MenuFromIngredient(entry.Item->InteractableType()) == target) {
                _TryToShowTutorialHandAt(basket.get(), true);
                return;
            }
    }
}

} // namespace game
