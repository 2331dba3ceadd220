/*
 * Declares the ring-shaped coin show, which adds a radius and its own choreography to a base that
 * handles the images, the label and the guard against overlapping shows.
 */
#pragma once

#include "game/effect/fly/QVUIEffectCoinFlyBase.h"

namespace game {

// Coins spread out to a ring, then all fly together in straight lines to the destination, silently.
class QVPfUIEffectCoinCollectedCircle : public QVUIEffectCoinFlyBase {
public:
    using OnComplete = std::function<void()>;

    static void describe(engine::FieldList<QVPfUIEffectCoinCollectedCircle>& fields) {
        fields.inherit<QVUIEffectCoinFlyBase>().field("_moveCircleRadius",
                                                      &QVPfUIEffectCoinCollectedCircle::_moveCircleRadius);
    }

    void ShowEffect(bool applyDestination, glm::vec3 posDestinationInScreen, bool bShowCoinText,
                    int maxEffectImageCount, float money, OnComplete onComplete);
    // Can be awaited: it finishes after the show has ended and DestroySelf has been called, or
    // without playing anything if a show is already running.
    engine::Routine CoroutineShowEffect(bool applyDestination, glm::vec3 posDestinationInScreen,
                                        bool bShowCoinText, int maxEffectImageCount, float money,
                                        OnComplete onComplete);

private:
    engine::Routine _CoroutineShowEffect(bool applyDestination, glm::vec3 posDestinationInScreen,
                                         bool bShowCoinText, int maxEffectImageCount, float money,
                                         OnComplete onComplete);

    // Measured in the local space of the coins' parent, so the size on screen follows that
    // parent's scale.
    float _moveCircleRadius = 160.0f;
};

} // namespace game
