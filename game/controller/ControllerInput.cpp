/*
 * Polls the mouse once per update and records the press state with its start and latest positions.
 */
#include "game/controller/ControllerInput.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "game/config/GameState.h"
#include "game/framework/util/MyHelper.h"

namespace game {

void ControllerInput::awake() {
    _camera = engine::Ref<engine::Camera>(MyHelper::GetCamera());
}

void ControllerInput::update() {
    // Outside the Playing state the flag and both positions keep their last values.
    if (GameState::Current().gameState() != GameState::State::Playing) return;
    const engine::Input& input = engine::InputSystem::of(engine()).polled();
    // The press is tested first, so both positions start out equal.
    if (input.getMouseButtonDown(0)) {
        touchDowned = true;
        _touchDownPosition = _last = input.mousePosition();
    } else if (input.getMouseButton(0)) {
        _last = input.mousePosition();
    } else if (input.getMouseButtonUp(0)) {
        touchDowned = false;
    }
}

} // namespace game
