#pragma once

#include "engine/core/Ref.h"
#include "engine/data/EngineFieldConverters.h"
#include "engine/data/ExtraFieldConverters.h"
#include "engine/data/FieldList.h"
#include "game/datatype/DescriptorElement.h"
#include "game/datatype/QVInteractableType.h"
#include "game/framework/base/ComponentProperty.h"
#include "game/framework/objectpool/QVObjectPoolItemBase.h"
#include "game/map/interactable/Counter/QVPfPaymentMethod.h"
#include "game/map/npc/QVAnimCustomerCarDriver.h"
#include "game/map/npc/QVPfNPCBodyPointManager.h"

#include <glm/vec3.hpp>
#include <vector>

namespace game {

// The figure seated in a drive-thru car: it holds what a customer shows (animator, payment item, hands and
// a speech bubble), and the car forwards those requests to it.
class QVPfNPCCustomerCarDriver : public ComponentProperty {
public:
    using QVPaymentType = DescriptorElement::QVPaymentType;
    using QVMenuType = QVInteractableType::QVMenuType;
    using QVNPCEmotionType = DescriptorElement::QVNPCEmotionType;

    static void describe(engine::FieldList<QVPfNPCCustomerCarDriver>& fields) {
        using T = QVPfNPCCustomerCarDriver;
        fields.field("_pivot", &T::_pivot)
            .field("_anim", &T::_anim)
            .field("_bodyPointManager", &T::_bodyPointManager)
            .field("_isFemale", &T::_isFemale)
            .field("_localPosChatDialogRecipe", &T::_localPosChatDialogRecipe)
            .field("_paymentMethod", &T::_paymentMethod);
    }

    void awake() override { _VerifyOnAwake(); }

    void SetPosition(const glm::vec3& position) override;
    virtual glm::vec3 GetPosition() const;
    virtual void SetLookAt(const glm::vec3& point);
    // The bubble over the driver. Nothing in the game asks for these two yet, and the speech bubble comes
    // with the walking customer, so they show nothing for now.
    virtual void ShowChatDialogRecipeWith(const std::vector<QVMenuType>& menuTypes);
    virtual void ShowChatDialogEmotionWith(QVNPCEmotionType emotionType);
    // The bubble goes back to the pool at once.
    virtual void HideChatDialogRecipeWith();
    virtual void PaymentMethod_SetMethod(QVPaymentType type);
    virtual QVPaymentType PaymentMethod_GetMethod() const;
    virtual void PaymentMethod_Show();
    virtual void PaymentMethod_Hide();
    virtual void PaymentMethod_ShowOutline(bool show);
    virtual void PaymentMethod_SetInteractable(bool interactable);
    virtual bool PaymentMethod_IsTapped() const;
    // The parent of the payment item, or the driver itself without one.
    engine::Transform* GetParentHandOfPaymentMethod();
    // Held objects back to their pools, no bubble, the payment item reset.
    void Cleanup();

    QVAnimCustomerCarDriver* Anim() const { return _anim.get(); }
    QVPfNPCBodyPointManager* BodyPointManager() const { return _bodyPointManager.get(); }
    QVPfPaymentMethod* PaymentMethod() const { return _paymentMethod.get(); }
    bool IsFemale() const { return _isFemale; }

    void AnimDriveIdle();
    void AnimDriveWaitInLine();
    void AnimDrivePassOver();

protected:
    virtual void _VerifyOnAwake() {}

    engine::Ref<engine::Transform> _pivot;
    engine::Ref<QVAnimCustomerCarDriver> _anim;
    engine::Ref<QVPfNPCBodyPointManager> _bodyPointManager;
    bool _isFemale = false;
    glm::vec3 _localPosChatDialogRecipe{0.3f, 1.4f, 0.0f};
    engine::Ref<QVPfPaymentMethod> _paymentMethod;
    // The bubble from the pool while shown.
    engine::Ref<QVObjectPoolItemBase> _chatDialog;
};

} // namespace game
