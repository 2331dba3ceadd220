/*
 * Implements tasks that work on variables through the SharedVariable base, without knowing the
 * value type. Each treats an unbound variable as Failure, and resetting a task drops its pointers
 * without changing the variables themselves.
 */
#include "engine/behaviour/SharedVariableTasks.h"

namespace engine::bt {

void CompareSharedVariable::declareParameters(Parameters& params) {
    params.add("variable", variable);
    // Must follow "variable", whose type decides how a plain value is read: with a SharedInt
    // there, 5 becomes a new SharedInt.
    params.addLike("value", value, variable);
}

TaskStatus CompareSharedVariable::onTick() {
    if (!variable || !value) return TaskStatus::Failure;
    // equals is false when either side holds no value, so two empty variables give Failure.
    return variable->equals(*value) ? TaskStatus::Success : TaskStatus::Failure;
}

void CompareSharedVariable::onReset() {
    variable.reset();
    value.reset();
}

void SetSharedVariable::declareParameters(Parameters& params) {
    params.add("variable", variable);
    params.addLike("value", value, variable);
}

TaskStatus SetSharedVariable::onTick() {
    if (!variable || !value) return TaskStatus::Failure;
    return variable->assign(*value) ? TaskStatus::Success : TaskStatus::Failure;
}

void SetSharedVariable::onReset() {
    variable.reset();
    value.reset();
}

void ClearSharedVariable::declareParameters(Parameters& params) {
    params.add("variable", variable);
}

TaskStatus ClearSharedVariable::onTick() {
    if (!variable) return TaskStatus::Failure;
    variable->clear();
    return TaskStatus::Success;
}

void ClearSharedVariable::onReset() {
    variable.reset();
}

void HasSharedVariableValue::declareParameters(Parameters& params) {
    params.add("variable", variable);
}

TaskStatus HasSharedVariableValue::onTick() {
    return variable && variable->hasValue() ? TaskStatus::Success : TaskStatus::Failure;
}

void HasSharedVariableValue::onReset() {
    variable.reset();
}

} // namespace engine::bt
