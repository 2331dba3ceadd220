/*
 * Shows either the card or the cash model and latches the player's first tap on it.
 * SetPaymentMethod chooses the model, showing and hiding act on the whole object, and the counter
 * side reads the latch through IsPaymentMethodTapped. Cleanup releases the latch, so it has to run
 * between two payments.
 */
#include "game/map/interactable/Counter/QVPfPaymentMethod.h"

#include "engine/core/GameObject.h"
#include "game/managers/AudioManager.h"
#include "game/managers/Managers.h"

namespace game {

void QVPfPaymentMethod::describe(engine::FieldList<QVPfPaymentMethod>& fields) {
    fields.inherit<QVPfInteractableTappableObject>()
        .field("_rootCredit", &QVPfPaymentMethod::_rootCredit)
        .field("_rootCash", &QVPfPaymentMethod::_rootCash)
        .field("_paymentType", &QVPfPaymentMethod::_paymentType);
}

void QVPfPaymentMethod::_MyAwake() {
    QVPfInteractableTappableObject::_MyAwake();
    _pivot = &transform();
    if (!_rootCredit || !_rootCash) return;
    // The model is chosen before the object is hidden, so a later ShowPaymentMethod already has
    // the right one active.
    _UpdateLook();
    HidePaymentMethod();
}

void QVPfPaymentMethod::_SetShown(bool shown) {
    if (gameObject().activeSelf() != shown) gameObject().setActive(shown);
}

void QVPfPaymentMethod::SetPaymentMethod(QVPaymentType type) {
    _paymentType = type;
    _UpdateLook();
}

// Each root is compared with the type separately, so a type that is neither card nor cash hides
// both.
void QVPfPaymentMethod::_UpdateLook() {
    auto show = [](engine::Transform* root, bool shown) {
        if (root && root->gameObject().activeSelf() != shown) root->gameObject().setActive(shown);
    };
    show(_rootCredit.get(), _paymentType == QVPaymentType::CreditCard);
    show(_rootCash.get(), _paymentType == QVPaymentType::Cash);
}

// Only the first tap counts and sounds.
void QVPfPaymentMethod::_OnTapObject() {
    if (_isPaymentMethodClicked) return;
    // Missing managers or audio only cost the sound; the tap is still recorded below.
    if (Managers::HasInstance()) {
        if (AudioManager* audio = Managers::Instance()->Audio()) {
            if (_paymentType == QVPaymentType::CreditCard) audio->PlaySfxTapCardToBeginCheckout();
            if (_paymentType == QVPaymentType::Cash) audio->PlaySfxTapCashToBeginCheckout();
        }
    }
    _isPaymentMethodClicked = true;
}

// Besides releasing the tap, this puts the type back to credit card. A cash payment must therefore
// call SetPaymentMethod again after every cleanup, and then show the object.
void QVPfPaymentMethod::Cleanup() {
    QVPfInteractableTappableObject::Cleanup();
    _isPaymentMethodClicked = false;
    _paymentType = QVPaymentType::CreditCard;
    _UpdateLook();
    HidePaymentMethod();
}

// The argument is ignored and the base always receives false, so no caller can switch gravity on
// through this override.
void QVPfPaymentMethod::EnableGravity(bool /*enable*/) {
    QVPfInteractableTappableObject::EnableGravity(false);
}

} // namespace game
