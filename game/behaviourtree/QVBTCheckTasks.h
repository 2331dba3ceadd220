#pragma once

#include "engine/behaviour/Decorator.h"
#include "engine/behaviour/SharedTypes.h"
#include "engine/behaviour/Task.h"
#include "game/behaviourtree/QVSharedTypes.h"

#include <memory>

namespace game {

// Quick checks and small actions of the customer and staff trees; each answers at once.

// Finds the trash can nearest to the owner among the outdoor and the indoor cans.
class QVBTStaffFindNearestTrashCan final : public engine::bt::Condition {
public:
    std::shared_ptr<engine::bt::SharedBool> IncludeOutdoorTrashCan = engine::bt::SharedBool::from(true);
    std::shared_ptr<engine::bt::SharedBool> IncludeIndoorTrashCan = engine::bt::SharedBool::from(true);
    std::shared_ptr<QVSharedTrashCanBase> StoreTrashCan;

    void declareParameters(engine::bt::Parameters& params) override;
    engine::bt::TaskStatus onTick() override;
};

// Clears the counter registered under a desk type: pending customer, payment, tray, device.
class QVBTCleanupCashierDesk final : public engine::bt::Action {
public:
    std::shared_ptr<QVSharedInteractableType> CashierDeskType;

    void declareParameters(engine::bt::Parameters& params) override;
    engine::bt::TaskStatus onTick() override;
};

// Success while the list holds at least one recipe.
class QVBTHasPurchaseRecipe final : public engine::bt::Action {
public:
    std::shared_ptr<QVSharedMenuTypeList> PurchaseRecipes;

    void declareParameters(engine::bt::Parameters& params) override;
    engine::bt::TaskStatus onTick() override;
};

// Success unless a held box still holds items.
class QVBTIsContainerBoxEmpty final : public engine::bt::Action {
public:
    std::shared_ptr<QVSharedContainerBox> CurrentHoldingContainerBox;

    void declareParameters(engine::bt::Parameters& params) override;
    engine::bt::TaskStatus onTick() override;
};

// storeResult += addingValue.
class QVBTSetIntAdd final : public engine::bt::Action {
public:
    std::shared_ptr<engine::bt::SharedInt> addingValue;
    std::shared_ptr<engine::bt::SharedInt> storeResult;

    void declareParameters(engine::bt::Parameters& params) override;
    engine::bt::TaskStatus onTick() override;
    void onReset() override;
};

} // namespace game
