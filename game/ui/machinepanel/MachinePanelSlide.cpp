/*
 * Moves pivotMove between its resting place and that place plus hideOffset. VerifyAwake has to
 * succeed before KillTween and the slides are used, since they work from the position it records.
 */
#include "game/ui/machinepanel/MachinePanelSlide.h"

#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"

namespace game {

void MachinePanelSlide::VerifyAwake(bool isShowing) {
    // The flag stays false while a pivot is unset, so a later call can still record. Recording a
    // second time could catch the part in mid slide and take that for its rest.
    if (_awakeVerified || !HasPivots()) return;
    _originalLocalPos = pivotMove->transform().localPosition();
    pivotShow->gameObject().setActive(isShowing);
    _awakeVerified = true;
}

void MachinePanelSlide::KillTween(engine::Engine& engine) {
    if (!pivotMove) return;
    engine::TweenManager::of(engine).killTweensOf(pivotMove->transform());
    // Sets the place outright, so the next slide does not begin from wherever a stopped one got
    // to.
    pivotMove->transform().setLocalPosition(_originalLocalPos);
}

void MachinePanelSlide::SlideIn(engine::Engine& engine) {
    engine::Transform& move = pivotMove->transform();
    // Jumps to the hidden place first, so the tween has the full offset to cover.
    move.setLocalPosition(_originalLocalPos + hideOffset);
    engine::TweenManager::of(engine).tweenLocalPosition(move, _originalLocalPos, kDuration);
}

void MachinePanelSlide::SlideOut(engine::Engine& engine, const engine::Component* owner,
                                 std::function<void()> onHidden) {
    engine::TweenManager::of(engine)
        .tweenLocalPosition(pivotMove->transform(), _originalLocalPos + hideOffset, kDuration)
        .onComplete(std::move(onHidden), owner);
}

} // namespace game
