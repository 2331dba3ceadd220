/*
 * Declares a repeating light sweep with its settings, the geometry worked out at awake and two
 * countdowns. StartEffect() and StopEffect() switch the running flag, while Reset() puts the light
 * back at its start and clears the wait between sweeps without changing that flag.
 */
#pragma once

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Ref.h"
#include "engine/data/EngineFieldConverters.h"
#include "engine/data/FieldList.h"
#include "engine/render/RenderFieldConverters.h"
#include "engine/ui/Image.h"
#include "game/framework/base/ComponentProperty.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>

namespace game {

// Sweeps a band of light across a masked image at intervals.
class QVPfUIButtonShiningEffect : public ComponentProperty {
public:
    static void describe(engine::FieldList<QVPfUIButtonShiningEffect>& fields) {
        using T = QVPfUIButtonShiningEffect;
        fields.field("_sourceImage", &T::_sourceImage)
            .field("_imgShiningLight", &T::_imgShiningLight)
            .field("_beginAtAwake", &T::_beginAtAwake)
            .field("_initialDelayRange", &T::_initialDelayRange)
            .field("_shiningEffectPeriod", &T::_shiningEffectPeriod)
            .field("_shiningLightMoveDuration", &T::_shiningLightMoveDuration)
            .field("_movingPattern", &T::_movingPattern)
            .field("_shiningLightFrom", &T::_shiningLightFrom)
            .field("_shiningLightTo", &T::_shiningLightTo);
    }

    void StartEffect();
    // Leaves the light where the tween had brought it; call Reset() to move it back.
    void StopEffect();
    void Reset();
    void SetSourceImageSprite(std::shared_ptr<const engine::Sprite> sprite);
    // Also true during the initial delay, before any light has moved.
    bool IsStarted() const { return _started; }

    void awake() override;
    void update() override;
    void onDestroy() override;

private:
    void KillLightTweens();
    void DrawInitialDelay();
    void Sweep();

    engine::Ref<engine::Image> _sourceImage;
    engine::Ref<engine::Image> _imgShiningLight;
    bool _beginAtAwake = true;
    // x and y are the two ends of the random delay in seconds; both at zero means no delay.
    glm::vec2 _initialDelayRange{0.0f};
    // Rest between the end of one sweep and the start of the next, in seconds.
    float _shiningEffectPeriod = 1.0f;
    float _shiningLightMoveDuration = 1.0f;
    engine::AnimationCurve _movingPattern = engine::AnimationCurve::easeInOut(0.0f, 0.0f, 1.0f, 1.0f);
    engine::Ref<engine::Image> _maskImage;
    glm::vec2 _shiningLightSize{0.0f};
    // x is overwritten at awake from the mask and light widths.
    glm::vec3 _shiningLightFrom{0.0f};
    glm::vec3 _shiningLightTo{0.0f};
    bool _started = false;
    // Starts at zero, so the first sweep follows the initial delay directly.
    float _remainedToNext = 0.0f;
    float _remainedInitialDelay = 0.0f;
};

} // namespace game
