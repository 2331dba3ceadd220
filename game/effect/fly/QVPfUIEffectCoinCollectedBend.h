/*
 * Declares a coin show on top of the shared coin fly base, which supplies the image pool, the
 * amount label and the guard against overlapping shows. Both public entry points take the same
 * values: ShowEffect is called like a plain function, while CoroutineShowEffect gives back a
 * routine that a caller can await. The move routine takes one image with its own delay and
 * duration, so coins can be on their way at different times.
 */
#pragma once

#include "engine/anim/AnimationCurve.h"
#include "engine/data/EngineFieldConverters.h"
#include "game/effect/fly/QVUIEffectCoinFlyBase.h"
#include "game/managers/AudioManager.h"
#include "game/managers/services/UIEffectServices.h"

#include <glm/vec2.hpp>

namespace game {

// Coins scatter at random, then fly one after another along a bent path to the counter, which pulses at
// every landing.
class QVPfUIEffectCoinCollectedBend : public QVUIEffectCoinFlyBase {
public:
    using OnComplete = std::function<void()>;

    static void describe(engine::FieldList<QVPfUIEffectCoinCollectedBend>& fields) {
        fields.inherit<QVUIEffectCoinFlyBase>()
            .field("_coinSpawnRangeExtent", &QVPfUIEffectCoinCollectedBend::_coinSpawnRangeExtent)
            .field("_curveMoveSpeedPattern", &QVPfUIEffectCoinCollectedBend::_curveMoveSpeedPattern)
            .field("_bezierControlPointPosX", &QVPfUIEffectCoinCollectedBend::_bezierControlPointPosX)
            .field("_bezierControlPointPosYSizeRatio",
                   &QVPfUIEffectCoinCollectedBend::_bezierControlPointPosYSizeRatio)
            .field("_sfxCoinCollected", &QVPfUIEffectCoinCollectedBend::_sfxCoinCollected);
    }

    // `effectOnArrive` (may be null) must outlive the show: the HUD's counter does.
    void ShowEffect(bool applyDestination, glm::vec3 posDestination, bool bShowCoinText,
                    int maxEffectImageCount, float money, OnComplete onComplete,
                    IQVPfUIMoney* effectOnArrive);
    // Takes its arguments by value, so they live in the coroutine frame across suspensions;
    // effectOnArrive alone is a borrowed pointer.
    engine::Routine CoroutineShowEffect(bool applyDestination, glm::vec3 posDestination, bool bShowCoinText,
                                        int maxEffectImageCount, float money, OnComplete onComplete,
                                        IQVPfUIMoney* effectOnArrive);

protected:
    // The base calls this when it takes an image out of its pool again, after activating,
    // parenting and centring it. A fresh copy of the prefab doesn't pass through here.
    void _ResetReusedImage(engine::Image& img) override;

private:
    engine::Routine _CoroutineShowEffect(bool applyDestination, glm::vec3 posDestination, bool bShowCoinText,
                                         int maxEffectImageCount, float money, OnComplete onComplete,
                                         IQVPfUIMoney* effectOnArrive);
    engine::Routine _CoroutineMoveImageTo(engine::Ref<engine::Image> img, glm::vec3 posDestination,
                                          float durationMove, float delay, IQVPfUIMoney* effectOnArrive);
    void _PlayCoinSound();

    glm::vec2 _coinSpawnRangeExtent{80.0f, 80.0f};
    // A straight line from (0, 0) to (1, 1), so 0.5 maps to 0.5 unless the described field
    // replaces it.
    engine::AnimationCurve _curveMoveSpeedPattern = engine::AnimationCurve::linear(0.0f, 0.0f, 1.0f, 1.0f);
    float _bezierControlPointPosX = 0.25f;
    float _bezierControlPointPosYSizeRatio = 0.5f;
    AudioManager::Clip _sfxCoinCollected;
};

} // namespace game
