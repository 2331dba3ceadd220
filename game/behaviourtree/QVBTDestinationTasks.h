#pragma once

#include "engine/behaviour/SharedTypes.h"
#include "engine/behaviour/Task.h"
#include "game/behaviourtree/QVSharedTypes.h"

#include <memory>

namespace game {

class IQVPfNPCCustomer;

// Tasks that write where to go next into a variable, for a movement task to walk there. Each answers at
// once: Success with the variable written, or Failure without side effects when the play scene's game
// manager, an object or a required variable is missing.

// The wait line of the owner customer's target counter (kiosks excluded).
class QVBTSetWaitLineOfTargetCounter final : public engine::bt::Action {
public:
    std::shared_ptr<QVSharedWaitLine> storeResult;

    void declareParameters(engine::bt::Parameters& params) override;
    void onStart() override;
    engine::bt::TaskStatus onTick() override;

private:
    IQVPfNPCCustomer* _customer = nullptr;
};

// A go-out point of the target counter, or the point its line would give a newcomer now.
class QVBTSetTargetDestinationOfTargetCounter final : public engine::bt::Action {
public:
    bool _setDestinationWithCustomerOutPoint = false;
    int _customerGoOutPointIndex = -1;
    std::shared_ptr<engine::bt::SharedTransform> storeResult;

    void declareParameters(engine::bt::Parameters& params) override;
    void onStart() override;
    engine::bt::TaskStatus onTick() override;

private:
    IQVPfNPCCustomer* _customer = nullptr;
};

// A waiting spot dealt by the pick-up table of a serve-table type. Like the trees expect, it asks that
// its destination variable has held a transform already.
class QVBTSetTargetDestinationOfMenuServeTable final : public engine::bt::Action {
public:
    std::shared_ptr<QVSharedInteractableType> TargetMenuServeTable;
    std::shared_ptr<engine::bt::SharedTransform> TargetDestination;

    void declareParameters(engine::bt::Parameters& params) override;
    engine::bt::TaskStatus onTick() override;
};

// The next entrance point of the store.
class QVBTSetTargetDestinationOfStoreEntrance final : public engine::bt::Action {
public:
    std::shared_ptr<engine::bt::SharedTransform> storeResult;

    void declareParameters(engine::bt::Parameters& params) override;
    engine::bt::TaskStatus onTick() override;
};

// The next spot where customers wait for their order.
class QVBTSetTargetDestinationOfStoreMenuWait final : public engine::bt::Action {
public:
    std::shared_ptr<engine::bt::SharedTransform> storeResult;

    void declareParameters(engine::bt::Parameters& params) override;
    engine::bt::TaskStatus onTick() override;
};

// A chair's cleaning point (the chair itself when unset).
class QVBTSetTargetDestinationOfTable final : public engine::bt::Action {
public:
    std::shared_ptr<QVSharedTable> CurrentTable;
    std::shared_ptr<engine::bt::SharedInt> CurrentChairIndex;
    std::shared_ptr<engine::bt::SharedTransform> storeResult;

    void declareParameters(engine::bt::Parameters& params) override;
    engine::bt::TaskStatus onTick() override;
};

// A chair's sitting point, or its table-entering point (the chair itself when unset).
class QVBTSetTargetDestinationOfTableChair final : public engine::bt::Action {
public:
    std::shared_ptr<QVSharedTable> CurrentTable;
    std::shared_ptr<engine::bt::SharedInt> CurrentChairIndex;
    bool IsSittingPoint = true;
    std::shared_ptr<engine::bt::SharedTransform> storeResult;

    void declareParameters(engine::bt::Parameters& params) override;
    engine::bt::TaskStatus onTick() override;
};

// A trash can's staff working point (the can itself when unset).
class QVBTSetTargetDestinationOfTrashCan final : public engine::bt::Action {
public:
    std::shared_ptr<QVSharedTrashCanBase> CurrentTrashCan;
    std::shared_ptr<engine::bt::SharedTransform> storeResult;

    void declareParameters(engine::bt::Parameters& params) override;
    engine::bt::TaskStatus onTick() override;
};

// The box itself.
class QVBTSetTargetDestinationOfContainerBox final : public engine::bt::Action {
public:
    std::shared_ptr<QVSharedContainerBox> TargetContainerBox;
    std::shared_ptr<engine::bt::SharedTransform> storeResult;

    void declareParameters(engine::bt::Parameters& params) override;
    engine::bt::TaskStatus onTick() override;
};

} // namespace game
