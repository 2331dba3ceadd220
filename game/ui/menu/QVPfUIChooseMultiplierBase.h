#pragma once

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Ref.h"
#include "engine/data/EngineFieldConverters.h"
#include "engine/data/ExtraFieldConverters.h"
#include "engine/data/FieldList.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/base/ComponentProperty.h"

#include <functional>

namespace game {

// A picker that sweeps along a movement curve while it spins; subclasses place the picker and name the
// multiplier under it.
class QVPfUIChooseMultiplierBase : public ComponentProperty {
public:
    static void describe(engine::FieldList<QVPfUIChooseMultiplierBase>& fields) {
        using T = QVPfUIChooseMultiplierBase;
        fields.field("_pivot", &T::_pivot)
            .field("_durationForOneSpin", &T::_durationForOneSpin)
            .field("_curveMovePattern", &T::_curveMovePattern)
            .field("_autoStart", &T::_autoStart)
            .field("_pause", &T::_pause);
    }

    // Receives the current multiplier on every spinning frame.
    std::function<void(float)> OnMultiplierChanged;

    void awake() override { _MyAwake(); }
    void start() override;
    void update() override;
    void onDestroy() override;

    using ComponentProperty::ShowObject;
    void ShowObject(bool bShow, bool withEffect) override;

    virtual void StartSpin();
    virtual void StopSpin();
    virtual void PauseSpin() { _pause = true; }
    virtual void ResumeSpin() { _pause = false; }
    virtual bool IsSpinning() const { return !_pause; }
    // Stops the picker and names the multiplier under it.
    virtual float TakeSnapShot();
    virtual float GetCurrentMultiplier() { return _DetermineMultiplier(); }

    void _UpdateForSpin(float deltaTime);
    float Elapsed() const { return _elapsed; }

protected:
    virtual void _MyAwake() {}
    virtual void _MyStart() {}
    virtual void _MyUpate() {}
    virtual void _OnSpinFactorChanged(float /*factor*/) {}
    virtual float _DetermineMultiplier() { return 0.0f; }

    engine::Ref<engine::RectTransform> _pivot;
    float _durationForOneSpin = 1.0f;
    engine::AnimationCurve _curveMovePattern{
        {engine::Keyframe(0.0f, 0.0f, 0.0f, 0.0f), engine::Keyframe(1.0f, 1.0f, 0.0f, 0.0f)}};
    bool _autoStart = true;
    bool _pause = false;
    float _elapsed = 0.0f;
};

} // namespace game
