/*
 * Drives the order app's pages as a tree in which each parent has one current child. _VerifyAwake
 * does the one-time setup and is repeated at the head of showing, hiding, initialising and
 * switching, so those work before the page's own awake has run. Tab clicks and SetActiveTabMenu
 * both end in _InvokeTabMenu, which slides the old child out and the new one in. Events travel
 * upwards through callbacks that the parent installs while caching its children. The tutorial hand
 * marks a tab button until that tab is opened or the page is disabled.
 */
#include "game/ui/orderapp/QVPfUIOrderAppPageBase.h"

#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"
#include "game/staticdata/QVStaticDataTaskInfo.h"
#include "game/ui/orderapp/OrderAppSupport.h"
#include "game/ui/widgets/WidgetTweens.h"

namespace game {

void QVPfUIOrderAppPageBase::awake() {
    _VerifyAwake();
    _MyAwake();
}

void QVPfUIOrderAppPageBase::onEnable() {
    RefreshTabMenuBadge();
    // Waiting a frame lets a tab switch made during this frame finish first;
    // _TryToShowArrowTutorial then finds that tab active and leaves the hand out.
    invokeNextFrame([this] { _TryToShowArrowTutorial(); });
    _MyOnEnable();
    _TryToMovePaneForTutorialArrow();
}

void QVPfUIOrderAppPageBase::start() {
    // Children are initialised before the first tab is invoked, so their content is set up by the
    // time they are shown. A gap or an id missing from the cache ends the loop.
    for (const auto& page : _tabPages) {
        if (!page || !_tabPagesCache.contains(page->TabPageType())) break;
        page->InitializeWith(page->TabPageType());
    }
    // A tab chosen before start is kept. Otherwise the default tab opens, or the first page when
    // no default is set, with duration 0 so that nothing slides on opening.
    if (!_currentTabPage) {
        if (_defaultTabMenu != QVTabMenuItemType::None)
            _InvokeTabMenu(_defaultTabMenu, 0.0f);
        else if (!_tabPages.empty() && _tabPages.front())
            _InvokeTabMenu(_tabPages.front()->TabPageType(), 0.0f);
    }
    _MyStart();
}

void QVPfUIOrderAppPageBase::onDisable() {
    _ClearArrowTutorial();
    _MyOnDisable();
}

void QVPfUIOrderAppPageBase::onDestroy() {
    // The hide tween's completion callback captures this page, so the tween must not outlive it.
    _KillTween();
    _MyOnDestroy();
}

// Both the delay and the effect duration are ignored here.
void QVPfUIOrderAppPageBase::DestroySelf(float, float) {
    engine().destroy(&gameObject());
}

// Does nothing until the id and both pivots are set, so an early call is harmless and a later one
// completes the setup. Overrides must call this version first.
void QVPfUIOrderAppPageBase::_VerifyAwake() {
    if (_awakeVerified || _tabpageType == QVTabMenuItemType::None || !_pivotShow || !_pivotMove) return;
    // Read before HidePage below moves the pivot: this is the resting position from which both
    // slides are measured.
    _pivotMoveOrigianlLocalPos = _pivotMove->localPosition();
    if (_tabMainMenu) {
        _tabMainMenu->OnTabMenuButtonClicked =
            boundArgs<QVPfUITabMenuItem*>(std::function<void(QVPfUITabMenuItem*)>(
                [this](QVPfUITabMenuItem* item) { _OnTabMainMenuClicked(item); }));
    }
    if (!_CacheChildPages()) return;
    // Must be set before HidePage, which calls _VerifyAwake itself and would otherwise recurse
    // without end.
    _awakeVerified = true;
    HidePage(0.0f);
}

// A faulty entry (a gap, a None id, a repeated id) ends the walk; the pages before it stay usable and the
// next call walks again from the start.
bool QVPfUIOrderAppPageBase::_CacheChildPages() {
    _tabPagesCache.clear();
    for (const auto& page : _tabPages) {
        if (!page || page->TabPageType() == QVTabMenuItemType::None ||
            _tabPagesCache.contains(page->TabPageType()))
            return false;
        // Hiding a child runs the child's own _VerifyAwake first, so the setup works its way down
        // the whole tree from here.
        page->HidePage(0.0f);
        _tabPagesCache[page->TabPageType()] = page;
        // The callbacks capture this parent by raw pointer, so a child must not raise events once
        // its parent is gone.
        page->__OnEventForceAppClose = [this](QVPfUIOrderAppPageBase* p) { _OnEventForceAppClose(p); };
        page->__OnEventCityChanged = [this](QVPfUIOrderAppPageBase* p, QVCityChangeEventType type,
                                            const std::any& p1, const std::any& p2,
                                            const std::any& p3) { _OnEventCityChanged(p, type, p1, p2, p3); };
    }
    return true;
}

// Returns the child now shown, or null when no cached child has that id, in which case the current
// child stays as it is. Choosing the current child again returns it without sliding or calling
// _OnActiveTabMenu.
QVPfUIOrderAppPageBase* QVPfUIOrderAppPageBase::_InvokeTabMenu(QVTabMenuItemType menu, float durationMove) {
    _VerifyAwake();
    auto found = _tabPagesCache.find(menu);
    if (found == _tabPagesCache.end() || !found->second) return nullptr;
    QVPfUIOrderAppPageBase* next = found->second.get();
    if (_currentTabPage.get() == next) return next;
    if (_tabMainMenu) _tabMainMenu->SetActiveTabMenuItem(menu, true);
    if (QVPfUIOrderAppPageBase* current = _currentTabPage.get()) current->HidePage(durationMove);
    next->ShowPage(durationMove);
    // Stored only after ShowPage, so during the new child's OnShowPage event CurrentTabPage still
    // gives the previous one.
    _currentTabPage = engine::Ref<QVPfUIOrderAppPageBase>(next);
    _OnActiveTabMenu(menu);
    return next;
}

void QVPfUIOrderAppPageBase::_OnTabMainMenuClicked(QVPfUITabMenuItem* item) {
    if (item) _InvokeTabMenu(item->TabMenuItemType(), _durationMove);
}

QVPfUIOrderAppPageBase* QVPfUIOrderAppPageBase::SetActiveTabMenu(QVTabMenuItemType menu) {
    _VerifyAwake();
    if (_tabMainMenu) _tabMainMenu->SetActiveTabMenuItem(menu, true);
    return _InvokeTabMenu(menu, _durationMove);
}

// The sub tab is looked up in the child that the first switch returned; when there is none, the
// second step is dropped.
void QVPfUIOrderAppPageBase::SetActiveTabMenu(QVTabMenuItemType mainMenu, QVTabMenuItemType subTabMenu) {
    QVPfUIOrderAppPageBase* child = SetActiveTabMenu(mainMenu);
    if (child && subTabMenu != QVTabMenuItemType::None) child->SetActiveTabMenu(subTabMenu);
}

void QVPfUIOrderAppPageBase::RefreshTabMenuBadge() {
    if (_tabMainMenu) _tabMainMenu->RefreshBadge();
}

// Reaches this page and its direct children only; deeper pages are not searched.
void QVPfUIOrderAppPageBase::RefreshPage(QVTabMenuItemType pageType) {
    if (_tabpageType == pageType) _OnRefreshUI();
    for (const auto& page : _tabPages)
        if (page && page->TabPageType() == pageType) page->_OnRefreshUI();
}

void QVPfUIOrderAppPageBase::OnShowPage() {
    _RaiseCityChanged(QVCityChangeEventType::OrderApp_OnShowPage);
}

// Each child repeats this for its own children unless it overrides it, so the notice travels down
// the tree.
void QVPfUIOrderAppPageBase::NotifyOnOrderAppClosing() {
    for (const auto& page : _tabPages)
        if (page) page->NotifyOnOrderAppClosing();
}

void QVPfUIOrderAppPageBase::InitializeWith(QVTabMenuItemType) {
    _VerifyAwake();
    _TryToMovePaneForTutorialArrow();
}

void QVPfUIOrderAppPageBase::ShowPage(float durationMove) {
    _VerifyAwake();
    // A page that is already active is left alone, so OnShowPage runs once per showing.
    if (!_pivotShow || !_pivotMove || _pivotShow->gameObject().activeSelf()) return;
    _KillTween();
    _pivotShow->gameObject().setActive(true);
    OnShowPage();
    if (durationMove <= 0.0f) {
        _pivotMove->setLocalPosition(_pivotMoveOrigianlLocalPos);
        return;
    }
    // Pages enter from one side and leave by the other. With a rest position of x = 0 and
    // _hideLocalPos of x = 100, a page starts here at -100 and slides to 0, while HidePage slides
    // it on to 100.
    _pivotMove->setLocalPosition(_pivotMoveOrigianlLocalPos - _hideLocalPos);
    engine::TweenManager::of(engine()).tweenLocalPosition(*_pivotMove, _pivotMoveOrigianlLocalPos,
                                                          durationMove);
}

void QVPfUIOrderAppPageBase::HidePage(float durationMove) {
    _VerifyAwake();
    if (!_pivotShow || !_pivotShow->gameObject().activeSelf()) return;
    // Stops a slide still under way, which would otherwise go on moving the same pivot.
    _KillTween();
    OnHidePage();
    if (!_pivotMove) {
        _pivotShow->gameObject().setActive(false);
        return;
    }
    const glm::vec3 hidden = _pivotMoveOrigianlLocalPos + _hideLocalPos;
    // The immediate path also puts the pivot at the hidden position, so both paths end in the same
    // state.
    if (durationMove <= 0.0f) {
        _pivotMove->setLocalPosition(hidden);
        _pivotShow->gameObject().setActive(false);
        return;
    }
    // The page stays active while it slides and is switched off only at the end; until then
    // IsPageShown still returns true.
    engine::TweenManager::of(engine())
        .tweenLocalPosition(*_pivotMove, hidden, durationMove)
        .onComplete(
            [this] {
                if (_pivotShow) _pivotShow->gameObject().setActive(false);
            },
            this);
}

void QVPfUIOrderAppPageBase::_KillTween() {
    if (_pivotMove) KillTweensOfObject(*_pivotMove);
}

void QVPfUIOrderAppPageBase::_OnActiveTabMenu(QVTabMenuItemType menu) {
    // Opening some other tab leaves the hand in place, still pointing at its target.
    if (_handClick && menu == _uiTutorialTargetTab) _ClearArrowTutorial();
}

void QVPfUIOrderAppPageBase::_ClearArrowTutorial() {
    orderapp::RemoveHand(_handClick);
    _uiTutorialTargetTab = QVTabMenuItemType::None;
}

// By default no tab is named, so no hand appears. An override names the tab and may clear isByTask
// to show the hand even if the task's ShowArrowIndicator is off.
QVTabMenuItemType QVPfUIOrderAppPageBase::_TutorialArrow_GetTabToShow(const QVStaticTaskInfoData*,
                                                                      bool& isByTask) {
    isByTask = true;
    return QVTabMenuItemType::None;
}

void QVPfUIOrderAppPageBase::_TryToShowArrowTutorial() {
    const QVStaticTaskInfoData* task = _GetCurrentWorkingTask();
    if (!task) return;
    bool byTask = true;
    const QVTabMenuItemType tab = _TutorialArrow_GetTabToShow(task, byTask);
    if (tab == QVTabMenuItemType::None || (byTask && !task->ShowArrowIndicator) || !_tabMainMenu) return;
    QVPfUITabMenuItem* active = _tabMainMenu->GetTabMenuItemAt(_tabMainMenu->GetActiveTabMenuItemIndex());
    // No hand is needed on a tab the player already has open.
    if (active && active->TabMenuItemType() == tab) return;
    QVPfUITabMenuItem* target = _tabMainMenu->GetTabMenuItemOf(tab);
    if (!target) return;
    // The previous hand goes first, since _handClick can track only one.
    orderapp::RemoveHand(_handClick);
    _uiTutorialTargetTab = tab;
    _handClick = orderapp::ShowHand(target->GetCenterPoint());
}

// Reports this page as the sender and leaves the third parameter empty. The values travel as
// std::any, so a listener must cast to the exact type that was passed in.
void QVPfUIOrderAppPageBase::_RaiseCityChanged(QVCityChangeEventType type, const std::any& param1,
                                               const std::any& param2) {
    if (__OnEventCityChanged) __OnEventCityChanged(this, type, param1, param2, std::any());
}

void QVPfUIOrderAppPageBase::_RaiseForceAppClose() {
    if (__OnEventForceAppClose) __OnEventForceAppClose(this);
}

// Keeps the original sender, where _RaiseCityChanged would name this page instead.
void QVPfUIOrderAppPageBase::_PassCityChangedOn(QVPfUIOrderAppPageBase* page, QVCityChangeEventType type,
                                                const std::any& param1, const std::any& param2,
                                                const std::any& param3) {
    if (__OnEventCityChanged) __OnEventCityChanged(page, type, param1, param2, param3);
}

const QVStaticTaskInfoData* QVPfUIOrderAppPageBase::_GetCurrentWorkingTask() const {
    return orderapp::CurrentWorkingTask();
}

// Depth first, with this page tested before its children, so the first match in _tabPages order
// wins.
const QVPfUIOrderAppPageBase* QVPfUIOrderAppPageBase::FindPage(QVTabMenuItemType id) const {
    if (_tabpageType == id) return this;
    for (const engine::Ref<QVPfUIOrderAppPageBase>& child : _tabPages) {
        const QVPfUIOrderAppPageBase* page = child ? child->FindPage(id) : nullptr;
        if (page) return page;
    }
    return nullptr;
}

} // namespace game
