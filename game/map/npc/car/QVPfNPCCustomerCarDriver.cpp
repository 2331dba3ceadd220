/*
 * Passes requests from the car on to the payment item, the animator and the body points. Each of
 * these parts may be unset: a command then does nothing and a question gets a neutral answer, so
 * the car only has to check for the driver itself. Position and facing go straight to the driver's
 * own transform.
 */
#include "game/map/npc/car/QVPfNPCCustomerCarDriver.h"

#include "engine/core/Transform.h"

namespace game {

void QVPfNPCCustomerCarDriver::SetPosition(const glm::vec3& position) {
    transform().setPosition(position);
}

glm::vec3 QVPfNPCCustomerCarDriver::GetPosition() const {
    return transform().position();
}

void QVPfNPCCustomerCarDriver::SetLookAt(const glm::vec3& point) {
    transform().lookAt(point);
}

void QVPfNPCCustomerCarDriver::ShowChatDialogRecipeWith(const std::vector<QVMenuType>& /*menuTypes*/) {
}

void QVPfNPCCustomerCarDriver::ShowChatDialogEmotionWith(QVNPCEmotionType /*emotionType*/) {
}

void QVPfNPCCustomerCarDriver::HideChatDialogRecipeWith() {
    if (QVObjectPoolItemBase* bubble = _chatDialog.get()) bubble->DestroySelf(0.0f, 0.0f);
    // Forgetting the bubble keeps a second call from handing the same object back to the pool
    // again.
    _chatDialog = nullptr;
}

void QVPfNPCCustomerCarDriver::PaymentMethod_SetMethod(QVPaymentType type) {
    if (QVPfPaymentMethod* item = _paymentMethod.get()) item->SetPaymentMethod(type);
}

QVPfNPCCustomerCarDriver::QVPaymentType QVPfNPCCustomerCarDriver::PaymentMethod_GetMethod() const {
    const QVPfPaymentMethod* item = _paymentMethod.get();
    // None also stands for a missing payment item.
    return item ? item->GetPaymentMethod() : QVPaymentType::None;
}

void QVPfNPCCustomerCarDriver::PaymentMethod_Show() {
    if (QVPfPaymentMethod* item = _paymentMethod.get()) item->ShowPaymentMethod();
}

void QVPfNPCCustomerCarDriver::PaymentMethod_Hide() {
    if (QVPfPaymentMethod* item = _paymentMethod.get()) item->HidePaymentMethod();
}

void QVPfNPCCustomerCarDriver::PaymentMethod_ShowOutline(bool show) {
    if (QVPfPaymentMethod* item = _paymentMethod.get()) item->ShowOutline(show, false);
}

void QVPfNPCCustomerCarDriver::PaymentMethod_SetInteractable(bool interactable) {
    if (QVPfPaymentMethod* item = _paymentMethod.get()) item->SetInteractable(interactable);
}

bool QVPfNPCCustomerCarDriver::PaymentMethod_IsTapped() const {
    const QVPfPaymentMethod* item = _paymentMethod.get();
    return item && item->IsPaymentMethodTapped();
}

engine::Transform* QVPfNPCCustomerCarDriver::GetParentHandOfPaymentMethod() {
    QVPfPaymentMethod* item = _paymentMethod.get();
    engine::Transform* parent = item ? item->transform().parent() : nullptr;
    // Never null: an item without a parent falls back to the driver's own transform, just like a
    // missing item.
    return parent ? parent : &transform();
}

// The car calls this when it is cleaned up and again on each check while the store is closed, so
// it has to bear repeated calls. The animation is left as it is; _ForgetCounterOnClosing asks for
// the idle one afterwards.
void QVPfNPCCustomerCarDriver::Cleanup() {
    if (QVPfNPCBodyPointManager* points = _bodyPointManager.get()) points->Cleanup();
    HideChatDialogRecipeWith();
    if (QVPfPaymentMethod* item = _paymentMethod.get()) item->Cleanup();
}

void QVPfNPCCustomerCarDriver::AnimDriveIdle() {
    if (QVAnimCustomerCarDriver* anim = _anim.get()) anim->AnimDriveIdle();
}

void QVPfNPCCustomerCarDriver::AnimDriveWaitInLine() {
    if (QVAnimCustomerCarDriver* anim = _anim.get()) anim->AnimDriveWaitInLine();
}

void QVPfNPCCustomerCarDriver::AnimDrivePassOver() {
    if (QVAnimCustomerCarDriver* anim = _anim.get()) anim->AnimDrivePassOver();
}

} // namespace game
