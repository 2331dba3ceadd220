/*
 * Runs a tween's timing and lets handles configure or end it. Each advance adds time, waits out
 * the delay, captures the start value once, then turns the time into a loop and an eased progress
 * for the derived class to write. The started flag guards the capture and the ended flag makes
 * further calls do nothing. A handle holds only a weak reference, so it never keeps a tween alive.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Every engine time test allows this much.
constexpr double kTimeEpsilon = 1e-6;
} // namespace

void Tween::bindTarget(const Object* target) {
    if (!target) return;
    m_target = target->lifeToken();
    m_hasTarget = true;
    // An id set earlier wins over the target's own.
    if (targetId == 0) targetId = target->instanceId();
}

bool Tween::makeFrom(bool relativeFrom) {
    if (m_started || m_ended) return false;
    swapToFrom(relativeFrom);
    // Counts as started so that advance and complete skip captureStart, which would overwrite the
    // swapped ends.
    m_started = true;
    return true;
}

float Tween::finalProgress() const {
    // An even number of Yoyo loops finishes on the way back: 2 loops end at progress 0, 3 at 1.
    const bool endsBackwards = loopType == LoopType::Yoyo && loops > 0 && loops % 2 == 0;
    return easing.evaluate(endsBackwards ? 0.0f : 1.0f);
}

// Progress within the current loop, t seconds after the delay.
float Tween::progressAt(double t) const {
    // Avoids dividing by zero for an endless tween without length; a finite one ends in advance
    // first.
    if (duration <= 0.0f) return easing.evaluate(1.0f);
    // The tolerance moves a time just short of a boundary into the next loop, so s can come out
    // slightly negative and is raised to 0. With duration 0.5 and t = 0.9999995, loop is 2 and s
    // is -0.000001.
    const double loop = std::floor((t + kTimeEpsilon) / duration);
    double s = (t - loop * duration) / duration;
    if (s < 0.0) s = 0.0;
    if (loopType == LoopType::Yoyo && static_cast<std::int64_t>(loop) % 2 == 1) s = 1.0 - s;
    return easing.evaluate(static_cast<float>(s));
}

bool Tween::advance(double deltaSeconds) {
    if (m_ended) return true;
    // Checked before any read or write, so a tween never touches a target that is gone.
    if (!targetAlive()) {
        m_ended = true;
        return true;
    }
    m_elapsed += deltaSeconds;
    if (m_elapsed + kTimeEpsilon < delay) return false;
    if (!m_started) {
        m_started = true;
        captureStart();
    }
    const double t = m_elapsed - delay;
    // A count of 0 runs as one loop, and -1 never gets here.
    if (loops >= 0 && t + kTimeEpsilon >= static_cast<double>(duration) * std::max(loops, 1)) {
        applyProgress(finalProgress());
        // Set before the callbacks, so a handle used inside them already reads as inactive.
        m_ended = true;
        onUpdate();
        onComplete();
        return true;
    }
    applyProgress(progressAt(t));
    onUpdate();
    // The update callback may have stopped the tween, so the flag is read again.
    return m_ended;
}

void Tween::complete() {
    if (m_ended) return;
    m_ended = true;
    if (!targetAlive()) return;
    if (!m_started) {
        m_started = true;
        captureStart();
    }
    applyProgress(finalProgress());
    onComplete();
}

// ---- handle --------------------------------------------------------------------------------------------

Tween* TweenHandle::get() const {
    // The lock is released on return, so the raw pointer is good only while the tween's owner
    // keeps it.
    auto locked = m_tween.lock();
    return locked && !locked->ended() ? locked.get() : nullptr;
}

bool TweenHandle::isActive() const {
    return get() != nullptr;
}

double TweenHandle::elapsed() const {
    const Tween* t = get();
    return t ? t->elapsed() : 0.0;
}

TweenHandle& TweenHandle::setEase(Ease ease) {
    if (Tween* t = get()) t->easing = Easing(ease);
    return *this;
}

TweenHandle& TweenHandle::setEase(const AnimationCurve& curve) {
    if (Tween* t = get()) t->easing = Easing(curve);
    return *this;
}

TweenHandle& TweenHandle::setDelay(float seconds) {
    if (Tween* t = get()) t->delay = seconds > 0.0f ? seconds : 0.0f;
    return *this;
}

TweenHandle& TweenHandle::setLoops(int loops, LoopType type) {
    if (Tween* t = get()) {
        t->loops = loops < 0 ? -1 : loops;
        t->loopType = type;
    }
    return *this;
}

TweenHandle& TweenHandle::setRelative(bool relative) {
    if (Tween* t = get()) t->relative = relative;
    return *this;
}

TweenHandle& TweenHandle::setFrom(bool relative) {
    if (Tween* t = get()) t->makeFrom(relative);
    return *this;
}

TweenHandle& TweenHandle::setUnscaledTime(bool unscaled) {
    if (Tween* t = get()) t->unscaledTime = unscaled;
    return *this;
}

TweenHandle& TweenHandle::setTargetId(std::uint64_t id) {
    if (Tween* t = get()) t->targetId = id;
    return *this;
}

TweenHandle& TweenHandle::setMovesObject(const GameObject& object) {
    if (Tween* t = get()) t->movesObjectId = object.instanceId();
    return *this;
}

TweenHandle& TweenHandle::onComplete(std::function<void()> fn, const Component* owner) {
    if (Tween* t = get()) t->onComplete = BoundCallback<>(std::move(fn), owner);
    return *this;
}

TweenHandle& TweenHandle::onUpdate(std::function<void()> fn, const Component* owner) {
    if (Tween* t = get()) t->onUpdate = BoundCallback<>(std::move(fn), owner);
    return *this;
}

void TweenHandle::kill(bool complete) {
    Tween* t = get();
    if (!t) return;
    if (complete) {
        t->complete();
    } else {
        t->stop();
    }
}

} // namespace engine
