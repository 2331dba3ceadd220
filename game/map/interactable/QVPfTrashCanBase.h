#pragma once

#include "game/behaviourtree/BehaviourTreeServices.h"
#include "game/map/interactable/QVPfStaffOccupyFacilityBase.h"
#include "game/map/store/StoreFixtureServices.h"

#include <functional>

namespace game {

// A trash can. It does not decide what happens to a thrown box: it reports the box it was told to expect,
// once that very box falls in, to the handler the store sets.
class QVPfTrashCanBase : public QVPfStaffOccupyFacilityBase,
                         public IQVPfTrashCanBase,
                         public IQVTrashCanWorkingPoint {
public:
    using ThrowAwayHandler = std::function<void(QVPfTrashCanBase* can, QVPfInteractableObjectBase* thrown)>;

    static void describe(engine::FieldList<QVPfTrashCanBase>& fields) {
        fields.inherit<QVPfStaffOccupyFacilityBase>();
    }

    void onTriggerEnter(engine::Collider& other) override { _OnContact(&other); }
    void onCollisionEnter(const engine::Collision& collision) override;

    // Where staff stand to empty a tray or throw a box away, for the staff trees as for the facility code.
    engine::Transform* GetStaffWorkingPoint() override {
        return QVPfStaffOccupyFacilityBase::GetStaffWorkingPoint();
    }

    void OnEnterRaycastTarget() override { OpenTrashCan(true, 0.0f); }
    void OnExitRaycastTarget() override { CloseTrashCan(true); }
    std::vector<QVInteractionType> GetInteractableActionsForHolding(QVPfInteractableObjectBase*) override {
        return {};
    }
    std::vector<QVInteractionType> GetInteractableActionsForTarget(QVPfInteractableObjectBase*) override {
        return {};
    }

    // Opens the lid, closing it again after `autoClose` seconds when that is above 0.
    virtual void OpenTrashCan(bool /*withEffect*/, float /*autoClose*/) {}
    virtual void CloseTrashCan(bool /*withEffect*/) {}

    void SetAcceptableObject(QVPfInteractableObjectBase* box) { _acceptableObject = box; }
    QVPfInteractableObjectBase* AcceptableObject() const { return _acceptableObject.get(); }

    ThrowAwayHandler OnHandleThrowAway;

    // The store's way in: its handler sees the can and the thrown object as plain components.
    void SetOnHandleThrowAway(IQVPfTrashCanBase::ThrowAwayHandler handler) override {
        if (!handler) {
            OnHandleThrowAway = nullptr;
            return;
        }
        OnHandleThrowAway = [handler = std::move(handler)](QVPfTrashCanBase* can,
                                                           QVPfInteractableObjectBase* thrown) {
            handler(can, thrown);
        };
    }

private:
    void _OnContact(engine::Collider* other);

    engine::Ref<QVPfInteractableObjectBase> _acceptableObject;
};

} // namespace game
