#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldList.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

namespace game {

// What the two HUD toasts share: a pivot shown while up, a frame and a text that fade together, and a
// countdown to the automatic fade-out. Only the first toast of a class lives; it survives scene loads and
// a later one destroys its own object.
class HudToastBase : public engine::Component {
public:
    static void describe(engine::FieldList<HudToastBase>& fields) {
        using T = HudToastBase;
        fields.field("_pivot", &T::_pivot)
            .field("_imgFrameBackground", &T::_imgFrameBackground)
            .field("_durationShowing", &T::_durationShowing)
            .field("_alphaForHide", &T::_alphaForHide)
            .field("_alphaForShow", &T::_alphaForShow)
            .field("_fadeInDuration", &T::_fadeInDuration)
            .field("_fadeOutDuration", &T::_fadeOutDuration);
    }

    bool IsShowing() const { return _pivot && _pivot->activeSelf(); }
    bool PendingHide() const { return _flagPendingHide; }
    float RemainedTimeToHide() const { return _remainedTimeToHide; }
    float FrameAlpha() const { return _imgFrameBackground ? _imgFrameBackground->alpha() : 0.0f; }
    void _Initialize();

    void update() override;

protected:
    // True when this object became the one instance; false when it destroyed itself.
    bool _AwakeAsInstance(engine::Ref<HudToastBase>& instance);
    virtual engine::Text* _MessageText() const = 0;
    bool _HasParts() const { return _pivot && _imgFrameBackground && _MessageText(); }
    void _KillTweens();
    void _Fade(float alpha, float duration, bool hideAtEnd);
    void _StartShowing(const std::string& message);
    void _Hide(float duration);
    void _ShowPivot(bool bShow);

    engine::Ref<engine::GameObject> _pivot;
    engine::Ref<engine::Image> _imgFrameBackground;
    float _durationShowing = 5.0f;
    float _alphaForHide = 0.0f;
    float _alphaForShow = 0.75f;
    float _fadeInDuration = 0.25f;
    float _fadeOutDuration = 0.5f;
    bool _flagPendingHide = false;
    float _remainedTimeToHide = 0.0f;
};

} // namespace game
