#pragma once

#include "engine/core/Object.h"
#include "engine/tween/Easing.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace engine {

class Component;
class GameObject;
class Object;

// How a looping tween starts its next loop. The numbers are the ones documents store.
enum class LoopType : int {
    Restart = 0, // every loop runs from the start value to the end value
    Yoyo = 1,    // every other loop runs back; one loop is one direction
};

// A callback, optionally owned by a component: once the owner is gone the call is skipped.
template <class... Args> class BoundCallback {
public:
    BoundCallback() = default;
    BoundCallback(std::function<void(Args...)> fn, const Object* owner);

    explicit operator bool() const { return static_cast<bool>(m_fn); }
    void operator()(Args... args) const {
        if (!m_fn) return;
        if (m_owned && !(m_owner && m_owner->alive)) return;
        m_fn(args...);
    }

private:
    std::function<void(Args...)> m_fn;
    std::shared_ptr<LifeToken> m_owner;
    bool m_owned = false;
};

// One running tween: timing, loops, ease and callbacks. What it moves is left to the derived class,
// which reads its start value when the tween starts and writes eased values between start and end.
class Tween {
public:
    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    Easing easing;
    float duration = 0.0f;
    float delay = 0.0f;
    // How many loops to run; -1 runs forever.
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    // The end value is an offset from the start value.
    bool relative = false;
    // Advance by unscaled time, so the tween runs on while the time scale is 0.
    bool unscaledTime = false;
    // What kill-by-target matches; the bound object's instance id unless set.
    std::uint64_t targetId = 0;
    // The game object whose placement or rectangle this tween moves when it is bound to one of the
    // object's components rather than to the object: a kill of that object's transform ends it too.
    std::uint64_t movesObjectId = 0;
    BoundCallback<> onComplete;
    BoundCallback<> onUpdate;

    // Turns this into a "from" tween: `value` becomes the start (an offset from the current value when
    // relative), the current value the end, and the start value is applied at once. Only before the tween
    // has started.
    bool makeFrom(bool relativeFrom);

    // One tween phase: adds this frame's delta and applies the value. Returns true once the tween has
    // ended (completed, or its target is gone).
    bool advance(double deltaSeconds);
    // Sets the end value and runs the completion callback.
    void complete();
    // Ends without touching the value or calling anything.
    void stop() { m_ended = true; }

    bool ended() const { return m_ended; }
    bool started() const { return m_started; }
    double elapsed() const { return m_elapsed; }
    std::int64_t createdFrame() const { return m_createdFrame; }
    bool targetAlive() const { return !m_hasTarget || (m_target && m_target->alive); }
    void bindTarget(const Object* target);

protected:
    explicit Tween(std::int64_t createdFrame) : m_createdFrame(createdFrame) {}

    // Reads the current value as the start and works out the end (adding the offset when relative).
    virtual void captureStart() = 0;
    // The "from" swap: start from the given value (or the current value plus it), end at the current one.
    virtual void swapToFrom(bool relativeFrom) = 0;
    // Writes the value at eased progress p: 0 is the start, 1 the end; p may leave [0, 1].
    virtual void applyProgress(float p) = 0;

private:
    float finalProgress() const;
    float progressAt(double t) const;

    std::int64_t m_createdFrame = 0;
    double m_elapsed = 0.0;
    bool m_started = false;
    bool m_ended = false;
    std::shared_ptr<LifeToken> m_target;
    bool m_hasTarget = false;
};

// A handle to a tween, to configure it right after creation and to control it later. It reads as inactive
// once the tween has ended; every call on an ended tween does nothing.
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<Tween> tween) : m_tween(std::move(tween)) {}

    TweenHandle& setEase(Ease ease);
    // The curve is read across its keyed range as the progress from start (0) to end (1).
    TweenHandle& setEase(const AnimationCurve& curve);
    TweenHandle& setDelay(float seconds);
    TweenHandle& setLoops(int loops, LoopType type = LoopType::Restart);
    TweenHandle& setRelative(bool relative = true);
    TweenHandle& setFrom(bool relative = false);
    TweenHandle& setUnscaledTime(bool unscaled = true);
    TweenHandle& setTargetId(std::uint64_t id);
    // Marks the tween as moving `object`, for kills of that object's transform.
    TweenHandle& setMovesObject(const GameObject& object);
    // With an owner, the callback is skipped once the owner is gone.
    TweenHandle& onComplete(std::function<void()> fn, const Component* owner = nullptr);
    TweenHandle& onUpdate(std::function<void()> fn, const Component* owner = nullptr);

    // Ends the tween; with `complete`, it first takes its end value and runs its completion.
    void kill(bool complete = false);
    bool isActive() const;
    double elapsed() const;
    Tween* get() const;

private:
    std::weak_ptr<Tween> m_tween;
};

template <class... Args>
BoundCallback<Args...>::BoundCallback(std::function<void(Args...)> fn, const Object* owner)
    : m_fn(std::move(fn)) {
    if (owner) {
        m_owner = owner->lifeToken();
        m_owned = true;
    }
}

} // namespace engine
