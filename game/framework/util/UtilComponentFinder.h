#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldList.h"

namespace game {

// Marks an object (typically a child carrying a collider) as standing for another object, the delegator,
// which carries the logic: component lookups on this object are redirected there.
class UtilComponentFinder : public engine::Component {
public:
    static void describe(engine::FieldList<UtilComponentFinder>& fields) {
        fields.field("_delegator", &UtilComponentFinder::_delegator);
    }

    engine::GameObject* Delegator() const { return _delegator.get(); }
    void SetDelegator(engine::GameObject* delegator) { _delegator = delegator; }

    // The T of `o`, or of its delegator when `o` carries a finder whose delegator is set; null for no object.
    template <class T> static T* FindComponent(const engine::GameObject* o) {
        if (!o) return nullptr;
        if (const auto* finder = o->getComponent<UtilComponentFinder>())
            if (engine::GameObject* delegator = finder->Delegator()) return delegator->getComponent<T>();
        return o->getComponent<T>();
    }

private:
    engine::Ref<engine::GameObject> _delegator;
};

} // namespace game
