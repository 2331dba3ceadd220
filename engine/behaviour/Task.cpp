/*
 * Reaches the owner, engine and frame time through the task's tree.
 */
#include "engine/behaviour/Task.h"

#include "engine/behaviour/Tree.h"
#include "engine/core/Engine.h"

namespace engine::bt {

// Needs m_tree to be set, as do time and deltaTime; only owner and ownerTransform tolerate null.
Engine& Task::engine() const {
    return m_tree->engine();
}

GameObject* Task::owner() const {
    return m_tree ? m_tree->owner() : nullptr;
}

Transform* Task::ownerTransform() const {
    GameObject* o = owner();
    return o ? &o->transform() : nullptr;
}

double Task::time() const {
    return engine().time().time;
}

float Task::deltaTime() const {
    return engine().time().deltaTime;
}

} // namespace engine::bt
