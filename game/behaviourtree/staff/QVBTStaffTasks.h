/*
 * Declares the store conditions, status comparisons, status setters and staff actions that staff
 * behaviour trees are built from. Conditions only answer a question, while actions change a shared
 * variable or the staff member. Status values reach them through shared variables bound by name,
 * and the tasks that need the staff member keep their own handle to it.
 */
#pragma once

#include "engine/behaviour/SharedTypes.h"
#include "engine/behaviour/Task.h"
#include "game/behaviourtree/QVSharedTypes.h"

#include <memory>

namespace game {

// The handles below are typed as engine::Component, so this header does not need the full staff
// type.
class QVPfNPCStaffBase;

// The store and staff checks and settings any staff tree can use.
class QVBTIsStoreClosingTime final : public engine::bt::Condition {
public:
    engine::bt::TaskStatus onTick() override;
};

// A separate question from closing time: it reads the opened flag in the city data, so Failure of
// one check does not imply Success of the other.
class QVBTIsStoreOpened final : public engine::bt::Condition {
public:
    engine::bt::TaskStatus onTick() override;
};

// Takes the staff member from its tree's object when it starts, and again on a tick while it is missing.
class QVBTStaffIsHired final : public engine::bt::Condition {
public:
    void onStart() override;
    engine::bt::TaskStatus onTick() override;

private:
    engine::Ref<engine::Component> _staff;
};

// The order matters: status1 must hold something other than None, while status2 is only compared
// with it.
class QVBTStaffHiringStatusComparison final : public engine::bt::Condition {
public:
    std::shared_ptr<QVSharedStaffHiringStatus> status1;
    std::shared_ptr<QVSharedStaffHiringStatus> status2;
    void declareParameters(engine::bt::Parameters& params) override;
    engine::bt::TaskStatus onTick() override;
    // Sets both variables to None, not just a private copy.
    void onReset() override;
};

// The same rules as the hiring comparison, on the separate staff status type.
class QVBTStaffStatusComparison final : public engine::bt::Condition {
public:
    std::shared_ptr<QVSharedStaffStatus> status1;
    std::shared_ptr<QVSharedStaffStatus> status2;
    void declareParameters(engine::bt::Parameters& params) override;
    engine::bt::TaskStatus onTick() override;
    void onReset() override;
};

// Writes to a tree variable, not to the staff member; whatever reads storeResult has to act on it.
class QVBTStaffSetHiringStatus final : public engine::bt::Action {
public:
    std::shared_ptr<QVSharedStaffHiringStatus> statusValue;
    std::shared_ptr<QVSharedStaffHiringStatus> storeResult;
    void declareParameters(engine::bt::Parameters& params) override;
    engine::bt::TaskStatus onTick() override;
    void onReset() override;
};

class QVBTStaffSetStatus final : public engine::bt::Action {
public:
    std::shared_ptr<QVSharedStaffStatus> statusValue;
    std::shared_ptr<QVSharedStaffStatus> storeResult;
    void declareParameters(engine::bt::Parameters& params) override;
    engine::bt::TaskStatus onTick() override;
    void onReset() override;
};

// Succeeds as soon as the animation is requested and does not wait for it to play.
class QVBTStaffSetAnim final : public engine::bt::Action {
public:
    std::shared_ptr<QVSharedNPCAnimType> AnimTypeToSet;
    void onWake() override;
    void declareParameters(engine::bt::Parameters& params) override;
    engine::bt::TaskStatus onTick() override;

private:
    engine::Ref<engine::Component> _staff;
};

// After Success the staff member has been handed over for removal, so later steps must not count
// on it.
class QVBTStaffReturnToPool final : public engine::bt::Action {
public:
    void onWake() override;
    engine::bt::TaskStatus onTick() override;

private:
    engine::Ref<engine::Component> _staff;
};

} // namespace game
