/*
 * Declares a gauge whose look comes from described fields and whose working state is built by
 * validation. The cached rectangles and `_awakeCalled` are not described, as `_Validate` fills
 * them from the live parts. Callers can use `IsValidated` to learn whether value changes will be
 * accepted.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldList.h"
#include "engine/render/Gradient.h"
#include "engine/render/RenderFieldConverters.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/gradient/QVTextureGradientMakerUIImage.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

namespace game {

// The older gauge: it sizes a rectangle instead of filling an image, and can mark recorded values with
// extra gauges and indicators. Until it has validated its parts once it ignores value changes.
class QVPfUIProgressBar : public engine::Component {
public:
    // Picks the axis along which the gauge grows: left to right, or bottom to top.
    enum class BarType : int { Horizontal = 0, Vertical = 1 };

    static void describe(engine::FieldList<QVPfUIProgressBar>& fields) {
        using T = QVPfUIProgressBar;
        fields.field("_imgBackgroundOutline", &T::_imgBackgroundOutline)
            .field("_imgBackgroundInside", &T::_imgBackgroundInside)
            .field("_imgGuage", &T::_imgGuage)
            .field("_imgRecordGuage", &T::_imgRecordGuage)
            .field("_imgRecordIndicator", &T::_imgRecordIndicator)
            .field("_textCustom", &T::_textCustom)
            .field("_showCustomText", &T::_showCustomText)
            .field("_gradientMaker", &T::_gradientMaker)
            .field("_barType", &T::_barType)
            .field("_useCustomColorGradient", &T::_useCustomColorGradient)
            .field("_customColorGradient", &T::_customColorGradient)
            .field("_value", &T::_value)
            .field("_progressBarSize", &T::_progressBarSize)
            .field("_alphaValue", &T::_alphaValue)
            .field("_fitGuageToInside", &T::_fitGuageToInside)
            .field("_showRecordGuage", &T::_showRecordGuage);
    }

    float Value() const { return _value; }
    void SetValue(float value);
    BarType barType() const { return _barType; }
    bool ShowCustomText() const { return _showCustomText; }
    void SetShowCustomText(bool show);
    void SetCustomText(const std::string& str);
    void SetAlphaValue(float alpha);
    void SetPosition(const glm::vec3& pos) { transform().setLocalPosition(pos); }
    void ShowProgressBar(bool bShow);
    // Not const, because it may run the validation to measure the bar first.
    glm::vec3 GetLocalPositionOfGuage(float val);
    glm::vec3 GetLocalPositionOfGuageTop() { return GetLocalPositionOfGuage(_value); }
    void SetRecordSlotCount(int count);
    // Takes a zero-based slot; an index outside the lists is ignored. The slot is positioned even
    // while hidden.
    void SetRecordValue(int record, float val);
    void MakeBackgroundGradient(const std::vector<QVGradientColorItem>& colorItems);
    void RevertBackgroundGradient();
    bool IsValidated() const { return _awakeCalled; }

    void awake() override;

private:
    bool _Validate();
    bool _ValidateRecords();
    void _LayoutGuage();
    // The gauge geometry for a value: its size and local position.
    void _GuageGeometry(float val, const glm::vec2& size, glm::vec2& outSize, glm::vec3& outPosition) const;
    // Guards the record methods, which do nothing on a bar that has no record images.
    bool _RecordsPresent() const { return !_imgRecordGuage.empty() && !_imgRecordIndicator.empty(); }

    engine::Ref<engine::Image> _imgBackgroundOutline;
    engine::Ref<engine::Image> _imgBackgroundInside;
    engine::Ref<engine::Image> _imgGuage;
    // Runs parallel to `_imgRecordIndicator`: the same index means the same record, and validation
    // demands equal lengths without null entries.
    std::vector<engine::Ref<engine::Image>> _imgRecordGuage;
    std::vector<engine::Ref<engine::Image>> _imgRecordIndicator;
    engine::Ref<engine::Text> _textCustom;
    bool _showCustomText = false;
    // Needed for validation even if no gradient is ever applied; without it the bar stays
    // unvalidated.
    engine::Ref<QVTextureGradientMakerUIImage> _gradientMaker;
    BarType _barType = BarType::Horizontal;
    bool _useCustomColorGradient = false;
    // Runs from red at value 0 to green at value 1, fully opaque, and is used when
    // `_useCustomColorGradient` is set.
    engine::Gradient _customColorGradient{
        {{glm::vec3(1.0f, 0.0f, 0.0f), 0.0f}, {glm::vec3(0.0f, 1.0f, 0.0f), 1.0f}},
        {{1.0f, 0.0f}, {1.0f, 1.0f}}};
    float _value = 0.0f;
    // Overwritten with the component's own size delta on successful validation; before that the
    // configured or default size applies.
    glm::vec2 _progressBarSize{100.0f, 500.0f};
    engine::Ref<engine::RectTransform> _rectTBackgroundOutline;
    engine::Ref<engine::RectTransform> _rectTBackgroundInside;
    engine::Ref<engine::RectTransform> _rectTGuage;
    engine::Ref<engine::RectTransform> _rTransfom;
    // Last alpha passed to `SetAlphaValue`, kept so that an equal value can be skipped.
    float _alphaValue = 1.0f;
    // Adds the inside image's size delta to the bar size for the main gauge; the record gauges
    // ignore it.
    bool _fitGuageToInside = true;
    // When false, `SetRecordSlotCount` shows the indicators without their gauges.
    bool _showRecordGuage = false;
    // Set at the end of a successful `_Validate`, not merely by `awake` having run.
    bool _awakeCalled = false;
};

} // namespace game
