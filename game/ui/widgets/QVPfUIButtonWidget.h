#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/data/ExtraFieldConverters.h"
#include "engine/data/FieldList.h"
#include "engine/render/RenderFieldConverters.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/framework/base/ComponentProperty.h"
#include "game/ui/widgets/QVFXBase.h"
#include "game/ui/widgets/QVPfUIBadge.h"

#include <functional>
#include <glm/vec2.hpp>
#include <memory>
#include <string>
#include <vector>

namespace game {

// What the push button and its hold-to-repeat variant share: two engine buttons, one with the normal look
// and one with the disabled look, of which exactly one is active; texts, icon, badge and click effects.
// `Self` is the widget its callbacks take, `NormalButton` the engine button class of the normal look.
template <class Self, class NormalButton> class QVPfUIButtonWidget : public ComponentProperty {
public:
    using Callback = std::function<void(Self*)>;

    static void describe(engine::FieldList<QVPfUIButtonWidget>& fields) {
        using T = QVPfUIButtonWidget;
        fields.field("_pivot", &T::_pivot)
            .field("_icon", &T::_icon)
            .field("_btnNormal", &T::_btnNormal)
            .field("_btnDisabled", &T::_btnDisabled)
            .field("_textMainTitle", &T::_textMainTitle)
            .field("_textDescription1", &T::_textDescription1)
            .field("_textDescription2", &T::_textDescription2)
            .field("_badge", &T::_badge)
            .field("_posCenter", &T::_posCenter)
            .field("_showEffectOnDisableClick", &T::_showEffectOnDisableClick)
            .field("_playDefaultClickSfx", &T::_playDefaultClickSfx)
            .field("CustomDataInt", &T::CustomDataInt)
            .field("_enabled", &T::_enabled);
    }

    // A free tag for the owning screen.
    engine::Ref<engine::Object> CustomData;
    int CustomDataInt = 0;
    // One callback each; an assignment replaces the previous one.
    Callback OnButtonClicked;
    Callback OnButtonClickedOnDisable;

    const std::string& MainTitle() const { return _mainTitle; }
    void SetMainTitle(const std::string& text) { _SetText(_mainTitle, _textMainTitle, text); }
    const std::string& Description1() const { return _description1; }
    void SetDescription1(const std::string& text) { _SetText(_description1, _textDescription1, text); }
    const std::string& Description2() const { return _description2; }
    void SetDescription2(const std::string& text) { _SetText(_description2, _textDescription2, text); }

    void SetEnabled(bool bEnabled) {
        if (bEnabled == _enabled) return;
        _enabled = bEnabled;
        _ApplyEnabled();
    }
    bool GetEnabled() const { return _enabled; }

    using ComponentProperty::ShowObject;
    void ShowObject(bool bShow, bool withEffect) override {
        if (!_pivot || _pivot->gameObject().activeSelf() == bShow) return;
        _pivot->gameObject().setActive(bShow);
        if (bShow && withEffect) StartButtonClickFX();
    }
    bool IsVisible() const override { return _pivot && _pivot->gameObject().activeSelf(); }

    void ShowBadge(bool bShow) {
        if (_badge) _badge->ShowBadge(bShow);
    }
    QVPfUIBadge* Badge() const { return _badge.get(); }

    void StartButtonClickFX() {
        for (auto& fx : _fxes)
            if (fx) fx->StartFX();
    }
    void ResetButtonClickFX() {
        for (auto& fx : _fxes)
            if (fx) fx->ResetFX();
    }

    void SetIcon(std::shared_ptr<const engine::Sprite> sprite) {
        if (_icon) _icon->sprite = std::move(sprite);
    }
    engine::Image* Icon() const { return _icon.get(); }
    void ShowIcon(bool bShow) {
        if (_icon && _icon->gameObject().activeSelf() != bShow) _icon->gameObject().setActive(bShow);
    }
    void ShowMainTitle(bool bShow) {
        if (_textMainTitle && _textMainTitle->gameObject().activeSelf() != bShow)
            _textMainTitle->gameObject().setActive(bShow);
    }

    glm::vec3 GetCenterPosition() const { return GetCenterPoint()->position(); }
    engine::Transform* GetCenterPoint() const { return _posCenter ? &_posCenter->transform() : &transform(); }
    glm::vec2 GetButtonSize() const {
        if (_posCenter) return _posCenter->size();
        if (auto* rect = getComponent<engine::RectTransform>()) return rect->size();
        return glm::vec2(0.0f);
    }

    NormalButton* ButtonNormal() const { return _btnNormal.get(); }
    engine::Button* ButtonDisabled() const { return _btnDisabled.get(); }

    // The click handlers of the two engine buttons.
    void _OnButtonNormal() { _RunClick(_ShowsEffectOnNormalClick(), OnButtonClicked); }
    void _OnButtonDisabled() { _RunClick(_showEffectOnDisableClick, OnButtonClickedOnDisable); }

    void awake() override {
        _BindTemplateClicks();
        if (!_pivot || !_btnNormal || !_btnDisabled) return;
        _fxes.clear();
        for (QVFXBase* fx : gameObject().template getComponents<QVFXBase>())
            _fxes.emplace_back(fx);
        _PassTouchesToButtons();
        _BeforeApplyingState();
        _ApplyEnabled();
        ShowBadge(false);
        _MyAwake();
    }
    void start() override { _MyStart(); }

protected:
    // The icon, texts and badge are drawn over the two engine buttons: a touch on them must reach the
    // button below, not stop at a picture that does nothing with it.
    void _PassTouchesToButtons() {
        const engine::Transform& normal = _btnNormal->transform();
        const engine::Transform& disabled = _btnDisabled->transform();
        for (engine::Graphic* graphic :
             gameObject().template getComponentsInChildren<engine::Graphic>(true)) {
            const engine::Transform& at = graphic->transform();
            if (&at == &normal || &at == &disabled || at.isChildOf(&normal) || at.isChildOf(&disabled))
                continue;
            graphic->raycastTarget = false;
        }
    }

    virtual void _MyAwake() {}
    virtual void _MyStart() {}
    // The continuous widget copies its repeat settings into its normal button here.
    virtual void _BeforeApplyingState() {}
    virtual bool _ShowsEffectOnNormalClick() const { return true; }

    engine::Ref<engine::Transform> _pivot;
    engine::Ref<engine::Image> _icon;
    engine::Ref<NormalButton> _btnNormal;
    engine::Ref<engine::Button> _btnDisabled;
    engine::Ref<engine::Text> _textMainTitle;
    engine::Ref<engine::Text> _textDescription1;
    engine::Ref<engine::Text> _textDescription2;
    engine::Ref<QVPfUIBadge> _badge;
    engine::Ref<engine::RectTransform> _posCenter;
    bool _showEffectOnDisableClick = true;
    bool _playDefaultClickSfx = true;
    std::string _mainTitle;
    std::string _description1;
    std::string _description2;
    std::vector<engine::Ref<QVFXBase>> _fxes;
    bool _enabled = true;

private:
    static void _SetText(std::string& stored, const engine::Ref<engine::Text>& text,
                         const std::string& value) {
        stored = value;
        if (text) text->setText(value);
    }

    void _ApplyEnabled() {
        if (_btnNormal) _btnNormal->gameObject().setActive(_enabled);
        if (_btnDisabled) _btnDisabled->gameObject().setActive(!_enabled);
    }

    // The button's template binds the two click events to the widget's handlers; they stay bound (as
    // template listeners do) when other code removes the run-time listeners of those buttons.
    void _BindTemplateClicks() {
        if (_clicksBound) return;
        _clicksBound = true;
        const engine::Ref<QVPfUIButtonWidget> self(this);
        if (_btnNormal)
            _btnNormal->onClick.addPersistentListener([self] {
                if (self) self->_OnButtonNormal();
            });
        if (_btnDisabled)
            _btnDisabled->onClick.addPersistentListener([self] {
                if (self) self->_OnButtonDisabled();
            });
    }

    void _RunClick(bool withEffect, const Callback& callback);

    bool _clicksBound = false;
};

} // namespace game

#include "game/ui/widgets/QVPfUIButtonWidget.inl"
