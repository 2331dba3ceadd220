#pragma once

#include "engine/anim/AnimationCurve.h"
#include "engine/data/EngineFieldConverters.h"

#include <algorithm>
#include <functional>

namespace game {

// One key as the frame machine reads it: a segment from `from` to `to` over `duration` along `pattern`.
template <class T> struct QVFrameKeyView {
    T from{};
    T to{};
    float duration = 0.0f;
    const engine::AnimationCurve* pattern = nullptr;
};

// The segment state shared by the keyframe animators: which key plays, in which direction, and how far.
// A segment ends when its elapsed time is strictly above the key's duration; at most one segment change
// happens per step, and the surplus time is carried into the next segment.
template <class T> class QVFrameMachine {
public:
    using KeyAt = std::function<QVFrameKeyView<T>(int)>;

    // One step; false (and nothing applied) when there is no key.
    bool Step(float dt, int keyCount, bool pingPong, const KeyAt& keyAt, T& value) {
        if (keyCount <= 0) return false;
        if (_currentFrameIndex < 0 || _currentFrameIndex >= keyCount) _Begin(keyAt);
        _currentElapsed += dt;
        const QVFrameKeyView<T> current = keyAt(_currentFrameIndex);
        if (_currentElapsed > current.duration) {
            _currentElapsed -= current.duration;
            _NextSegment(keyCount, pingPong, keyAt);
        }
        value = _ValueNow(keyAt(_currentFrameIndex));
        return true;
    }

    void Reset() {
        _currentFrameIndex = -1;
        _currentElapsed = 0.0f;
        _currentDirection = true;
        _start = T{};
        _end = T{};
    }

    int CurrentFrameIndex() const { return _currentFrameIndex; }
    bool CurrentDirection() const { return _currentDirection; }
    float CurrentElapsed() const { return _currentElapsed; }
    const T& StartValue() const { return _start; }
    const T& EndValue() const { return _end; }

private:
    void _Begin(const KeyAt& keyAt) {
        _currentFrameIndex = 0;
        _currentDirection = true;
        const QVFrameKeyView<T> first = keyAt(0);
        _start = first.from;
        _end = first.to;
        _currentElapsed = 0.0f;
    }

    void _Forward(const QVFrameKeyView<T>& key) {
        _start = key.from;
        _end = key.to;
    }
    void _Backward(const QVFrameKeyView<T>& key) {
        _start = key.to;
        _end = key.from;
    }

    void _NextSegment(int keyCount, bool pingPong, const KeyAt& keyAt) {
        if (!pingPong) {
            _currentFrameIndex = (_currentFrameIndex + 1) % keyCount;
            _Forward(keyAt(_currentFrameIndex));
            return;
        }
        if (_currentDirection) {
            if (_currentFrameIndex < keyCount - 1) {
                ++_currentFrameIndex;
                _Forward(keyAt(_currentFrameIndex));
            } else {
                _currentDirection = false;
                _Backward(keyAt(_currentFrameIndex));
            }
            return;
        }
        if (_currentFrameIndex > 0) {
            --_currentFrameIndex;
            _Backward(keyAt(_currentFrameIndex));
        } else {
            _currentDirection = true;
            _Forward(keyAt(0));
        }
    }

    T _ValueNow(const QVFrameKeyView<T>& key) const {
        const float t = key.duration > 0.0f ? _currentElapsed / key.duration : 1.0f;
        float f = std::min(t, 1.0f);
        if (key.pattern) f = key.pattern->evaluate(f);
        f = std::clamp(f, 0.0f, 1.0f);
        return _start + (_end - _start) * f;
    }

    int _currentFrameIndex = -1;
    float _currentElapsed = 0.0f;
    bool _currentDirection = true;
    T _start{};
    T _end{};
};

// The default pattern of every key: flat at both ends from (0, 0) to (1, 1).
inline engine::AnimationCurve QVDefaultFramePattern() {
    return engine::AnimationCurve::easeInOut(0.0f, 0.0f, 1.0f, 1.0f);
}

} // namespace game
