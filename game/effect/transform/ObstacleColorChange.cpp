/*
 * Animates the colour of the object's material from a list of keys. While _started is set, update
 * adds the frame time to a delay timer, and _Step then lets _machine choose and blend a key before
 * the result goes to the material.
 */
#include "game/effect/transform/ObstacleColorChange.h"

#include "engine/core/Engine.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace game {

void ObstacleColorChange::awake() {
    _renederer = engine::Ref<engine::MeshRenderer>(getComponent<engine::MeshRenderer>());
    if (!_renederer) return;
    // An empty list leaves the change stopped, so keys added later need StartColorChange.
    _started = _startAtAwake && !_frame.empty();
}

void ObstacleColorChange::start() {
    _timerElapsed = 0.0f;
}

void ObstacleColorChange::update() {
    if (!_started) return;
    const float dt = engine().time().deltaTime;
    _timerElapsed += dt;
    _Step(dt);
}

ObstacleColorChange::ColorFrameKey ObstacleColorChange::GetFrame(int index) const {
    if (index < 0 || index >= GetFrameCount()) return ColorFrameKey{};
    return _frame[static_cast<std::size_t>(index)];
}

bool ObstacleColorChange::RemoveFrameKey(int index) {
    if (index < 0 || index >= GetFrameCount()) return false;
    _frame.erase(_frame.begin() + index);
    return true;
}

void ObstacleColorChange::_Step(float dt) {
    // With a delay of 1 s and frames of 0.4 s, the steps at 0.4 and 0.8 are skipped, and the one
    // at 1.2 passes its full 0.4 on.
    if (_timerElapsed < _delayTime || !_renederer) return;
    auto keyAt = [this](int i) {
        const ColorFrameKey& key = _frame[static_cast<std::size_t>(i)];
        // The view points at the stored pattern, so _frame must not change during the step.
        return QVFrameKeyView<glm::vec4>{key.from, key.to, key.duration, &key.pattern};
    };
    glm::vec4 value{0.0f};
    if (!_machine.Step(dt, GetFrameCount(), _isPingPongLoop, keyAt, value)) return;
    // The renderer's own instance: recolouring must not reach other objects sharing the material.
    if (engine::Material* material = _renederer->material()) material->setColor("_Color", value);
}

} // namespace game
