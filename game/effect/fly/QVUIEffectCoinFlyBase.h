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

// What the coin fly effects share: the coin images cloned on demand and parked for reuse, the coin count
// of an amount, the amount label, the SetPosition operations and the pool hooks. A show request while a
// show runs is dropped without callback.
class QVUIEffectCoinFlyBase : public QVObjectPoolItemBase {
public:
    enum class _QVTextType : std::int32_t { Default = 0, Dollar = 1 };
    static constexpr float DefaultDurationMove = 0.5f;
    static constexpr float DefaultDurationText = 1.7f;
    static constexpr double StartWait = 0.05;

    static void describe(engine::FieldList<QVUIEffectCoinFlyBase>& fields) {
        fields.inherit<QVObjectPoolItemBase>()
            .field("_prefabImage", &QVUIEffectCoinFlyBase::_prefabImage)
            .field("_initialPosition", &QVUIEffectCoinFlyBase::_initialPosition)
            .field("_imageRoot", &QVUIEffectCoinFlyBase::_imageRoot)
            .field("_rootObjectPool", &QVUIEffectCoinFlyBase::_rootObjectPool)
            .field("_textCoin", &QVUIEffectCoinFlyBase::_textCoin)
            .field("_durationMove", &QVUIEffectCoinFlyBase::_durationMove)
            .field("_durationText", &QVUIEffectCoinFlyBase::_durationText)
            .field("_textType", &QVUIEffectCoinFlyBase::_textType)
            .field("_textOffset", &QVUIEffectCoinFlyBase::_textOffset)
            .field("_minImageCount", &QVUIEffectCoinFlyBase::_minImageCount)
            .field("_maxImageCount", &QVUIEffectCoinFlyBase::_maxImageCount);
    }

    void awake() override;
    void onDestroy() override { _ClearAllImages(); }

    void InitializeObjectPool() override;
    void CleanupObjectPool() override { _Cleanup(); }
    void DestroySelf(float delay, float durationEffect) override;

    // Hide `_imageRoot` now and show it again on the next frame at the given place.
    void SetPositionInWorld(const glm::vec3& posInWorld);
    void SetPositionInUI(const glm::vec3& posInUI);

    float DurationMove() const { return _durationMove; }
    void SetDurationMove(float seconds) { _durationMove = seconds > 0.0f ? seconds : 0.01f; }
    float DurationText() const { return _durationText; }
    void SetDurationText(float seconds) { _durationText = seconds > 0.0f ? seconds : 0.01f; }

    // Truncated, raised to the minimum, lowered to the maximum, then to the caller's cap when that is set.
    int CoinCount(float money, int maxEffectImageCount) const;
    bool IsShowing() const { return _bShowing; }
    const std::vector<engine::Ref<engine::Image>>& AllImages() const { return _allImages; }

protected:
    void _Cleanup();
    void _ClearAllImages();
    void _StopAllTween();
    void _KillTween(engine::Image& img);
    void _ReturnToObjectPool(engine::Image& img);
    engine::Image* _PopupFromObjectPool();
    void _VeryfyImageCount(int imgCount);
    // Shows and animates the amount label, or hides it.
    void _ShowLabel(bool bShowCoinText, float money);
    virtual void _ResetReusedImage(engine::Image&) {}
    // Runs `show` unless a show is running; returns the effect to the pool when it ends.
    engine::Routine _CoroutineGuardedShow(std::function<engine::Routine()> show);

    engine::Ref<engine::Image> _prefabImage;
    engine::Ref<engine::RectTransform> _initialPosition;
    engine::Ref<engine::RectTransform> _imageRoot;
    engine::Ref<engine::RectTransform> _rootObjectPool;
    engine::Ref<engine::Text> _textCoin;
    float _durationMove = DefaultDurationMove;
    float _durationText = 1.5f;
    _QVTextType _textType = _QVTextType::Default;
    glm::vec3 _textOffset{128.0f, 128.0f, 0.0f};
    int _minImageCount = 1;
    int _maxImageCount = 15;
    bool _bShowing = false;
    std::vector<engine::Ref<engine::Image>> _allImages;
    std::vector<engine::Ref<engine::Image>> _imagesPool;

private:
    engine::Routine _CoroutineSetPosition(glm::vec3 pos, bool inWorld);
};

} // namespace game
