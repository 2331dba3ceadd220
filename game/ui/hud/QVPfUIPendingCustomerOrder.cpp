/*
 * Collects the menus that waiting customers ordered, optionally only those one cooking machine can
 * make, and feeds them to a recycling list view. Order and menu events, a machine change and
 * start() all lead to RefreshPendingOrders(), which rebuilds the list from the city archive; the
 * list view then asks _ProvideRow() for each row it needs. Separately, the expand button and
 * ExpandUI() or ShrinkUI() only set a mode, and update() moves the width each frame until it
 * reaches its limit.
 */
#include "game/ui/hud/QVPfUIPendingCustomerOrder.h"

#include "engine/core/Engine.h"
#include "engine/render/SpriteAssets.h"
#include "engine/ui/RecyclingListView.h"
#include "game/archive/ArchiveCityDataWrapper.h"
#include "game/config/Define.h"
#include "game/framework/eventsystem/GameEvent.h"
#include "game/framework/eventsystem/Messenger.h"
#include "game/managers/Managers.h"
#include "game/managers/ServiceAccess.h"
#include "game/staticdata/QVStaticData.h"
#include "game/staticdata/QVStaticDataMenuInfo.h"
#include "game/ui/hud/HudSupport.h"
#include "game/ui/hud/QVPfUIPendingCustomerOrderItem.h"
#include "game/ui/widgets/QVPfUISimpleButton.h"

#include <algorithm>

