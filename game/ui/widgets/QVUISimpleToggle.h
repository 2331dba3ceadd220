#pragma once

#include "engine/core/Ref.h"
#include "engine/data/FieldList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/framework/base/ComponentProperty.h"

#include <functional>

namespace game {

// An on/off switch on the engine button of its own object. While disabled it removes every run-time click
// handler of that button, other code's too; handlers bound in the template stay.
class QVUISimpleToggle : public ComponentProperty {
public:
    static void describe(engine::FieldList<QVUISimpleToggle>& fields) {
        using T = QVUISimpleToggle;
        fields.field("_imageBackground", &T::_imageBackground)
            .field("_imageFrameOn", &T::_imageFrameOn)
            .field("_imageFrameOff", &T::_imageFrameOff)
            .field("_imageHandleOn", &T::_imageHandleOn)
            .field("_imageHandleOff", &T::_imageHandleOff)
            .field("_toggleOn", &T::_toggleOn);
    }

    std::function<void(QVUISimpleToggle*)> OnToggleClick;

    bool ToggleOn() const { return _toggleOn; }
    // Redraws also for an unchanged value.
    void SetToggleOn(bool on);

    void awake() override;
    void start() override;
    void onEnable() override;
    void onDisable() override;

protected:
    virtual void _MyAwake() {}
    virtual void _MyStart() {}

private:
    void _OnClick();
    void _Redraw();

    engine::Ref<engine::Image> _imageBackground;
    engine::Ref<engine::Image> _imageFrameOn;
    engine::Ref<engine::Image> _imageFrameOff;
    engine::Ref<engine::Image> _imageHandleOn;
    engine::Ref<engine::Image> _imageHandleOff;
    engine::Ref<engine::Button> _toggleButton;
    bool _toggleOn = true;
};

} // namespace game
