/*
 * Shows a step as passed or not by swapping two images, and optionally an icon on top. No separate
 * flag is kept: the active state of the first image is the record that IsPassed reads back.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/data/ExtraFieldConverters.h"
#include "engine/data/FieldList.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/base/ComponentProperty.h"

#include <memory>

namespace game {

// One step of a level-progress strip: passed or not, with an optional icon.
class QVPfUILevelProgressItem : public ComponentProperty {
public:
    static void describe(engine::FieldList<QVPfUILevelProgressItem>& fields) {
        using T = QVPfUILevelProgressItem;
        fields.field("_pivot", &T::_pivot)
            .field("_imageProgressButtonNormal", &T::_imageProgressButtonNormal)
            .field("_imageProgressButtonDisable", &T::_imageProgressButtonDisable)
            .field("_imageIcon", &T::_imageIcon);
    }

    // Kept for the template; nothing reads it.
    glm::vec3 OriginalLocalScale() const { return _originalLocalScale; }
    void SetStatusPassed() { _SetPassed(true); }
    void SetStatusNotPassed() { _SetPassed(false); }
    // Uses the image's own active flag, so a passed step still answers true while a parent object
    // is hidden. Without the image the answer is false.
    bool IsPassed() const {
        return _imageProgressButtonNormal && _imageProgressButtonNormal->gameObject().activeSelf();
    }
    void ShowIcon(bool bShow) {
        if (_imageIcon) _imageIcon->gameObject().setActive(bShow);
    }
    // Replaces the picture without touching visibility; ShowIcon decides whether it is seen. A
    // null sprite clears the picture.
    void SetIcon(std::shared_ptr<const engine::Sprite> sprite) {
        if (_imageIcon) _imageIcon->sprite = std::move(sprite);
    }

private:
    void _SetPassed(bool passed) {
        // Both images are required before either is touched, so a change never leaves the pair
        // half switched.
        if (!_imageProgressButtonNormal || !_imageProgressButtonDisable) return;
        _imageProgressButtonNormal->gameObject().setActive(passed);
        _imageProgressButtonDisable->gameObject().setActive(!passed);
    }

    engine::Ref<engine::RectTransform> _pivot;
    // Active while the step is passed; its counterpart below is active while it is not.
    engine::Ref<engine::Image> _imageProgressButtonNormal;
    engine::Ref<engine::Image> _imageProgressButtonDisable;
    engine::Ref<engine::Image> _imageIcon;
    glm::vec3 _originalLocalScale{1.0f};
};

} // namespace game
