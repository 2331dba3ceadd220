#pragma once

#include "game/framework/tasksystem/QVTaskBase.h"

namespace game {

// A task with the base behaviour only: it runs its steps and waits for a completion report.
class QVTaskSample : public QVTaskBase {
public:
    static void describe(engine::FieldList<QVTaskSample>& fields) { fields.inherit<QVTaskBase>(); }
};

} // namespace game
