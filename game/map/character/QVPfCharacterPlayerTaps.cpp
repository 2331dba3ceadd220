// Taps on the aimed object and on staff, and the dialogs the player opens from the world.

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/archive/ArchiveCityDataWrapper.h"
#include "game/archive/ArchiveManager.h"
#include "game/effect/ui/QVPfUIEffectUIParticleAutoDestroy.h"
#include "game/framework/archivebase/SaveTransaction.h"
#include "game/framework/eventsystem/GameEvent.h"
#include "game/framework/eventsystem/Messenger.h"
#include "game/managers/ADManagerBase.h"
#include "game/managers/AudioManager.h"
#include "game/managers/Managers.h"
#include "game/managers/ObjectPoolManager.h"
#include "game/managers/ServiceAccess.h"
#include "game/managers/locale/QVLocaleHandler.h"
#include "game/map/character/QVPfCharacterPlayer.h"
#include "game/map/gamemanager/QVGameManager.h"
#include "game/map/gamemanager/QVGameManagerDayAndNight.h"
#include "game/map/gamemanager/QVGameManagerStock.h"
#include "game/map/interactable/ContainerBox/QVPfADContainerBox.h"
#include "game/map/store/StoreFixtureServices.h"
#include "game/staticdata/QVStaticData.h"
#include "game/tasksystem/QVTaskMyGameMain.h"
#include "game/ui/tutorial/QVTutorialID.h"

#include <algorithm>

