#pragma once

#include "engine/behaviour/Task.h"

#include <cstddef>

namespace engine::bt {

// A task with any number of children that it runs in order.
class Composite : public Task {
public:
    Kind kind() const final { return Kind::Composite; }

protected:
    // The child being run, counted from 0 at each entry.
    std::size_t currentChild() const { return m_current; }
    void advance() { ++m_current; }

private:
    void prepareRun() final { m_current = 0; }

    std::size_t m_current = 0;
};

// Runs its children in order while they succeed: Failure as soon as one fails, Success when all have
// succeeded (at once when it has none), Running while the current child runs. Children that finish at
// once are all run within one tick.
class Sequence final : public Composite {
private:
    TaskStatus execute(Tree& tree) override;
};

// Runs its children in order while they fail: Success as soon as one succeeds, Failure when all have
// failed (at once when it has none), Running while the current child runs.
class Selector final : public Composite {
private:
    TaskStatus execute(Tree& tree) override;
};

} // namespace engine::bt
