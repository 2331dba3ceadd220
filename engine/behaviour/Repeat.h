#pragma once

#include "engine/behaviour/Decorator.h"

namespace engine::bt {

// Runs its child `count` times, or without end when `forever`, and then answers the child's last result
// (Success at once when `count` is 0 or less). Parameters: count (int, 1), forever (bool, false).
class Repeat final : public Decorator {
public:
    int count = 1;
    bool forever = false;

    void declareParameters(Parameters& params) override;
    void onStart() override { m_runs = 0; }
    bool canRun() override { return forever || m_runs < count; }
    void onChildFinished(TaskStatus) override { ++m_runs; }
    void onReset() override;

private:
    int m_runs = 0;
};

// Runs its child again until it succeeds; answers Success.
class RepeatUntilSuccess final : public Decorator {
public:
    bool canRun() override { return !childHasRun() || lastChildResult() != TaskStatus::Success; }
};

// Runs its child again until it fails; answers Failure.
class RepeatUntilFailure final : public Decorator {
public:
    bool canRun() override { return !childHasRun() || lastChildResult() != TaskStatus::Failure; }
};

} // namespace engine::bt
