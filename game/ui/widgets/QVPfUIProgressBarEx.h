/*
 * Keeps the state behind a bar with two fills: a stored value and an easing flag for each, the
 * images and texts to draw on, and the remembered colours that the tint setters can return to. The
 * value getters read the stored numbers and not the images, so they do not tell how far a fill has
 * visibly moved. The easing step takes its image, target and flag as arguments, which lets one
 * function serve either fill.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/data/FieldList.h"
#include "engine/render/RenderFieldConverters.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/framework/base/ComponentProperty.h"
#include "game/managers/services/UIEffectServices.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string>

namespace game {

// A fill-image bar with an optional second fill, both eased towards new values, up to three texts and a
// pulsing icon.
class QVPfUIProgressBarEx : public ComponentProperty, public IQVPfUIProgressBarEx {
public:
    // Only wired references and settings are registered. The values, flags and remembered colours
    // are run-time state and start from their initializers below.
    static void describe(engine::FieldList<QVPfUIProgressBarEx>& fields) {
        using T = QVPfUIProgressBarEx;
        fields.field("_pivot", &T::_pivot)
            .field("_imageFill", &T::_imageFill)
            .field("_customIcon", &T::_customIcon)
            .field("_imageFillSecond", &T::_imageFillSecond)
            .field("_textCustom", &T::_textCustom)
            .field("_textCustom2", &T::_textCustom2)
            .field("_textCustom3", &T::_textCustom3)
            .field("_showCustomText1", &T::_showCustomText1)
            .field("_showCustomText2", &T::_showCustomText2)
            .field("_showCustomText3", &T::_showCustomText3)
            .field("_updateWithNotScaledTime", &T::_updateWithNotScaledTime);
    }

    void SetValue(float val, bool progressively) override;
    float GetValue() const { return _value; }
    void SetSecondValue(float val, bool progressively);
    float GetSecondValue() const { return _valueSecond; }

    bool ShowCustomText1() const { return _showCustomText1; }
    void SetShowCustomText1(bool show);
    bool ShowCustomText2() const { return _showCustomText2; }
    void SetShowCustomText2(bool show);
    bool ShowCustomText3() const { return _showCustomText3; }
    void SetShowCustomText3(bool show);
    void SetCustomText(const std::string& str);
    void SetCustomText2(const std::string& str);
    void SetCustomText3(const std::string& str);

    // The argument may be _originalFillerColor itself, passed by reference from
    // SetColorFillerToOriginal, so this must not overwrite that field: the way back to the
    // original colour would be lost.
    void SetColorFiller(const glm::vec4& col);
    void SetColorFillerToOriginal() { SetColorFiller(_originalFillerColor); }
    glm::vec4 GetOriginalColorOfFiller() const { return _originalFillerColor; }
    void SetColorCustomText(const glm::vec4& col);
    void SetColorCustomTextToOriginal() { SetColorCustomText(_originalCustomTextColor); }
    glm::vec4 GetOriginalColorOfCustomText() const { return _originalCustomTextColor; }

    void ShowChangeEffect();
    // Null while no icon is wired, so callers check before use.
    engine::Image* GetCustomIcon() const { return _customIcon.get(); }
    void ShowProgressBar(bool bShow);
    using ComponentProperty::ShowObject;
    // Declaring this overload alone would hide the others inherited from ComponentProperty; the
    // using-declaration above keeps them callable on this class.
    void ShowObject(bool bShow, bool withEffect) override;
    // Taken from this object's own transform, not from _pivot.
    glm::vec3 GetCenterPosition() const { return transform().position(); }
    void SetPositionInWorld(const glm::vec3& posInWorld);
    void MakeBackgroundGradient(const glm::vec4& /*colorItem*/) {}

    void awake() override;
    void update() override;
    void onDestroy() override;

private:
    void _ApplyTextVisibility();
    // One easing step of a fill; clears the flag once the fill has arrived.
    static void _Ease(engine::Image& image, float target, bool& flag, float dt);

    engine::Ref<engine::RectTransform> _pivot;
    engine::Ref<engine::Image> _imageFill;
    engine::Ref<engine::Image> _customIcon;
    engine::Ref<engine::Image> _imageFillSecond;
    engine::Ref<engine::Text> _textCustom;
    engine::Ref<engine::Text> _textCustom2;
    engine::Ref<engine::Text> _textCustom3;
    bool _showCustomText1 = false;
    bool _showCustomText2 = false;
    bool _showCustomText3 = false;
    bool _updateWithNotScaledTime = false;
    // Opaque white until another colour is stored; a return to the original before that paints the
    // fill white.
    glm::vec4 _originalFillerColor{1.0f};
    glm::vec4 _originalCustomTextColor{1.0f};
    float _value = 0.0f;
    float _valueSecond = 0.0f;
    // One flag per fill, so either can come to rest while the other still eases.
    bool _flag = false;
    bool _flagSecond = false;
};

} // namespace game
