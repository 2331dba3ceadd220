/*
 * Keeps the amounts of one payment next to the scene objects that display them. A counter works
 * through the overridden base calls: a payment is set, the given change is updated, success is
 * reported and the customer leaves. The getters expose the stored values without changing the
 * screen.
 */
#pragma once

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Ref.h"
#include "engine/data/EngineFieldConverters.h"
#include "engine/data/ExtraFieldConverters.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "game/map/interactable/Counter/QVPfPosDeviceBase.h"

#include <glm/vec4.hpp>

namespace game {

// The counter's small screen: the total, in cash payments the cash received, the change due and the change
// handed out so far; it flies the customer's card into its slot and pops a payment-correct title.
class QVPfPosDevice : public QVPfPosDeviceBase {
public:
    static void describe(engine::FieldList<QVPfPosDevice>& fields);

    void Cleanup() override;
    // cashReceived counts only for cash, and parentOfPayment only for a card, whose flight starts
    // from it. Earlier amounts are dropped in either case.
    void SetPaymentMethod(QVPaymentType paymentType, float totalPrice, float cashReceived,
                          engine::Transform* parentOfPayment) override;
    void SetPaymentCashGiving(float amount) override;
    void NotifyPaymentCorrect(bool byPlayer) override;
    // Hides only the card in the slot; the amounts and panels stay until Cleanup or the next
    // payment.
    void NotifyCustomerLeave() override;
    void ShowMoneyGuide_Total(bool show) override { _ShowMoneyGuide(_tutorialMoneyGuide_Total.get(), show); }
    void ShowMoneyGuide_Change(bool show) override {
        _ShowMoneyGuide(_tutorialMoneyGuide_Change.get(), show);
    }
    engine::Transform* GetMoneyGuidePoint_Total() override;
    engine::Transform* GetMoneyGuidePoint_Change() override;

    float TotalPrice() const { return _totalPrice; }
    float CashReceived() const { return _cashReceived; }
    float CashChange() const { return _cashChange; }
    float CashGiving() const { return _cashGiving; }
    engine::SpriteRenderer* FlickeringGuide() const { return _tutorialFlickeringGuide.get(); }

protected:
    void _MyAwake() override;
    // The first Cleanup waits for start, so until then the texts show what they were loaded with.
    void _MyStart() override { Cleanup(); }
    void _MyOnDestroy() override;

private:
    void _UpdateUIPrices();
    void _StartCardEffect(engine::Transform* from);
    void _HideCard();
    void _KillTitleAndCardTweens();
    void _ShowMoneyGuide(engine::SpriteRenderer* guide, bool show);
    void _StopFlickering(engine::SpriteRenderer* guide);
    // These two helpers are static and accept null, so an unset object or text is passed over.
    static void _Show(engine::GameObject* object, bool show);
    static void _SetText(engine::TextMesh* text, const std::string& value);

    engine::Ref<engine::GameObject> _rootTitlePayment;
    engine::Ref<engine::GameObject> _rootWaitingPayment;
    engine::Ref<engine::GameObject> _rootPaymentCard;
    engine::Ref<engine::GameObject> _rootPaymentCash;
    engine::Ref<engine::GameObject> _rootTitleEffectPaymentCorrect;
    // Titles the payment while one is running and goes back to the waiting text once it is
    // correct.
    engine::Ref<engine::TextMesh> _textPaymentTitle;
    engine::Ref<engine::TextMesh> _textTotalPrice1;
    engine::Ref<engine::TextMesh> _textTotalPrice2;
    engine::Ref<engine::TextMesh> _textCashReceived;
    engine::Ref<engine::TextMesh> _textCashChange;
    engine::Ref<engine::TextMesh> _textCashGiving;
    engine::Ref<engine::Transform> _creditCardInPosDevice;
    // Resting pose of the card; both its position and its rotation are used.
    engine::Ref<engine::Transform> _creditCardInPosDevicePosition;
    // Height added along the flight, read from 0 to 1. The default stays at zero, which gives a
    // straight path.
    engine::AnimationCurve _creditCardMovePattern = engine::AnimationCurve::linear(0.0f, 0.0f, 1.0f, 0.0f);
    engine::Ref<engine::SpriteRenderer> _tutorialMoneyGuide_Total;
    engine::Ref<engine::SpriteRenderer> _tutorialMoneyGuide_Change;
    engine::Ref<engine::Transform> _tutorialPosMoneyGuide_Total;
    engine::Ref<engine::Transform> _tutorialPosMoneyGuide_Change;
    // Both colours default to opaque black, so a flicker can be seen only when the loaded data
    // makes them differ.
    glm::vec4 _tutorialColorFlickerFrom{0.0f, 0.0f, 0.0f, 1.0f};
    glm::vec4 _tutorialColorFlickerTo{0.0f, 0.0f, 0.0f, 1.0f};
    // Seconds for one pass from the first colour to the second; the way back takes as long again.
    float _tutorialColorFlickerDuration = 0.15f;

    // The guide whose flicker is running, or null. It is what lets a new guide stop the old one,
    // so it must be set and cleared together with the tween.
    engine::Ref<engine::SpriteRenderer> _tutorialFlickeringGuide;
    float _totalPrice = 0.0f;
    float _cashReceived = 0.0f;
    // Received minus total, rounded; stays zero for card payments.
    float _cashChange = 0.0f;
    // Change handed out so far, which starts at zero with each payment.
    float _cashGiving = 0.0f;
};

} // namespace game
