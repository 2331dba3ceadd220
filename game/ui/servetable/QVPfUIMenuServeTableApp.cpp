/*
 * Fills and runs the panel that lists the orders waiting at one serve table. ShowDialog ties the
 * panel to a table, slides it in and builds the list from the city data; the three messenger
 * events then rebuild the rows or refresh their ready marks. A press on a row goes through the
 * row's callback to the handler the opener has set, and the opener reports back through
 * TryToRemoveOrderIDFromList and NotifyMenuServeSucceeded. These steps share _menuServeItemInfos,
 * where an entry's index is also its slot on screen. HideDialog slides the panel out, and Cleanup
 * later drops what belonged to that use.
 */
#include "game/ui/servetable/QVPfUIMenuServeTableApp.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/text/TextFormat.h"
#include "engine/tween/TweenManager.h"
#include "game/archive/ArchiveManager.h"
#include "game/framework/eventsystem/GameEvent.h"
#include "game/framework/eventsystem/Messenger.h"
#include "game/framework/util/MyHelper.h"
#include "game/managers/Managers.h"
#include "game/managers/ObjectPoolManager.h"
#include "game/managers/ServiceAccess.h"
#include "game/managers/locale/QVLocaleHandler.h"
#include "game/map/store/StoreFixtureServices.h"
#include "game/ui/tutorial/QVPfUITutorialTap.h"
#include "game/ui/tutorial/QVTutorialID.h"

#include <algorithm>
#include <set>

