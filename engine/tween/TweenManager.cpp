/*
 * Creates tweens, keeps them in one list and steps them once per frame from a phase handler. Each
 * factory wraps what it drives in a getter and setter and goes through `add`, which sets the
 * duration, binds the target and returns a handle. Ending a tween and erasing it are separate
 * steps: `removeEnded` does the erasing and holds back while `advance` walks the list. Callbacks
 * run by `advance` can therefore add or kill tweens without shifting the entries still to be
 * visited.
 */
#include "engine/tween/TweenManager.h"

#include "engine/core/Engine.h"
#include "engine/render/Material.h"

#include <algorithm>

namespace engine {

TweenManager& TweenManager::of(Engine& engine) {
    TweenManager& manager = engine.store<TweenManager>();
    // A null engine marks a manager that is not hooked in yet, so repeated calls add one phase
    // handler.
    if (!manager.m_engine) {
        manager.m_engine = &engine;
        // The handler holds a reference to the manager, which must therefore keep its address in
        // the store while the handler is registered.
        manager.m_phaseHandler =
            engine.addPhaseHandler(FramePhase::Tweens, [&manager] { manager.advance(); });
    }
    return manager;
}

// The frame stamped on new tweens, which `advance` compares with the clock; 0 while no engine is
// set.
std::int64_t TweenManager::currentFrame() const {
    return m_engine ? m_engine->time().frameCount : 0;
}

TweenHandle TweenManager::add(std::shared_ptr<Tween> tween, const Object* target, float duration) {
    // Negative durations become 0, and so does NaN, because comparing it with 0 gives false.
    tween->duration = duration > 0.0f ? duration : 0.0f;
    tween->bindTarget(target);
    // The handle is made before the move below, which leaves `tween` empty.
    TweenHandle handle(tween);
    m_tweens.push_back(std::move(tween));
    return handle;
}

TweenHandle TweenManager::tweenRotationValue(const Object* target, std::function<glm::quat()> getter,
                                             std::function<void(const glm::quat&)> setter,
                                             const glm::quat& endValue, float duration) {
    auto tween =
        std::make_shared<RotationTween>(currentFrame(), std::move(getter), std::move(setter), endValue);
    return add(std::move(tween), target, duration);
}

TweenHandle TweenManager::tweenFloat(float from, float to, float duration, std::function<void(float)> onValue,
                                     const Component* owner) {
    // Getter and setter share this float, which outlives the call. The tween reads `from` through
    // it as its start: from 2 to 10, progress 0.25 sets 2 + 8 * 0.25 = 4.
    auto value = std::make_shared<float>(from);
    auto setter = [value, onValue = std::move(onValue)](const float& v) {
        *value = v;
        // An empty callback is allowed; the shared value is still updated.
        if (onValue) onValue(v);
    };
    TweenHandle tween = tweenValue<float>(
        owner, [value] { return *value; }, std::move(setter), to, duration);
    // What a float tween drives is unknown: a kill of its owner's transform ends it too.
    if (owner) tween.setMovesObject(owner->gameObject());
    return tween;
}

TweenHandle TweenManager::tweenLocalPosition(Transform& transform, const glm::vec3& end, float duration) {
    // The lambdas hold a bare pointer, so the tween is bound to the game object and ends with it
    // before the pointer goes stale.
    Transform* t = &transform;
    return tweenValue<glm::vec3>(
        &transform.gameObject(), [t] { return t->localPosition(); },
        [t](const glm::vec3& v) { t->setLocalPosition(v); }, end, duration);
}

TweenHandle TweenManager::tweenPosition(Transform& transform, const glm::vec3& end, float duration) {
    Transform* t = &transform;
    // Each step writes a world position, so a parent that moves meanwhile does not shift the path.
    return tweenValue<glm::vec3>(
        &transform.gameObject(), [t] { return t->position(); },
        [t](const glm::vec3& v) { t->setPosition(v); }, end, duration);
}

TweenHandle TweenManager::tweenLocalScale(Transform& transform, const glm::vec3& end, float duration) {
    Transform* t = &transform;
    return tweenValue<glm::vec3>(
        &transform.gameObject(), [t] { return t->localScale(); },
        [t](const glm::vec3& v) { t->setLocalScale(v); }, end, duration);
}

TweenHandle TweenManager::tweenLocalRotation(Transform& transform, const glm::quat& end, float duration) {
    Transform* t = &transform;
    return tweenRotationValue(
        &transform.gameObject(), [t] { return t->localRotation(); },
        [t](const glm::quat& q) { t->setLocalRotation(q); }, end, duration);
}

TweenHandle TweenManager::tweenLocalEulerAngles(Transform& transform, const glm::vec3& endDegrees,
                                                float duration) {
    // The angles become one rotation first, so full turns are lost: 370 degrees about an axis ends
    // at the same orientation as 10.
    return tweenLocalRotation(transform, eulerDegreesToQuat(endDegrees), duration);
}

TweenHandle TweenManager::tweenColor(Material& material, int propertyId, const glm::vec4& end, float duration,
                                     const Object* owner) {
    Material* m = &material;
    // The tween is bound to `owner`, not to the material, so a kill by target has to name the
    // owner.
    return tweenValue<glm::vec4>(
        owner, [m, propertyId] { return m->getColor(propertyId); },
        [m, propertyId](const glm::vec4& c) { m->setColor(propertyId, c); }, end, duration);
}

// ---- kill ----------------------------------------------------------------------------------------------

namespace {
// Ends the tween but does not erase it; each caller follows with `removeEnded`.
void end(Tween& tween, bool complete) {
    if (complete) {
        tween.complete();
    } else {
        tween.stop();
    }
}
} // namespace

int TweenManager::kill(const TweenHandle& tween, bool complete) {
    Tween* t = tween.get();
    if (!t) return 0;
    end(*t, complete);
    removeEnded();
    return 1;
}

int TweenManager::killTarget(std::uint64_t targetId, bool complete) {
    int count = 0;
    // A completion may start new tweens on the same target; those live on.
    const std::size_t n = m_tweens.size();
    for (std::size_t i = 0; i < n; ++i) {
        // The shared copy keeps the tween alive while its completion runs, even if that adds
        // tweens and the vector reallocates.
        auto tween = m_tweens[i];
        // During an advance pass, ended tweens are still listed; skipping them keeps them from
        // being completed or counted twice.
        if (tween->ended() || tween->targetId != targetId) continue;
        end(*tween, complete);
        ++count;
    }
    removeEnded();
    return count;
}

// Matches the bound id alone. A Transform argument picks the overload below, which matches more.
int TweenManager::killTweensOf(const Object& target, bool complete) {
    return killTarget(target.instanceId(), complete);
}

// Everything that moves the object: tweens bound to it, and those of its components that move it (its
// rectangle's, a float tween it owns).
int TweenManager::killTweensOf(const Transform& target, bool complete) {
    const std::uint64_t objectId = target.gameObject().instanceId();
    int count = 0;
    const std::size_t n = m_tweens.size();
    for (std::size_t i = 0; i < n; ++i) {
        auto tween = m_tweens[i];
        // A float tween owned by component 9 on object 7 has target 9 but moves object 7: it
        // matches here, while `killTarget(7)` passes it by.
        if (tween->ended() || (tween->targetId != objectId && tween->movesObjectId != objectId)) continue;
        end(*tween, complete);
        ++count;
    }
    removeEnded();
    return count;
}

int TweenManager::killAll(bool complete) {
    int count = 0;
    const std::size_t n = m_tweens.size();
    for (std::size_t i = 0; i < n; ++i) {
        auto tween = m_tweens[i];
        // No target is compared, so tweens bound to nothing are ended too.
        if (tween->ended()) continue;
        end(*tween, complete);
        ++count;
    }
    removeEnded();
    return count;
}

// Looks at the bound target only: a float tween is found under its owner's id, not under that of
// the object it may move.
bool TweenManager::isTweening(std::uint64_t targetId) const {
    return std::any_of(m_tweens.begin(), m_tweens.end(), [targetId](const std::shared_ptr<Tween>& t) {
        return !t->ended() && t->targetId == targetId;
    });
}

int TweenManager::activeCount() const {
    // The list's size would be too high during a pass, when ended tweens are still in it.
    return static_cast<int>(std::count_if(m_tweens.begin(), m_tweens.end(),
                                          [](const std::shared_ptr<Tween>& t) { return !t->ended(); }));
}

// ---- frame ---------------------------------------------------------------------------------------------

void TweenManager::removeEnded() {
    // Erasing in the middle of a pass would shift entries under the index in `advance` and could
    // destroy the tween being stepped. `advance` calls this again once its walk is over.
    if (m_advancing) return;
    std::erase_if(m_tweens, [](const std::shared_ptr<Tween>& t) { return t->ended(); });
}

void TweenManager::advance() {
    if (!m_engine) return;
    const Time& time = m_engine->time();
    m_advancing = true;
    // Tweens added by callbacks during this pass land past `n` and wait for the next frame.
    const std::size_t n = m_tweens.size();
    for (std::size_t i = 0; i < n; ++i) {
        // A bare pointer is enough here: nothing is erased during the pass, and a reallocation
        // moves the shared pointers, not the tweens.
        Tween* tween = m_tweens[i].get();
        // A tween created in frame 40 is skipped while the count is 40 and first moves at 41.
        if (tween->ended() || tween->createdFrame() >= time.frameCount) continue;
        tween->advance(tween->unscaledTime ? time.unscaledDeltaTime : time.deltaTime);
    }
    // The flag has to be cleared first, or `removeEnded` would return without erasing.
    m_advancing = false;
    removeEnded();
}

} // namespace engine
