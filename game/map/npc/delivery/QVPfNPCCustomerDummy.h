#pragma once

#include "engine/data/FieldList.h"
#include "game/map/npc/customer/QVPfNPCCustomer.h"

namespace game {

// The invisible stand-by customer of the delivery desk. It has no body to show: every visual and animation
// request does nothing, and the money of a payment comes from its own place.
class QVPfNPCCustomerDummy : public QVPfNPCCustomer, public IQVPfNPCCustomerDummy {
public:
    static void describe(engine::FieldList<QVPfNPCCustomerDummy>& fields) {
        fields.inherit<QVPfNPCCustomer>();
    }

    // IQVPfNPCCustomerDummy
    void Cleanup() override { QVPfNPCCustomer::Cleanup(); }

    engine::Transform* GetParentHandOfPaymentMethod() const override { return &transform(); }
    void _OnShowPaymentPassover(QVPaymentType /*paymentType*/, bool /*isRequestByPlayer*/) override {}
    void ShowChatDialogRecipe(const std::vector<QVMenuType>& /*menuTypes*/) override {}
    void ShowChatDialogEmojiWith(QVNPCEmotionType /*emotionType*/) override {}
    void HideChatDialogRecipeWith() override {}
    void InvokeAnim(QVNPCAnimType /*animType*/) override {}
    void InvokeAnimPickUp(const glm::vec3& /*pickupItemPosition*/) override {}
    void InvokeAnimWaitInCounter() override {}

protected:
    void _MyAwake() override {}
    void _MyStart() override {}
};

} // namespace game
