/*
 * Declares a bar that keeps the wanted value apart from what its slider shows, so that the slider
 * can catch up over several frames.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldList.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string>

namespace game {

// The eased bar on an engine slider (range 0..1); it always eases on scaled time.
class QVPfUIProgressBarExSlider : public engine::Component {
public:
    static void describe(engine::FieldList<QVPfUIProgressBarExSlider>& fields) {
        using T = QVPfUIProgressBarExSlider;
        fields.field("_pivot", &T::_pivot)
            .field("_slider", &T::_slider)
            .field("_textCustom", &T::_textCustom)
            .field("_showCustomText", &T::_showCustomText);
    }

    void SetValue(float val, bool progressively);
    // The target, already clamped to 0..1; during easing the slider still shows another value.
    float GetValue() const { return _value; }
    bool ShowCustomText() const { return _showCustomText; }
    void SetShowCustomText(bool show);
    void SetCustomText(const std::string& str);
    void ShowProgressBar(bool bShow);
    void SetPositionInWorld(const glm::vec3& posInWorld);
    void MakeBackgroundGradient(const glm::vec4& /*colorItem*/) {}

    void awake() override;
    void update() override;

private:
    // Asked by awake alone. The other methods check just the reference they use, so a bar without
    // a text still moves.
    bool _Wired() const { return _pivot && _slider && _textCustom; }

    engine::Ref<engine::RectTransform> _pivot;
    engine::Ref<engine::Slider> _slider;
    engine::Ref<engine::Text> _textCustom;
    bool _showCustomText = false;
    float _value = 0.0f;
    // True while update still has to move the slider; cleared on arrival or by a direct set.
    bool _flag = false;
};

} // namespace game
