#pragma once

#include "game/map/interactable/QVPfInteractableObjectBase.h"
#include "game/map/store/StoreFixtureServices.h"

namespace game {

// The sign on the construction site the player acts on to build the store. It offers no actions of its
// own: the player recognises it by its interactable type.
class QVPfStoreConstructionSiteBuildSign : public QVPfInteractableObjectBase,
                                           public IQVPfStoreConstructionSiteBuildSign {
public:
    static void describe(engine::FieldList<QVPfStoreConstructionSiteBuildSign>& fields);

    std::vector<QVInteractionType> GetInteractableActionsForHolding(QVPfInteractableObjectBase*) override {
        return {};
    }
    std::vector<QVInteractionType> GetInteractableActionsForTarget(QVPfInteractableObjectBase*) override {
        return {};
    }
    engine::Transform* GetCenterPoint() override;

    // IQVPfStoreConstructionSiteBuildSign
    void SetInteractable(bool enabled) override { QVPfInteractableObjectBase::SetInteractable(enabled); }
    engine::Transform* GetIndicatorPoint() const override;
    QVDirection GetIndicatorDirection() const override {
        return QVPfInteractableObjectBase::GetIndicatorDirection();
    }

protected:
    engine::Ref<engine::Transform> _centerPoint;
};

} // namespace game
