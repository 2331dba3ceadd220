/*
 * Declares a currency counter with two ways to fill its text: from the stored amount, or directly
 * when `_updateMoneyManually` is set. Effects reach it through `IQVPfUIMoney`, which supplies the
 * icon position and the pulse.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/data/ExtraFieldConverters.h"
#include "engine/data/FieldList.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/framework/base/ComponentProperty.h"
#include "game/managers/services/UIEffectServices.h"
#include "game/ui/widgets/QVPfUISimpleButton.h"

#include <functional>
#include <glm/vec3.hpp>
#include <string>

namespace game {

// The counter of one currency: the formatted amount, its icon (where the fly effects land and which
// pulses when an amount arrives), an optional "+" button and an optional second text.
class QVPfUIMoney : public ComponentProperty, public IQVPfUIMoney {
public:
    // The amount is a described field too, so a counter can begin with a configured value that
    // `start` then displays.
    static void describe(engine::FieldList<QVPfUIMoney>& fields) {
        using T = QVPfUIMoney;
        fields.field("_textMoney", &T::_textMoney)
            .field("_centerTextMoney", &T::_centerTextMoney)
            .field("_textCustom", &T::_textCustom)
            .field("_imgMoneyIcon", &T::_imgMoneyIcon)
            .field("_buttonAdd", &T::_buttonAdd)
            .field("_updateMoneyManually", &T::_updateMoneyManually)
            .field("_money", &T::_money);
    }

    // May stay empty; a press on the add button then does nothing.
    std::function<void()> OnButtonAdd;

    // Returns the stored amount, which can differ from the visible text after `SetMoneyText`.
    float Money() const { return _money; }
    void SetMoney(float money);
    engine::Image* ImageMoneyIcon() const { return _imgMoneyIcon.get(); }

    void SetMoneyText(const std::string& text);
    void SetCustomText(const std::string& text);
    void ShowAddButton(bool bShow);
    void ShowMoneyEarningEffect() override;
    glm::vec3 GetMoneyIconPosition() const override;
    glm::vec3 GetMoneyIcon3DPosition(const engine::Transform* baseInWorld) const;
    glm::vec3 GetMoneyTextPosition() const;

    void awake() override;
    void start() override { _Refresh(); }
    void onEnable() override;
    void onDestroy() override;

private:
    void _Refresh();
    void _KillIconTweens();
    engine::Routine _RefreshAtEndOfFrame();

    engine::Ref<engine::Text> _textMoney;
    // Optional target for `GetMoneyTextPosition`, used ahead of the text's own position.
    engine::Ref<engine::RectTransform> _centerTextMoney;
    engine::Ref<engine::Text> _textCustom;
    engine::Ref<engine::Image> _imgMoneyIcon;
    engine::Ref<QVPfUISimpleButton> _buttonAdd;
    // Stops `_Refresh` from overwriting a text the caller supplies.
    bool _updateMoneyManually = false;
    float _money = 0.0f;
    // Base of the pulse and of the reset on enabling; it is 1 on all axes until `awake` reads the
    // icon's real scale.
    glm::vec3 _originalMoneyIconScale{1.0f};
};

} // namespace game
