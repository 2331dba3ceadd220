/*
 * Declares the item of a level-number strip, whose owner sets the number, one of three difficulty
 * looks and the activated state. The looks are built from parts that are switched on or off, so a
 * setter whose part is unset changes nothing for that part.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/data/FieldList.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/framework/base/ComponentProperty.h"

namespace game {

// One level number of a level-number strip, with its activated look and its difficulty frame.
class QVPfUILevelProgress2Item : public ComponentProperty {
public:
    static void describe(engine::FieldList<QVPfUILevelProgress2Item>& fields) {
        using T = QVPfUILevelProgress2Item;
        fields.field("_pivot", &T::_pivot)
            .field("_imageNormal", &T::_imageNormal)
            .field("_imageActivated", &T::_imageActivated)
            .field("_textLevel", &T::_textLevel)
            .field("_frameBorderLight", &T::_frameBorderLight)
            .field("_frameHard", &T::_frameHard)
            .field("_frameVeryHard", &T::_frameVeryHard)
            .field("_activated", &T::_activated);
    }

    void awake() override;

    void SetLevelNumber(int level);
    // The three difficulty setters each write both frames, so the calls can come in any order and
    // the last one decides the look.
    void SetDifficultyNormal();
    void SetDifficultyHard();
    void SetDifficultyVeryHard();
    void SetActivated(bool activated);
    bool Activated() const { return _activated; }

private:
    // Shows the normal image or the activated image, never both, and ties the light border to the
    // activated one.
    void _ApplyActivated();
    static void _ShowFrame(engine::RectTransform* frame, bool bShow);

    engine::Ref<engine::RectTransform> _pivot;
    engine::Ref<engine::Image> _imageNormal;
    engine::Ref<engine::Image> _imageActivated;
    engine::Ref<engine::Text> _textLevel;
    engine::Ref<engine::RectTransform> _frameBorderLight;
    engine::Ref<engine::RectTransform> _frameHard;
    engine::Ref<engine::RectTransform> _frameVeryHard;
    // Listed in describe, so it can hold a value other than false before awake draws it.
    bool _activated = false;
};

} // namespace game
