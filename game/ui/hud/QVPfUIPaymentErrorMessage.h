#pragma once

#include "game/ui/hud/HudToastBase.h"

namespace game {

// The toast of a checkout's result (wrong change, a wrong card amount, overpaid change). Its frame pops in.
// One instance lives for the whole run; nothing shows in the advertising-video build.
class QVPfUIPaymentErrorMessage : public HudToastBase {
public:
    static void describe(engine::FieldList<QVPfUIPaymentErrorMessage>& fields) {
        fields.inherit<HudToastBase>().field("_textErrorMessage",
                                             &QVPfUIPaymentErrorMessage::_textErrorMessage);
    }

    QVPfUIPaymentErrorMessage() { _fadeInDuration = 0.1f; }

    static QVPfUIPaymentErrorMessage* Instance();
    static bool HasInstance() { return Instance() != nullptr; }

    void ShowErrorMessage(const std::string& message);
    void HideErrorMessage(float duration);
    const engine::Text* MessageText() const { return _textErrorMessage.get(); }

    void awake() override;

protected:
    engine::Text* _MessageText() const override { return _textErrorMessage.get(); }

private:
    engine::Ref<engine::Text> _textErrorMessage;
};

} // namespace game
