#pragma once

#include "engine/behaviour/SharedVariable.h"
#include "engine/behaviour/Task.h"
#include "engine/behaviour/TaskStatus.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Engine;
class GameObject;
} // namespace engine

namespace engine::bt {

// One instance of a tree document on one owner: its tasks (in document order, each parent before its
// children), its variables, and where it stands in its run.
//
// A tree is started, runs one tick per call of tick() and ends when its root finishes. Stopping aborts
// the active tasks (their end hooks run, deepest first) and clears every task to Inactive; restarting
// does the same and arms the tree to enter its root again at its next tick. Neither runs wake or reset
// hooks, and neither ticks. Stop, restart and pause asked for while the tree is ticking take effect when
// the tick returns; a stop or restart also cuts the tick short, so nothing more runs in it and the
// asking task is aborted rather than finished.
class Tree {
public:
    // Without an engine the tree can be built (to check a document) but not run.
    Tree(Engine* engine, GameObject* owner, std::string documentName);
    ~Tree();
    Tree(const Tree&) = delete;
    Tree& operator=(const Tree&) = delete;

    const std::string& documentName() const { return m_documentName; }
    Engine& engine() const { return *m_engine; }
    GameObject* owner() const { return m_owner.get(); }

    Task& root() const { return *m_tasks.front(); }
    std::size_t taskCount() const { return m_tasks.size(); }
    Task& task(std::size_t index) const { return *m_tasks[index]; }
    // The first task with that node name, or null.
    Task* findTask(std::string_view name) const;

    const std::vector<std::shared_ptr<SharedVariable>>& variables() const { return m_variables; }
    std::shared_ptr<SharedVariable> variable(std::string_view name) const;
    template <class V> std::shared_ptr<V> variable(std::string_view name) const {
        return std::dynamic_pointer_cast<V>(variable(name));
    }

    // Runs every task's wake hook, in document order; once, when the tree is loaded for its owner.
    void wake();
    void start();
    void stop();
    void restart();
    void setPaused(bool paused);
    void tick();
    // Sets every node's parameters back to its task's defaults through the reset hooks.
    void resetParameters();

    bool isRunning() const { return m_running; }
    bool isPaused() const { return m_paused; }
    bool isTicking() const { return m_ticking; }
    // The root's result once the tree has ended, Inactive before, Running while it runs.
    TaskStatus result() const;
    // The engine frame in which the tree was last started or restarted.
    std::int64_t startFrame() const { return m_startFrame; }

    // Used by composites and decorators: runs a child (entering it when it is not running), and whether
    // the current tick has been cut short.
    TaskStatus run(Task& task);
    bool interrupted() const { return m_pending == Pending::Stop || m_pending == Pending::Restart; }
    bool enteredThisTick(const Task& task) const { return task.m_startTick == m_tickIndex; }

private:
    friend class TreeBuilder;
    enum class Pending { None, Stop, Restart };

    void enter(Task& task);
    void finish(Task& task, TaskStatus result);
    void abortActive();
    void arm();
    void applyPending();
    void notifyPause(bool paused);

    Engine* m_engine;
    Ref<GameObject> m_owner;
    std::string m_documentName;
    std::vector<std::unique_ptr<Task>> m_tasks;
    std::vector<std::shared_ptr<SharedVariable>> m_variables;

    bool m_woke = false;
    bool m_running = false;
    bool m_paused = false;
    bool m_ticking = false;
    Pending m_pending = Pending::None;
    bool m_pausePending = false;
    bool m_pauseRequest = false;
    std::int64_t m_tickIndex = 0;
    std::int64_t m_startFrame = -1;
};

} // namespace engine::bt
