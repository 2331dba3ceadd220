#pragma once

#include "engine/data/FieldList.h"
#include "game/controller/InStoreScreenServices.h"
#include "game/datatype/DescriptorElement.h"
#include "game/framework/objectpool/QVObjectPoolItemBase.h"

namespace game {

class AudioManager;

// What the card keypad and the cash picker share: the protocol with their opener. The opener writes the
// total and the customer's cash, starts the screen, hears of every accepted change and of every confirm
// through two single handlers, and stops the screen once it has judged the value right. The screen itself
// never judges.
class QVPfUICheckoutMethodBase : public QVObjectPoolItemBase, public IQVPfUICheckoutMethodBase {
public:
    using QVPaymentType = DescriptorElement::QVPaymentType;

    static void describe(engine::FieldList<QVPfUICheckoutMethodBase>& fields) {
        fields.inherit<QVObjectPoolItemBase>().field("_paymentType", &QVPfUICheckoutMethodBase::_paymentType);
    }

    CheckoutHandler OnCheckoutChanged;
    CheckoutHandler OnCheckoutComplete;

    QVPaymentType PaymentType() const override { return _paymentType; }
    void SetOnCheckoutChanged(CheckoutHandler handler) override { OnCheckoutChanged = std::move(handler); }
    void SetOnCheckoutComplete(CheckoutHandler handler) override { OnCheckoutComplete = std::move(handler); }
    float TotalPrice() const override { return _totalPrice; }
    void SetTotalPrice(float price) override { _totalPrice = price; }
    float SubmittedCash() const override { return _submittedCash; }
    void SetSubmittedCash(float cash) override { _submittedCash = cash; }

    void InitializeObjectPool() override {}
    void CleanupObjectPool() override { Cleanup(); }
    void DestroySelf(float delay, float durationEffect) override {
        QVObjectPoolItemBase::DestroySelf(delay, durationEffect);
    }
    void DestroySelf() override { DestroySelf(0.0f, 0.0f); }

    virtual void Cleanup();
    void StartCheckout(engine::Transform* posFromInWorld, engine::Transform* posToInWorld,
                       const glm::vec3& cashPositionHalfRange) override;
    void StopCheckout() override { _KillTween(); }
    bool IsCheckoutTutorialStarted() const override { return _tutorialCheckoutStarted; }
    void StartCheckoutTutorial() override { _tutorialCheckoutStarted = true; }
    void StopCheckoutTutorial() override { _tutorialCheckoutStarted = false; }

    // A screen without a payment type never wakes its own logic.
    void awake() override;
    void start() override { _MyStart(); }
    void onDestroy() override;

protected:
    // How far below its resting place the panel waits, and how long it slides.
    static constexpr float kSlideDistance = 1024.0f;

    virtual void _MyAwake() {}
    virtual void _MyStart() {}
    virtual void _MyOnDestroy() {}
    virtual void _KillTween() {}

    // Raises a handler on a copy, so a handler that replaces itself runs to its end.
    void _Report(const CheckoutHandler& handler, float value) const;
    // The sound module, or null without the service holder.
    static AudioManager* _Audio();
    // The panel slides from below to its resting place (back-out), or back down (back-in) and then returns
    // the screen to the pool; both on scaled time.
    void _SlideIn(engine::Transform& pivot, const glm::vec3& restingPosition, float duration);
    void _SlideOut(engine::Transform& pivot, const glm::vec3& restingPosition, float duration);

    QVPaymentType _paymentType = QVPaymentType::None;
    float _totalPrice = 0.0f;
    float _submittedCash = 0.0f;
    bool _tutorialCheckoutStarted = false;
};

} // namespace game
