/*
 * Declares a tutorial overlay built around one rect, `_tutorialButton`, which is the hole as well
 * as the button the player taps. Openers configure it through setters and two callbacks, one for
 * the click and one for the stop. It replaces the base's start and stop, and relies on the base
 * for time-outs, presses and the hooks at awake, start and disable.
 */
#pragma once

#include "engine/render/RenderFieldConverters.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/effect/transform/ObstacleScaleByOffset.h"
#include "game/ui/tutorial/QVTutorialBase.h"

#include <glm/vec2.hpp>
#include <memory>
#include <string>

namespace game {

// A darkening mask with a hole over the thing to tap (pool 58001); scene data may use it, nothing opens it.
class QVPfUITutorialReverseMask : public QVTutorialBase {
public:
    enum class QVMaskType : int { Circle = 0, Rectangle = 1 };
    // Multiplies the hole's own scale, so the opening keeps its proportions.
    static constexpr float kShowUpScale = 5.0f;
    static constexpr float kShowUpDuration = 1.0f;

    static void describe(engine::FieldList<QVPfUITutorialReverseMask>& fields) {
        using T = QVPfUITutorialReverseMask;
        fields.inherit<QVTutorialBase>()
            .field("_tutorialButton", &T::_tutorialButton)
            .field("_imageHandFrame", &T::_imageHandFrame)
            .field("_textDescription", &T::_textDescription)
            .field("_imageMask", &T::_imageMask)
            .field("_spriteMaskCircle", &T::_spriteMaskCircle)
            .field("_spriteMaskRectangle", &T::_spriteMaskRectangle)
            .field("_maskType", &T::_maskType);
    }

    QVPfUITutorialReverseMask() { _destroyOnMouseTouch = true; }

    // Run by a click on the hole, before the object is destroyed. A press that ends the overlay
    // through the base runs `OnExit` instead.
    std::function<void()> OnTutorialButtonClicked;

    void StartTutorial(float delayTime) override;
    void StopTutorial() override;
    void Cleanup() override;
    void SetMaskType(QVMaskType type);
    // Replaces any earlier callback, and may be given an empty one to have none run.
    void SetOnTutorialStop(std::function<void()> callback) { _onStop = std::move(callback); }
    // Projects the point once; the hole doesn't follow the world object afterwards.
    virtual void SetUnmaskPositionInWorld(const glm::vec3& position);
    // Takes a position as the hole's transform uses it, with no projection.
    virtual void SetUnmaskPositionInUI(const glm::vec3& position);
    virtual void SetTutorialDescription(const std::string& text);
    virtual void SetUnmaskSize(const glm::vec2& size);
    virtual void SetHandFlipHorizontal(bool flip);
    virtual void SetHandFlipVertical(bool flip);
    // Bound to the hole's button in the template.
    void _OnButtonClicked();

protected:
    void _MyAwake() override;
    void _MyStart() override;
    void _MyOnDestroy() override;

private:
    void _ShowHandFrame(bool bShow);
    void _KillTweens();
    void _ApplyHandAngles();
    void _RunStop();

    engine::Ref<engine::RectTransform> _tutorialButton;
    engine::Ref<ObstacleScaleByOffset> _imageHandFrame;
    engine::Ref<engine::Text> _textDescription;
    engine::Ref<engine::Image> _imageMask;
    std::shared_ptr<const engine::Sprite> _spriteMaskCircle;
    std::shared_ptr<const engine::Sprite> _spriteMaskRectangle;
    std::function<void()> _onStop;
    // Both flags describe what is applied to the hand now, so a setter given the same value does
    // nothing.
    bool _isFlipHorizontal = false;
    bool _isFlipVertical = false;
    glm::vec3 _originalButtonScale{1.0f};
    // The base for the flips, read in `_MyAwake` only when the mask image and both sprites are
    // present.
    glm::vec3 _handFrameOriginalAngle{0.0f};
    glm::vec3 _handFrameReverseAngle{0.0f, 180.0f, 0.0f};
    QVMaskType _maskType = QVMaskType::Circle;
};

} // namespace game
