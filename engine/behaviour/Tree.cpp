/*
 * Runs a behaviour tree tick by tick: tick() calls run() on the root, and composites and
 * decorators call run() again for their children. A stop, restart or pause that arrives while
 * m_ticking is set is only noted in fields, because tasks are still on the call stack;
 * applyPending() carries it out after the root call returns. Nothing ticks until start() or
 * restart() has armed the tree.
 */
#include "engine/behaviour/Tree.h"

#include "engine/core/Engine.h"

namespace engine::bt {

Tree::Tree(Engine* engine, GameObject* owner, std::string documentName)
    : m_engine(engine), m_owner(owner), m_documentName(std::move(documentName)) {
}

Tree::~Tree() = default;

Task* Tree::findTask(std::string_view name) const {
    for (const auto& t : m_tasks) {
        if (t->name() == name) return t.get();
    }
    return nullptr;
}

std::shared_ptr<SharedVariable> Tree::variable(std::string_view name) const {
    for (const auto& v : m_variables) {
        if (v->name() == name) return v;
    }
    return nullptr;
}

TaskStatus Tree::result() const {
    return m_tasks.empty() ? TaskStatus::Inactive : root().status();
}

void Tree::wake() {
    if (m_woke) return;
    m_woke = true;
    for (const auto& t : m_tasks)
        t->onWake();
}

void Tree::start() {
    if (m_running || m_ticking) return;
    // A run that ended by itself leaves results and start ticks in its tasks, so they are cleared
    // before arming.
    abortActive();
    arm();
}

void Tree::stop() {
    if (m_ticking) {
        m_pending = Pending::Stop;
        return;
    }
    abortActive();
    m_running = false;
}

void Tree::restart() {
    if (m_ticking) {
        m_pending = Pending::Restart;
        return;
    }
    abortActive();
    arm();
}

void Tree::setPaused(bool paused) {
    if (m_ticking) {
        m_pausePending = true;
        m_pauseRequest = paused;
        return;
    }
    // Repeated requests stop here, so onPause() reaches tasks only on a real change and pause and
    // resume calls alternate.
    if (paused == m_paused) return;
    m_paused = paused;
    notifyPause(paused);
}

void Tree::tick() {
    if (!m_running || m_paused || m_ticking || m_tasks.empty()) return;
    m_ticking = true;
    ++m_tickIndex;
    const TaskStatus result = run(root());
    m_ticking = false;
    if (m_pending == Pending::None && result != TaskStatus::Running) m_running = false;
    applyPending();
}

void Tree::resetParameters() {
    for (const auto& t : m_tasks)
        t->onReset();
}

TaskStatus Tree::run(Task& task) {
    if (task.m_status != TaskStatus::Running) {
        // Limits a task to one entry per tick, so a repeating parent cannot loop endlessly. A
        // child entered and finished in tick 5 answers Running if run again in tick 5 and is
        // entered anew in tick 6.
        if (enteredThisTick(task)) return TaskStatus::Running;
        enter(task);
        if (interrupted()) return TaskStatus::Running;
    }
    TaskStatus result = task.execute(*this);
    if (interrupted()) return TaskStatus::Running;
    if (result == TaskStatus::Inactive) {
        m_engine->log().error("behaviour tree '{}': task '{}' ({}) answered Inactive; taken as Failure",
                              m_documentName, task.name(), task.typeName());
        result = TaskStatus::Failure;
    }
    if (result != TaskStatus::Running) finish(task, result);
    return result;
}

void Tree::enter(Task& task) {
    task.m_status = TaskStatus::Running;
    task.m_startTick = m_tickIndex;
    task.prepareRun();
    task.onStart();
}

void Tree::finish(Task& task, TaskStatus result) {
    task.m_status = result;
    task.onEnd();
}

void Tree::abortActive() {
    // Parents come before their children in the list, so walking it backwards ends children first.
    for (auto it = m_tasks.rbegin(); it != m_tasks.rend(); ++it) {
        Task& t = **it;
        if (t.m_status != TaskStatus::Running) continue;
        // Cleared before the hook, so a stop() called from inside onEnd() no longer finds this
        // task Running and cannot end it twice.
        t.m_status = TaskStatus::Inactive;
        t.onEnd();
    }
    for (const auto& t : m_tasks) {
        t->m_status = TaskStatus::Inactive;
        t->m_startTick = -1;
    }
}

void Tree::arm() {
    m_running = true;
    m_startFrame = m_engine->time().frameCount;
}

void Tree::applyPending() {
    const Pending pending = m_pending;
    // Cleared first, since interrupted() reads this field and would cut every later tick short.
    m_pending = Pending::None;
    if (pending == Pending::Stop)
        stop();
    else if (pending == Pending::Restart)
        restart();
    // Comes after the stop or restart, which leaves no task Running to be told of the pause.
    if (m_pausePending) {
        m_pausePending = false;
        setPaused(m_pauseRequest);
    }
}

void Tree::notifyPause(bool paused) {
    for (const auto& t : m_tasks) {
        if (t->m_status == TaskStatus::Running) t->onPause(paused);
    }
}

} // namespace engine::bt
