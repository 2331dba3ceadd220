#pragma once

#include "engine/tween/RotationTween.h"
#include "engine/tween/Tween.h"
#include "engine/tween/ValueTween.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Engine;
class Material;
class Transform;

// The run's tweens. Tweens advance in creation order during the tween phase of each frame; one created
// during a frame first advances in the next frame's tween phase. A tween whose target is destroyed ends
// quietly; deactivating a target neither pauses nor kills its tweens.
class TweenManager {
public:
    // The run's manager, hooked into the frame on first use.
    static TweenManager& of(Engine& engine);

    // Any value behind a getter/setter pair, bound to `target` (the tween ends quietly once it is gone;
    // null binds nothing). This is how tweens of UI rectangles, image or text colours are made.
    template <class T>
    TweenHandle tweenValue(const Object* target, std::function<T()> getter,
                           std::function<void(const T&)> setter, const T& endValue, float duration) {
        auto tween =
            std::make_shared<ValueTween<T>>(currentFrame(), std::move(getter), std::move(setter), endValue);
        return add(std::move(tween), target, duration);
    }
    TweenHandle tweenRotationValue(const Object* target, std::function<glm::quat()> getter,
                                   std::function<void(const glm::quat&)> setter, const glm::quat& endValue,
                                   float duration);

    // A float from `from` to `to`; `onValue` receives every eased value, also past the ends when the ease
    // overshoots. With an owner, the tween is bound to it.
    TweenHandle tweenFloat(float from, float to, float duration, std::function<void(float)> onValue,
                           const Component* owner = nullptr);

    // Transforms; the tween is bound to the transform's object, and kill-by-target matches that object.
    TweenHandle tweenLocalPosition(Transform& transform, const glm::vec3& end, float duration);
    TweenHandle tweenPosition(Transform& transform, const glm::vec3& end, float duration);
    TweenHandle tweenLocalScale(Transform& transform, const glm::vec3& end, float duration);
    // Shortest path to the target rotation.
    TweenHandle tweenLocalRotation(Transform& transform, const glm::quat& end, float duration);
    TweenHandle tweenLocalEulerAngles(Transform& transform, const glm::vec3& endDegrees, float duration);

    // A colour property of a material. A material is plain data: pass the object that owns it so the
    // tween ends with it (without one, the material must outlive the tween).
    TweenHandle tweenColor(Material& material, int propertyId, const glm::vec4& end, float duration,
                           const Object* owner = nullptr);

    // Kills return how many tweens they ended. With `complete`, each first takes its end value and runs
    // its completion; without, no completion runs.
    int kill(const TweenHandle& tween, bool complete = false);
    int killTarget(std::uint64_t targetId, bool complete = false);
    int killTweensOf(const Object& target, bool complete = false);
    // Every tween that moves the object: bound to it, or to its rectangle, or a float tween it owns.
    int killTweensOf(const Transform& target, bool complete = false);
    int killAll(bool complete = false);

    bool isTweening(std::uint64_t targetId) const;
    // Tweens that have not ended (waiting ones included).
    int activeCount() const;

    // The tween phase; called by the engine.
    void advance();

private:
    TweenHandle add(std::shared_ptr<Tween> tween, const Object* target, float duration);
    std::int64_t currentFrame() const;
    void removeEnded();

    Engine* m_engine = nullptr;
    int m_phaseHandler = 0;
    bool m_advancing = false;
    std::vector<std::shared_ptr<Tween>> m_tweens;
};

} // namespace engine
