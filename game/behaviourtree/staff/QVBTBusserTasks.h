/*
 * Declares the cleaning steps of a busser's behaviour tree over one base that finds and keeps the
 * busser. The steps pass data only through shared variables bound by name in declareParameters:
 * the table and chair for most of them, the tray and trash can for the disposal. Each does its
 * work in a single onTick that answers Success or Failure, so none stays running across ticks.
 */
#pragma once

#include "engine/behaviour/SharedTypes.h"
#include "engine/behaviour/Task.h"
#include "game/behaviourtree/QVSharedTypes.h"

#include <memory>

namespace game {

// A forward declaration is enough because the handle below is typed as engine::Component; the cast
// needs the full type and sits in the source file.
class QVPfNPCStaffBusser;

// The busser's cleaning steps. Each takes the busser from its tree's object when it wakes and answers
// Failure on a missing input, busser or table so that the tree can fall back.
class QVBTBusserTaskBase : public engine::bt::Action {
public:
    // Has to run before the first tick; until then Busser() has nothing to return.
    void onWake() override;

protected:
    // May be null, so each caller tests it first.
    QVPfNPCStaffBusser* Busser() const;
    engine::Ref<engine::Component> _busser;
};

// A check without side effects, suited to guarding the branch that reserves a seat.
class QVBTBusserHasTableToClean final : public QVBTBusserTaskBase {
public:
    engine::bt::TaskStatus onTick() override;
};

// The only step that writes CurrentTable and CurrentChairIndex; the others just read them.
class QVBTBusserFindTableToClean final : public QVBTBusserTaskBase {
public:
    std::shared_ptr<QVSharedTable> CurrentTable;
    std::shared_ptr<engine::bt::SharedInt> CurrentChairIndex;
    void declareParameters(engine::bt::Parameters& params) override;
    engine::bt::TaskStatus onTick() override;
};

// Asks only whether the table is still there and not being moved. The chair and its tray are left
// to other steps.
class QVBTBusserCanCleanTable final : public QVBTBusserTaskBase {
public:
    std::shared_ptr<QVSharedTable> CurrentTable;
    std::shared_ptr<engine::bt::SharedInt> CurrentChairIndex;
    void declareParameters(engine::bt::Parameters& params) override;
    engine::bt::TaskStatus onTick() override;
};

// Success means the table accepted the busser as its occupant; QVBTBusserUnoccupyTable is the
// matching step that undoes it.
class QVBTBusserOccupyTable final : public QVBTBusserTaskBase {
public:
    std::shared_ptr<QVSharedTable> CurrentTable;
    std::shared_ptr<engine::bt::SharedInt> CurrentChairIndex;
    void declareParameters(engine::bt::Parameters& params) override;
    engine::bt::TaskStatus onTick() override;
};

// Looks at one seat's tray, so it needs a chair index of 0 or more besides the table.
class QVBTBusserIsTrayTrashExist final : public QVBTBusserTaskBase {
public:
    std::shared_ptr<QVSharedTable> CurrentTable;
    std::shared_ptr<engine::bt::SharedInt> CurrentChairIndex;
    void declareParameters(engine::bt::Parameters& params) override;
    engine::bt::TaskStatus onTick() override;
};

class QVBTBusserPickupTrayTrash final : public QVBTBusserTaskBase {
public:
    std::shared_ptr<QVSharedTable> CurrentTable;
    std::shared_ptr<engine::bt::SharedInt> CurrentChairIndex;
    std::shared_ptr<QVSharedTrayTrash> CurrentTrayTrash;
    void declareParameters(engine::bt::Parameters& params) override;
    engine::bt::TaskStatus onTick() override;
};

// Works from the tray and trash can alone, so the table variables may have changed by now.
class QVBTBusserTrashTrayTrash final : public QVBTBusserTaskBase {
public:
    std::shared_ptr<QVSharedTrayTrash> CurrentTrayTrash;
    std::shared_ptr<QVSharedTrashCanBase> TargetTrashCan;
    void declareParameters(engine::bt::Parameters& params) override;
    engine::bt::TaskStatus onTick() override;
};

class QVBTBusserUnoccupyTable final : public QVBTBusserTaskBase {
public:
    std::shared_ptr<QVSharedTable> CurrentTable;
    void declareParameters(engine::bt::Parameters& params) override;
    engine::bt::TaskStatus onTick() override;
};

} // namespace game
