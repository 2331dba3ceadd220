/*
 * Holds the value, caption and fade state of a progress bar and fits it to the object pool's
 * interface. SetValue with showHUD starts a cycle that update carries on, using one timer for both
 * the wait and the fade. Going back to the pool cuts the cycle short through Cleanup.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/data/FieldList.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/framework/objectpool/QVObjectPoolItemBase.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <utility>
#include <vector>

namespace game {

// A small progress bar over a world point that fades out when its value stops changing. No pool item
// makes one; a scene may place one.
class QVPfUIHUDProgress : public QVObjectPoolItemBase {
public:
    // The cycle runs from Visible to FadeOut to Invisible; a SetValue that shows the bar returns
    // it to Visible from any state.
    enum class QVFadeoutStatus : std::int32_t { Invisible = 0, Visible = 1, FadeOut = 2 };

    static void describe(engine::FieldList<QVPfUIHUDProgress>& fields) {
        using T = QVPfUIHUDProgress;
        fields.inherit<QVObjectPoolItemBase>()
            .field("_pivot", &T::_pivot)
            .field("_imageFill", &T::_imageFill)
            .field("_textCustom", &T::_textCustom)
            .field("_showCustomText", &T::_showCustomText)
            .field("_fadeOutOnNoChange", &T::_fadeOutOnNoChange)
            .field("_fadeOutBreakTime", &T::_fadeOutBreakTime)
            .field("_fadeOutDuration", &T::_fadeOutDuration);
    }

    void SetValue(float val, bool showHUD);
    // Reads the fill back from the image, so after SetValue(1.5f, true) it gives the clamped 1.
    float GetValue() const { return _imageFill ? _imageFill->fillAmount() : 0.0f; }
    void SetCustomText(const std::string& text);
    bool ShowCustomText() const { return _showCustomText; }
    void SetShowCustomText(bool show);
    void ShowProgressBar(bool bShow);
    void SetPositionInWorld(const glm::vec3& position);
    // Still true during the fade-out, until the alpha has reached 0.
    bool IsVisible() const override { return _fadeoutStatus != QVFadeoutStatus::Invisible; }
    QVFadeoutStatus FadeoutStatus() const { return _fadeoutStatus; }
    void Cleanup();
    void _SetInitialVisibility() { _ApplyAlpha(_fadeoutStatus == QVFadeoutStatus::Invisible ? 0.0f : 1.0f); }

    void InitializeObjectPool() override {}
    void CleanupObjectPool() override { Cleanup(); }
    // The caller's two arguments are ignored and the base gets zeros.
    void DestroySelf(float, float) override { QVObjectPoolItemBase::DestroySelf(0.0f, 0.0f); }

    void awake() override;
    void update() override;

private:
    void _ApplyAlpha(float alpha);

    engine::Ref<engine::RectTransform> _pivot;
    engine::Ref<engine::Image> _imageFill;
    engine::Ref<engine::Text> _textCustom;
    bool _showCustomText = false;
    bool _fadeOutOnNoChange = true;
    // Seconds the bar stays at full alpha after the last showing SetValue, before the fade begins.
    float _fadeOutBreakTime = 3.0f;
    float _fadeOutDuration = 1.0f;
    // Seconds spent in the current wait or fade; reset when either begins.
    float _elapsed = 0.0f;
    // Each graphic is paired with its colour at awake, whose w is the alpha that fades scale.
    // Graphics added later are not in the lists and do not fade.
    std::vector<std::pair<engine::Ref<engine::Image>, glm::vec4>> _allImage;
    std::vector<std::pair<engine::Ref<engine::Text>, glm::vec4>> _allText;
    QVFadeoutStatus _fadeoutStatus = QVFadeoutStatus::Invisible;
};

} // namespace game
