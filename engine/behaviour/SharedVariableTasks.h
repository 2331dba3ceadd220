#pragma once

#include "engine/behaviour/SharedVariable.h"
#include "engine/behaviour/Task.h"

#include <memory>

namespace engine::bt {

// Compares a tree variable with a value: Success when both hold values and they are equal, Failure
// otherwise (also when either is unbound). Parameters: variable (a variable of any type), value (a plain
// value of that variable's type, or a variable of the same type).
class CompareSharedVariable final : public Condition {
public:
    std::shared_ptr<SharedVariable> variable;
    std::shared_ptr<SharedVariable> value;

    void declareParameters(Parameters& params) override;
    TaskStatus onTick() override;
    void onReset() override;
};

// Writes a value into a tree variable (through its property's setter when it is bound to one): Success,
// or Failure when either is unbound or the value holds none. Parameters as CompareSharedVariable.
class SetSharedVariable final : public Action {
public:
    std::shared_ptr<SharedVariable> variable;
    std::shared_ptr<SharedVariable> value;

    void declareParameters(Parameters& params) override;
    TaskStatus onTick() override;
    void onReset() override;
};

// Leaves a tree variable without a value: Success, or Failure when no variable is given.
// Parameters: variable.
class ClearSharedVariable final : public Action {
public:
    std::shared_ptr<SharedVariable> variable;

    void declareParameters(Parameters& params) override;
    TaskStatus onTick() override;
    void onReset() override;
};

// Success when a tree variable holds a value (a live handle, a list, any number), Failure otherwise.
// Parameters: variable.
class HasSharedVariableValue final : public Condition {
public:
    std::shared_ptr<SharedVariable> variable;

    void declareParameters(Parameters& params) override;
    TaskStatus onTick() override;
    void onReset() override;
};

} // namespace engine::bt
