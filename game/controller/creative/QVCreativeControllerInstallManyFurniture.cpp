/*
 * Hides the root's children at the start, then shows them again in child order on a timer, each
 * growing from nothing to full scale.
 */
#include "game/controller/creative/QVCreativeControllerInstallManyFurniture.h"

#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"
#include "game/ui/widgets/WidgetTweens.h"

namespace game {

// Takes direct children only; deeper objects are hidden along with their parent.
void QVCreativeControllerInstallManyFurniture::_FindAllFurnitures(engine::Transform* root) {
    if (!root) return;
    for (engine::Transform* child : root->children()) {
        _furnitures.emplace_back(child);
        child->gameObject().setActive(false);
    }
}

void QVCreativeControllerInstallManyFurniture::update() {
    _UpdateForShowing(engine().time().deltaTime);
}

void QVCreativeControllerInstallManyFurniture::_UpdateForShowing(float deltaTime) {
    if (!_start || _furnitures.empty() || _currentShownCount >= static_cast<int>(_furnitures.size())) return;
    _elapsed += deltaTime;
    if (_elapsed <= _showingPeriod) return;
    engine::Transform* piece = _furnitures[static_cast<std::size_t>(_currentShownCount)].get();
    // A piece that no longer exists holds the controller on it.
    if (!piece) return;
    piece->gameObject().setActive(true);
    // Ends any tween still running on the piece, which could otherwise fight over the scale set
    // next.
    KillTweensOfObject(*piece);
    piece->setLocalScale(glm::vec3(0.0f));
    engine::TweenManager::of(engine())
        .tweenLocalScale(*piece, glm::vec3(1.0f), _scaleEffectDuration)
        .setEase(_scaleEffectPattern);
    ++_currentShownCount;
    // Subtracting the period instead of clearing the timer carries the excess over: with a period
    // of 1, 1.02 leaves 0.02 for the next piece.
    _elapsed -= _showingPeriod;
}

} // namespace game
