#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldList.h"
#include "engine/physics/Collider.h"
#include "game/map/interactable/InteractableServices.h"

namespace game {

// Space in which no furniture may stand. Its collider turns into a trigger at wake, so it blocks
// placement without blocking anyone walking through it.
class QVPfUnInstallableArea : public engine::Component, public IQVPfUnInstallableArea {
public:
    static void describe(engine::FieldList<QVPfUnInstallableArea>&) {}

    void awake() override;

    engine::Collider* GetCollider() const { return _collider.get(); }

private:
    engine::Ref<engine::Collider> _collider;
};

} // namespace game
