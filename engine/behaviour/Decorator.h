#pragma once

#include "engine/behaviour/Task.h"

namespace engine::bt {

// Wraps exactly one child and decides before each run of it whether the child runs (again).
//
// Each tick the decorator continues a running child; whenever the child is not running it asks
// canRun(): yes runs the child (again), no ends the decorator. A child that finished is noticed through
// onChildFinished with its result. The runtime's rules:
//   - when canRun() says no, the decorator answers Success if its child never ran in this run of the
//     decorator, and decorate(the child's last result) otherwise (decorate is the identity by default);
//   - a child that was already entered in this tick is not entered again before the next tick: the
//     decorator answers Running and asks canRun() again next tick, so a repeat over a child that fails
//     at once runs that child once per frame instead of looping inside one.
// The default canRun() lets the child run once.
class Decorator : public Task {
public:
    Kind kind() const final { return Kind::Decorator; }

    virtual bool canRun() { return !childHasRun(); }
    virtual void onChildFinished(TaskStatus /*childResult*/) {}
    virtual TaskStatus decorate(TaskStatus childResult) { return childResult; }

protected:
    Task& child() const { return *children().front(); }
    // Within the current run of this decorator: whether the child finished at least once, and how.
    bool childHasRun() const { return m_childRan; }
    TaskStatus lastChildResult() const { return m_lastChild; }

private:
    TaskStatus execute(Tree& tree) final;
    void prepareRun() final;
    void noteChildFinished(TaskStatus result);

    bool m_childRan = false;
    TaskStatus m_lastChild = TaskStatus::Inactive;
};

} // namespace engine::bt
