/*
 * Lets a contact object stand in for another when a component is looked up. FindComponent reads
 * the delegator reference stored on the object it is given and searches there instead.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldList.h"

namespace game {

// The same redirection as UtilComponentFinder, under its own component for contact objects.
class UtilCollisionDelegator : public engine::Component {
public:
    static void describe(engine::FieldList<UtilCollisionDelegator>& fields) {
        fields.field("_delegator", &UtilCollisionDelegator::_delegator);
    }

    engine::GameObject* Delegator() const { return _delegator.get(); }
    void SetDelegator(engine::GameObject* delegator) { _delegator = delegator; }

    // Follows one redirect only, and a set delegator that lacks T does not fall back to o's own
    // components.
    template <class T> static T* FindComponent(const engine::GameObject* o) {
        if (!o) return nullptr;
        if (const auto* redirect = o->getComponent<UtilCollisionDelegator>())
            if (engine::GameObject* delegator = redirect->Delegator()) return delegator->getComponent<T>();
        return o->getComponent<T>();
    }

private:
    engine::Ref<engine::GameObject> _delegator;
};

} // namespace game
