/*
 * Declares a pooled screen cover with a colour, duration and curve for both phases. Here "in"
 * means towards the covering colour and "out" means towards the clear one. With the defaults the
 * cover appears at once and clears over one second, so with autoDestroy the object is released
 * after about 1.1 s.
 */
#pragma once

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Ref.h"
#include "engine/data/EngineFieldConverters.h"
#include "engine/data/FieldList.h"
#include "engine/ui/Image.h"
#include "game/framework/objectpool/QVObjectPoolItemBase.h"
#include "game/managers/services/UIEffectServices.h"

#include <glm/vec4.hpp>

namespace game {

// The pooled full-screen cover (pool item 40002): covers the screen, then clears it, on scaled time.
class QVPfUISceneFadeInOut : public QVObjectPoolItemBase, public IQVPfUISceneFadeInOut {
public:
    // The registered names include "_patterFadeIn" and "_patterFadeOut" in that spelling, matching
    // the members.
    static void describe(engine::FieldList<QVPfUISceneFadeInOut>& fields) {
        using T = QVPfUISceneFadeInOut;
        fields.inherit<QVObjectPoolItemBase>()
            .field("_imgFade", &T::_imgFade)
            .field("_colFadeIn", &T::_colFadeIn)
            .field("_durationFadeIn", &T::_durationFadeIn)
            .field("_patterFadeIn", &T::_patterFadeIn)
            .field("_colFadeOut", &T::_colFadeOut)
            .field("_durationFadeOut", &T::_durationFadeOut)
            .field("_patterFadeOut", &T::_patterFadeOut);
    }

    // Ignored while an effect runs; with autoDestroy the fade returns to the pool 0.1 s after clearing.
    void StartEffect(bool autoDestroy) override;
    // True from the start of _Run until the clearing phase ends, plus the short wait when
    // autoDestroy is set.
    bool IsShowing() const { return _showing; }

    void InitializeObjectPool() override {}
    void CleanupObjectPool() override;

    void awake() override;
    // Ends tweens that target the image, so they do not outlive this component.
    void onDestroy() override { _KillTweens(); }

private:
    engine::Routine _Run(bool autoDestroy);
    void _KillTweens();
    void _TweenTo(const glm::vec4& color, float duration, const engine::AnimationCurve& pattern);

    engine::Ref<engine::Image> _imgFade;
    // Opaque black: the last component is alpha, and 1 hides what lies behind.
    glm::vec4 _colFadeIn{0.0f, 0.0f, 0.0f, 1.0f};
    // Zero skips the covering tween and its wait.
    float _durationFadeIn = 0.0f;
    engine::AnimationCurve _patterFadeIn = engine::AnimationCurve::linear(0.0f, 0.0f, 1.0f, 1.0f);
    // The same black with alpha 0, so the default fade changes opacity and not hue. This is also
    // the resting colour set by awake and the pool cleanup.
    glm::vec4 _colFadeOut{0.0f, 0.0f, 0.0f, 0.0f};
    float _durationFadeOut = 1.0f;
    engine::AnimationCurve _patterFadeOut = engine::AnimationCurve::linear(0.0f, 0.0f, 1.0f, 1.0f);
    bool _showing = false;
};

} // namespace game
