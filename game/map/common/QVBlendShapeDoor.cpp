/*
 * Moves a blend-shape weight in a straight line over time for the open and close calls of
 * QVDoorBase. _Move sets the target and either writes it at once or records a start, an end and a
 * duration, and update then carries the weight across frame by frame. The pending completion of
 * the base class runs when the end is reached or when another move replaces it.
 */
#include "game/map/common/QVBlendShapeDoor.h"

#include "engine/core/Engine.h"

#include <glm/glm.hpp>

namespace game {

void QVBlendShapeDoor::_Verify() {
    if (_awakeVerified) return;
    if (!_skinnedMeshRenderer) _skinnedMeshRenderer = getComponent<engine::SkinnedMeshRenderer>();
    if (!_skinnedMeshRenderer || _blendShapeIndex < 0) return;
    _currentValue = _isOpened ? _blendShapeValOpened : _blendShapeValClosed;
    _Write(_currentValue);
    _awakeVerified = true;
}

void QVBlendShapeDoor::_Write(float value) {
    if (auto* mesh = _skinnedMeshRenderer.get(); mesh && _blendShapeIndex >= 0)
        mesh->setBlendShapeWeight(_blendShapeIndex, value);
}

void QVBlendShapeDoor::_Move(bool open, bool withAnimation, Callback onComplete) {
    _isOpened = open;
    // The replaced move's completion runs here, before the new one is stored over it.
    _RunPending();
    _onComplete = std::move(onComplete);
    const float target = open ? _blendShapeValOpened : _blendShapeValClosed;
    if (!withAnimation) {
        _flagOpenClose = false;
        _elapsed = 0.0f;
        _currentValue = target;
        _Write(target);
        _RunPending();
        return;
    }
    _valBegin = _currentValue;
    _valEnd = target;
    _duration = open ? _durationOpen : _durationClose;
    _elapsed = 0.0f;
    _flagOpenClose = true;
}

void QVBlendShapeDoor::update() {
    if (!_flagOpenClose || !_skinnedMeshRenderer) return;
    _elapsed += engine().time().deltaTime;
    const float t = _duration <= 0.0f ? 1.0f : glm::clamp(_elapsed / _duration, 0.0f, 1.0f);
    _currentValue = _valBegin + t * (_valEnd - _valBegin);
    _Write(_currentValue);
    if (_elapsed >= _duration) {
        _currentValue = _valEnd;
        _Write(_valEnd);
        // Cleared before the completion runs, so a move started from inside it keeps its own flag.
        _flagOpenClose = false;
        _RunPending();
    }
}

} // namespace game
