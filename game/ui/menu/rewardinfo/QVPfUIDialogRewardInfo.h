/*
 * Declares the reward bubble: fields registered through describe, pool hooks, and the calls that
 * place, fill and play it. Durations are clamped in their setters, while placing and fading run in
 * private routines. Both InitializeObjectPool and onDestroy go through StopEffect, so the bubble
 * starts hidden and leaves no fade tween on its images.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/data/ExtraFieldConverters.h"
#include "engine/data/FieldList.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/objectpool/QVObjectPoolItemBase.h"
#include "game/ui/layout/QVUILayoutGrid.h"
#include "game/ui/menu/rewardinfo/QVPfUIDialogRewardInfoItem.h"

#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <vector>

namespace game {

// A chat-style bubble with a pointer arrow that lists rewards: it pops up a frame late, fades in, stays,
// fades out and returns itself to the pool.
class QVPfUIDialogRewardInfo : public QVObjectPoolItemBase {
public:
    // Lower limit in seconds for both duration setters.
    static constexpr float MinimumDuration = 0.01f;

    // Registers the fields by name after those of the base. _rewardItems is left out because it
    // holds run-time state.
    static void describe(engine::FieldList<QVPfUIDialogRewardInfo>& fields) {
        using T = QVPfUIDialogRewardInfo;
        fields.inherit<QVObjectPoolItemBase>()
            .field("_pivotMove", &T::_pivotMove)
            .field("_imageChatFrame", &T::_imageChatFrame)
            .field("_imageChatFrameArrow", &T::_imageChatFrameArrow)
            .field("_posBottomLeft", &T::_posBottomLeft)
            .field("_posBottomRight", &T::_posBottomRight)
            .field("_padding", &T::_padding)
            .field("_layout", &T::_layout)
            .field("_originalDurationShow", &T::_originalDurationShow)
            .field("_durationFadeOut", &T::_durationFadeOut)
            .field("_chatArrowPositionRatio", &T::_chatArrowPositionRatio)
            .field("_durationShow", &T::_durationShow);
    }

    void onDestroy() override { StopEffect(); }
    void InitializeObjectPool() override { StopEffect(); }
    void CleanupObjectPool() override;
    void DestroySelf(float delay, float durationEffect) override;
    void Cleanup();

    float DurationShow() const { return _durationShow; }
    // Zero or a negative value becomes 0.01, so after this call the effect does not skip its hold.
    // CleanupObjectPool puts _originalDurationShow back.
    void SetDurationShow(float seconds) { _durationShow = std::max(seconds, MinimumDuration); }
    float DurationFadeOut() const { return _durationFadeOut; }
    void SetDurationFadeOut(float seconds) { _durationFadeOut = std::max(seconds, MinimumDuration); }
    float ChatArrowPositionRatio() const { return _chatArrowPositionRatio; }
    void SetChatArrowPositionRatio(float ratio);

    void StopEffect();
    void ShowChatFrameArrow(bool bShow);
    void SetPositionInWorld(const glm::vec3& posInWorld);
    void SetPositionInScreen(const glm::vec3& posInScreen);
    void SetPositionInUI(const glm::vec3& posInUI);
    // Also lands one frame later, as it goes through the same placing routine.
    void SetPositionToCenter() { SetPositionInScreen(glm::vec3(0.0f)); }
    void SetRewardInfo(const std::vector<QVDialogRewardDataInfo>& data);
    void StartEffect(float delay, std::function<void()> onComplete);
    glm::vec2 GetDialogFrameSize() const;

private:
    void _ReturnAllRows();
    void _KillFades();
    void _ResizeDialogFrame();
    void _FadeTo(float alpha, float duration);
    engine::Routine _CoroutinePlaceNextFrame(glm::vec3 position, bool fromWorld);
    engine::Routine _CoroutineStartEffect(float delay, std::function<void()> onComplete);

    engine::Ref<engine::RectTransform> _pivotMove;
    engine::Ref<engine::Image> _imageChatFrame;
    engine::Ref<engine::Image> _imageChatFrameArrow;
    engine::Ref<engine::RectTransform> _posBottomLeft;
    engine::Ref<engine::RectTransform> _posBottomRight;
    // Added once per axis to the grid size, so 48 means 24 on each side if the grid is centred.
    glm::vec2 _padding{48.0f, 48.0f};
    engine::Ref<QVUILayoutGrid> _layout;
    // The show time that CleanupObjectPool copies back to _durationShow after a use.
    float _originalDurationShow = 1.0f;
    float _durationFadeOut = 0.5f;
    float _chatArrowPositionRatio = 0.5f;
    // Rows held by the bubble; _ReturnAllRows hands each one back and then clears the list.
    std::vector<engine::Ref<QVPfUIDialogRewardInfoItem>> _rewardItems;
    float _durationShow = 1.0f;
};

} // namespace game
