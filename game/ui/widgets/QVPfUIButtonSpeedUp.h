/*
 * Declares a widget made of a main button, two side texts and a folding panel with two speed
 * buttons. A screen sets the texts and icons through the forwarding methods and assigns the two
 * speed callbacks; the widget itself handles opening and closing. The chosen speed is not stored
 * here: the callbacks only report the press, and the screen changes the icon.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/data/ExtraFieldConverters.h"
#include "engine/data/FieldList.h"
#include "engine/render/RenderFieldConverters.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/framework/base/ComponentProperty.h"
#include "game/ui/widgets/QVPfUISimpleButton.h"

#include <functional>
#include <glm/vec3.hpp>
#include <memory>
#include <string>

namespace game {

// The speed-up button: its main button unfolds a small "x1" / "x2" panel, which folds again on a choice,
// on the main button or on a press anywhere outside the widget.
class QVPfUIButtonSpeedUp : public ComponentProperty {
public:
    using Callback = std::function<void(QVPfUIButtonSpeedUp*)>;
    // Seconds for unfolding and for folding alike.
    static constexpr float PanelDuration = 0.25f;

    static void describe(engine::FieldList<QVPfUIButtonSpeedUp>& fields) {
        using T = QVPfUIButtonSpeedUp;
        fields.field("_pivot", &T::_pivot)
            .field("_btnSelf", &T::_btnSelf)
            .field("_textTitle", &T::_textTitle)
            .field("_textValue1", &T::_textValue1)
            .field("_rootSpeedButton", &T::_rootSpeedButton)
            .field("_btnSpeedUpX1", &T::_btnSpeedUpX1)
            .field("_btnSpeedUpX2", &T::_btnSpeedUpX2)
            .field("_spriteSpeed1X", &T::_spriteSpeed1X)
            .field("_spriteSpeed2X", &T::_spriteSpeed2X)
            .field("_scaleShow", &T::_scaleShow)
            .field("_scaleHide", &T::_scaleHide);
    }

    // Called after the panel has begun to fold; an empty callback is skipped.
    Callback OnButtonClickedSpeed1;
    Callback OnButtonClickedSpeed2;

    // Read from the main button itself, with an empty string when there is none.
    std::string SelfButtonMainTitle() const { return _btnSelf ? _btnSelf->MainTitle() : std::string(); }
    void SetSelfButtonMainTitle(const std::string& text);
    std::string SelfButtonDescription1() const { return _btnSelf ? _btnSelf->Description1() : std::string(); }
    void SetSelfButtonDescription1(const std::string& text);
    std::string SelfButtonDescription2() const { return _btnSelf ? _btnSelf->Description2() : std::string(); }
    void SetSelfButtonDescription2(const std::string& text);
    std::string TextTitle() const { return _textTitle ? _textTitle->text() : std::string("'"); }
    void SetTextTitle(const std::string& text);
    std::string TextValue1() const { return _textValue1 ? _textValue1->text() : std::string("'"); }
    void SetTextValue1(const std::string& text);

    void SetEnabled(bool bEnabled);
    // False as well when there is no main button.
    bool GetEnabled() const { return _btnSelf && _btnSelf->GetEnabled(); }
    void SetSelfIcon(std::shared_ptr<const engine::Sprite> sprite);
    // Changes only the main button's icon; the speed in the game is left to the caller.
    void SetIconSpeed1X() { SetSelfIcon(_spriteSpeed1X); }
    void SetIconSpeed2X() { SetSelfIcon(_spriteSpeed2X); }
    void ShowSelfIcon(bool bShow);
    void ShowButton1Icon(bool bShow);
    void ShowButton2Icon(bool bShow);
    void ShowMainTitle(bool bShow);

    using ComponentProperty::ShowObject;
    // Switches the whole widget through _pivot, not the speed panel.
    void ShowObject(bool bShow, bool withEffect) override;
    // Looks at the pivot's own active flag, so an inactive parent does not make this false.
    bool IsVisible() const override { return _pivot && _pivot->gameObject().activeSelf(); }
    void StartButtonClickFX();
    // Turns false when folding begins, while the panel is still visible for up to PanelDuration.
    bool IsSpeedPanelShown() const { return _speedupButtonShown; }

    void awake() override;
    void start() override { _MyStart(); }
    void update() override;
    // The tweens' completion handlers hold a plain pointer to this widget, so they must not
    // outlive it.
    void onDestroy() override { _KillPanelTweens(); }

protected:
    // Called once the buttons are bound but before the panel is first folded. A subclass that
    // overrides awake() instead must call the base version, or the buttons stay unbound.
    virtual void _MyAwake() {}
    virtual void _MyStart() {}

private:
    void _OnButtonSelf();
    void _OnButtonSpeed(const Callback& callback);
    void _ShowSpeedPanel(bool withEffect);
    void _HideSpeedPanel(bool withEffect);
    void _ShowSideTexts(bool bShow);
    void _ShowSpeedButtons(bool bShow);
    // Besides ending the tweens, it restores the panel's full scale.
    void _KillPanelTweens();
    bool _PressedOutside() const;

    engine::Ref<engine::Transform> _pivot;
    engine::Ref<QVPfUISimpleButton> _btnSelf;
    engine::Ref<engine::Text> _textTitle;
    engine::Ref<engine::Text> _textValue1;
    // Show and hide do nothing without it.
    engine::Ref<engine::RectTransform> _rootSpeedButton;
    engine::Ref<QVPfUISimpleButton> _btnSpeedUpX1;
    engine::Ref<QVPfUISimpleButton> _btnSpeedUpX2;
    std::shared_ptr<const engine::Sprite> _spriteSpeed1X;
    std::shared_ptr<const engine::Sprite> _spriteSpeed2X;
    // The state the panel is in or moving towards.
    bool _speedupButtonShown = false;
    glm::vec3 _scaleShow{1.0f};
    // Only y goes to zero, so the panel folds vertically and keeps its width.
    glm::vec3 _scaleHide{1.0f, 0.0f, 1.0f};
};

} // namespace game
