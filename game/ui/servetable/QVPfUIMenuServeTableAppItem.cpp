/*
 * Runs one row of the order panel: it turns an order's dish counts into lines, checks them against
 * the finished food in the city data and passes button presses on. SetOrderedMenuType starts a use
 * and builds the lines; the TryToRefresh methods repeat the check when food arrives or is taken.
 * Being ready (_hasAllMenu) and looking clickable (_visibleClickable) are separate states, the
 * first worked out here and the second set by the panel. Cleanup puts both back for the next use
 * from the pool.
 */
#include "game/ui/servetable/QVPfUIMenuServeTableAppItem.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "game/archive/ArchiveManager.h"
#include "game/managers/Managers.h"
#include "game/managers/ObjectPoolManager.h"
#include "game/managers/ServiceAccess.h"
#include "game/managers/locale/QVLocaleHandler.h"
#include "game/ui/tutorial/QVPfUIHandClick.h"

#include <string>

namespace game {

namespace {

// Both colours have full alpha, so a row that cannot be clicked gets darker but not see-through.
const glm::vec4 kColorClickable{1.0f, 1.0f, 1.0f, 1.0f};
const glm::vec4 kColorNotClickable{0.5f, 0.5f, 0.5f, 1.0f};

} // namespace

// The callbacks read the handler members at the time of the press, so the panel can set them after
// awake has run.
void QVPfUIMenuServeTableAppItem::awake() {
    if (!_pivot || !_parentArrowTutorial || !_imgFrame || !_textOrderID || !_btnServe) return;
    _btnServe->OnButtonClicked = [this](QVPfUISimpleButton*) { _OnButtonServe(OnButtonServeMenu); };
    _btnServe->OnButtonClickedOnDisable = [this](QVPfUISimpleButton*) {
        _OnButtonServe(OnButtonServeMenuDisabled);
    };
}

void QVPfUIMenuServeTableAppItem::start() {
    RefreshUI();
    // Called directly because SetVisibleClickable returns early when the state has not changed,
    // and the first look still has to be applied.
    _UpdateUIVisibleClickable(false);
}

// The move's completion callback holds this row, and both tweens write to its transforms, so
// neither may run on after it.
void QVPfUIMenuServeTableAppItem::onDestroy() {
    engine::TweenManager& tweens = engine::TweenManager::of(engine());
    tweens.kill(_moveTween);
    tweens.kill(_scaleTween);
}

// The handler may lead to Cleanup, which clears the member this reference points to; the copy
// keeps the call valid.
void QVPfUIMenuServeTableAppItem::_OnButtonServe(const RowHandler& handler) {
    _RemoveArrowIndicator();
    if (!handler) return;
    const RowHandler call = handler;
    call(this);
}

// A row that cannot be pressed should not keep a hand pointing at it, so disabling removes the
// hand.
void QVPfUIMenuServeTableAppItem::EnableButton(bool enabled) {
    if (!_btnServe) return;
    _btnServe->SetEnabled(enabled);
    if (!enabled) _RemoveArrowIndicator();
}

// Starts from an empty row: the old lines go back and the id becomes 0. If the counts are empty or
// a service is missing, the row stays that way.
void QVPfUIMenuServeTableAppItem::SetOrderedMenuType(std::uint64_t orderID, const MenuCounts& counts) {
    _ReturnMenuLines();
    _orderedMenus.clear();
    _orderID = 0;
    ObjectPoolManager* pool = Managers::HasInstance() ? Managers::Instance()->ObjectPool() : nullptr;
    if (counts.empty() || !_parentItems || !pool || !services::CityData()) return;
    for (const auto& [menu, count] : counts) {
        // An entry without a dish or with a count of 0 or less gets no line, so it has no say in
        // whether the order is ready.
        if (menu == QVMenuType::None || count <= 0) continue;
        auto* line = pool->PopupObject<QVPfUIMenuServeTableAppItemOneMenu>(
            QVObjectPoolItemType::QVPfUIMenuServeTableAppItemOneMenu, &_parentItems->transform());
        if (!line) continue;
        line->transform().setLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        line->SetMenuInfo(menu, count);
        _allOrderedMenus.emplace_back(line);
    }
    // Set before RefreshUI, which writes this number; the ready check further down needs the lines
    // made above.
    _orderID = orderID;
    for (const auto& [menu, count] : counts)
        _orderedMenus[menu] = count;
    RefreshUI();
    RefreshMenuCompleteStatus();
    _RemoveArrowIndicator();
}

// Checks each line against the finished food and sets the button by the result. A caller that
// wants a different button state, as the panel does, has to call EnableButton afterwards.
void QVPfUIMenuServeTableAppItem::RefreshMenuCompleteStatus() {
    ArchiveCityDataWrapper* city = services::CityData();
    // With no lines, all would stay true and an empty row would count as ready, so the old state
    // is kept instead.
    if (_allOrderedMenus.empty() || !city) return;
    bool all = true;
    for (const auto& line : _allOrderedMenus) {
        if (!line) continue;
        // The full count must be there: a line for 2 with 1 finished stays unchecked and makes the
        // whole order unready.
        const bool ready = city->CompletedMenu_Has(line->MenuType(), line->MenuCount());
        line->SetCheck(ready);
        all = all && ready;
    }
    _hasAllMenu = all;
    EnableButton(_hasAllMenu);
}

void QVPfUIMenuServeTableAppItem::SetVisibleClickable(bool clickable, bool withEffect) {
    // The same state again does nothing, so a scale change under way is not started anew by
    // repeated refreshes.
    if (clickable == _visibleClickable) return;
    _visibleClickable = clickable;
    _UpdateUIVisibleClickable(withEffect);
}

void QVPfUIMenuServeTableAppItem::_UpdateUIVisibleClickable(bool withEffect) {
    if (_imgFrame) _imgFrame->color = _visibleClickable ? kColorClickable : kColorNotClickable;
    if (!_pivot) return;
    const glm::vec3 scale = _visibleClickable ? _scaleClickable : _scaleNotClickable;
    engine::TweenManager& tweens = engine::TweenManager::of(engine());
    // Ended before either branch, or an older tween would go on writing over the new scale.
    tweens.kill(_scaleTween);
    if (withEffect)
        _scaleTween = tweens.tweenLocalScale(*_pivot, scale, kScaleDuration);
    else
        _pivot->setLocalScale(scale);
}

// More food cannot make a ready order unready, so a complete row skips the check, as does one that
// did not order this dish.
void QVPfUIMenuServeTableAppItem::TryToRefreshWithNewCompletedMenu(QVMenuType menu, int count) {
    if (menu == QVMenuType::None || count <= 0 || _hasAllMenu || !_orderedMenus.contains(menu)) return;
    RefreshMenuCompleteStatus();
}

// Unlike the case of new food, a complete row is checked too, since the food taken may be what
// made it complete.
void QVPfUIMenuServeTableAppItem::TryToRefreshWhenCompletedMenuConsumed(QVMenuType menu, int count) {
    if (menu == QVMenuType::None || count <= 0 || !_orderedMenus.contains(menu)) return;
    RefreshMenuCompleteStatus();
}

// Falls back to the row's own transform, so callers get a target even if the template sets no
// centre.
engine::Transform* QVPfUIMenuServeTableAppItem::GetCenterPoint() const {
    return _posCenter ? &_posCenter->transform() : &transform();
}

glm::vec3 QVPfUIMenuServeTableAppItem::GetCenterPosition() const {
    return GetCenterPoint()->position();
}

// Moves the row and returns the seconds until it arrives: a delay of 0 and a duration of 0.75 give
// 0.75. Without the effect it jumps there and returns 0, and destroySelfOnComplete is not looked
// at.
float QVPfUIMenuServeTableAppItem::_DOLocalMove(float delay, float duration, const glm::vec3& localPos,
                                                bool destroySelfOnComplete, bool withEffect,
                                                engine::Ease ease) {
    engine::TweenManager& tweens = engine::TweenManager::of(engine());
    // A new move replaces the old one, even for a jump, which a running tween would otherwise
    // undo.
    tweens.kill(_moveTween);
    if (!withEffect) {
        transform().setLocalPosition(localPos);
        return 0.0f;
    }
    _moveTween = tweens.tweenLocalPosition(transform(), localPos, duration).setDelay(delay).setEase(ease);
    if (destroySelfOnComplete) _moveTween.onComplete([this] { DestroySelf(0.0f, 0.0f); }, this);
    return delay + duration;
}

// Writes the label and the number, such as "Order #17" if the localized label is "Order"; with no
// locale handler it is just "#17".
void QVPfUIMenuServeTableAppItem::RefreshUI() {
    if (!_textOrderID) return;
    std::string text;
    if (QVLocaleHandler::HasInstance())
        text = QVLocaleHandler::Instance().GetLocalizedString(QVLocaleHandler::TextOrderNumber) + " ";
    _textOrderID->setText(text + "#" + std::to_string(_orderID));
}

// Hides the pivot and leaves the row object itself active.
void QVPfUIMenuServeTableAppItem::ShowItem(bool bShow) {
    if (_pivot) _pivot->gameObject().setActive(bShow);
}

void QVPfUIMenuServeTableAppItem::_ReturnMenuLines() {
    std::vector<engine::Ref<QVPfUIMenuServeTableAppItemOneMenu>> lines;
    // Swapped out first, so the row no longer refers to lines that are being returned.
    lines.swap(_allOrderedMenus);
    for (auto& line : lines)
        if (line) line->DestroySelf(0.0f, 0.0f);
}

// The old hand is removed first, so the row has at most one. It hangs on the row itself if the
// template gives no parent for it.
void QVPfUIMenuServeTableAppItem::_ShowArrowIndicator() {
    _RemoveArrowIndicator();
    ObjectPoolManager* pool = Managers::HasInstance() ? Managers::Instance()->ObjectPool() : nullptr;
    if (!pool) return;
    engine::Transform* parent = _parentArrowTutorial ? _parentArrowTutorial.get() : &transform();
    _handClick = engine::Ref<QVPfUIHandClick>(
        pool->PopupObject<QVPfUIHandClick>(QVObjectPoolItemType::QVPfUIHandClick, parent));
    if (_handClick) _handClick->StartHandClick(parent);
}

void QVPfUIMenuServeTableAppItem::_RemoveArrowIndicator() {
    if (!_handClick) return;
    QVPfUIHandClick* hand = _handClick.get();
    // Cleared before the hand is destroyed, so a nested call finds nothing left to remove.
    _handClick = engine::Ref<QVPfUIHandClick>();
    hand->DestroySelf();
}

void QVPfUIMenuServeTableAppItem::Cleanup() {
    _hasAllMenu = false;
    // The flag is set before the look is updated, so the row goes back at full size and colour,
    // without a tween.
    _visibleClickable = true;
    _UpdateUIVisibleClickable(false);
    OnButtonServeMenu = nullptr;
    OnButtonServeMenuDisabled = nullptr;
    _ReturnMenuLines();
    _orderedMenus.clear();
    _orderID = 0;
    _RemoveArrowIndicator();
    // An earlier use may have left the button disabled, so the next one starts with it enabled.
    if (_btnServe) _btnServe->SetEnabled(true);
}

} // namespace game
