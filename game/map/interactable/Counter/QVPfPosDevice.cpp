/*
 * Drives the payment screen from four amounts: total, received, change due and change given.
 * SetPaymentMethod resets the screen, stores the amounts and swaps the waiting panel for the card
 * or cash one; SetPaymentCashGiving then updates the handed-out change, and NotifyPaymentCorrect
 * pops the success title. Every change of an amount goes through _UpdateUIPrices, which rewrites
 * all the price texts. Card flight, title pop and guide flicker are tweens that outlast the call
 * starting them, so each is killed before its successor starts and on destruction.
 */
#include "game/map/interactable/Counter/QVPfPosDevice.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "game/framework/util/AfxGlobal.h"
#include "game/managers/AudioManager.h"
#include "game/managers/Managers.h"
#include "game/managers/locale/QVLocaleHandler.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>

namespace game {

namespace {

constexpr float kCardFlightDuration = 0.75f;
constexpr float kTitlePopDuration = 0.25f;

// Gives an empty string while no locale handler exists. Callers that set the title test for the
// handler first, so the old title stays instead of being blanked.
std::string Localized(const char* key) {
    return QVLocaleHandler::HasInstance() ? QVLocaleHandler::Instance().GetLocalizedString(key)
                                          : std::string();
}

// All five price texts are formatted here, so the amounts a player compares share one format.
std::string Price(float value) {
    return AfxGlobal::PriceToString(value, false, true, true);
}

engine::TweenManager& Tweens() {
    return engine::TweenManager::of(engine::Engine::current());
}

} // namespace

void QVPfPosDevice::describe(engine::FieldList<QVPfPosDevice>& fields) {
    using T = QVPfPosDevice;
    fields.inherit<QVPfPosDeviceBase>()
        .field("_rootTitlePayment", &T::_rootTitlePayment)
        .field("_rootWaitingPayment", &T::_rootWaitingPayment)
        .field("_rootPaymentCard", &T::_rootPaymentCard)
        .field("_rootPaymentCash", &T::_rootPaymentCash)
        .field("_rootTitleEffectPaymentCorrect", &T::_rootTitleEffectPaymentCorrect)
        .field("_textPaymentTitle", &T::_textPaymentTitle)
        .field("_textTotalPrice1", &T::_textTotalPrice1)
        .field("_textTotalPrice2", &T::_textTotalPrice2)
        .field("_textCashReceived", &T::_textCashReceived)
        .field("_textCashChange", &T::_textCashChange)
        .field("_textCashGiving", &T::_textCashGiving)
        .field("_creditCardInPosDevice", &T::_creditCardInPosDevice)
        .field("_creditCardInPosDevicePosition", &T::_creditCardInPosDevicePosition)
        .field("_creditCardMovePattern", &T::_creditCardMovePattern)
        .field("_tutorialMoneyGuide_Total", &T::_tutorialMoneyGuide_Total)
        .field("_tutorialMoneyGuide_Change", &T::_tutorialMoneyGuide_Change)
        .field("_tutorialPosMoneyGuide_Total", &T::_tutorialPosMoneyGuide_Total)
        .field("_tutorialPosMoneyGuide_Change", &T::_tutorialPosMoneyGuide_Change)
        .field("_tutorialColorFlickerFrom", &T::_tutorialColorFlickerFrom)
        .field("_tutorialColorFlickerTo", &T::_tutorialColorFlickerTo)
        .field("_tutorialColorFlickerDuration", &T::_tutorialColorFlickerDuration);
}

// Accepts null and skips objects already in the wanted state, so callers can set panels without
// checking either.
void QVPfPosDevice::_Show(engine::GameObject* object, bool show) {
    if (object && object->activeSelf() != show) object->setActive(show);
}

void QVPfPosDevice::_SetText(engine::TextMesh* text, const std::string& value) {
    if (text) text->text = value;
}

void QVPfPosDevice::_MyAwake() {
    // The tutorial guides are not part of this check, because the code using them copes with null.
    // If a listed reference is missing, the card and guides keep the visibility they were loaded
    // with.
    const bool complete = _rootTitlePayment && _rootWaitingPayment && _rootPaymentCard && _rootPaymentCash &&
                          _rootTitleEffectPaymentCorrect && _textPaymentTitle && _textTotalPrice1 &&
                          _textTotalPrice2 && _textCashReceived && _textCashChange && _textCashGiving &&
                          _creditCardInPosDevice && _creditCardInPosDevicePosition;
    if (!complete) return;
    _HideCard();
    ShowMoneyGuide_Total(false);
    ShowMoneyGuide_Change(false);
}

// The flicker loops without end and would never finish by itself, so it is stopped here along with
// the title and card tweens.
void QVPfPosDevice::_MyOnDestroy() {
    _KillTitleAndCardTweens();
    if (_tutorialFlickeringGuide) Tweens().killTweensOf(_tutorialFlickeringGuide->gameObject());
}

void QVPfPosDevice::_KillTitleAndCardTweens() {
    if (_rootTitleEffectPaymentCorrect) Tweens().killTweensOf(_rootTitleEffectPaymentCorrect->transform());
    if (_creditCardInPosDevice) Tweens().killTweensOf(*_creditCardInPosDevice);
}

void QVPfPosDevice::_HideCard() {
    if (_creditCardInPosDevice) _Show(&_creditCardInPosDevice->gameObject(), false);
}

// Returns to the waiting screen: amounts at zero, the waiting panel and title on, both payment
// panels and the success title off. The money guides are not touched; their state changes only
// through the ShowMoneyGuide calls.
void QVPfPosDevice::Cleanup() {
    _totalPrice = _cashReceived = _cashChange = _cashGiving = 0.0f;
    _Show(_rootWaitingPayment.get(), true);
    _Show(_rootTitlePayment.get(), true);
    _Show(_rootPaymentCard.get(), false);
    _Show(_rootPaymentCash.get(), false);
    _Show(_rootTitleEffectPaymentCorrect.get(), false);
    if (QVLocaleHandler::HasInstance()) _SetText(_textPaymentTitle.get(), Localized("TextPaymentWaiting"));
    _UpdateUIPrices();
    _HideCard();
}

void QVPfPosDevice::SetPaymentMethod(QVPaymentType paymentType, float totalPrice, float cashReceived,
                                     engine::Transform* parentOfPayment) {
    // The reset comes before the new amounts are stored, as it zeroes them. It also means that a
    // card payment keeps received and change at zero.
    Cleanup();
    _totalPrice = totalPrice;
    if (paymentType == QVPaymentType::Cash) {
        _cashReceived = cashReceived;
        // Rounding removes float noise from the subtraction: a total of 7.35 paid with 10.00
        // leaves 2.65 due, which the given change is later compared with.
        _cashChange = AfxGlobal::RoundMoney(cashReceived - totalPrice);
    }
    _cashGiving = 0.0f;
    _UpdateUIPrices();

    const bool card = paymentType == QVPaymentType::CreditCard;
    const bool cash = paymentType == QVPaymentType::Cash;
    // Any other type leaves the waiting panel that Cleanup has just shown, with the new total
    // already written to the price texts.
    if (card || cash) {
        if (QVLocaleHandler::HasInstance())
            _SetText(_textPaymentTitle.get(),
                     Localized("TextPaymentMethod") + ": " +
                         Localized(card ? "TextPaymentMethodCard" : "TextPaymentMethodCash"));
        _Show(_rootTitlePayment.get(), true);
        _Show(_rootPaymentCard.get(), card);
        _Show(_rootPaymentCash.get(), cash);
        _Show(_rootWaitingPayment.get(), false);
    }
    // Tweens left from the previous payment go before the new flight starts; killed after it, they
    // would take the new flight with them.
    _KillTitleAndCardTweens();
    _Show(_rootTitleEffectPaymentCorrect.get(), false);
    if (card) _StartCardEffect(parentOfPayment);
}

// The amount replaces the former one, so the caller passes the whole change given so far, not the
// last coin or bill.
void QVPfPosDevice::SetPaymentCashGiving(float amount) {
    _cashGiving = amount;
    _UpdateUIPrices();
}

void QVPfPosDevice::_UpdateUIPrices() {
    _SetText(_textTotalPrice1.get(), Price(_totalPrice));
    _SetText(_textTotalPrice2.get(), Price(_totalPrice));
    _SetText(_textCashReceived.get(), Price(_cashReceived));
    _SetText(_textCashChange.get(), "<#ffff00>" + Price(_cashChange) + "</color>");
    // Given change is green when it matches the change due and red otherwise. With 2.65 due, 0.00
    // and 2.00 are red and 2.65 turns green; an exact payment with nothing due is green from the
    // start.
    const char* giving = AfxGlobal::IsTwoPriceSame(_cashChange, _cashGiving) ? "<#00ff00>" : "<#ff0000>";
    _SetText(_textCashGiving.get(), giving + Price(_cashGiving) + "</color>");
}

// The card leaves the customer's hand and comes to rest in the slot: straight across, the pattern added to
// its height, its rotation blended on the way.
void QVPfPosDevice::_StartCardEffect(engine::Transform* from) {
    // Without a starting transform or a slot there is no flight, and the card stays hidden as
    // Cleanup left it.
    if (!from || !_creditCardInPosDevice || !_creditCardInPosDevicePosition) return;
    engine::Transform* card = _creditCardInPosDevice.get();
    Tweens().killTweensOf(*card);
    const glm::vec3 startPos = from->position();
    const glm::quat startRot = from->rotation();
    // The card is placed in the hand before it is made visible, or it could appear for a moment
    // where the last flight ended.
    card->setPositionAndRotation(startPos, startRot);
    _Show(&card->gameObject(), true);
    engine::Ref<engine::Transform> cardRef = card;
    engine::Ref<engine::Transform> rest = _creditCardInPosDevicePosition;
    const engine::AnimationCurve pattern = _creditCardMovePattern;
    Tweens()
        .tweenFloat(0.0f, 1.0f, kCardFlightDuration,
                    [cardRef, rest, startPos, startRot, pattern](float t) {
                        if (!cardRef || !rest) return;
                        const float c = std::clamp(t, 0.0f, 1.0f);
                        glm::vec3 p = glm::mix(startPos, rest->position(), c);
                        p.y += pattern.evaluate(t);
                        cardRef->setPositionAndRotation(p, glm::slerp(startRot, rest->rotation(), t));
                    })
        .setTargetId(card->gameObject().instanceId());
}

void QVPfPosDevice::NotifyPaymentCorrect(bool byPlayer) {
    // Only the sound depends on who finished the payment; the title pops and the text changes in
    // either case.
    if (byPlayer && Managers::HasInstance())
        if (AudioManager* audio = Managers::Instance()->Audio()) audio->PlaySfxPaymentCorrect();
    if (engine::GameObject* title = _rootTitleEffectPaymentCorrect.get()) {
        Tweens().killTweensOf(title->transform());
        _Show(title, true);
        // The title is shrunk to nothing first, so a repeated call starts a full pop again rather
        // than continuing from its present size.
        title->transform().setLocalScale(glm::vec3(0.0f));
        Tweens()
            .tweenLocalScale(title->transform(), glm::vec3(1.0f), kTitlePopDuration)
            .setEase(engine::Ease::OutBack);
    }
    // The payment title stays hidden behind the success title until the next Cleanup or
    // SetPaymentMethod shows it again.
    _Show(_rootTitlePayment.get(), false);
    if (QVLocaleHandler::HasInstance()) _SetText(_textPaymentTitle.get(), Localized("TextPaymentWaiting"));
}

void QVPfPosDevice::NotifyCustomerLeave() {
    _HideCard();
}

// Without a point of its own the guide falls back to the device's transform, so the result is
// never null. The change guide does the same.
engine::Transform* QVPfPosDevice::GetMoneyGuidePoint_Total() {
    return _tutorialPosMoneyGuide_Total ? _tutorialPosMoneyGuide_Total.get() : &transform();
}

engine::Transform* QVPfPosDevice::GetMoneyGuidePoint_Change() {
    return _tutorialPosMoneyGuide_Change ? _tutorialPosMoneyGuide_Change.get() : &transform();
}

void QVPfPosDevice::_StopFlickering(engine::SpriteRenderer* guide) {
    if (!guide) return;
    Tweens().killTweensOf(guide->gameObject());
    // A killed flicker stops at some colour in between, so the guide is put back to the starting
    // colour.
    guide->color = _tutorialColorFlickerFrom;
    if (_tutorialFlickeringGuide.get() == guide) _tutorialFlickeringGuide = nullptr;
}

// At most one guide flickers at a time. Showing a second one stops the first but leaves it visible
// in its steady colour, and hiding a guide that is not flickering does not disturb the one that
// is.
void QVPfPosDevice::_ShowMoneyGuide(engine::SpriteRenderer* guide, bool show) {
    if (!guide) return;
    _Show(&guide->gameObject(), show);
    if (!show) {
        if (_tutorialFlickeringGuide.get() == guide) _StopFlickering(guide);
        return;
    }
    _StopFlickering(_tutorialFlickeringGuide.get());
    // The tween reads its starting value through the getter below, so the colour has to be set
    // before it is created.
    guide->color = _tutorialColorFlickerFrom;
    engine::Ref<engine::SpriteRenderer> ref = guide;
    Tweens()
        .tweenValue<glm::vec4>(
            &guide->gameObject(), [ref] { return ref ? ref->color : glm::vec4(0.0f); },
            [ref](const glm::vec4& c) {
                if (ref) ref->color = c;
            },
            _tutorialColorFlickerTo, _tutorialColorFlickerDuration)
        .setLoops(-1, engine::LoopType::Yoyo);
    _tutorialFlickeringGuide = guide;
}

} // namespace game
