/*
 * Slides a goal banner in, holds it, slides it out and returns it to the pool.
 * CoroutineShowTargetGoal checks the marks, writes the texts and awaits the inner routine that
 * does the moving. _pending guards against a second show and is cleared by the inner routine or by
 * Cleanup.
 */
#include "game/ui/menu/template/QVPfUIGoal.h"

#include "engine/ui/UiTweens.h"
#include "game/framework/util/AfxGlobal.h"
#include "game/managers/Managers.h"
#include "game/ui/menu/MenuSupport.h"
#include "game/ui/widgets/WidgetTweens.h"

#include <string>

namespace game {

void QVPfUIGoal::onDestroy() {
    _KillTweens();
}

void QVPfUIGoal::_KillTweens() {
    if (_moveObject) KillTweensOfObject(_moveObject->transform());
}

void QVPfUIGoal::Cleanup() {
    _KillTweens();
    stopAllRoutines();
    // The stopped routine can no longer clear the flag, and a flag left set would block the next
    // show.
    _pending = false;
    if (_moveObject && _moveTo) _moveObject->transform().setPosition(_moveTo->transform().position());
}

engine::Routine QVPfUIGoal::CoroutineShowTargetGoal(int level, int goal) {
    if (_pending || !_moveObject || !_moveFrom || !_moveTarget || !_moveTo) co_return;
    if (_textLevel) _textLevel->setText(AfxGlobal::LevelNumberToLevelText(level));
    if (_textTargetGoal) _textTargetGoal->setText(std::to_string(goal));
    _KillTweens();
    _pending = true;
    co_await startRoutine(_CoroutineTargetGoal());
}

engine::Routine QVPfUIGoal::_CoroutineTargetGoal() {
    const glm::vec3 from = _moveFrom->transform().position();
    _moveObject->setAnchoredPosition(glm::vec2(from.x, from.y));
    engine::tweenAnchoredPosition(*_moveObject, _moveTarget->anchoredPosition(), _durationMove)
        .setEase(engine::Ease::OutBack);
    co_await engine::WaitForSeconds{_durationMove};
    co_await engine::WaitForSeconds{_durationShow};
    _KillTweens();
    if (_moveObject && _moveTo)
        engine::tweenAnchoredPosition(*_moveObject, _moveTo->anchoredPosition(), _durationMove)
            .setEase(engine::Ease::InBack);
    // The slide out takes 0.5 seconds, so this wait leaves 0.1 to spare; the whole show lasts
    // about 0.5 + 1.0 + 0.6 = 2.1 seconds.
    co_await engine::WaitForSeconds{0.6f};
    // Returning parks the banner and ends this routine, so the flag is cleared first.
    _pending = false;
    menu::ReturnToPool(this);
}

} // namespace game