namespace game {

namespace {

// Null while there is no Managers instance, so callers test the result before they take a row or a
// pointer from it.
ObjectPoolManager* Pool() {
    return Managers::HasInstance() ? Managers::Instance()->ObjectPool() : nullptr;
}

// The serve pointer shows while it has been counted at most this many times.
constexpr int kServeTutorialMaxCount = 1;

} // namespace

// Copies the pivots and the hide offset into the slide on each call, so it works with the current
// field values. Use this rather than _slide itself, which would be empty before the first call.
MachinePanelSlide& QVPfUIMenuServeTableApp::_Slide() {
    _slide.pivotShow = _pivotShow;
    _slide.pivotMove = _pivotMove;
    _slide.hideOffset = _posMainUIHide;
    return _slide;
}

// Without the pivots and the exit button nothing is hooked up. If just the list parts are missing,
// the one-time setup is left to ShowDialog or HideDialog, which ask for it again.
void QVPfUIMenuServeTableApp::awake() {
    if (!_pivotShow || !_pivotMove || !_btnExit) return;
    _btnExit->OnButtonClicked = [this](QVPfUISimpleButton*) { HideDialog(); };
    if (_rootHasOrders && _rootNoOrders && _textNotHandledOrder && _rootItems) _VerifyAwake();
}

// One-time setup. The flag is set only once the pivots are there, so a call that comes too early
// changes nothing and a later one can still do the work.
void QVPfUIMenuServeTableApp::_VerifyAwake() {
    if (_awakeVerified || !_pivotShow || !_pivotMove) return;
    _Slide().VerifyAwake(_isShowing);
    // Empty points are left out, so slots are numbered without gaps: points A, none, C give slot 0
    // at A and slot 1 at C, and _MaxItemCount() is 2.
    _pointsCache.clear();
    for (const auto& point : _points)
        if (point) _pointsCache.push_back(point);
    _awakeVerified = true;
}

// The listeners follow the enabled state and not _isShowing, so an event can arrive before a table
// is connected; _OnNewMenuOrderAdded checks for that itself.
void QVPfUIMenuServeTableApp::onEnable() {
    Messenger::AddListener<QVType, std::uint64_t>(GameEvent::EVENT_NEW_MENUORDER_ADDED, this,
                                                  &QVPfUIMenuServeTableApp::_OnNewMenuOrderAdded);
    Messenger::AddListener<QVMenuType, int>(GameEvent::EVENT_NEW_COMPLETED_MENU_ADDED, this,
                                            &QVPfUIMenuServeTableApp::_OnNewCompletedMenuAdded);
    Messenger::AddListener<QVMenuType, int>(GameEvent::EVENT_COMPLETED_MENU_CONSUMED, this,
                                            &QVPfUIMenuServeTableApp::_OnCompletedMenuConsumed);
}

// Mirrors onEnable: each removal names the same event, argument types and method as its
// registration, so a listener added there needs its partner here.
void QVPfUIMenuServeTableApp::onDisable() {
    Messenger::RemoveListener<QVType, std::uint64_t>(GameEvent::EVENT_NEW_MENUORDER_ADDED, this,
                                                     &QVPfUIMenuServeTableApp::_OnNewMenuOrderAdded);
    Messenger::RemoveListener<QVMenuType, int>(GameEvent::EVENT_NEW_COMPLETED_MENU_ADDED, this,
                                               &QVPfUIMenuServeTableApp::_OnNewCompletedMenuAdded);
    Messenger::RemoveListener<QVMenuType, int>(GameEvent::EVENT_COMPLETED_MENU_CONSUMED, this,
                                               &QVPfUIMenuServeTableApp::_OnCompletedMenuConsumed);
}

void QVPfUIMenuServeTableApp::_KillTween() {
    _Slide().KillTween(engine());
}

// The table is held as a component, so its interface is found again by a cast. With no table
// connected the cast starts from null and gives null.
IQVPfMenuServeTable* QVPfUIMenuServeTableApp::ConnectedMenuServeTable() const {
    return dynamic_cast<IQVPfMenuServeTable*>(_connectedMenuServeTable.get());
}

// None stands for no connected table, which also makes _IsDriveThru() false.
QVInteractableType::QVType QVPfUIMenuServeTableApp::_ConnectedTableType() const {
    IQVPfMenuServeTable* table = ConnectedMenuServeTable();
    return table ? table->MenuServeTableType() : QVType::None;
}

// Does nothing if the panel is already showing, or if the table is null or not a component. To
// switch to another table the panel has to be hidden first.
void QVPfUIMenuServeTableApp::ShowDialog(IQVPfMenuServeTable* table, ExitHandler onExit) {
    auto* tableComponent = dynamic_cast<engine::Component*>(table);
    if (_isShowing || !tableComponent) return;
    _VerifyAwake();
    if (!_pivotShow || !_pivotMove) return;
    _connectedMenuServeTable = engine::Ref<engine::Component>(tableComponent);
    _onExit = std::move(onExit);
    MachinePanelSlide& slide = _Slide();
    // A slide still under way is ended first, so that two slides do not move the same pivot.
    slide.KillTween(engine());
    _pivotShow->gameObject().setActive(true);
    slide.SlideIn(engine());
    _isShowing = true;
    // The list comes first: _UpdateUI counts its entries, and the tutorial looks for a ready row
    // among the rows it has made.
    _RefreshListView();
    _UpdateUI();
    _TryToShowTutorialForServe();
}

// Starts the slide-out and tells the opener at once, not when the slide has ended. The rows are
// left in place here so that they stay visible while the panel leaves.
void QVPfUIMenuServeTableApp::HideDialog() {
    if (!_isShowing) return;
    _VerifyAwake();
    if (!_pivotShow || !_pivotMove || !_pivotShow->gameObject().activeSelf()) return;
    MachinePanelSlide& slide = _Slide();
    slide.KillTween(engine());
    // The pointer would otherwise stay on screen at a row that is gone.
    _RemoveTutorialForServe();
    slide.SlideOut(engine(), this, [this] { _OnHidden(); });
    if (_onExit) {
        // Called through a copy, because the handler may lead to Cleanup, which clears _onExit
        // while the call is still running. _isShowing is still true during the call.
        const ExitHandler onExit = _onExit;
        onExit(ConnectedMenuServeTable(), this);
    }
    _isShowing = false;
}

// Runs when the slide-out is complete. Switching off the pivot or giving up the panel any earlier
// would cut the slide short.
void QVPfUIMenuServeTableApp::_OnHidden() {
    if (_pivotShow) _pivotShow->gameObject().setActive(false);
    DestroySelf(0.0f, 0.0f);
}

// Drops what belongs to one use: the opener's handlers, the table, the pointer and the rows.
// _awakeVerified and _pointsCache stay, since they come from the panel's own template and hold for
// the next use too.
void QVPfUIMenuServeTableApp::Cleanup() {
    _isShowing = false;
    OnButtonServeMenu = nullptr;
    OnButtonServeMenuDisabled = nullptr;
    _connectedMenuServeTable = engine::Ref<engine::Component>();
    _onExit = nullptr;
    _RemoveTutorialForServe();
    _ReturnAllRows();
}

void QVPfUIMenuServeTableApp::_ReturnAllRows() {
    std::vector<_QVMenuServeItemInfo> infos;
    // The list is emptied before the first row is destroyed, so code that runs during DestroySelf
    // finds no entries for rows on their way out.
    infos.swap(_menuServeItemInfos);
    for (auto& info : infos)
        if (info.MenuServeItem) info.MenuServeItem->DestroySelf(0.0f, 0.0f);
}

// Gives the ids of the table's waiting orders, each once, without those already marked as handled.
// An empty result covers both no waiting orders and none left to serve.
std::vector<std::uint64_t> QVPfUIMenuServeTableApp::_OrdersToList(ArchiveCityDataWrapper& city) const {
    ArchiveCityDataCustomerWaitingMenu& waitingMenus = city.CustomerWaitingMenu();
    const QVType tableType = _ConnectedTableType();
    const auto waiting = waitingMenus.GetAllCustomerWaitingMenu(tableType, false);
    if (!waiting) return {};
    const auto* handled = waitingMenus.MenuServeTable_GetHandledOrderIDs(tableType);
    std::vector<std::uint64_t> ready;
    std::vector<std::uint64_t> rest;
    std::set<std::uint64_t> seen;
    for (const auto& order : *waiting) {
        // insert() reports false for an id seen before, so a repeated order keeps its first place
        // and gets one row.
        if (!order || !seen.insert(order->OrderID).second) continue;
        if (handled && handled->contains(order->OrderID)) continue;
        // Cars are served in turn; at the other tables the orders whose food is ready come first.
        const auto counts = MyHelper::ListToDictionaryCount(&order->OrderedMenu);
        // The drive-thru test comes first, so there no order counts as ready and they all land in
        // rest, in their waiting order.
        const bool isReady = !_IsDriveThru() && city.CompletedMenu_HasAll(counts ? &*counts : nullptr);
        (isReady ? ready : rest).push_back(order->OrderID);
    }
    // Both parts keep the waiting order within themselves. With orders 5, 6, 7 and food ready for
    // 6 alone, the result is 6, 5, 7; at the drive-thru it stays 5, 6, 7.
    ready.insert(ready.end(), rest.begin(), rest.end());
    return ready;
}

// Rebuilds the list from the city data instead of patching it. Without a table or city data the
// old rows are kept.
void QVPfUIMenuServeTableApp::_RefreshListView() {
    ArchiveCityDataWrapper* city = services::CityData();
    if (!_connectedMenuServeTable || !city) return;
    _ReturnAllRows();
    // Entries for the whole list are made before any row, because _AddMenuServeItem looks up its
    // entry by index.
    for (std::uint64_t orderID : _OrdersToList(*city))
        _menuServeItemInfos.emplace_back(orderID);
    // With 7 orders and 5 slots there are 7 entries but 5 rows; entries 5 and 6 wait without a row
    // until a removal moves them up.
    const int rows = std::min(static_cast<int>(_menuServeItemInfos.size()), _MaxItemCount());
    for (int i = 0; i < rows; ++i)
        _AddMenuServeItem(i, _menuServeItemInfos[static_cast<std::size_t>(i)].OrderID, false);
}

// Gives the entry at this index a row from the pool and places it in the slot of the same number.
// Returns false, with the entry unchanged, when a service is missing, the index has no entry or
// slot, a row is already there, or the order is gone or has no dishes.
bool QVPfUIMenuServeTableApp::_AddMenuServeItem(int index, std::uint64_t orderID, bool withEffect) {
    ArchiveCityDataWrapper* city = services::CityData();
    ObjectPoolManager* pool = Pool();
    if (!city || !pool || !_connectedMenuServeTable) return false;
    if (index < 0 || index >= static_cast<int>(_menuServeItemInfos.size()) || index >= _MaxItemCount())
        return false;
    _QVMenuServeItemInfo& info = _menuServeItemInfos[static_cast<std::size_t>(index)];
    if (info.MenuServeItem) return false;
    const auto* record = city->CustomerWaitingMenu().GetCustomerWaitingMenuOf(_ConnectedTableType(), orderID);
    if (!record || record->OrderedMenu.empty()) return false;
    const auto counts = MyHelper::ListToDictionaryCount(&record->OrderedMenu);

    auto* row = pool->PopupObject<QVPfUIMenuServeTableAppItem>(
        QVObjectPoolItemType::QVPfUIMenuServeTableAppItem, _rootItems ? &_rootItems->transform() : nullptr);
    if (!row) return false;
    // The identity rotation, w first: a row from the pool may still carry a turn from earlier use.
    row->transform().setLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    row->SetOrderedMenuType(orderID, *counts);
    // The callbacks hold this panel; the row's Cleanup clears them, so a row reused elsewhere does
    // not call back here.
    row->OnButtonServeMenu = [this](QVPfUIMenuServeTableAppItem* pressed) { _OnButtonServeMenu(pressed); };
    row->OnButtonServeMenuDisabled = [this](QVPfUIMenuServeTableAppItem* pressed) {
        _OnButtonServeMenuDisabled(pressed);
    };
    info.MenuServeItem = engine::Ref<QVPfUIMenuServeTableAppItem>(row);

    const glm::vec3 place = _LocalPositionOf(index);
    // The start is an offset from the slot: for a slot at (0, -200, 0) and the default offset the
    // row starts at (896, -200, 0) and moves left into place.
    if (withEffect) {
        row->transform().setLocalPosition(place + _posItemShowFrom);
        row->DOLocalMove(0.0f, _durationItemMove, place, true, engine::Ease::Linear);
    } else {
        // Without the effect the row is put in place at once, and the call still ends a move the
        // row may have had running.
        row->DOLocalMove(0.0f, 0.0f, place, false, engine::Ease::Linear);
    }
    // At the drive-thru just index 0 can be pressed; at other tables the index does not matter.
    const bool clickable = !(_IsDriveThru() && index > 0);
    row->SetVisibleClickable(clickable, withEffect);
    // Has to come after SetOrderedMenuType, which sets the button by whether the food is ready.
    // Here an unready row is made pressable again, so its press reaches the serve handler.
    row->EnableButton(clickable);
    return true;
}

// The origin of the rows' parent is the answer for an index without a slot.
glm::vec3 QVPfUIMenuServeTableApp::_LocalPositionOf(int index) const {
    if (index < 0 || index >= _MaxItemCount()) return glm::vec3(0.0f);
    const auto& slot = _pointsCache[static_cast<std::size_t>(index)];
    return slot ? slot->localPosition() : glm::vec3(0.0f);
}

// Takes one order off the list and closes the gap. Returns false if the id is 0 or not listed;
// true says that the entry is gone, even if it had no row.
bool QVPfUIMenuServeTableApp::TryToRemoveOrderIDFromList(std::uint64_t orderID, bool withEffect) {
    if (orderID == 0) return false;
    const auto found =
        std::find_if(_menuServeItemInfos.begin(), _menuServeItemInfos.end(),
                     [orderID](const _QVMenuServeItemInfo& info) { return info.OrderID == orderID; });
    if (found == _menuServeItemInfos.end()) return false;
    // The row reference is kept before the erase, which destroys the entry and makes found
    // invalid.
    engine::Ref<QVPfUIMenuServeTableAppItem> row = found->MenuServeItem;
    _menuServeItemInfos.erase(found);
    if (row) {
        // The row is already off the list, so _RefreshLayout below does not pull it back while it
        // flies out, and it destroys itself at the end of the move.
        if (withEffect)
            row->DOLocalMoveAndDestroy(0.0f, _durationItemMove,
                                       row->transform().localPosition() + _posItemHideTo, true,
                                       engine::Ease::Linear);
        else
            row->DestroySelf(0.0f, 0.0f);
    }
    // Fills the slot that came free. With 5 slots and 7 orders, removing a shown one leaves 6
    // entries, and the one now at index 4 has no row and gets one. With 5 orders 4 are left, which
    // all fit already. One removal frees at most one slot, hence the break.
    if (static_cast<int>(_menuServeItemInfos.size()) >= _MaxItemCount()) {
        for (std::size_t i = 0; i < _menuServeItemInfos.size(); ++i) {
            if (_menuServeItemInfos[i].MenuServeItem) continue;
            _AddMenuServeItem(static_cast<int>(i), _menuServeItemInfos[i].OrderID, true);
            break;
        }
    }
    // Runs after the new row is added and sends it to the same slot again, so its move in goes on
    // from where it stands.
    _RefreshLayout();
    _UpdateUI();
    return true;
}

// Moves each row to the slot of its present index, so rows behind a removed one step up by one.
void QVPfUIMenuServeTableApp::_RefreshLayout() {
    for (std::size_t i = 0; i < _menuServeItemInfos.size(); ++i) {
        const auto& row = _menuServeItemInfos[i].MenuServeItem;
        if (row)
            row->DOLocalMove(0.0f, _durationItemMove, _LocalPositionOf(static_cast<int>(i)), true,
                             engine::Ease::Linear);
    }
}

// Shows either the order view or the empty view and writes the number of open orders, including
// those that have no row yet.
void QVPfUIMenuServeTableApp::_UpdateUI() {
    const bool hasOrders = !_menuServeItemInfos.empty();
    if (_rootHasOrders) _rootHasOrders->setActive(hasOrders);
    if (_rootNoOrders) _rootNoOrders->setActive(!hasOrders);
    if (!_textNotHandledOrder || !QVLocaleHandler::HasInstance()) return;
    const std::string format =
        QVLocaleHandler::Instance().GetLocalizedString(QVLocaleHandler::TextNotHandledOrderFormat);
    // A text without a place for the number leaves the label as it was. The search leaves out the
    // closing brace, so a form with a format such as {0:N0} passes too.
    if (format.empty() || format.find("{0") == std::string::npos) return;
    const int count = static_cast<int>(_menuServeItemInfos.size());
    _textNotHandledOrder->setText(engine::formatText(engine::DecimalMode::Locale, format, {count}));
}

// Brings the ready marks and the buttons up to date by present index. After a removal at the
// drive-thru this makes the row that moved up to index 0 pressable.
void QVPfUIMenuServeTableApp::RefreshMenuServeItemStatus(bool withEffect) {
    for (std::size_t i = 0; i < _menuServeItemInfos.size(); ++i) {
        QVPfUIMenuServeTableAppItem* row = _menuServeItemInfos[i].MenuServeItem.get();
        if (!row) continue;
        // Comes before EnableButton below, because it sets the button by readiness and would
        // otherwise undo that choice.
        row->RefreshMenuCompleteStatus();
        // The serve handler refuses an unready order, so every row but a waiting car's stays pressable.
        const bool clickable = !(_IsDriveThru() && i > 0);
        row->SetVisibleClickable(clickable, withEffect);
        row->EnableButton(clickable);
    }
}

// Orders for other tables are ignored. The id is not needed: a new order may belong ahead of older
// ones if its food is ready, so the whole list is built again.
void QVPfUIMenuServeTableApp::_OnNewMenuOrderAdded(QVType menuServeTable, std::uint64_t) {
    if (!_connectedMenuServeTable || menuServeTable != _ConnectedTableType()) return;
    const bool pointerShown = static_cast<bool>(_hand);
    _RefreshListView();
    _UpdateUI();
    // The rows were rebuilt: a pointer at one of the old rows moves to the new first ready row.
    if (pointerShown) _TryToShowTutorialForServe();
}

// Finished food is reported without a table, so each row decides for itself whether the dish
// concerns it. The order of the rows is left alone.
void QVPfUIMenuServeTableApp::_OnNewCompletedMenuAdded(QVMenuType menu, int count) {
    for (auto& info : _menuServeItemInfos)
        if (info.MenuServeItem) info.MenuServeItem->TryToRefreshWithNewCompletedMenu(menu, count);
}

void QVPfUIMenuServeTableApp::_OnCompletedMenuConsumed(QVMenuType menu, int count) {
    for (auto& info : _menuServeItemInfos)
        if (info.MenuServeItem) info.MenuServeItem->TryToRefreshWhenCompletedMenuConsumed(menu, count);
}

void QVPfUIMenuServeTableApp::_OnButtonServeMenu(QVPfUIMenuServeTableAppItem* row) {
    _RaiseServe(OnButtonServeMenu, row);
}

void QVPfUIMenuServeTableApp::_OnButtonServeMenuDisabled(QVPfUIMenuServeTableAppItem* row) {
    _RaiseServe(OnButtonServeMenuDisabled, row);
}

// The parameter refers to a member that Cleanup clears, so the call goes through a copy that lasts
// until it returns, even if the handler closes the panel.
void QVPfUIMenuServeTableApp::_RaiseServe(const ServeHandler& handler, QVPfUIMenuServeTableAppItem* row) {
    if (!handler) return;
    const ServeHandler call = handler;
    call(ConnectedMenuServeTable(), row);
}

// Counts a successful serve towards the end of the tutorial and then points at the next ready row,
// or at none.
void QVPfUIMenuServeTableApp::NotifyMenuServeSucceeded() {
    ArchiveManager* archive = services::Archive();
    if (!archive) return;
    ArchiveTutorial& tutorials = archive->Tutorial();
    // The count stops one above the limit: the first serve makes it 1 and the pointer may still
    // show, the second makes it 2 and ends it, and later serves add nothing.
    if (tutorials.GetTutorialShowCountForTutorialID(QVTutorialID::MenuServeTable_ServeButton) <=
        kServeTutorialMaxCount)
        tutorials.AddTutorialShowCountForTutorialID(QVTutorialID::MenuServeTable_ServeButton, 1, true);
    _TryToShowTutorialForServe();
}

// Puts the pointer at the topmost row whose food is complete. The old pointer goes first, so there
// is at most one, and a false result also means that none is left on screen.
bool QVPfUIMenuServeTableApp::_TryToShowTutorialForServe() {
    _RemoveTutorialForServe();
    ArchiveManager* archive = services::Archive();
    ObjectPoolManager* pool = Pool();
    if (!archive || !pool) return false;
    if (archive->Tutorial().GetTutorialShowCountForTutorialID(QVTutorialID::MenuServeTable_ServeButton) >
        kServeTutorialMaxCount)
        return false;
    QVPfUIMenuServeTableAppItem* target = nullptr;
    for (auto& info : _menuServeItemInfos) {
        // Entries beyond the slots have no row and are passed over, even if their food is ready.
        if (info.MenuServeItem && info.MenuServeItem->HasAllMenu()) {
            target = info.MenuServeItem.get();
            break;
        }
    }
    if (!target) return false;
    auto* tap = pool->PopupObject<QVPfUITutorialTap>(QVObjectPoolItemType::QVPfUITutorialTap, nullptr);
    if (!tap) return false;
    // A touch does not remove the pointer, so the panel has to do that itself, through the
    // reference kept in _hand.
    tap->SetDestroyOnMouseTouch(false);
    tap->SetIsTargetInWorld(false);
    tap->SetTapTarget(target->GetCenterPoint());
    tap->StartTutorial(0.0f);
    _hand = engine::Ref<QVPfUITutorialTap>(tap);
    return true;
}

// _hand is cleared before the pointer is destroyed, so a call that comes back here in the meantime
// finds nothing to remove.
void QVPfUIMenuServeTableApp::_RemoveTutorialForServe() {
    if (!_hand) return;
    QVPfUITutorialTap* tap = _hand.get();
    _hand = engine::Ref<QVPfUITutorialTap>();
    tap->DestroySelf();
}

} // namespace game
