// Opening and closing the store, the close-store button at closing time and the daily report that ends the
// day.

#include "game/map/character/QVPfCharacterPlayer.h"
#include "game/map/character/QVPlayerWorkSupport.h"
#include "game/map/gamemanager/QVGameManagerCustomer.h"
#include "game/map/gamemanager/QVGameManagerDayAndNight.h"
#include "game/map/interactable/Counter/QVPfCounterDelivery.h"
#include "game/map/interactable/QVPfSignBoardOpen.h"
#include "game/map/store/QVPfStore.h"
#include "game/map/store/StoreServices.h"
#include "game/tasksystem/QVTaskMyGameMain.h"
#include "game/ui/tutorial/QVTutorialID.h"

namespace game {

using namespace playerwork;

namespace {

using QVType = QVInteractableType::QVType;
using QVTipType = QVGameTipType::QVTipType;

// Walks from the task through the city and the store to the sign. A missing link, or a store or
// sign of another class, gives null, so callers need a single test.
QVPfSignBoardOpen* OpenSignOf(QVTaskMyGameMain* task) {
    IQVPfCity* city = task ? task->City() : nullptr;
    auto* store = city ? dynamic_cast<QVPfStore*>(city->Store()) : nullptr;
    return store ? dynamic_cast<QVPfSignBoardOpen*>(store->OpenSign()) : nullptr;
}

// True when a refusal was shown: some paid order still waits at a pick-up table.
bool RefuseForWaitingOrders(ArchiveCityDataWrapper& city) {
    // A null list and an empty one both mean nobody is waiting. Otherwise the message names the
    // first table in the list, however many are waiting.
    const auto tables = city.CustomerWaitingMenu().GetMenuServeTableForCustomerWaitingMenuForAll();
    if (!tables || tables->empty()) return false;
    // A first entry of None has no table to name, so the message without a name slot is used.
    if (tables->front() == QVType::None) {
        InformKey("MessageCantClosePendingMenu");
    } else {
        const std::string name = QVLocaleHandler::HasInstance()
                                     ? QVLocaleHandler::Instance().NameOfMenuServeTable(tables->front())
                                     : "";
        Inform(FillFormat("MessageCantClosePendingMenuFormat", name));
    }
    return true;
}

} // namespace

// ---- the opened state ----

void QVPfCharacterPlayer::_SetStoreOpened(bool isOpened) {
    ArchiveCityDataWrapper* city = CityData();
    if (!Managers::HasInstance() || !city) return;
    // The stored state is written before the sign turns. _FlipStoreOpened reads this stored state
    // and not the sign.
    city->GlobalData().SetStoreOpened(isOpened, true);
    QVTaskMyGameMain* task = ParentTask();
    if (QVPfSignBoardOpen* sign = OpenSignOf(task)) sign->SetOpened(isOpened, true);
    // Closing stops here; the tutorial count, the tip and the user task belong to opening.
    if (!isOpened) return;
    // Counted only while the count is still zero, whereas the tip and the task below are handled
    // at each opening.
    if (TutorialCount(QVTutorialID::TaskOpenStore) <= 0) CountTutorial(QVTutorialID::TaskOpenStore);
    if (task) {
        task->GameTip_RemoveTip(QVTipType::OpenTheStore);
        task->UserTask_ProcessComplete(QVTaskType::QVTask::Task_OpenStore);
    }
}

// True means a city was there to flip, false that nothing was tried.
bool QVPfCharacterPlayer::_FlipStoreOpened() {
    ArchiveCityDataWrapper* city = CityData();
    if (!city) return false;
    _SetStoreOpened(!city->GlobalData().IsStoreOpened());
    return true;
}

// ---- closing time ----

void QVPfCharacterPlayer::_OnStoreClosing() {
    // The delivery counter hears of the closing while the store still has its earlier state.
    if (QVGameManagerStock* stock = Stock())
        if (auto* delivery =
                dynamic_cast<QVPfCounterDelivery*>(stock->Counter_Get(QVType::Counter_Delivery1)))
            delivery->Notify_OnStoreClosing();
    _SetStoreOpened(false);
    // Set before the first try, which clears it. If a button is already up, that try returns
    // early, the flag stays set and _UpdateForWaitForClosingStore tries again.
    _waitForShowingCloseStore = true;
    _TryToShowUICloseStore();
    if (QVTaskMyGameMain* task = ParentTask()) task->GameTip_SetCurrentTip(QVTipType::CloseStoreAndReview);
}

void QVPfCharacterPlayer::_TryToShowUICloseStore() {
    // The close callback below empties this reference; until then further calls change nothing.
    if (_uiCloseStore) return;
    ObjectPoolManager* pool = Pool();
    auto* button =
        pool ? pool->PopupObject<IQVPfUIQueryCloseCafe>(QVObjectPoolItemType::QVPfUIQueryCloseCafe, nullptr)
             : nullptr;
    if (button) {
        _uiCloseStore = engine::Ref<engine::Component>(dynamic_cast<engine::Component*>(button));
        button->SetOnButtonCloseStore(_Bound<>([this] { _OnButtonCloseStore(); }));
        button->ShowDialogBox(
            false, _Bound<IQVPfUIQueryCloseCafe*>([this](IQVPfUIQueryCloseCafe*) { _uiCloseStore = {}; }));
    }
    // Cleared even without a button: waiting again only helps once the store has emptied.
    _waitForShowingCloseStore = false;
}

void QVPfCharacterPlayer::_UpdateForWaitForClosingStore(float /*dt*/) {
    QVGameManager* manager = GameManager();
    if (!_waitForShowingCloseStore || !manager) return;
    // Without a customer manager the store counts as empty. Otherwise both counts must be zero: no
    // visitors but one car at the drive-through desk still holds the button back.
    const QVGameManagerCustomer* customers = manager->Customer();
    if (customers && (customers->GetCustomerCountToVisitStore() > 0 ||
                      customers->GetCustomerCarCountInDriveThruDesk() > 0))
        return;
    _TryToShowUICloseStore();
}

// Refusals come first and leave the day as it is. Then the button hides and the report opens, and
// the day moves on when that report closes.
void QVPfCharacterPlayer::_OnButtonCloseStore() {
    ArchiveCityDataWrapper* city = CityData();
    // A report that is already open swallows a second press.
    if (_uiDailyReport || !Managers::HasInstance() || !city) return;
    if (RefuseForWaitingOrders(*city)) return;
    if (QVGameManagerStock* stock = Stock()) {
        const std::vector<IQVPfCounterBase*> pending = stock->Counter_GetCountersForCustomerPending();
        if (!pending.empty()) {
            // The first entry picks the wording: null gives the plain message, otherwise the
            // counters in the list are named.
            if (!pending.front())
                InformKey("MessageCantClosePendingCustomer");
            else
                Inform(FillFormat("MessageCantClosePendingCustomerFormat", _Util_CountersToString(&pending)));
            return;
        }
    }
    // Hidden after both refusals, so a refused press leaves the button there for another try.
    if (auto* button = dynamic_cast<IQVPfUIQueryCloseCafe*>(_uiCloseStore.get()))
        button->HideCloseButton(true);
    ObjectPoolManager* pool = Pool();
    auto* report =
        pool ? pool->PopupObject<IQVPfUIDailyReport>(QVObjectPoolItemType::QVPfUIDailyReport, nullptr)
             : nullptr;
    if (!report) return;
    // Stored before the dialog is shown, so the guard above sees it and the close callback has
    // something to clear.
    _uiDailyReport = engine::Ref<engine::Component>(dynamic_cast<engine::Component*>(report));
    QVTaskMyGameMain* task = ParentTask();
    report->ShowDialogBox(false, true, task ? task->GameController_GetUIEnergy() : nullptr,
                          _Bound<IQVPfUIDailyReport*>([this](IQVPfUIDailyReport*) {
                              // The report is closing itself: the day end's clean-up must not close it again.
                              _uiDailyReport = {};
                              _OnCloseUIDailyReport();
                          }));
}

// Order matters: the manager cleans up the old day, then the day is paused and moved on, then the
// player cleans up, and the scene reload is requested last.
void QVPfCharacterPlayer::_OnCloseUIDailyReport() {
    if (QVGameManager* manager = GameManager()) {
        manager->Cleanup();
        if (QVGameManagerDayAndNight* day = manager->DayAndNight()) {
            day->Pause();
            day->MoveToNextDay(true);
        }
    }
    Cleanup();
    if (QVTaskMyGameMain* task = ParentTask()) task->NotifyReloadScene();
}

// Joins display names with commas: counters shown as Till and Desk give "Till, Desk". A null or
// empty list, or no locale handler, gives an empty string.
std::string QVPfCharacterPlayer::_Util_CountersToString(const std::vector<IQVPfCounterBase*>* counters) {
    if (!counters || counters->empty() || !QVLocaleHandler::HasInstance()) return {};
    std::string names;
    for (IQVPfCounterBase* counter : *counters) {
        if (!names.empty()) names += ", ";
        if (counter) names += QVLocaleHandler::Instance().NameOfCounter(counter->CounterType());
    }
    return names;
}

} // namespace game
