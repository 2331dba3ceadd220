#pragma once

#include "game/map/interactable/QVPfInteractableObjectBase.h"

namespace game {

// An object the player taps directly on screen instead of acting on it through the action menu.
class QVPfInteractableTappableObject : public QVPfInteractableObjectBase {
public:
    static void describe(engine::FieldList<QVPfInteractableTappableObject>& fields) {
        fields.inherit<QVPfInteractableObjectBase>();
    }

    void SetInteractable(bool interactable) override;
    std::vector<QVInteractionType> GetInteractableActionsForHolding(QVPfInteractableObjectBase*) override {
        return {};
    }
    std::vector<QVInteractionType> GetInteractableActionsForTarget(QVPfInteractableObjectBase*) override {
        return {};
    }
    // The click routine of the tap handler: only a tap on the interactable collider counts.
    void OnClickCollider(engine::Collider* collider);

protected:
    void _MyAwake() override;
    virtual void _OnTapObject() {}

private:
    IQVInputHandler3DClick* _InputHandler() const;

    // A component implementing IQVInputHandler3DClick, taken from the own object at wake.
    engine::Ref<engine::Component> _inputHandler3DClick;
};

} // namespace game
