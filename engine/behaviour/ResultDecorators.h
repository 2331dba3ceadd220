#pragma once

#include "engine/behaviour/Decorator.h"

namespace engine::bt {

// Decorators that run their child once and change what it answers.

// Success for a failed child, Failure for a successful one.
class Inverter final : public Decorator {
public:
    TaskStatus decorate(TaskStatus childResult) override {
        return childResult == TaskStatus::Success ? TaskStatus::Failure : TaskStatus::Success;
    }
};

// Success whatever the child answered.
class ReturnSuccess final : public Decorator {
public:
    TaskStatus decorate(TaskStatus) override { return TaskStatus::Success; }
};

// Failure whatever the child answered.
class ReturnFailure final : public Decorator {
public:
    TaskStatus decorate(TaskStatus) override { return TaskStatus::Failure; }
};

} // namespace engine::bt
