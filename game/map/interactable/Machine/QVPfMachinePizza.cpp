/*
 * Runs a pizza station from the choice of a recipe to a finished pizza on the oven's rack. A pick
 * stores the recipe's units in _ingredientAnswer and puts a board on the desk; each accepted tray
 * tap then moves one unit to the desk and adds a matching entry to _cookingCompleteIngredient.
 * When that list is as long as the recipe, _MyUpdate counts down and compares the two. A match
 * starts the completion routine, which writes the saved stock, and a mismatch sends the units back
 * to the trays. Rollback must run before ResetMachine, which empties the list that rollback works
 * from.
 */
#include "game/map/interactable/Machine/QVPfMachinePizza.h"

#include "game/archive/ArchiveManager.h"
#include "game/config/Define.h"
#include "game/managers/AnimationCurveManager.h"
#include "game/managers/AudioManager.h"
#include "game/map/gamemanager/QVGameManager.h"
#include "game/map/interactable/Machine/MachinePool.h"
#include "game/map/interactable/Machine/MachineStockLinks.h"
#include "game/map/interactable/QVPfInteractableObjectGroup.h"
#include "game/map/interactable/StaffOccupyFacility/QVPfPizza.h"
#include "game/staticdata/QVStaticData.h"
#include "game/staticdata/QVStaticDataMenuInfo.h"

#include <map>
#include <utility>

