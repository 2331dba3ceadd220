/*
 * Declares a pooled effect that animates a fixed set of template images instead of creating coins
 * by amount, and a subclass that reuses it unchanged. The pool hooks call private helpers:
 * initializing puts back the root and durations, cleanup stops the tweens and hides images and
 * label. ShowEffect and CoroutineShowEffect share one guard, so a single show runs at a time.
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
#include <vector>

namespace game {

// The gem images of the template pop up one after another, rest and fly straight to the destination (or
// rise in place). The number of images is the template's, whatever the amount.
class QVPfUIEffectGemCollected : public QVObjectPoolItemBase {
public:
    using OnComplete = std::function<void()>;

    static void describe(engine::FieldList<QVPfUIEffectGemCollected>& fields) {
        fields.inherit<QVObjectPoolItemBase>()
            .field("_imageRoot", &QVPfUIEffectGemCollected::_imageRoot)
            .field("_textCoin", &QVPfUIEffectGemCollected::_textCoin)
            .field("_durationMove", &QVPfUIEffectGemCollected::_durationMove)
            .field("_durationText", &QVPfUIEffectGemCollected::_durationText);
    }

    void awake() override;
    // Stops the image tweens, whose completion callbacks capture this object.
    void onDestroy() override { _StopAllTween(); }

    void InitializeObjectPool() override { _InitializeObjectPool(); }
    void CleanupObjectPool() override { _Cleanup(); }
    // Ignores the given times and always passes zeros on to the base.
    void DestroySelf(float, float) override { QVObjectPoolItemBase::DestroySelf(0.0f, 0.0f); }

    void ShowEffect(bool applyDestination, glm::vec3 posDestinationInScreen, bool bShowCoinText, float money,
                    OnComplete onComplete);
    // Awaiting it covers the show and the DestroySelf call after it; a call made during another
    // show returns without playing.
    engine::Routine CoroutineShowEffect(bool applyDestination, glm::vec3 posDestinationInScreen,
                                        bool bShowCoinText, float money, OnComplete onComplete);

    float DurationMove() const { return _durationMove; }
    // Anything not above zero, NaN included, becomes 0.01. The value also sets how long the show
    // waits for its last gem.
    void SetDurationMove(float seconds) { _durationMove = seconds > 0.0f ? seconds : 0.01f; }
    float DurationText() const { return _durationText; }
    // Governs the label's rise and fade together, but not the length of the show.
    void SetDurationText(float seconds) { _durationText = seconds > 0.0f ? seconds : 0.01f; }
    bool IsShowing() const { return _bShowing; }
    // Empty until a first show has searched the template; entries can turn null if an image is
    // destroyed.
    const std::vector<engine::Ref<engine::Image>>& AllImages() const { return _allImages; }
    // World positions matching AllImages index by index.
    const std::vector<glm::vec3>& OriginalPositions() const { return _originalPosition; }

private:
    void _InitializeObjectPool();
    void _Cleanup();
    void _FindAllImages(engine::Transform& parent);
    void _VeryfyFindAllImage();
    void _ShowAllImages(bool bShow);
    void _StopAllTween();
    // Returns the time from launch to landing, which the show uses for its final wait.
    float _MoveImageTo(int imageIndex, bool applyDestination, glm::vec3 posDestinationInScreen);
    engine::Routine _DelayHide(engine::Ref<engine::Image> img, float delay);
    engine::Routine _CoroutineShowEffect(bool applyDestination, glm::vec3 posDestinationInScreen,
                                         bool bShowCoinText, float money, OnComplete onComplete);

    engine::Ref<engine::RectTransform> _imageRoot;
    engine::Ref<engine::Text> _textCoin;
    float _durationMove = 0.5f;
    // In effect until InitializeObjectPool replaces it with 1.7.
    float _durationText = 1.5f;
    bool _bShowing = false;
    // Filled once and kept through cleanup, unlike the coin base's list, which is emptied after
    // each use.
    std::vector<engine::Ref<engine::Image>> _allImages;
    std::vector<glm::vec3> _originalPosition;
    // Written by awake and used to put the root back when the pool initializes the effect.
    glm::vec3 _originalImageRootPosition{0.0f};
    glm::vec3 _origianlPositionOfTextCoin{0.0f};
};

// The same effect with coin art.
class QVPfUIEffectCoinCollected : public QVPfUIEffectGemCollected {
public:
    // Adds no fields of its own, so data described for the gem effect fits this one too.
    static void describe(engine::FieldList<QVPfUIEffectCoinCollected>& fields) {
        fields.inherit<QVPfUIEffectGemCollected>();
    }
};

} // namespace game
