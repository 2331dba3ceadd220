/*
 * Keeps the exit callback from ShowTutorial until DestroySelf runs it. Destroying the object by
 * another way kills the tween but does not run the callback.
 */
#include "game/ui/tutorial/QVPfUITutorialDialogBase.h"

#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"

namespace game {

void QVPfUITutorialDialogBase::awake() {
    if (_pivot) _MyAwake();
}

void QVPfUITutorialDialogBase::onDestroy() {
    if (_pivot) engine::TweenManager::of(engine()).killTweensOf(*_pivot);
    _MyOnDestroy();
}

bool QVPfUITutorialDialogBase::ShowTutorial(bool withEffect, std::function<void()> onExit) {
    if (!onExit) return false;
    _onExit = std::move(onExit);
    if (!_pivot) return true;
    auto& tweens = engine::TweenManager::of(engine());
    // An earlier scale tween would otherwise go on changing the scale set below.
    tweens.killTweensOf(*_pivot);
    if (!withEffect) {
        _pivot->setLocalScale(glm::vec3(1.0f));
        return true;
    }
    _pivot->setLocalScale(glm::vec3(0.0f));
    tweens.tweenLocalScale(*_pivot, glm::vec3(1.0f), kShowUpDuration).setEase(engine::Ease::OutBack);
    return true;
}

void QVPfUITutorialDialogBase::DestroySelf() {
    // The member is emptied before the call, so a callback that calls DestroySelf again cannot run
    // itself twice.
    auto onExit = std::move(_onExit);
    _onExit = nullptr;
    if (onExit) onExit();
    engine().destroy(&gameObject());
}

} // namespace game
