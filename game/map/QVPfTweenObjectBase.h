/*
 * Fixes the engine lifecycle entry points for pooled, tween-driven objects and leaves subclasses a
 * matching set of protected hooks to fill in. Movement, reset, popup and fade requests share the
 * same delay and duration parameters, and the move and reset requests can be overridden. The
 * pool's clean-up call is forwarded to Cleanup, so overriding Cleanup is enough to extend what
 * happens when an object is cleaned up by the pool.
 */
#pragma once

#include "engine/anim/AnimationCurve.h"
#include "engine/data/FieldList.h"
#include "game/framework/objectpool/QVObjectPoolItemBase.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <vector>

namespace engine {
// A forward declaration is enough because Tweens only returns a reference.
class TweenManager;
}

namespace game {

// A pooled world object that animates its own transform. Subclasses override the underscore hooks, never
// the engine callbacks; every tween started here targets the object's transform, so killing the tweens of
// that transform stops them all.
class QVPfTweenObjectBase : public QVObjectPoolItemBase {
public:
    using Curve = const engine::AnimationCurve*;
    using TransformList = const std::vector<engine::Transform*>*;

    // The class adds no fields of its own; _awakeVerified is run-time state and stays out of the
    // list.
    static void describe(engine::FieldList<QVPfTweenObjectBase>& fields) {
        fields.inherit<QVObjectPoolItemBase>();
    }

    // These five are final, so a subclass that tries to override one fails to compile instead of
    // silently bypassing the base.
    void awake() final;
    void start() final;
    void onEnable() final;
    void onDisable() final;
    void onDestroy() final;

    void InitializeObjectPool() override {}
    void CleanupObjectPool() override { Cleanup(); }

    virtual void Cleanup();

    // Default arguments of a virtual method come from the static type at the call, not from the
    // override that runs. An override should therefore repeat the same null curves.
    virtual float DO_LocalReset(float delay, float duration, bool move, bool rotate,
                                Curve xParabola = nullptr, Curve yParabola = nullptr,
                                Curve zParabola = nullptr);
    virtual float DO_LocalResetWithSlice(float delay, float duration, bool move, bool rotate,
                                         TransformList overrideSliceObjectLocalSource,
                                         TransformList overrideSliceObjectLocalTarget,
                                         Curve xParabola = nullptr, Curve yParabola = nullptr,
                                         Curve zParabola = nullptr);
    virtual float DO_LocalMoveWithSlice(float delay, float duration, bool move, const glm::vec3& localPos,
                                        bool rotate, const glm::quat& localRotate,
                                        TransformList overrideSliceObjectLocalSource,
                                        TransformList overrideSliceObjectLocalTarget,
                                        Curve xParabola = nullptr, Curve yParabola = nullptr,
                                        Curve zParabola = nullptr);
    virtual float DO_LocalMove(float delay, float duration, bool move, const glm::vec3& localPos, bool rotate,
                               const glm::quat& localRotate, Curve xParabola = nullptr,
                               Curve yParabola = nullptr, Curve zParabola = nullptr);
    float DO_LocalPopup(float delay, float duration, const glm::vec3& localScale);
    float DoLocalFadeOut(float delay, float duration, bool destroyAtFadeOut);

protected:
    virtual void _MyAwake() {}
    virtual void _MyStart() {}
    virtual void _MyOnDestroy() {}
    virtual void _MyOnEnable() {}
    virtual void _MyOnDisable() {}
    bool _IsVerifyAwaked() const { return _awakeVerified; }
    // The flag is private, so an override must call this base version or _IsVerifyAwaked stays
    // false.
    virtual void _VerifyAwake() { _awakeVerified = true; }
    virtual void _KillTween();
    virtual void _DestroySelfNow();

    engine::TweenManager& Tweens() const;
    // The plain straight-line-plus-curves move of the base, for overrides that fall back to it.
    float _DoLocalMoveBase(float delay, float duration, bool move, const glm::vec3& localPos, bool rotate,
                           const glm::quat& localRotate, Curve xParabola, Curve yParabola, Curve zParabola);

private:
    bool _awakeVerified = false;
};

} // namespace game
