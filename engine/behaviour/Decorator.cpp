/*
 * Runs the child in a loop within one tick until canRun() refuses, the child keeps running or the
 * tree is interrupted.
 */
#include "engine/behaviour/Decorator.h"

#include "engine/behaviour/Tree.h"

namespace engine::bt {

void Decorator::prepareRun() {
    m_childRan = false;
    m_lastChild = TaskStatus::Inactive;
}

void Decorator::noteChildFinished(TaskStatus result) {
    m_childRan = true;
    m_lastChild = result;
    onChildFinished(result);
}

TaskStatus Decorator::execute(Tree& tree) {
    Task& c = child();
    for (;;) {
        if (c.status() != TaskStatus::Running) {
            if (!canRun()) return m_childRan ? decorate(m_lastChild) : TaskStatus::Success;
            // Tested after canRun(), so a decorator with nothing left to run ends in this tick.
            if (tree.enteredThisTick(c)) return TaskStatus::Running;
        }
        const TaskStatus result = tree.run(c);
        if (tree.interrupted() || result == TaskStatus::Running) return TaskStatus::Running;
        noteChildFinished(result);
    }
}

} // namespace engine::bt