namespace game {

namespace {

using Kind = QVInteractableType::QVInteractableKind;

constexpr int TutorialMachinePizzaChooseMenuToCook = 10001;
constexpr int TutorialMenuButtonOrderApp = 61;

bool _IsSauce(QVInteractableType::QVType type) {
    return QVInteractableType::IsInteractableKindIngredientSauce(type);
}

} // namespace

void QVPfMachinePizza::_Toast(const char* key, bool show) {
    if (show && Managers::HasInstance())
        Managers::Instance()->UtilShowInformMessageWithLocalizedKey(key, 1.0f);
}

// ---- The check

bool QVPfMachinePizza::_CheckAnswer(const IngredientList* candidate, const IngredientList* answer) {
    // Three entries are the least a pizza can have: dough, sauce and one topping.
    if (!candidate || !answer || candidate->size() < 3 || answer->size() < 3 ||
        candidate->size() != answer->size())
        return false;
    // Dough and sauce in that order.
    for (std::size_t i = 0; i < 2; ++i) {
        const auto& c = (*candidate)[i];
        const auto& a = (*answer)[i];
        if (c.IngredientType != a.IngredientType || c.CookingStatus != a.CookingStatus ||
            c.IngredientCount != a.IngredientCount)
            return false;
    }
    // The toppings in any order: each recipe entry against the sum placed of its type and status.
    std::map<std::pair<QVType, QVCookingStatus>, int> placed;
    // Entries of equal type and status add up, as a new key starts at 0: two cheese entries of
    // count 1 give 2.
    for (std::size_t i = 2; i < candidate->size(); ++i)
        placed[{(*candidate)[i].IngredientType, (*candidate)[i].CookingStatus}] +=
            (*candidate)[i].IngredientCount;
    for (std::size_t i = 2; i < answer->size(); ++i) {
        // Toppings placed as mushroom, cheese match a recipe of cheese, mushroom, because each is
        // looked up by key. A type or status that was not placed has no key and fails.
        auto it = placed.find({(*answer)[i].IngredientType, (*answer)[i].CookingStatus});
        if (it == placed.end() || it->second < (*answer)[i].IngredientCount) return false;
    }
    return true;
}

void QVPfMachinePizza::_MyUpdate() {
    QVPfMachineBase::_MyUpdate();
    if (!_flagCheckAnswer) return;
    _remainedTimeForCheckAnswerComplete -= engine().time().deltaTime;
    if (_remainedTimeForCheckAnswerComplete > 0.0f) return;
    if (_CheckAnswer(&_cookingCompleteIngredient, &_ingredientAnswer)) {
        // The list goes in by value, so the routine keeps its own copy when ResetMachine clears
        // the member later.
        startRoutine(
            _CoroutineProcessReadyToCookPizzaComplete(_cookingPizzaType, _cookingCompleteIngredient));
    } else {
        // The first false returns all units at once; the recipe stays chosen, so they can be
        // placed anew without a new pick.
        RollbackWorkingItemsInMachine(false, true);
        _RefreshUIMenuInMachineButtons();
    }
    _flagCheckAnswer = false;
}

// ---- Choosing a recipe

QVPfMachineBase* QVPfMachinePizza::ConnectedPizzaOven() {
    if (auto& find = MachineStockLinks::Current().groupObjectGetConnectedPizzaOvenFor) return find(this);
    QVPfInteractableObjectGroup* group = ParentGroupObjectRef();
    if (!group) return nullptr;
    for (const auto& member : group->GetAllObjects())
        if (auto* machine = dynamic_cast<QVPfMachineBase*>(member.get());
            machine && QVInteractableType::IsInteractableKindPizzaOvenMachine(machine->InteractableType()))
            return machine;
    return nullptr;
}

// Starts a pizza if none is in work and the oven has room. The tap sound comes before these tests,
// so a refused pick is heard too.
bool QVPfMachinePizza::_ProcessClickPizzaToChooseMenu(QVMenuType menuType, bool byPlayer) {
    if (menuType != QVMenuType::None && byPlayer && Managers::HasInstance())
        if (AudioManager* audio = Managers::Instance()->Audio()) audio->PlaySfxTapBurgerWrapper();
    if (_cookingPizzaType != QVMenuType::None) return false;
    QVPfMachineBase* oven = ConnectedPizzaOven();
    if (!oven) return false;
    // Room is tested before any unit is taken, but no slot is reserved: the completion routine
    // looks for one again.
    if (!oven->HasSpaceToStoreReadyToCookMenu(menuType)) {
        _Toast("MessageWaitingSpotForPizza", byPlayer);
        return false;
    }
    _cookingPizzaType = menuType;
    // Cleared first, so that a menu without ingredient data does not keep the units of the last
    // recipe. With an empty answer the first unit already starts the check, as 1 >= 0, and the
    // check refuses it.
    _ingredientAnswer.clear();
    if (QVStaticData* data = QVStaticData::Instance(); data && data->MenuInfo && menuType != QVMenuType::None)
        if (auto units = data->MenuInfo->GetIngredientsFor(menuType)) _ingredientAnswer = std::move(*units);
    _ClearChooser();
    if (byPlayer) {
        _TryToShowCookingMenuRecipeUI(true);
        _TryToShowUIMenuInMachine(true);
        _Tutorial_TryToShowTutorial(true);
    }
    if (_workingDesk) _PlaceNewBoardOnDesk(menuType);
    _RefreshUIMenuInMachineButtons();
    return true;
}

void QVPfMachinePizza::_PlaceNewBoardOnDesk(QVMenuType menu) {
    ObjectPoolManager* pool = machinepool::Pool();
    if (!pool) return;
    auto* board =
        pool->PopupObject<QVPfPizzaWorkingBoard>(QVObjectPoolItemType::QVPfPizzaWorkingBoard, &transform());
    if (!board) return;
    if (auto* pizza = pool->PopupMenu<QVPfPizza>(menu, false, &transform())) board->PushFood(pizza, false);
    board->SetFoodType(menu);
    // The board takes no taps while it is filled and moved; the last line allows them again,
    // without waiting for the lid to open.
    board->SetInteractable(false);
    board->ShowOutline(false, true);
    engine::Transform* base = _workingDesk->GetBasePoint();
    board->transform().setPositionAndRotation(base->position(), base->rotation());
    _workingDesk->PushPizzaWorkingBoard(board, true);
    board->OpenLid(board->DurationOpen());
    board->SetInteractable(true);
}

void QVPfMachinePizza::_OnButtonChooseMenuToCook(QVMenuType menuType) {
    // None is stopped here because _ProcessClickPizzaToChooseMenu would accept it and put out a
    // board while no recipe counts as chosen.
    if (menuType == QVMenuType::None) return;
    _ProcessClickPizzaToChooseMenu(menuType, true);
}

bool QVPfMachinePizza::Simulate_TapMenuToChoose(QVMenuType menu) {
    if (menu == QVMenuType::None) return false;
    return _ProcessClickPizzaToChooseMenu(menu, false);
}

// ---- Taps

bool QVPfMachinePizza::Simulate_TapObject(QVType tapObjectType, std::optional<int> param1,
                                          std::optional<int> param2) {
    // Both parameters are needed: param1 carries the cooking status and param2 the ingredient
    // type, which together name the tray.
    if (QVInteractableType::InteractableKindOf(tapObjectType) != Kind::PreparationTray || !param1 || !param2)
        return false;
    const auto status = static_cast<QVCookingStatus>(*param1);
    const auto type = static_cast<QVType>(*param2);
    if (type == QVType::None) return false;
    QVPfPrepTrayBase* tray = PrepTray_Find(status, type);
    return tray && _OnObjectTapped(tray, false);
}

bool QVPfMachinePizza::_OnObjectTapped(QVPfInteractableObjectBase* tapObject, bool byPlayer) {
    if (!IsOccupied() || !tapObject) return false;
    switch (QVInteractableType::InteractableKindOf(tapObject->InteractableType())) {
    case Kind::PizzaWorkingBoard:
        return _ProcessTapPizzaWorkingBoard(tapObject);
    case Kind::PreparationTray:
        return _ProcessTapPreparationTray(tapObject, byPlayer);
    default:
        return false;
    }
}

bool QVPfMachinePizza::_ProcessTapPreparationTray(QVPfInteractableObjectBase* tapObject, bool byPlayer) {
    if (!QVStaticData::Instance() || !tapObject) return false;
    // The tray answers the tap with its sound before anything is tested.
    if (byPlayer && Managers::HasInstance())
        if (AudioManager* audio = Managers::Instance()->Audio()) audio->PlaySfxTapPrepTray();
    auto* tray = dynamic_cast<QVPfPrepTrayBase*>(tapObject);
    if (!tray || tray->InteractableType() != QVType::PreparationTray ||
        tray->GetContainingIngredientCount() < 1)
        return false;
    if (!_ProcessTapPreparationTrayForMakePizza(tray, byPlayer)) return false;
    _Tutorial_TryToShowTutorial(byPlayer);
    return true;
}

bool QVPfMachinePizza::_ProcessTapPreparationTrayForMakePizza(QVPfPrepTrayBase* prepTray, bool byPlayer) {
    if (!prepTray || !_workingDesk) return false;
    if (_cookingPizzaType == QVMenuType::None || !_workingDesk->PeekPizzaWorkingBoard()) {
        _Toast("MessageTapBurgerWrapperFirst", byPlayer);
        return false;
    }
    // While the check is pending no unit may be added, so the list it will read does not grow.
    if (_flagCheckAnswer) return false;
    // Only the player's order is tested tap by tap. A simulated tap may place units in any order,
    // and the check at the end judges them.
    if (byPlayer && !_CheckIfUserTappedTheRightTrayToMakePizza(prepTray)) return false;
    QVPfCookableObjectBase* unit = prepTray->PopupInventoryItemInContainerSpace(&transform(), false, false);
    if (!unit) return false;
    prepTray->ShowVisual_PopUpIngredient(unit, _workingDesk->GetBasePoint(), 0.0f, 0.5f);
    // Records type and status while this method still holds the unit. The desk and this list must
    // stay in step, one entry for one unit, because rollback removes from both.
    _cookingCompleteIngredient.emplace_back(unit->InteractableType(), unit->GetCookingStatus());
    _workingDesk->PushIngredient(unit, true);
    _MarkCookingMenuRecipeUI();
    // For a recipe of four entries the fourth unit starts the pause of 0.85 s; after the third, 3
    // >= 4 is still false.
    if (!_cookingCompleteIngredient.empty() &&
        _cookingCompleteIngredient.size() >= _ingredientAnswer.size()) {
        _flagCheckAnswer = true;
        _remainedTimeForCheckAnswerComplete = CheckAnswerDelay;
    }
    _RefreshUIMenuInMachineButtons();
    return true;
}

// Picks the next allowed step from the last unit on the board: nothing needs dough, dough needs a
// sauce, and a sauce needs a topping. After a topping no test applies, so any tray passes and the
// final check decides.
bool QVPfMachinePizza::_CheckIfUserTappedTheRightTrayToMakePizza(const QVPfPrepTrayBase* prepTray) const {
    if (!prepTray || !_workingDesk || _cookingPizzaType == QVMenuType::None) return false;
    QVPfPizzaWorkingBoard* board = _workingDesk->PeekPizzaWorkingBoard();
    if (!board) return false;
    const QVType last = board->PeekLastIngredient();
    const QVType stock = prepTray->StockType();
    const char* refusal = nullptr;
    if (last == QVType::None) {
        if (stock != QVType::Ingredient_Dough) refusal = "TextTapDoughFirst";
    } else if (last == QVType::Ingredient_Dough) {
        if (!_IsSauce(stock)) refusal = "TextSpreadSauceBeforeTopping";
    } else if (_IsSauce(last)) {
        if (stock == QVType::Ingredient_Dough || _IsSauce(stock)) refusal = "TextPlaceToppings";
    }
    if (!refusal) return true;
    _Toast(refusal, true);
    return false;
}

bool QVPfMachinePizza::_ProcessTapPizzaWorkingBoard(QVPfInteractableObjectBase* tapObject) {
    auto* board = dynamic_cast<QVPfPizzaWorkingBoard*>(tapObject);
    if (!board) return false;
    // On a bare board the tap gives up the recipe; otherwise it takes back one unit.
    if (board->GetAllIngredientCount() == 0)
        _ClearSelectedMenu(true, false);
    else
        RollbackWorkingItemsInMachine(true, true);
    return true;
}

// ---- Rollback, clear and reset

void QVPfMachinePizza::RollbackWorkingItemsInMachine(bool rollbackOnelyOne, bool withEffect) {
    // Nothing recorded means nothing to return, so a second call ends here: some callers roll back
    // and then call a method that rolls back again.
    if (_cookingCompleteIngredient.empty()) return;
    if (rollbackOnelyOne)
        _cookingCompleteIngredient.pop_back();
    else
        _cookingCompleteIngredient.clear();
    const engine::AnimationCurve* flyBack = nullptr;
    if (Managers::HasInstance() && Managers::Instance()->AnimCurves())
        flyBack = Managers::Instance()->AnimCurves()->GetAnimationCurveFor(
            AnimationCurveManager::QVAnimationCurveType::PlaceStockInGrill);
    if (_workingDesk) {
        std::vector<QVPfCookableObjectBase*> units;
        if (rollbackOnelyOne) {
            if (auto* unit = _workingDesk->PopupWorkingIngredient(&transform())) units.push_back(unit);
        } else {
            units = _workingDesk->PopupAllWorkingIngredients(&transform());
        }
        // The last placed goes back first.
        for (auto it = units.rbegin(); it != units.rend(); ++it) {
            QVPfCookableObjectBase* unit = *it;
            unit->DO_SpreadIngredient(0.0f, !rollbackOnelyOne, 0.0f);
            const QVType type = unit->InteractableType();
            const bool pushed =
                PrepTray_PushIngredient(unit, withEffect, withEffect && !_IsSauce(type),
                                        _workingDesk->GetOverridableSliceObjectPositionsFor(type), nullptr,
                                        flyBack, nullptr, 0.0f, false);
            // No tray takes it: it goes back to the pool while the saved stock, never lowered, keeps it.
            if (!pushed) unit->DestroySelf(0.0f, 0.0f);
        }
    }
    _MarkCookingMenuRecipeUI();
}

void QVPfMachinePizza::_ClearSelectedMenu(bool showWrpperDisappearVisual, bool resetByUnoccupy) {
    if (!IsOccupiedByPlayer()) return;
    // The board is taken off before ResetMachine calls the desk's Cleanup, and the routine sees to
    // its closing and removal.
    if (showWrpperDisappearVisual && _workingDesk)
        if (QVPfPizzaWorkingBoard* board = _workingDesk->PopupPizzaWorkingBoard(&transform())) {
            board->SetInteractable(false);
            startRoutine(_CoroutineDisappearBoard(engine::Ref<QVPfPizzaWorkingBoard>(board)));
        }
    RollbackWorkingItemsInMachine(false, true);
    ResetMachine(true, resetByUnoccupy);
    _RefreshUIMenuInMachineButtons();
}

engine::Routine QVPfMachinePizza::_CoroutineDisappearBoard(engine::Ref<QVPfPizzaWorkingBoard> board) {
    if (!board) co_return;
    const float duration = board->DurationClose();
    board->CloseLid(duration);
    if (duration > 0.0f) co_await engine::WaitForSeconds{duration};
    // The board may be gone after the wait, so it is tested again. The parameter is a copy held by
    // the routine, which outlives the caller's temporary.
    if (board) board->DestroySelf(0.0f, 0.0f);
}

// Returns the station to the state before a pick. It does not send units back, so callers with
// units still on the desk roll back first.
void QVPfMachinePizza::ResetMachine(bool byPlayer, bool resetByUnoccupy) {
    QVPfMachineBase::ResetMachine(byPlayer, resetByUnoccupy);
    if (_workingDesk) _workingDesk->Cleanup();
    _cookingPizzaType = QVMenuType::None;
    _ingredientAnswer.clear();
    _cookingCompleteIngredient.clear();
    _remainedTimeForCheckAnswerComplete = 0.0f;
    _flagCheckAnswer = false;
    // Each panel is kept as a plain interface pointer plus a Ref to its component. The Ref is
    // tested before a stored panel is called, since the pointer alone cannot tell that the panel
    // is gone.
    if (_uiCookingMenuRecipe && _uiRecipeObject) _uiCookingMenuRecipe->DestroySelf();
    _uiCookingMenuRecipe = nullptr;
    _uiRecipeObject = nullptr;
    if (IQVPfUIMenuInMachine* panel = UIMenuInMachine()) panel->ReturnToPool();
    _uiMenuInMachine = nullptr;
    _uiMenuObject = nullptr;
    // A player who stays gets the chooser again for the next pizza. With resetByUnoccupy true the
    // chooser is left as it is, so _OnUnoccupyingByPlayer closes it through _ClearPanels.
    if (!resetByUnoccupy) _TryToShowChooseMenuToCookUI(byPlayer);
}

void QVPfMachinePizza::Cleanup() {
    QVPfMachineBase::Cleanup();
}

int QVPfMachinePizza::WorkingDesk_GetPendingIngredientCount(QVType ingredientType) const {
    return _workingDesk ? _workingDesk->GetPendingIngredientCount(ingredientType) : 0;
}

// ---- Completion

engine::Routine QVPfMachinePizza::_CoroutineProcessReadyToCookPizzaComplete(QVMenuType menu,
                                                                            IngredientList placed) {
    ArchiveCityDataWrapper* city = _CurrentCity();
    if (!Managers::HasInstance() || !QVGameManager::HasInstance() || !city) co_return;
    // Raises the count up to the limit at which the tutorial hand stops, and not beyond: at 0 or 1
    // it is raised, at 2 it stays.
    if (_TutorialShownCount(TutorialMachinePizzaChooseMenuToCook) <= 1 &&
        _cookingPizzaType != QVMenuType::None)
        _AddTutorialShownCount(TutorialMachinePizzaChooseMenuToCook, true);
    QVPfMachineBase* oven = ConnectedPizzaOven();
    if (!oven) co_return;
    QVPfStorageBase* rack = oven->ReadyToCookMenuStorage_FindStorageToFill();
    if (!rack) rack = oven->ReadyToCookMenuStorage_GetLastStorage();
    if (!rack) co_return;
    // Fixed before the wait and used for both the push and the saved entry, so the two name the
    // same place.
    const int slot = rack->GetEmptyPushIndex();
    if (slot < 0 || !_workingDesk) co_return;
    engine::Ref<QVPfPizzaWorkingBoard> board(_workingDesk->PopupPizzaWorkingBoard(&transform()));
    if (!board) co_return;
    _UserTask_TryToProcess(QVTaskType::QVTask::Task_PreparePizza, QVType::None, menu);
    engine::Ref<QVPfStorageBase> rackRef(rack);
    engine::Ref<QVPfMachineBase> ovenRef(oven);
    board->SetInteractable(true);
    const float closing = board->DurationClose();
    board->CloseLid(closing);
    // The extra 0.1 s lets the lid finish: a lid of 0.4 s gives a wait of 0.5 s. A duration of 0
    // skips the wait.
    if (closing > 0.0f) co_await engine::WaitForSeconds{closing + 0.1f};
    if (!board || !rackRef || !ovenRef) co_return;
    rackRef->TryToPushMenuItem(slot, board.get(), true);
    // Read after the wait, because the player may have left the station meanwhile, and the panels
    // below depend on it. The city is looked up anew, as the pointer from before the wait may be
    // stale.
    const bool byPlayer = IsOccupiedByPlayer();
    city = _CurrentCity();
    if (!city) co_return;
    ArchiveCityDataStockMachine& machines = city->StockMachine();
    // Units are booked out under this station's ID and the pizza is booked in under the oven's ID,
    // then one Save follows both.
    for (const QVDataTypeIngredientType& unit : placed)
        machines.PopupIngredient(ID(), unit.CookingStatus, unit.IngredientType, false);
    machines.ReadyToCookMenu_Push(ovenRef->ID(), rackRef->StorageIndex, slot, menu, false);
    machines.Save();
    if (!placed.empty()) _TryToShowUIFillTrayByRV(byPlayer);
    ResetMachine(byPlayer, false);
    _Tutorial_TryToShowTutorial(byPlayer);
    if (_TutorialShownCount(TutorialMenuButtonOrderApp) > 0) co_return;
    // The first placed unit whose stock is used up asks for the order tutorial, and the loop stops
    // there. With dough at 3 and cheese at 0, cheese is requested.
    for (const QVDataTypeIngredientType& unit : placed)
        if (machines.GetIngredientCount(ID(), unit.CookingStatus, unit.IngredientType) <= 0) {
            if (unit.IngredientType != QVType::None)
                _TryToRequestTutorialForOrderAppButton(unit.IngredientType, false);
            break;
        }
}

// ---- Occupation

void QVPfMachinePizza::_OnOccupyingByPlayer(IQVPfCharacterPlayer* player) {
    _TryToShowChooseMenuToCookUI(true);
    QVPfMachineBase::_OnOccupyingByPlayer(player);
}

void QVPfMachinePizza::_OnUnoccupyingByPlayer(IQVPfCharacterPlayer* player) {
    QVPfMachineBase::_OnUnoccupyingByPlayer(player);
    _ClearPanels();
    RollbackWorkingItemsInMachine(false, true);
    ResetMachine(true, true);
}

void QVPfMachinePizza::_OnUnoccupyingByStaff(IQVPfNPCStaffBase* staff) {
    QVPfMachineBase::_OnUnoccupyingByStaff(staff);
    RollbackWorkingItemsInMachine(false, true);
    ResetMachine(false, true);
}

// ---- Panels

void QVPfMachinePizza::_ClearChooser() {
    if (IQVPfUIChooseMenuToCook* chooser = UIChooseMenuToCook()) chooser->DestroySelf();
    _uiChooseMenuToCook = nullptr;
    _uiChooseObject = nullptr;
}

void QVPfMachinePizza::_ClearPanels() {
    if (_uiCookingMenuRecipe && _uiRecipeObject) _uiCookingMenuRecipe->DestroySelf();
    _uiCookingMenuRecipe = nullptr;
    _uiRecipeObject = nullptr;
    _ClearChooser();
    if (IQVPfUIMenuInMachine* panel = UIMenuInMachine()) panel->ReturnToPool();
    _uiMenuInMachine = nullptr;
    _uiMenuObject = nullptr;
}

// Closes the old chooser in every case, so a call with byPlayer false serves just to close it.
void QVPfMachinePizza::_TryToShowChooseMenuToCookUI(bool byPlayer) {
    _ClearChooser();
    if (!byPlayer) return;
    ArchiveCityDataWrapper* city = _CurrentCity();
    if (!city) return;
    const auto menus = city->Util_GetAllAcquiredMenus(QVInteractableType::QVMenuKind::Pizza);
    if (!menus || menus->empty()) return;
    auto* chooser = machinepool::PopupInterface<IQVPfUIChooseMenuToCook>(
        QVObjectPoolItemType::QVPfUIChooseMenuToCook, &transform(), _uiChooseObject);
    if (!chooser) return;
    _uiChooseMenuToCook = chooser;
    // The callback holds a Ref, not a bare this, because the chooser may still be open when the
    // station is destroyed; the click is then dropped.
    engine::Ref<QVPfMachinePizza> self(this);
    chooser->SetAllPossibleMenuTypes(*menus);
    chooser->SetOnButtonClickMenuToCook([self](QVMenuType menu) {
        if (self) self->_OnButtonChooseMenuToCook(menu);
    });
    // The advertising-video build records the station without the chooser in view.
    chooser->ShowDialogBox(!Define::DebugMakeCreatives());
}

void QVPfMachinePizza::_TryToShowCookingMenuRecipeUI(bool byPlayer) {
    if (_uiCookingMenuRecipe && _uiRecipeObject) _uiCookingMenuRecipe->DestroySelf();
    _uiCookingMenuRecipe = nullptr;
    _uiRecipeObject = nullptr;
    if (!byPlayer || _cookingPizzaType == QVMenuType::None) return;
    auto* recipe = machinepool::PopupInterface<IQVPfUICookingMenuRecipe>(
        QVObjectPoolItemType::QVPfUICookingMenuRecipe, &transform(), _uiRecipeObject);
    if (!recipe) return;
    _uiCookingMenuRecipe = recipe;
    recipe->SetAllIngredients(_cookingPizzaType, _ingredientAnswer);
    _MarkCookingMenuRecipeUI();
}

void QVPfMachinePizza::_MarkCookingMenuRecipeUI() {
    if (_uiCookingMenuRecipe && _uiRecipeObject)
        _uiCookingMenuRecipe->UpdateCompleteIngredient(&_cookingCompleteIngredient);
}

void QVPfMachinePizza::_TryToShowUIMenuInMachine(bool byPlayer) {
    if (!byPlayer || UIMenuInMachine()) return;
    auto* panel = machinepool::PopupInterface<IQVPfUIMenuInMachine>(QVObjectPoolItemType::QVPfUIMenuInMachine,
                                                                    &transform(), _uiMenuObject);
    if (!panel) return;
    _uiMenuInMachine = panel;
    engine::Ref<QVPfMachinePizza> self(this);
    panel->SetOnButtonClearSelectedMenu(
        [self](IQVPfUIMenuInMachine*, engine::Component*, QVPfUISimpleButton*) {
            if (self) self->_OnButtonMachine_ClearSelectedMenu();
        });
    panel->SetOnButtonRefreshMakingMenu(
        [self](IQVPfUIMenuInMachine*, engine::Component*, QVPfUISimpleButton*) {
            if (self) self->_OnButtonMachine_RefreshMakingMenu();
        });
    panel->ShowDialog(this, [self](IQVPfUIMenuInMachine* closed, engine::Component*) {
        // Clears the members only if the closed panel is still the current one, so a late close of
        // an old panel does not drop a new one.
        if (self && self->_uiMenuInMachine == closed) {
            self->_uiMenuInMachine = nullptr;
            self->_uiMenuObject = nullptr;
        }
    });
}

void QVPfMachinePizza::_RefreshUIMenuInMachineButtons() {
    IQVPfUIMenuInMachine* panel = UIMenuInMachine();
    if (!panel) return;
    const bool chosen = _cookingPizzaType != QVMenuType::None;
    panel->EnableButton_ClearSelectedMenu(chosen);
    // Right after a pick the clear button is on and the refresh button off; the first unit turns
    // it on. Nothing watches these values, so a change to the recipe or the list needs a call
    // here.
    panel->EnableButton_RefreshMakingMenu(chosen && !_cookingCompleteIngredient.empty());
}

void QVPfMachinePizza::_OnButtonMachine_ClearSelectedMenu() {
    // Units go back while the board is still on the desk. The rollback inside _ClearSelectedMenu
    // then finds an empty list and returns at once.
    RollbackWorkingItemsInMachine(false, true);
    _ClearSelectedMenu(true, false);
    _Tutorial_TryToShowTutorial(true);
}

void QVPfMachinePizza::_OnButtonMachine_RefreshMakingMenu() {
    if (!IsOccupiedByPlayer()) return;
    RollbackWorkingItemsInMachine(false, true);
    _RefreshUIMenuInMachineButtons();
    _Tutorial_TryToShowTutorial(true);
}

// ---- Tutorial

void QVPfMachinePizza::_Tutorial_TryToShowTutorial(bool byPlayer) {
    _TryToClearTutorialHand();
    if (!byPlayer || !Managers::HasInstance() || !QVStaticData::Instance() || !_CurrentCity()) return;
    if (_TutorialShownCount(TutorialMachinePizzaChooseMenuToCook) > 1) return;
    // The hand teaches the cheese pizza only: it needs that menu to be cookable and its
    // ingredients at hand.
    if (!CanCookMenu(QVMenuType::PizzaCheese) || !HasAllIngredientToMakeMenu(QVMenuType::PizzaCheese)) return;
    if (_cookingPizzaType != QVMenuType::None) {
        // Walks the recipe in order and stops at the first entry not matched at the same position.
        // With dough, sauce and cheese wanted and dough placed, entry 0 matches, entry 1 does not,
        // and the hand goes to the sauce tray. With all of them matched no hand is shown.
        for (std::size_t i = 0; i < _ingredientAnswer.size(); ++i) {
            const QVDataTypeIngredientType& unit = _ingredientAnswer[i];
            const bool placed = i < _cookingCompleteIngredient.size() &&
                                _cookingCompleteIngredient[i].CookingStatus == unit.CookingStatus &&
                                _cookingCompleteIngredient[i].IngredientType == unit.IngredientType;
            if (placed) continue;
            if (QVPfPrepTrayBase* tray = PrepTray_Find(unit.CookingStatus, unit.IngredientType))
                _TryToShowTutorialHandAt(tray, true);
            return;
        }
        return;
    }
    if (IQVPfUIChooseMenuToCook* chooser = UIChooseMenuToCook())
        if (engine::Transform* button = chooser->GetTutorialHandPointFor(QVMenuType::PizzaCheese))
            _TryToShowTutorialHand(button, false);
}

} // namespace game
