/*
 * Declares a switch whose whole state is one number, changed by clicks or by the setter and shown
 * by one of three handle images. The click callback is told nothing about the change, so its owner
 * reads the number back.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <functional>
#include <string>

namespace game {

// A three-state switch (0, 1, 2, then 0 again) on the engine button of its own object; its click handler
// comes and goes with its enabled state like the two-state toggle's.
class QVUISimpleTrippleToggle : public engine::Component {
public:
    // _toggleButton is left out because awake finds it on the same object.
    static void describe(engine::FieldList<QVUISimpleTrippleToggle>& fields) {
        using T = QVUISimpleTrippleToggle;
        fields.field("_imageBackground", &T::_imageBackground)
            .field("_imageFrame", &T::_imageFrame)
            .field("_imageHandle1", &T::_imageHandle1)
            .field("_imageHandle2", &T::_imageHandle2)
            .field("_imageHandle3", &T::_imageHandle3)
            .field("_textCustom", &T::_textCustom)
            .field("_toggleNumber", &T::_toggleNumber);
    }

    // Runs after a click has stored and drawn the new number; SetToggleNumber does not call it.
    std::function<void()> OnToggleClick;

    int ToggleNumber() const { return _toggleNumber; }
    void SetToggleNumber(int number);
    void SetCustomText(const std::string& text);

    void awake() override;
    void start() override;
    void onEnable() override;
    void onDisable() override;

private:
    void _OnClick();
    void _Redraw();

    // The background and the frame are only required to be present; redrawing changes just the
    // handles.
    engine::Ref<engine::Image> _imageBackground;
    engine::Ref<engine::Image> _imageFrame;
    engine::Ref<engine::Image> _imageHandle1;
    engine::Ref<engine::Image> _imageHandle2;
    engine::Ref<engine::Image> _imageHandle3;
    engine::Ref<engine::Text> _textCustom;
    engine::Ref<engine::Button> _toggleButton;
    // Starts on the third handle unless the template says otherwise, so the first click leads to
    // 0.
    int _toggleNumber = 2;
};

} // namespace game
