/*
 * Keeps a single working board on the desk and hands ingredient work over to it. A board is pushed
 * first, takes ingredients and gives them back, then leaves through PopupPizzaWorkingBoard or is
 * destroyed by Cleanup. Without a board, the ingredient calls answer false, null, an empty list or
 * zero.
 */
#include "game/map/interactable/Machine/QVPfMachineBurgerWorkingDesk.h"

#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"

namespace game {

bool QVPfMachineBurgerWorkingDesk::PushPizzaWorkingBoard(QVPfPizzaWorkingBoard* pizzaBoard, bool withEffect) {
    // A second board is refused, so the one in place is not lost; pop it or clean up first.
    if (_currentPizzaBoard || !pizzaBoard) return false;
    _currentPizzaBoard = pizzaBoard;
    engine::Transform& board = pizzaBoard->transform();
    board.setParent(GetBasePoint(), true);
    if (withEffect) {
        // The board pops up from nothing to full size where it was placed.
        board.setLocalScale(glm::vec3(0.0f));
        engine::TweenManager::of(engine()).tweenLocalScale(board, glm::vec3(1.0f), 0.5f);
        return true;
    }
    // Without the effect the board snaps onto the base point with identity rotation.
    board.setLocalPosition(glm::vec3(0.0f));
    board.setLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    return true;
}

bool QVPfMachineBurgerWorkingDesk::PushIngredient(QVPfCookableObjectBase* ingredient, bool withEffect) {
    return _currentPizzaBoard && _currentPizzaBoard->PushIngredient(ingredient, withEffect, 1.0f);
}

QVPfCookableObjectBase* QVPfMachineBurgerWorkingDesk::PopupWorkingIngredient(engine::Transform* parent) {
    return _currentPizzaBoard ? _currentPizzaBoard->PopupIngredient(parent) : nullptr;
}

std::vector<QVPfCookableObjectBase*>
QVPfMachineBurgerWorkingDesk::PopupAllWorkingIngredients(engine::Transform* parent) {
    std::vector<QVPfCookableObjectBase*> all;
    if (!_currentPizzaBoard) return all;
    // Null entries are dropped, so callers can use each pointer without a test.
    for (auto* ingredient : _currentPizzaBoard->PopupAllIngredient(parent))
        if (ingredient) all.push_back(ingredient);
    return all;
}

QVPfPizzaWorkingBoard* QVPfMachineBurgerWorkingDesk::PopupPizzaWorkingBoard(engine::Transform* /*parent*/) {
    QVPfPizzaWorkingBoard* board = _currentPizzaBoard.get();
    // The desk lets go of its reference alone: the board keeps its present parent.
    _currentPizzaBoard = nullptr;
    return board;
}

int QVPfMachineBurgerWorkingDesk::GetPendingIngredientCount(QVType type) const {
    return _currentPizzaBoard ? _currentPizzaBoard->GetPendingIngredientCount(type) : 0;
}

QVPfMachineBurgerWorkingDesk::TransformList
QVPfMachineBurgerWorkingDesk::GetOverridableSliceObjectPositionsFor(QVType type) {
    return _currentPizzaBoard ? _currentPizzaBoard->GetOverridableSliceObjectPositionsFor(type) : nullptr;
}

void QVPfMachineBurgerWorkingDesk::Cleanup() {
    if (!_currentPizzaBoard) return;
    // Taps are turned off before the board is destroyed and forgotten.
    _currentPizzaBoard->SetInteractable(false);
    _currentPizzaBoard->DestroySelf(0.0f, 0.0f);
    _currentPizzaBoard = nullptr;
}

} // namespace game
