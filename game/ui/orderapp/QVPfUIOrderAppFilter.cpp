/*
 * Runs the life of the filter popup: it is placed, unfolds, reports picks, folds and goes back
 * through DestroySelf. Opening and closing both go through _ShowUI, which animates the vertical
 * scale or sets it at once. A closing fold ends in _ProcessDestroy, which tells the opener and
 * then releases the object. _Cleanup returns the popup to a folded, hidden state with its exit
 * button enabled, ready for another use.
 */
#include "game/ui/orderapp/QVPfUIOrderAppFilter.h"

#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"
#include "game/managers/Managers.h"
#include "game/ui/widgets/WidgetTweens.h"

namespace game {

namespace {
// Only the y scale differs between the two states, so the menu rolls out vertically at full width.
const glm::vec3 kFolded{1.0f, 0.0f, 1.0f};
const glm::vec3 kOpen{1.0f, 1.0f, 1.0f};
} // namespace

void QVPfUIOrderAppFilter::awake() {
    if (_btnEmptyExit)
        _btnEmptyExit->OnButtonClicked = boundArgs<QVPfUISimpleButton*>(
            QVPfUISimpleButton::Callback([this](QVPfUISimpleButton* b) { _OnButtonExit(b); }));
    for (const auto& item : _filters) {
        if (!item) continue;
        // The owner's handler is looked up at click time, so it may be assigned after awake. A
        // pick does not close the menu.
        item->OnFilterButtonClicked = [this](QVPfUIOrderAppFilterItem* entry) {
            if (entry && OnButtonOrderAppFilterItemClicked)
                OnButtonOrderAppFilterItemClicked(entry->MenuKind());
        };
    }
}

void QVPfUIOrderAppFilter::ShowDialogBox(const glm::vec3& posAt, ExitCallback onExit) {
    // Hidden until the next frame, so the menu is not seen at its earlier position. The position
    // is captured by value because the caller's reference may be gone by then.
    if (_pivot) _pivot->gameObject().setActive(false);
    _onExit = std::move(onExit);
    invokeNextFrame([this, posAt] {
        if (!_pivot) return;
        _pivot->gameObject().setActive(true);
        _pivot->setPosition(posAt);
        _ShowUI(true, true, false);
    });
}

void QVPfUIOrderAppFilter::HideDialogBox(ExitCallback onExit) {
    // Replaces the callback given to ShowDialogBox; only the latest one is called.
    _onExit = std::move(onExit);
    _ShowUI(false, true, true);
}

void QVPfUIOrderAppFilter::UpdateCheck(QVMenuKind menuKind) {
    // At most one kind matches, so ticking one entry unticks those of other kinds.
    for (const auto& item : _filters)
        if (item) item->SetChecked(item->MenuKind() == menuKind);
}

void QVPfUIOrderAppFilter::_OnButtonExit(QVPfUISimpleButton*) {
    // Blocks a second click while the menu folds; _Cleanup enables the button again.
    if (_btnEmptyExit) _btnEmptyExit->SetEnabled(false);
    _ShowUI(false, true, true);
}

void QVPfUIOrderAppFilter::_ShowUI(bool bShow, bool withEffect, bool destroyOnHide) {
    if (!_pivot) return;
    // An animated hide must keep the pivot active or the fold could not be seen. So (false, true,
    // true) leaves it on, while (false, false, false) turns it off at once.
    _pivot->gameObject().setActive(withEffect ? true : bShow);
    // A running tween would otherwise keep writing the same scale as the new one.
    _KillTween();
    if (!_rootScale) return;
    auto& tweens = engine::TweenManager::of(engine());
    if (bShow) {
        if (!withEffect) {
            _rootScale->setLocalScale(kOpen);
            return;
        }
        _rootScale->setLocalScale(kFolded);
        tweens.tweenLocalScale(*_rootScale, kOpen, ScaleDuration).setUnscaledTime();
        return;
    }
    if (!withEffect) {
        _rootScale->setLocalScale(kFolded);
        if (destroyOnHide) _ProcessDestroy();
        return;
    }
    // There is no reset to the open scale first, so closing a half-open menu folds it from where
    // it stands.
    tweens.tweenLocalScale(*_rootScale, kFolded, ScaleDuration)
        .setUnscaledTime()
        .onComplete(
            [this, destroyOnHide] {
                if (destroyOnHide) _ProcessDestroy();
            },
            this);
}

void QVPfUIOrderAppFilter::_ProcessDestroy() {
    // The callback is moved out and the member cleared before the call, so it runs once and may
    // itself touch the menu. It runs before DestroySelf, while the popup is still in use.
    const ExitCallback onExit = std::move(_onExit);
    _onExit = nullptr;
    if (onExit) onExit(this);
    DestroySelf(0.0f, 0.0f);
}

void QVPfUIOrderAppFilter::DestroySelf(float delay, float durationEffect) {
    QVObjectPoolItemBase::DestroySelf(delay, durationEffect);
}

void QVPfUIOrderAppFilter::_Cleanup() {
    // _ShowUI also kills tweens but returns early without a pivot, so this call covers that case.
    // Clearing the callback means that a cleanup does not notify the opener.
    _KillTween();
    _onExit = nullptr;
    _ShowUI(false, false, false);
    if (_btnEmptyExit) _btnEmptyExit->SetEnabled(true);
}

void QVPfUIOrderAppFilter::_KillTween() {
    if (_rootScale) KillTweensOfObject(*_rootScale);
}

} // namespace game