namespace game {

namespace {

using QVType = QVInteractableType::QVType;
using QVMenuType = QVInteractableType::QVMenuType;
using QVInteractionType = QVInteractableType::QVInteractionType;
using QVStaffType = DescriptorElement::QVStaffType;

// Refusals and notices stay on screen this long.
constexpr float kInformSeconds = 1.0f;

ObjectPoolManager* Pool() {
    return Managers::HasInstance() ? Managers::Instance()->ObjectPool() : nullptr;
}
AudioManager* Audio() {
    return Managers::HasInstance() ? Managers::Instance()->Audio() : nullptr;
}

// Pool dialogs arrive as interface pointers, while the player stores Component handles. The cast
// bridges the two and gives an empty handle for a dialog that is not a component.
template <class T> engine::Ref<engine::Component> HandleOf(T* dialog) {
    return engine::Ref<engine::Component>(dynamic_cast<engine::Component*>(dialog));
}

// Casts the stored component back to its dialog interface to destroy it. With an empty handle just
// the reset happens, so callers need not test it first.
template <class T> void ClearDialog(engine::Ref<engine::Component>& ref) {
    if (auto* dialog = dynamic_cast<T*>(ref.get())) dialog->DestroySelf();
    ref = {};
}

// Adds to the saved money and tells the screens.
void ChangeMoney(ArchiveManager& archive, float delta) {
    // The delta is signed: tips come in as positive amounts and a recipe price as a negative one.
    // Nothing here stops at zero, so a purchase must check the balance beforehand. The broadcast
    // carries the new total, not the change: 100 with a delta of -30 saves and sends 70.
    archive.Items().SetMoney(archive.Items().GetMoney() + delta);
    archive.Items().Save();
    Messenger::Broadcast<float>(GameEvent::EVENT_MONEY_CHANGED, archive.Items().GetMoney());
}

bool Contains(const QVInteractableActionList& list, QVInteractionType type) {
    return list &&
           std::ranges::any_of(*list, [type](const QVInteractableAction& a) { return a.first == type; });
}

// The workplace chosen in the workstation dialog: a counter for a cashier, else a machine for a chef.
void AssignWorkplace(QVTaskMyGameMain* task, QVStaffType staff, QVType counter, std::uint64_t machine) {
    // A listed cashier counter wins over a machine; otherwise the machine ID decides, and 0 stands
    // for none. Counter_FrontDesk1 with ID 7 assigns the counter, None with 7 assigns machine 7,
    // and None with 0 changes nothing.
    if (!task) return;
    const bool cashierCounter = counter == QVType::Counter_FrontDesk1 ||
                                counter == QVType::Counter_FrontDesk2 ||
                                counter == QVType::Counter_DriveThru1 || counter == QVType::Counter_Delivery1;
    if (cashierCounter)
        task->ProcessAssignCashierWorkstation(staff, counter);
    else if (machine != 0)
        task->ProcessAssignChefWorkingMachine(staff, machine);
}

} // namespace

// ---- taps on objects ----

void QVPfCharacterPlayer::_OnTapObject(QVPfInteractableObjectBase* obj) {
    // A tap takes one of two routes: kinds with a handler of their own are served directly, and
    // the others run an action from the list currently on offer. Both are closed while the player
    // occupies a facility.
    if (_simulateInputFlag || !obj || IsOccupyingSomething()) return;
    if (obj != _currentTargetInteractable.get()) {
        // Only the object under the reticle answers a tap; say so instead of ignoring the finger.
        _ShowWhatToDoKey(QVLocaleHandler::MessageCanTapObjectInCenter);
        return;
    }
    const QVType type = obj->InteractableType();
    // Records that the kind has its own handler, not that the handler succeeded; the handlers'
    // results are ignored. An empty tip box thus counts as handled and does not fall through to
    // the action list.
    bool handled = true;
    if (QVInteractableType::IsInteractableKindTrayTrash(type))
        _OnHandleTapObjectTrayTrash(obj);
    else if (QVInteractableType::IsTypeSignboardConstructStore(type))
        _OnHandleTapObjectSignboardConstructStore(obj);
    else if (QVInteractableType::IsTypeSignboardOpenCloseStore(type))
        _OnHandleTapObjectSignBoardOpen(obj);
    else if (QVInteractableType::IsInteractableKindTipBox(type))
        _OnHandleTapObjectTipBox(obj);
    else if (QVInteractableType::IsInteractableKindADContainerBox(type))
        _OnHandleTapObjectADContainerBox(obj);
    else
        handled = false;
    if (handled) {
        _RefreshInteractableActions();
        return;
    }
    const QVInteractableActionList list = _GetCurrentAvailableInteractionActionsForTap();
    // A trash can answers a tap by throwing the box away or not at all. Taking the first list
    // entry, as below, could run some other action that happens to be on offer.
    if (QVInteractableType::IsInteractableKindTrashCan(type)) {
        if (Contains(list, QVInteractionType::BoxThrowAway))
            _OnInvokeInteractionType(QVInteractionType::BoxThrowAway, std::any());
        return;
    }
    // The order of the list decides: its first entry is what a tap does. A null or empty list
    // makes the tap do nothing.
    if (list && !list->empty()) _OnInvokeInteractionType(list->front().first, list->front().second);
}

bool QVPfCharacterPlayer::_OnHandleTapObjectTrayTrash(QVPfInteractableObjectBase* obj) {
    // The tip taken and the tray cleared land together: a kill between them must not pay the tip twice.
    const SaveTransaction booking;
    auto* tray = dynamic_cast<IQVPfCustomerTrayTrash*>(obj);
    if (!Managers::HasInstance() || !tray) return false;
    tray->TryToClearTutorialHandForClick();
    // Table, chair and position are read before RemoveFromParentTable, because a tray taken off
    // its table may no longer be able to name them. A negative chair index means no seat and ends
    // the tap with the tray still in place.
    QVPfInteractableObjectBase* table = tray->ParentTable();
    const int chair = tray->ParentChairIndex();
    if (!table || chair < 0) return false;
    const std::uint64_t tableID = table->ID();
    const glm::vec3 trayPosition = obj->transform().position();
    if (AudioManager* audio = Audio()) audio->PlaySfxTapTrayTrash();
    tray->RemoveFromParentTable();

    ArchiveCityDataWrapper* city = services::CityData();
    auto* record = city ? city->TrashInTable().TrashDataOfChair(tableID, chair) : nullptr;
    // Without a saved record there is no tip to pay and nothing to clear, so the quest does not
    // advance either, although the tray has already been taken off the table.
    if (!record) return false;
    if (record->CashTip > 0.0f) {
        // Copied and paid out while the record is still there; RemoveTrashOfChair below removes
        // the entry it belongs to.
        const float tip = record->CashTip;
        if (QVTaskMyGameMain* task = ParentTask()) task->ShowMoneyCollectedEffectAt(trayPosition, tip);
        if (AudioManager* audio = Audio()) audio->PlaySfxCashCollected();
        ChangeMoney(*services::Archive(), tip);
    }
    city->TrashInTable().RemoveTrashOfChair(tableID, chair, true);
    if (QVTaskMyGameMain* task = ParentTask())
        task->UserTask_ProcessComplete(QVTaskType::QVTask::Task_CleanTable);
    // The quest chain reads this count to know the player has cleaned a table once.
    services::Archive()->Tutorial().AddTutorialShowCountForTutorialID(QVTutorialID::TrashCleanUpTable, 1,
                                                                      true);
    if (ADManagerBase* ad = Managers::Instance()->AD()) ad->ShowInterstitial(0);
    return true;
}

// The object is not used, so the action handler can pass the aimed target without a null test.
// Construction is started before the quest is told of it.
bool QVPfCharacterPlayer::_OnHandleTapObjectSignboardConstructStore(QVPfInteractableObjectBase* /*obj*/) {
    if (!Managers::HasInstance()) return false;
    if (AudioManager* audio = Audio()) audio->PlaySfxTapOpenSign();
    if (QVTaskMyGameMain* task = ParentTask()) {
        task->ConstructStore_Construct();
        task->UserTask_ProcessComplete(QVTaskType::QVTask::Task_ConstructStore);
    }
    return true;
}

bool QVPfCharacterPlayer::_OnHandleTapObjectSignBoardOpen(QVPfInteractableObjectBase* obj) {
    // The object serves just to prove its kind: a null pointer or another sort of object fails the
    // cast, which is why the action handler needs no test of its own.
    if (!Managers::HasInstance() || !services::CityData() || !dynamic_cast<IQVPfSignBoardOpen*>(obj))
        return false;
    if (AudioManager* audio = Audio()) audio->PlaySfxTapOpenSign();
    _FlipStoreOpened();
    return true;
}

bool QVPfCharacterPlayer::_OnHandleTapObjectTipBox(QVPfInteractableObjectBase* obj) {
    auto* tipBox = dynamic_cast<IQVPfTipBox*>(obj);
    QVStaticData* data = QVStaticData::Instance();
    if (!Managers::HasInstance() || !data || !data->TipBox || !services::CityData() || !tipBox) return false;
    const float current = _SavedTipOf(obj);
    if (current <= 0.0f) return false;
    const float max = data->TipBox->MaxTipBoxAmountOf(tipBox->ConnectedCounter());
    ClearDialog<IQVPfUIQueryCollectTipBox>(_uiQueryCollectTipBox);
    ObjectPoolManager* pool = Pool();
    auto* dialog = pool ? pool->PopupObject<IQVPfUIQueryCollectTipBox>(
                              QVObjectPoolItemType::QVPfUIQueryCollectTipBox, &transform())
                        : nullptr;
    if (!dialog) return false;
    _uiQueryCollectTipBox = HandleOf(dialog);
    // The box can disappear while the question is on screen, so the callback holds a Ref and tests
    // it. It empties the dialog handle before looking at the answer, so declining clears the
    // handle as well.
    engine::Ref<QVPfInteractableObjectBase> box(obj);
    dialog->ShowDialogBox(current, max, obj, false, true,
                          _Bound<bool, engine::Component*>([this, box](bool success, engine::Component*) {
                              _uiQueryCollectTipBox = {};
                              if (!success || !box) return;
                              _ProcessCollectingTipBox(box.get(), false);
                              _TryToClearUITipBoxContents();
                          }));
    return true;
}

void QVPfCharacterPlayer::_ProcessCollectingTipBox(QVPfInteractableObjectBase* obj, bool updateCollectDay) {
    // The tips taken and the box emptied land together: a kill between them must not pay them twice.
    const SaveTransaction booking;
    auto* tipBox = dynamic_cast<IQVPfTipBox*>(obj);
    ArchiveManager* archive = services::Archive();
    ArchiveCityDataWrapper* city = services::CityData();
    if (!tipBox || !archive || !city) return;
    const QVType counter = tipBox->ConnectedCounter();
    if (!QVInteractableType::IsTypeCounterOrKiosk(counter)) return;
    // The amount is read from the save afresh instead of being taken from the dialog, so tips that
    // arrived while the question was open are paid too and not lost in the reset. If the dialog
    // showed 5 and 2 more came in, 7 is paid.
    const float amount = city->TipBox().GetTip(counter);
    ChangeMoney(*archive, amount);
    int day = 0;
    float seconds = 0.0f;
    if (QVGameManager::HasInstance())
        if (QVGameManagerDayAndNight* clock = QVGameManager::Instance()->DayAndNight()) {
            day = clock->GetCurrentDay();
            seconds = clock->GetCurrentSeconds();
        }
    city->TipBox().ResetTipAsCollected(counter, updateCollectDay, day, seconds, true);
    tipBox->SetCurrentTip(0.0f);
    if (AudioManager* audio = Audio()) audio->PlaySfxUpgraded();
    if (QVTaskMyGameMain* task = ParentTask())
        task->ShowMoneyCollectedEffectAt(obj->transform().position(), amount);
}

// Works in two halves: here the countdown is paused and the video requested, and the callback
// gives the reward. A result of true means that the video was requested, not that the box was won.
bool QVPfCharacterPlayer::_OnHandleTapObjectADContainerBox(QVPfInteractableObjectBase* obj) {
    auto* box = dynamic_cast<QVPfADContainerBox*>(obj);
    if (!Managers::HasInstance() || !QVGameManager::HasInstance() || !box ||
        box->ADProductType() == QVType::None)
        return false;
    // The countdown stands still while the video plays.
    if (QVGameManagerStock* stock = QVGameManager::Instance()->Stock()) stock->TryToPauseADContainerBoxTime();
    // The box goes along as a Ref and is tested when it comes back in the callback's value, since
    // it may be gone by the time the video ends.
    engine::Ref<QVPfInteractableObjectBase> boxRef(obj);
    using AD = QVRewardElement::QVRewardADType;
    Managers::Instance()->ShowRewardADWrapper(
        AD::FreeContainerBox, boxRef,
        [self = engine::Ref<QVPfCharacterPlayer>(this)](bool success, bool complete, AD type,
                                                        std::any value) {
            // Looked up again instead of captured, because the game manager may have gone while
            // the video was running.
            QVGameManagerStock* stock =
                QVGameManager::HasInstance() ? QVGameManager::Instance()->Stock() : nullptr;
            // A failed or unfinished video, or a result for another reward, gives nothing. The
            // countdown paused above then has to run on, or the box's time would stay frozen.
            if (!success || !complete || type != AD::FreeContainerBox) {
                if (stock) stock->TryToResumeADContainerBoxTime();
                return;
            }
            // The pointer form of any_cast gives null on a type mismatch instead of throwing. The
            // type named here must be exactly that of the boxRef handed over above.
            auto* reward = std::any_cast<engine::Ref<QVPfInteractableObjectBase>>(&value);
            if (!self || !reward || !*reward) return;
            // The reward is collected before the stock clears the box; in the other order the
            // handler could be given a box that is already gone.
            self->_ProcessCollectingADContainerBox(reward->get());
            if (stock) stock->TryToClearADContainerBox();
        });
    return true;
}

// ---- action handlers on the aimed object ----

bool QVPfCharacterPlayer::_HandleInteractableActionConstructStore() {
    return _OnHandleTapObjectSignboardConstructStore(_currentTargetInteractable.get());
}

bool QVPfCharacterPlayer::_HandleInteractableActionOpenSignboard() {
    return _OnHandleTapObjectSignBoardOpen(_currentTargetInteractable.get());
}

// True means there was a target to act on, not that the table was cleaned: the tray handler's own
// result is dropped.
bool QVPfCharacterPlayer::_HandleInteractableActionTrashCleanUpTable() {
    QVPfInteractableObjectBase* target = _currentTargetInteractable.get();
    if (!target) return false;
    _OnHandleTapObjectTrayTrash(target);
    return true;
}

bool QVPfCharacterPlayer::_HandleInteractableActionMenuSetPrice() {
    if (_dlgQueryRecipePrice) return true;
    QVPfInteractableObjectBase* target = _currentTargetInteractable.get();
    auto* tag = dynamic_cast<IQVPfMenuTag*>(target);
    // A null target gives a null tag, so the first test stops before target is dereferenced.
    if (!tag || target->InteractableType() != QVType::MenuTag_MenuTag || tag->MenuType() == QVMenuType::None)
        return false;
    ClearDialog<IQVPfUIQueryRecipePrice>(_dlgQueryRecipePrice);
    ObjectPoolManager* pool = Pool();
    auto* dialog = pool ? pool->PopupObject<IQVPfUIQueryRecipePrice>(
                              QVObjectPoolItemType::QVPfUIQueryRecipePrice, nullptr)
                        : nullptr;
    if (!dialog) return false;
    _dlgQueryRecipePrice = HandleOf(dialog);
    // Switched off once the dialog is known to exist, because the dialog's callback is what
    // switches it on again. Placed above the null test, a failed popup would leave the simulator
    // off.
    if (_inputSimulator) _inputSimulator->SetEnabled(false);
    dialog->SetOnButtonAcquireMenu(_Bound<IQVPfUIQueryRecipePrice*, QVMenuType>(
        [this](IQVPfUIQueryRecipePrice* dlg, QVMenuType menu) { _OnButtonAcqureMenu(dlg, menu); }));
    const QVMenuType menuType = tag->MenuType();
    dialog->ShowDialogBox(menuType, false, true,
                          _Bound<bool, QVMenuType, float>([this, menuType](bool updated, QVMenuType, float) {
                              _dlgQueryRecipePrice = {};
                              if (_inputSimulator) _inputSimulator->SetEnabled(true);
                              if (!updated) return;
                              if (QVTaskMyGameMain* task = ParentTask())
                                  task->UserTask_ProcessComplete(
                                      QVTaskType::QVTask::Task_SetPriceOfMenuInStore, QVType::None, menuType);
                              // The same menu may have several tags in the scene; each of them
                              // takes the new price, not just the one the player aimed at.
                              for (IQVPfMenuTag* other : engine().findObjectsOfType<IQVPfMenuTag>())
                                  if (other->MenuType() == menuType) other->RefreshPrice();
                          }));
    return true;
}

void QVPfCharacterPlayer::_OnButtonAcqureMenu(IQVPfUIQueryRecipePrice* dlg, QVMenuType menuType) {
    // The recipe acquired and its price land together or not at all.
    const SaveTransaction purchase;
    ArchiveManager* archive = services::Archive();
    QVStaticData* data = QVStaticData::Instance();
    ArchiveCityDataWrapper* city = services::CityData();
    if (!archive || !data || !data->MenuInfo || !city || menuType == QVMenuType::None) return;
    // A recipe already owned ends here, so pressing the button again does not charge a second
    // time.
    if (city->MenuPrice().IsMenuAcquired(menuType)) return;
    const auto* row = data->MenuInfo->MenuInfoOf(menuType);
    if (!row) return;
    const float price = row->MenuAcquiringPrice;
    // Money equal to the price is enough: 50 against a price of 50 passes and leaves 0.
    if (archive->Items().GetMoney() < price) {
        _ShowInformMessageKey("TextNotEnoughMoney");
        return;
    }
    if (AudioManager* audio = Audio()) audio->PlaySfxUpgraded();
    ObjectPoolManager* pool = Pool();
    auto* burst = pool ? pool->PopupObject<QVPfUIEffectUIParticleAutoDestroy>(
                             QVObjectPoolItemType::QVPfUIEffectUpgraded, nullptr)
                       : nullptr;
    if (burst && dlg) {
        burst->SetPositionInUI(dlg->GetCenterPosition());
        burst->StartEffect();
    }
    city->MenuPrice().AcquireMenu(menuType, true);
    ChangeMoney(*archive, -price);
    // ChangeMoney has already sent the new total; this event carries the signed change, so a price
    // of 50 goes out as -50.
    Messenger::Broadcast<float>(GameEvent::EVENT_MONEY_EARNING_EFFECT, -price);
    if (dlg) dlg->RefreshUILockStatus();
    // The store takes the new licence the way it takes one bought in the order app.
    if (QVTaskMyGameMain* task = ParentTask())
        task->InvokeOnCityChangedByOrderApp(
            QVTabMenuItemType::None, DescriptorElement::QVCityChangeEventType::Store_RecipeLicenseChanged,
            menuType, {}, {});
}

bool QVPfCharacterPlayer::_HandleInteratableActionUnlockTarget(QVType type) {
    // Counters and kiosks are the types that can be unlocked this way; false tells the caller that
    // nothing was done for another type.
    if (!QVInteractableType::IsTypeCounterOrKiosk(type)) return false;
    return _HandleInteratableActionUnlockCounter(type);
}

bool QVPfCharacterPlayer::_HandleInteratableActionUnlockCounter(QVType type) {
    ArchiveManager* archive = services::Archive();
    if (!archive) return false;
    // True means that the request needs no further step here: the counter is open already or the
    // question is on screen. False is kept for a missing archive, so even a dialog the pool cannot
    // supply returns true.
    if (archive->Util_Counter_IsOpened(type) || _dlgQueryUnlockNewCounter) return true;
    ObjectPoolManager* pool = Pool();
    auto* dialog = pool ? pool->PopupObject<IQVPfUIQueryUnlockNewCounter>(
                              QVObjectPoolItemType::QVPfUIQueryUnlockNewCounter, &transform())
                        : nullptr;
    if (!dialog) return true;
    _dlgQueryUnlockNewCounter = HandleOf(dialog);
    // The button does not open the counter itself; it takes the player to the service page of the
    // order app.
    dialog->SetOnButtonUnlock(_Bound<IQVPfUIQueryUnlockNewCounter*>([this](IQVPfUIQueryUnlockNewCounter*) {
        if (QVTaskMyGameMain* task = ParentTask())
            task->LaunchOrderApp(QVTabMenuItemType::Service, QVTabMenuItemType::Service_Service, nullptr);
    }));
    dialog->ShowDialogBox(type, false, true, bound([this] { _dlgQueryUnlockNewCounter = {}; }));
    return true;
}

// ---- taps on staff ----

void QVPfCharacterPlayer::_OnTapStaff(IQVPfNPCStaffBase* staff) {
    if (_simulateInputFlag || !staff || IsOccupyingSomething()) return;
    _OnTapStaffNormal(staff);
}

void QVPfCharacterPlayer::_OnTapStaffNormal(IQVPfNPCStaffBase* staff) {
    if (!Managers::HasInstance() || !services::CityData()) return;
    const QVStaffType type = staff->StaffType();
    // Hired staff are asked about their workplace. Ad staff go on to the hire dialog even while
    // hired, as does anyone not hired yet.
    if (staff->IsStaffHired() && !DescriptorElement::Staff_IsTypeADStaff(type)) {
        _TryToShowQueryCashierWorkingCounter(staff);
        return;
    }
    auto* open = dynamic_cast<IQVPfUIQueryHireStaff*>(_dlgQueryHireStaff.get());
    // A tap on the staff type whose dialog is already open changes nothing, and staff who are not
    // the aimed target are ignored. An open dialog for a different type is replaced.
    if ((open && open->CurrentStaffType() == type) || staff != _TargetStaff()) return;
    ClearDialog<IQVPfUIQueryHireStaff>(_dlgQueryHireStaff);
    engine::Component* staffCamera = staff->GetVirtualCameraForPlayer();
    // Camera and dialog must both be in hand before the view, the talking flag or the input
    // simulator changes, because the dialog's callback is where these are set back.
    if (!staffCamera) return;
    ObjectPoolManager* pool = Pool();
    auto* dialog = pool ? pool->PopupObject<IQVPfUIQueryHireStaff>(QVObjectPoolItemType::QVPfUIQueryHireStaff,
                                                                   &transform())
                        : nullptr;
    if (!dialog) return;
    _ActivateCamera(staffCamera);
    _dlgQueryHireStaff = HandleOf(dialog);
    dialog->SetOnStaffHiredPermanantly(
        _Bound<QVStaffType>([this](QVStaffType hired) { _OnStaffHiredPermanantly(hired); }));
    dialog->SetOnStaffHiredByAD(_Bound<QVStaffType, bool>(
        [this](QVStaffType hired, bool isForFree) { _OnStaffHiredByAD(hired, isForFree); }));
    staff->SetTalkingWithPlayer(true);
    if (_inputSimulator) _inputSimulator->SetEnabled(false);
    dialog->ShowDialogBox(type, false, true, _Bound<bool, bool>([this](bool hired, bool failedByEnergy) {
                              if (IQVPfNPCStaffBase* aimed = _TargetStaff())
                                  aimed->SetTalkingWithPlayer(false);
                              _dlgQueryHireStaff = {};
                              if (_inputSimulator) _inputSimulator->SetEnabled(true);
                              _ActivateCamera(_virtualCamera.get());
                              if (failedByEnergy && !hired) _HandleNotEnoughEnergy();
                          }));
}

void QVPfCharacterPlayer::_OnStaffHiredPermanantly(QVStaffType type) {
    QVTaskMyGameMain* task = ParentTask();
    // Ad staff do not count as permanent hires, so such a report is dropped.
    if (!task || DescriptorElement::Staff_IsTypeADStaff(type)) return;
    task->NotifyStaffHiredPermanantly(type);
}

void QVPfCharacterPlayer::_OnStaffHiredByAD(QVStaffType type, bool /*isForFree*/) {
    QVTaskMyGameMain* task = ParentTask();
    if (!task) return;
    // Two sorts of staff arrive here: ad staff are reported as such, while ordinary staff count as
    // hired for a time.
    if (DescriptorElement::Staff_IsTypeADStaff(type))
        task->NotifyADStaffHired(type);
    else
        task->NotifyStaffHiredTemporarily(type);
}

void QVPfCharacterPlayer::_HandleNotEnoughEnergy() {
    ObjectPoolManager* pool = Pool();
    auto* guide = pool ? pool->PopupObject<IQVPfUIGuideNotEnoughEnergy>(
                             QVObjectPoolItemType::QVPfUIGuideNotEnoughEnergy, nullptr)
                       : nullptr;
    if (!guide) return;
    // The reason text is optional; without the locale handler the guide still opens.
    if (QVLocaleHandler::HasInstance())
        guide->SetReasonText(QVLocaleHandler::Instance().GetLocalizedString("MessageNoEnergyReasonHire"));
    guide->ShowDialogBox(true, true, _Bound<bool>([this](bool toBank) {
                             QVTaskMyGameMain* task = ParentTask();
                             if (toBank && task)
                                 task->LaunchOrderApp(QVTabMenuItemType::Bank, QVTabMenuItemType::Bank_Bank,
                                                      nullptr);
                         }));
}

void QVPfCharacterPlayer::_TryToShowQueryCashierWorkingCounter(IQVPfNPCStaffBase* staff) {
    const QVStaffType type = staff->StaffType();
    // Cashiers and chefs are the staff with a workplace to choose, matching the two branches of
    // AssignWorkplace.
    const bool workerType =
        DescriptorElement::Staff_IsTypeCashier(type) || DescriptorElement::Staff_IsTypeChef(type);
    if (!workerType || !staff->IsStaffHired() || _dlgQueryStaffWorkstation || !Managers::HasInstance() ||
        !services::CityData())
        return;
    ObjectPoolManager* pool = Pool();
    auto* dialog = pool ? pool->PopupObject<IQVPfUIQueryStaffWorkstation>(
                              QVObjectPoolItemType::QVPfUIQueryStaffWorkstation, &transform())
                        : nullptr;
    if (!dialog) return;
    _dlgQueryStaffWorkstation = HandleOf(dialog);
    _ActivateCamera(staff->GetVirtualCameraForPlayer());
    // Paired with PauseWork(false) in the callback. Once past this point the dialog has to be
    // shown, or the staff member stays paused and the input simulator off.
    staff->PauseWork(true);
    if (_inputSimulator) _inputSimulator->SetEnabled(false);
    engine::Ref<engine::Component> staffHandle(dynamic_cast<engine::Component*>(staff));
    dialog->ShowDialogBox(type, false, true,
                          _Bound<QVType, std::uint64_t>(
                              [this, staffHandle, staff, type](QVType counter, std::uint64_t machine) {
                                  // The raw staff pointer is used after testing its handle, since
                                  // the staff member may be gone by the time the dialog closes.
                                  if (staffHandle) staff->PauseWork(false);
                                  if (_inputSimulator) _inputSimulator->SetEnabled(true);
                                  _dlgQueryStaffWorkstation = {};
                                  _ActivateCamera(_virtualCamera.get());
                                  // Assigned last, when the dialog handle, the input simulator and
                                  // the player's camera are already set back, so the assignment
                                  // meets the player in the usual state.
                                  AssignWorkplace(ParentTask(), type, counter, machine);
                              }));
}

void QVPfCharacterPlayer::_ShowInformMessageKey(const char* key) const {
    if (Managers::HasInstance())
        Managers::Instance()->UtilShowInformMessageWithLocalizedKey(key, kInformSeconds);
}

} // namespace game
