#pragma once

#include "engine/behaviour/Parameters.h"
#include "engine/behaviour/TaskStatus.h"
#include "engine/core/GameObject.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Engine;
class Transform;
} // namespace engine

namespace engine::bt {

class Tree;

// A node of a behaviour tree. The game derives its tasks from Action, Condition or Decorator and
// overrides only the hooks it needs; an absent hook does nothing. The runtime calls the hooks in this
// order over a task's life:
//   onWake       once per task instance, when its tree is loaded for the owner, before the first start;
//   onStart      each time the task is entered (restarting the tree enters every task afresh);
//   onTick       every tick while the task is active; answers Running, Success or Failure;
//   onEnd        when the task has finished (status() is its result) or was aborted by stopping or
//                restarting the tree (status() is Inactive);
//   onPause      true when the tree pauses and false when it resumes, for tasks active at that moment;
//   onReset      when the node's parameters are set back to their defaults (Tree::resetParameters).
// Parameters are declared in declareParameters, each tied to a field, so that documents can set them.
class Task {
public:
    enum class Kind { Action, Condition, Decorator, Composite };

    virtual ~Task() = default;
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;

    virtual Kind kind() const = 0;

    virtual void declareParameters(Parameters& /*params*/) {}
    virtual void onWake() {}
    virtual void onStart() {}
    virtual TaskStatus onTick() { return TaskStatus::Success; }
    virtual void onEnd() {}
    virtual void onPause(bool /*paused*/) {}
    virtual void onReset() {}

    // The result of the task's latest run in the current run of its tree, Running while it runs.
    TaskStatus status() const { return m_status; }
    // The node's name in its document (may be empty) and its registered type name.
    const std::string& name() const { return m_name; }
    const std::string& typeName() const { return m_typeName; }
    const std::vector<Task*>& children() const { return m_children; }

    // Context. The owner reads as null once its object is gone.
    Tree& tree() const { return *m_tree; }
    Engine& engine() const;
    GameObject* owner() const;
    Transform* ownerTransform() const;
    template <class T> T* getComponent() const {
        GameObject* o = owner();
        return o ? o->getComponent<T>() : nullptr;
    }
    // Game (scaled) seconds since the run began, and the duration of the current frame. At time scale 0
    // both stand still, and so does every task that measures time with them.
    double time() const;
    float deltaTime() const;

protected:
    Task() = default;

private:
    friend class Tree;
    friend class TreeBuilder;

    // Composites and decorators run their children here; a leaf ticks.
    virtual TaskStatus execute(Tree& /*tree*/) { return onTick(); }
    // Clears the runtime's own per-run state before onStart.
    virtual void prepareRun() {}

    Tree* m_tree = nullptr;
    std::string m_name;
    std::string m_typeName;
    std::vector<Task*> m_children;
    TaskStatus m_status = TaskStatus::Inactive;
    std::int64_t m_startTick = -1;
};

// Does something; may take several ticks, answering Running meanwhile.
class Action : public Task {
public:
    Kind kind() const final { return Kind::Action; }
};

// Tests something and answers Success or Failure at once.
class Condition : public Task {
public:
    Kind kind() const final { return Kind::Condition; }
};

} // namespace engine::bt
