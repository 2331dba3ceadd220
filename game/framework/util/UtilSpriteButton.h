#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace game {

// A button that shows one image while it is interactable and another while it is not. It works only when
// both images are set by the time it wakes.
class UtilSpriteButton : public engine::Component {
public:
    // The button itself is not a field: it is the one on the same object, taken when the component wakes.
    static void describe(engine::FieldList<UtilSpriteButton>& fields) {
        fields.field("_imgEnabled", &UtilSpriteButton::_imgEnabled);
        fields.field("_imgDisabled", &UtilSpriteButton::_imgDisabled);
    }

    engine::Image* ImgEnabled() const { return _imgEnabled.get(); }
    engine::Image* ImgDisabled() const { return _imgDisabled.get(); }
    void SetImages(engine::Image* imgEnabled, engine::Image* imgDisabled);

    // Makes the button interactable or not and shows the matching image.
    void SetEnable(bool bEnable);

    void awake() override;
    void start() override;

private:
    void UpdateImages();

    engine::Ref<engine::Image> _imgEnabled;
    engine::Ref<engine::Image> _imgDisabled;
    engine::Ref<engine::Button> _button;
};

} // namespace game
