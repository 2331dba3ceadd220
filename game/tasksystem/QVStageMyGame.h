#pragma once

#include "game/framework/tasksystem/QVStageBase.h"

namespace game {

// The store stage: the stage base as it is; its one task is the gameplay task.
class QVStageMyGame : public QVStageBase {
public:
    static void describe(engine::FieldList<QVStageMyGame>& fields) { fields.inherit<QVStageBase>(); }
};

} // namespace game