namespace game {

void QVPfUIPendingCustomerOrder::describe(engine::FieldList<QVPfUIPendingCustomerOrder>& fields) {
    using T = QVPfUIPendingCustomerOrder;
    fields.field("_pivot", &T::_pivot)
        .field("_listView", &T::_listView)
        .field("_scrollViewPrefabItemName", &T::_scrollViewPrefabItemName)
        .field("_btnExpandOrShrink", &T::_btnExpandOrShrink)
        .field("_sizeShrinken", &T::_sizeShrinken)
        .field("_sizeExpanded", &T::_sizeExpanded)
        .field("_colorTextCanServe", &T::_colorTextCanServe)
        .field("_colorTextCantServe", &T::_colorTextCantServe)
        .field("_buttonIconExpand", &T::_buttonIconExpand)
        .field("_buttonIconShrink", &T::_buttonIconShrink)
        .field("_speedExpandAndShrinken", &T::_speedExpandAndShrinken)
        .field("_buttonExpandMode", &T::_buttonExpandMode);
}

void QVPfUIPendingCustomerOrder::awake() {
    // Returning here leaves _rectTransform unset, which also keeps update() from doing anything.
    if (!_pivot || !_listView) return;
    _rectTransform = engine::Ref<engine::RectTransform>(getComponent<engine::RectTransform>());
    if (!_rectTransform) return;
    // The handler is bound to this component through hud::Bound instead of being stored as a bare
    // lambda over this.
    if (_btnExpandOrShrink)
        _btnExpandOrShrink->OnButtonClicked = hud::Bound<QVPfUISimpleButton*>(
            *this, [this](QVPfUISimpleButton*) { _OnButtonExpandOrShrink(); });
    _RefreshButtonIcon();
    // The mode is a described field, so the panel may start in either state. A panel starting as
    // Expanding gets the full width at once, and the first update() turns it into Expanded.
    _currentSize = _IsExpandingOrExpended() ? _sizeExpanded : _sizeShrinken;
    _ApplyWidth();
    _EnsureListView();
}

void QVPfUIPendingCustomerOrder::onEnable() {
    // Each listener added here has a matching removal in onDisable() with the same event, argument
    // types and method. Keep the two lists in step.
    Messenger::AddListener<QVMenuType, int>(GameEvent::EVENT_NEW_COMPLETED_MENU_ADDED, this,
                                            &QVPfUIPendingCustomerOrder::_OnMenuEvent);
    Messenger::AddListener<QVType, std::uint64_t>(GameEvent::EVENT_NEW_MENUORDER_ADDED, this,
                                                  &QVPfUIPendingCustomerOrder::_OnOrderEvent);
    Messenger::AddListener<QVMenuType, int>(GameEvent::EVENT_COMPLETED_MENU_CONSUMED, this,
                                            &QVPfUIPendingCustomerOrder::_OnMenuEvent);
}

void QVPfUIPendingCustomerOrder::onDisable() {
    Messenger::RemoveListener<QVMenuType, int>(GameEvent::EVENT_NEW_COMPLETED_MENU_ADDED, this,
                                               &QVPfUIPendingCustomerOrder::_OnMenuEvent);
    Messenger::RemoveListener<QVType, std::uint64_t>(GameEvent::EVENT_NEW_MENUORDER_ADDED, this,
                                                     &QVPfUIPendingCustomerOrder::_OnOrderEvent);
    Messenger::RemoveListener<QVMenuType, int>(GameEvent::EVENT_COMPLETED_MENU_CONSUMED, this,
                                               &QVPfUIPendingCustomerOrder::_OnMenuEvent);
}

void QVPfUIPendingCustomerOrder::SetCurrentCookingMachine(QVType cookingMachine) {
    // Choosing the same machine again costs nothing, as orders arriving meanwhile are handled by
    // the events.
    if (cookingMachine == _currentCookingMachine) return;
    _currentCookingMachine = cookingMachine;
    RefreshPendingOrders();
}

void QVPfUIPendingCustomerOrder::RefreshPendingOrders() {
    // The list and the cache are emptied together because the cache decides whether a menu is new
    // to the list.
    _allPendingMenuList.clear();
    _allPendingMenuCache.clear();
    ArchiveCityDataWrapper* city = services::CityData();
    if (city) {
        const auto orders = city->CustomerWaitingMenu().GetAllCustomerWaitingMenuForAll(true);
        // A null result is replaced by an empty list, so the loop body does not run.
        for (const auto& order : orders ? *orders : ArchiveCityDataCustomerWaitingMenu::WaitingList{}) {
            if (!order) continue;
            for (QVMenuType menu : order->OrderedMenu) {
                if (menu == QVMenuType::None) continue;
                // QVType::None means no machine is chosen, and then every menu passes the filter.
                if (_currentCookingMachine != QVType::None &&
                    !QVInteractableType::IsMenuTypeCanBeCookedInMachine(_currentCookingMachine, menu))
                    continue;
                // emplace() hands back the existing entry when the menu was seen before, and isNew
                // is then false. Orders for A, B, A give the list A, B with counts of 2 and 1.
                auto [seen, isNew] = _allPendingMenuCache.emplace(menu, 0);
                ++seen->second;
                if (isNew) _allPendingMenuList.push_back(menu);
            }
        }
    }
    if (_listView) {
        // An event can bring a refresh before the list view was set up, so make sure of it before
        // setting the count.
        _EnsureListView();
        _listView->setListItemCount(static_cast<int>(_allPendingMenuList.size()), true);
        // The row count can stay the same while the numbers, colours or menus in the rows change,
        // so the visible rows are refilled as well.
        _listView->refreshAllShownItems();
    }
    // Runs even when the city is missing: the list is then empty and the panel hides.
    ShowObject(!_allPendingMenuList.empty() && !Define::DebugMakeCreatives(), false);
}

// Called from both awake() and each refresh; the flag lets the initialisation run only once. The
// row template is prepared first, since _ProvideRow() asks for rows by that same name.
void QVPfUIPendingCustomerOrder::_EnsureListView() {
    if (_isListViewInitialized || !_listView) return;
    _isListViewInitialized = true;
    hud::EnsureRowTemplate(*_listView, _scrollViewPrefabItemName);
    // Starts with zero rows; RefreshPendingOrders() sets the real count.
    _listView->initListView(
        0, [this](engine::RecyclingListView& list, int index) { return _ProvideRow(list, index); });
}

// Fills one recycled row for the list view. Returns null for an index outside the list or when the
// row lacks its item component.
engine::ListItemView* QVPfUIPendingCustomerOrder::_ProvideRow(engine::RecyclingListView& list, int index) {
    if (index < 0 || index >= static_cast<int>(_allPendingMenuList.size())) return nullptr;
    engine::ListItemView* view = list.newListItem(_scrollViewPrefabItemName);
    auto* row = view ? view->getComponent<QVPfUIPendingCustomerOrderItem>() : nullptr;
    if (!row) return nullptr;
    view->initialised = true;
    QVStaticData* tables = hud::Tables();
    ArchiveCityDataWrapper* city = services::CityData();
    // Without the data sources the row is still returned, but its icon and text are not written.
    if (!Managers::HasInstance() || !tables || !city) return view;
    const QVMenuType menu = _allPendingMenuList[static_cast<std::size_t>(index)];
    const auto* info = tables->MenuInfo ? tables->MenuInfo->MenuInfoOf(menu) : nullptr;
    // A null sprite is set on purpose when no icon is known; otherwise a reused row would keep the
    // icon of its former menu.
    row->SetIcon(info && !info->MenuIconSecond().empty()
                     ? engine::SpriteAssets::of(engine()).find(info->MenuIconSecond())
                     : nullptr);
    const int waiting = city->CustomerWaitingMenu().GetCustomerWaitingMenuCount(menu, true);
    const int ready = city->CompletedMenu_GetCount(menu);
    row->SetText(std::to_string(ready) + "/" + std::to_string(waiting));
    // Equal numbers count as enough: "2/2" gets the can-serve colour, "1/2" the other.
    row->SetTextColor(ready < waiting ? _colorTextCantServe : _colorTextCanServe);
    return view;
}

// Only the mode changes here. update() does the moving, and the call has no effect when the panel
// is already wide or widening.
void QVPfUIPendingCustomerOrder::ExpandUI() {
    if (!_IsExpandingOrExpended()) _buttonExpandMode = _QVButtonExpandMode::Expanding;
}

void QVPfUIPendingCustomerOrder::ShrinkUI() {
    if (_IsExpandingOrExpended()) _buttonExpandMode = _QVButtonExpandMode::Shrinking;
}

bool QVPfUIPendingCustomerOrder::_IsExpandingOrExpended() const {
    return _buttonExpandMode == _QVButtonExpandMode::Expanding ||
           _buttonExpandMode == _QVButtonExpandMode::Expanded;
}

// A click reverses a motion under way from the width reached.
void QVPfUIPendingCustomerOrder::_OnButtonExpandOrShrink() {
    _buttonExpandMode =
        _IsExpandingOrExpended() ? _QVButtonExpandMode::Shrinking : _QVButtonExpandMode::Expanding;
}

void QVPfUIPendingCustomerOrder::update() {
    if (!_rectTransform) return;
    // Speed is in width units per second. At the default 1024, going from 64 to 480 takes 416 /
    // 1024, about 0.4 seconds, whatever the frame rate.
    const float step = _speedExpandAndShrinken * engine().time().deltaTime;
    if (_buttonExpandMode == _QVButtonExpandMode::Shrinking) {
        _currentSize.x -= step;
        if (_currentSize.x <= _sizeShrinken.x) {
            // The last step usually overshoots, so the width is set to the exact limit before the
            // mode becomes a resting one.
            _currentSize.x = _sizeShrinken.x;
            _buttonExpandMode = _QVButtonExpandMode::Shrinken;
            // The icon is changed on arrival, not at the click, so during the motion the button
            // keeps its earlier icon.
            _RefreshButtonIcon();
        }
    } else if (_buttonExpandMode == _QVButtonExpandMode::Expanding) {
        _currentSize.x += step;
        if (_currentSize.x >= _sizeExpanded.x) {
            _currentSize.x = _sizeExpanded.x;
            _buttonExpandMode = _QVButtonExpandMode::Expanded;
            _RefreshButtonIcon();
        }
    } else {
        // At rest there is no new width, so the rectangle is not written every frame.
        return;
    }
    _ApplyWidth();
}

void QVPfUIPendingCustomerOrder::_ApplyWidth() {
    if (_rectTransform)
        _rectTransform->setSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, _currentSize.x);
}

void QVPfUIPendingCustomerOrder::_RefreshButtonIcon() {
    // Shows what the next click will do: a wide panel offers the shrink icon.
    if (_btnExpandOrShrink)
        _btnExpandOrShrink->SetIcon(_IsExpandingOrExpended() ? _buttonIconShrink : _buttonIconExpand);
}

// The effect flag is ignored. Without a pivot nothing is shown or hidden.
void QVPfUIPendingCustomerOrder::ShowObject(bool bShow, bool) {
    if (_pivot && _pivot->gameObject().activeSelf() != bShow) _pivot->gameObject().setActive(bShow);
}

} // namespace game
