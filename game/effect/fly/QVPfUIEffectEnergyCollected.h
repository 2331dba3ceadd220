/*
 * Declares a pooled effect with one icon and one label, which carries its own show guard and
 * cleanup instead of using the multi-coin base. A user places it with one of the SetPosition
 * methods and starts it with ShowEffect, or awaits CoroutineShowEffect. The pool hooks reset
 * durations on the way in and tweens, label and root on the way out.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/data/FieldList.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/framework/objectpool/QVObjectPoolItemBase.h"

#include <functional>
#include <glm/vec3.hpp>

namespace game {

// One energy icon pops to double size and flies to the destination, shrinking back on the way.
class QVPfUIEffectEnergyCollected : public QVObjectPoolItemBase {
public:
    using OnComplete = std::function<void()>;

    static void describe(engine::FieldList<QVPfUIEffectEnergyCollected>& fields) {
        fields.inherit<QVObjectPoolItemBase>()
            .field("_imageEnergy", &QVPfUIEffectEnergyCollected::_imageEnergy)
            .field("_initialPosition", &QVPfUIEffectEnergyCollected::_initialPosition)
            .field("_imageRoot", &QVPfUIEffectEnergyCollected::_imageRoot)
            .field("_textCoin", &QVPfUIEffectEnergyCollected::_textCoin)
            .field("_durationMove", &QVPfUIEffectEnergyCollected::_durationMove)
            .field("_durationText", &QVPfUIEffectEnergyCollected::_durationText)
            .field("_textOffset", &QVPfUIEffectEnergyCollected::_textOffset);
    }

    void awake() override;
    // Stops the icon's tweens so that none is left driving its transform after the effect is gone.
    void onDestroy() override { _KillTween(); }

    void InitializeObjectPool() override;
    void CleanupObjectPool() override { _Cleanup(); }
    // Both arguments are dropped, so a caller can't delay the handover by passing a time.
    void DestroySelf(float, float) override { QVObjectPoolItemBase::DestroySelf(0.0f, 0.0f); }

    // `maxEffectImageCount` is accepted for symmetry with the other fly effects: there is one icon.
    void ShowEffect(bool applyDestination, glm::vec3 posDestinationInScreen, bool bShowCoinText,
                    int maxEffectImageCount, float money, OnComplete onComplete);
    // Returns without playing or calling onComplete if a show is already on; otherwise it finishes
    // after DestroySelf has been called.
    engine::Routine CoroutineShowEffect(bool applyDestination, glm::vec3 posDestinationInScreen,
                                        bool bShowCoinText, int maxEffectImageCount, float money,
                                        OnComplete onComplete);
    // Takes effect on the next frame, not on return, and the root is inactive in between.
    void SetPositionInWorld(const glm::vec3& posInWorld);
    void SetPositionInUI(const glm::vec3& posInUI);

    float DurationMove() const { return _durationMove; }
    // Zero, negative and NaN all fail the comparison and become 0.01, so the tween keeps a
    // positive length. InitializeObjectPool sets the value back to 0.5.
    void SetDurationMove(float seconds) { _durationMove = seconds > 0.0f ? seconds : 0.01f; }
    float DurationText() const { return _durationText; }
    // Same floor as for the move; the show's length doesn't depend on this value, so a long label
    // can still be running when the show ends.
    void SetDurationText(float seconds) { _durationText = seconds > 0.0f ? seconds : 0.01f; }
    bool IsShowing() const { return _bShowing; }

private:
    void _Cleanup();
    void _KillTween();
    engine::Routine _CoroutineShowEffect(bool applyDestination, glm::vec3 posDestinationInScreen,
                                         bool bShowCoinText, float money, OnComplete onComplete);
    engine::Routine _CoroutineSetPosition(glm::vec3 pos, bool inWorld);

    engine::Ref<engine::Image> _imageEnergy;
    // Read at cleanup for its anchored position, which is copied to _imageRoot; while it is unset
    // the root stays where it was last put.
    engine::Ref<engine::RectTransform> _initialPosition;
    engine::Ref<engine::RectTransform> _imageRoot;
    engine::Ref<engine::Text> _textCoin;
    float _durationMove = 0.5f;
    // Replaced by 1.7 as soon as InitializeObjectPool runs.
    float _durationText = 1.5f;
    // Local start of the label: from (128, 128) it rises 256 units to (128, 384).
    glm::vec3 _textOffset{128.0f, 128.0f, 0.0f};
    // True from the moment a show is accepted until it ends or cleanup runs.
    bool _bShowing = false;
};

} // namespace game
