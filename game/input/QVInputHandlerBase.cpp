/*
 * Polls one pointer per frame and drives the hooks that subclasses override. update picks the
 * mouse or the tracked touch, both reduce their input to pressed, held and released flags, and
 * _Step turns these into hook calls. An accepted press sets _touched, which held frames need
 * before they count as movement. _elapsedTimeFromTouch restarts at that press and decides at
 * release whether a tap follows.
 */
#include "game/input/QVInputHandlerBase.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "game/config/TagName.h"
#include "game/framework/util/MyHelper.h"

#include <algorithm>

namespace game {

namespace {

bool Began(const engine::Touch& t) {
    return t.phase == engine::TouchPhase::Began;
}
bool Held(const engine::Touch& t) {
    return t.phase == engine::TouchPhase::Moved || t.phase == engine::TouchPhase::Stationary;
}
// A canceled touch ends the move like a lifted one, so it can also give a tap.
bool Ended(const engine::Touch& t) {
    return t.phase == engine::TouchPhase::Ended || t.phase == engine::TouchPhase::Canceled;
}

} // namespace

// The width is read once here, so a later change of screen size does not alter the scaling.
QVInputHandlerBase::QVInputHandlerBase() : _inputRangeMaxInputWidth(ScreenWidth()) {
}

float QVInputHandlerBase::ScreenWidth() {
    engine::Engine* run = engine::Engine::tryCurrent();
    return run ? static_cast<float>(engine::Screen::of(*run).width()) : 0.0f;
}

// Scales by the share of the screen width crossed: 100 pixels on a width of 1000 at speed 7 give
// 0.7. The stored width must not be zero, which it is when no engine is running at construction.
float QVInputHandlerBase::MoveScreenDeltaToWorldDelta(float screenDelta) const {
    return screenDelta / _inputRangeMaxInputWidth * _inputSpeed;
}

void QVInputHandlerBase::awake() {
    // Enabled before the hook, so _MyAwake sees the final state and may change it.
    if (_enableAtAwake) SetEnabled(true);
    _MyAwake();
}

void QVInputHandlerBase::start() {
    _MyStart();
}

void QVInputHandlerBase::update() {
    const float dt = engine().time().deltaTime;
    if (_trackTouch)
        _TrackedTouchStep(dt);
    else
        _MouseStep(dt);
    // Runs after the pointer step and also while the handler is disabled, so an override has to
    // test _enabled itself.
    _MyUpdate();
}

bool QVInputHandlerBase::_AcceptsPressAt(const glm::vec3& position) {
    return !MyHelper::PointOverGuiExclude(glm::vec2(position), std::string(TagName::TagAcceptInputOnGUI));
}

// The order of the tests matters: a frame flagged both pressed and held counts as a press. A
// refused press calls no hook.
void QVInputHandlerBase::_Step(float dt, bool pressed, bool held, bool released, const glm::vec3& p) {
    const engine::Input& input = engine::Input::of(engine());
    if (pressed) {
        if (!_AcceptsPressAt(p)) return;
        _inputPreviousPosition = input.mousePosition();
        _elapsedTimeFromTouch = 0.0f;
        _touched = true;
        _OnMoveStart(p);
        // The press frame reports zero time and touched as false; movement starts with the next
        // held frame.
        _OnMoving(0.0f, false, p, 0.0f, 0.0f);
    } else if (held && _touched) {
        _OnMoving(dt, true, p, p.x - _inputPreviousPosition.x, p.y - _inputPreviousPosition.y);
        _inputPreviousPosition = p;
    } else if (released) {
        // A release ends the move even when its press was refused.
        _OnMoving(dt, false, p, 0.0f, 0.0f);
        _touched = false;
        _OnMoveEnd(p);
        // The slack absorbs rounding from summing float frame times, so a sum of 0.500005 still
        // meets a limit of 0.5.
        if (_elapsedTimeFromTouch <= _maxTimeForTap + 1e-5f) _OnTap(p);
    } else {
        // Idle frames, and held frames after a refused press, still reach the hook, with a zero
        // position that must not be taken for a pointer location.
        _OnMoving(dt, false, glm::vec3(0.0f), 0.0f, 0.0f);
    }
}

void QVInputHandlerBase::_MouseStep(float dt) {
    if (!_enabled) return;
    _elapsedTimeFromTouch += dt;
    const engine::Input& input = engine::Input::of(engine());
    _Step(dt, input.getMouseButtonDown(0), input.getMouseButton(0), input.getMouseButtonUp(0),
          input.mousePosition());
}

void QVInputHandlerBase::_TrackedTouchStep(float dt) {
    if (!_enabled) return;
    const engine::Input& input = engine::Input::of(engine());
    const int count = input.touchCount();
    if (count == 0) {
        // The choice is dropped only when no touches remain, so lifting one of several fingers
        // does not start a new search.
        _trackTouchIndex = -1;
        return;
    }
    _elapsedTimeFromTouch += dt;
    int i = 0;
    // With several touches, the first one that began this frame and passes the UI test is chosen.
    // Until there is one, index 0 is used, as it is for a single touch.
    if (count > 1) {
        if (_trackTouchIndex < 0) {
            for (int k = 0; k < count; ++k) {
                const engine::Touch t = input.getTouch(k);
                if (Began(t) && _AcceptsPressAt(glm::vec3(t.position, 0.0f))) {
                    _trackTouchIndex = k;
                    break;
                }
            }
        }
        i = std::max(_trackTouchIndex, 0);
    }
    // The stored value is a place in the touch list, not a finger id, so it can lie past the end
    // once the list shrinks.
    if (i >= count) return;
    const engine::Touch t = input.getTouch(i);
    _Step(dt, Began(t), Held(t), Ended(t), glm::vec3(t.position, 0.0f));
}

} // namespace game
