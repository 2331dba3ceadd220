#pragma once

#include "engine/core/Component.h"

#include <functional>
#include <utility>

namespace game {

// A lid or flap that opens and closes with a short per-frame animation. IsOpened answers the target
// state at once; a pending completion runs exactly once: at the end of its animation, early when the
// opposite move starts, or never once Cleanup dropped it. A door drives what it moves in `_Move`.
class QVDoorBase : public engine::Component {
public:
    using Callback = std::function<void()>;

    void awake() override { _Verify(); }

    virtual void Cleanup() {
        _onComplete = nullptr;
        CloseDoor(false, nullptr);
    }
    virtual bool IsOpened() const { return _isOpened; }
    virtual void OpenDoor(bool withAnimation, Callback onComplete) {
        _Verify();
        if (_isOpened) return;
        _Move(true, withAnimation, std::move(onComplete));
    }
    virtual void CloseDoor(bool withAnimation, Callback onComplete) {
        _Verify();
        if (!_isOpened) return;
        _Move(false, withAnimation, std::move(onComplete));
    }

    float DurationOpen() const { return _durationOpen; }
    void SetDurationOpen(float duration) { _durationOpen = duration; }
    float DurationClose() const { return _durationClose; }
    void SetDurationClose(float duration) { _durationClose = duration; }

protected:
    // Finds what the door drives and shows its current state; once, however often it is called.
    virtual void _Verify() = 0;
    // Sets the target state and moves there, at once or animated; takes over the completion.
    virtual void _Move(bool open, bool withAnimation, Callback onComplete) = 0;

    // Runs the pending completion, if any, and drops it first so that it runs only once.
    void _RunPending() {
        if (!_onComplete) return;
        Callback pending = std::move(_onComplete);
        _onComplete = nullptr;
        pending();
    }

    float _durationOpen = 0.5f;
    float _durationClose = 0.5f;
    Callback _onComplete;
    bool _isOpened = false;
};

} // namespace game
