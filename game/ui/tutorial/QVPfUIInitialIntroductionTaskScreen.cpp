/*
 * Runs in steps guarded by _status: while the text is typing a press only speeds it up, once it is
 * complete a press starts the exit, and during the exit presses do nothing. The exit moves and
 * scales the panel, and the end of the scaling calls the callback and destroys the object.
 */
#include "game/ui/tutorial/QVPfUIInitialIntroductionTaskScreen.h"

#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"
#include "game/framework/util/AfxGlobal.h"
#include "game/managers/locale/QVLocaleHandler.h"

namespace game {

void QVPfUIInitialIntroductionTaskScreen::awake() {
    if (_rootUINextTask && _textEffectDescription && _rootTextTapToContinue) _ShowTapText(false);
}

void QVPfUIInitialIntroductionTaskScreen::_ShowTapText(bool bShow) {
    if (_rootTextTapToContinue && _rootTextTapToContinue->gameObject().activeSelf() != bShow)
        _rootTextTapToContinue->gameObject().setActive(bShow);
}

void QVPfUIInitialIntroductionTaskScreen::ShowScreen(const glm::vec3& posUINextTask,
                                                     std::function<void()> onExit) {
    if (!QVLocaleHandler::HasInstance() || !onExit) {
        engine().destroy(&gameObject());
        return;
    }
    _posUINextTask = posUINextTask;
    _onExit = std::move(onExit);
    if (_scaleObject) {
        _scaleObject->transform().setLocalScale(glm::vec3(0.0f));
        engine::TweenManager::of(engine()).tweenLocalScale(_scaleObject->transform(), glm::vec3(1.0f),
                                                           kShowUpDuration);
    }
    if (!_textEffectDescription) return;
    const std::string text =
        QVLocaleHandler::Instance().GetLocalizedString(QVLocaleHandler::TextTutorialTaskIntroductionDesc);
    // Runs when the effect reports its end. It captures this, so the screen must still exist then.
    _textEffectDescription->StartEffect(text, [this] {
        _status = _QVScreenStatus::ReadyToTapToContinue;
        _ShowTapText(true);
    });
}

void QVPfUIInitialIntroductionTaskScreen::update() {
    if (!_onExit || !AfxGlobal::InputSystem_WasTouchPressed()) return;
    if (_status == _QVScreenStatus::None) {
        // A zero period hurries the text along; leaving takes another press after the status has
        // changed.
        if (_textEffectDescription) _textEffectDescription->SetTextShowUpPeriod(0.0f);
    } else if (_status == _QVScreenStatus::ReadyToTapToContinue) {
        _StartExit();
    }
}

void QVPfUIInitialIntroductionTaskScreen::_StartExit() {
    // Set first, since update() acts only on the other two states and so cannot start a second
    // exit.
    _status = _QVScreenStatus::InExit;
    _ShowTapText(false);
    auto& tweens = engine::TweenManager::of(engine());
    // An early press can arrive while the 0.75 s scale-in is still running.
    if (_scaleObject) tweens.killTweensOf(_scaleObject->transform());
    if (!_rootUINextTask) {
        _Exit();
        return;
    }
    // Without a panel there is nothing to animate, so the branch above has already finished the
    // exit at once.
    engine::Transform& panel = _rootUINextTask->transform();
    tweens.killTweensOf(panel);
    tweens.tweenPosition(panel, _posUINextTask, _durationMove);
    // The exit hangs on this tween because it ends last: 0.05 s delay plus 1 s makes 1.05 s, while
    // the move takes 1 s.
    tweens.tweenLocalScale(panel, glm::vec3(1.0f), _durationMove)
        .setDelay(kScaleDelay)
        .onComplete([this] { _Exit(); }, this);
}

void QVPfUIInitialIntroductionTaskScreen::_Exit() {
    auto onExit = std::move(_onExit);
    // A moved-from std::function has an unspecified value, so it is cleared explicitly; update()
    // relies on it being empty.
    _onExit = nullptr;
    if (onExit) onExit();
    engine().destroy(&gameObject());
}

} // namespace game
