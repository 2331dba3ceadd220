/*
 * Fills, places and pops up a text panel, and steps through a list of pages. The panel's scale
 * tween belongs to its frame, so a new show and the component's destruction both kill it first.
 */
#include "game/ui/tutorial/QVPfUITutorialDescription.h"

#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"
#include "game/config/Define.h"

#include <algorithm>

namespace game {

void QVPfUITutorialDescription::SetDescription(const std::string& text) {
    if (_textDescription) _textDescription->setText(text);
}

void QVPfUITutorialDescription::SetYPosRatio(float yRatio) {
    if (!_posFrame) return;
    const float height = static_cast<float>(Define::UIHeight);
    glm::vec2 pos = _posFrame->anchoredPosition();
    // Maps the ratio to an offset from the middle: for a height of 1000, 0.25 gives 250 - 500 =
    // -250. Clamping keeps ratios outside 0 to 1 at an edge.
    pos.y = std::clamp(yRatio, 0.0f, 1.0f) * height - 0.5f * height;
    _posFrame->setAnchoredPosition(pos);
}

void QVPfUITutorialDescription::ShowShowupEffect() {
    if (!_posFrame) return;
    engine::Transform& frame = _posFrame->transform();
    auto& tweens = engine::TweenManager::of(engine());
    tweens.killTweensOf(frame);
    frame.setLocalScale(glm::vec3(0.0f));
    // Unscaled time lets the panel pop up even while game time is stopped.
    tweens.tweenLocalScale(frame, glm::vec3(1.0f), kShowUpDuration)
        .setEase(engine::Ease::OutBack)
        .setUnscaledTime(true);
}

void QVPfUITutorialDescription::onDestroy() {
    if (_posFrame) engine::TweenManager::of(engine()).killTweensOf(_posFrame->transform());
}

void QVPfUITutorialHowTo::GoToNextStep() {
    // Starts from -1, so three pages show as 0, 1, 2; a fourth call matches no index and hides
    // them all.
    ++_currentStep;
    for (int i = 0; i < static_cast<int>(_rootStep.size()); ++i) {
        engine::Transform* page = _rootStep[static_cast<std::size_t>(i)].get();
        if (page) page->gameObject().setActive(i == _currentStep);
    }
}

void QVPfUITutorialHowTo::DestroySelf(float, float) {
    engine().destroy(&gameObject());
}

} // namespace game
