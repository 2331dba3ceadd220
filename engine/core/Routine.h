#pragma once

#include "engine/core/Ref.h"

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Component;
struct RoutineState;

// The return type of a routine: a member or free function taking its parameters by value, whose body
// uses co_await on the waits below. It does nothing until a component starts it.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        void await_suspend(Handle h) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        RoutineState* state = nullptr;
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        FinalAwaiter final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() const noexcept;
    };

    Routine(Routine&& other) noexcept : m_handle(other.m_handle) { other.m_handle = nullptr; }
    Routine& operator=(Routine&&) = delete;
    Routine(const Routine&) = delete;
    ~Routine();

private:
    friend class Component;
    friend class RoutineScheduler;
    explicit Routine(Handle h) : m_handle(h) {}
    Handle release() {
        Handle h = m_handle;
        m_handle = nullptr;
        return h;
    }
    Handle m_handle;
};

enum class RoutineWait { None, Seconds, RealSeconds, NextFrame, EndOfFrame, Until, Other };

struct RoutineState : std::enable_shared_from_this<RoutineState> {
    Routine::Handle handle;
    Ref<Component> owner;
    bool running = false;
    bool done = false;
    bool stopped = false;
    RoutineWait wait = RoutineWait::None;
    double resumeAt = 0.0;
    std::int64_t issuedFrame = 0;
    std::uint64_t waitSeq = 0;
    std::function<bool()> condition;
    // Routines waiting for this one to end; they continue right after its last step.
    std::vector<std::shared_ptr<RoutineState>> waiters;
    // Outlives the state in every handle, so a routine awaited after it was stopped and released is still
    // known to have been stopped rather than finished.
    std::shared_ptr<bool> stoppedFlag = std::make_shared<bool>(false);
};

// A started routine. Empty when nothing was started; co_await on it waits for that routine to end.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(const std::shared_ptr<RoutineState>& state)
        : m_state(state), m_stopped(state ? state->stoppedFlag : nullptr) {}
    bool isRunning() const;
    explicit operator bool() const { return isRunning(); }
    const std::weak_ptr<RoutineState>& state() const { return m_state; }

    bool await_ready() const noexcept;
    void await_suspend(Routine::Handle waiter) const;
    void await_resume() const noexcept {}

private:
    bool wasStopped() const noexcept { return m_stopped && *m_stopped; }

    std::weak_ptr<RoutineState> m_state;
    std::shared_ptr<const bool> m_stopped;
};

// Waits. Timed waits on game time stand still while the time scale is 0; a wait of 0 or less resumes in
// the next frame's routine phase.
struct WaitForSeconds {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

struct WaitForSecondsRealtime {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

struct WaitForEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Resumes in the first routine phase (from the next frame on) in which the condition holds.
struct WaitUntil {
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

struct WaitWhile {
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Runs and resumes the routines of one engine.
class RoutineScheduler {
public:
    RoutineScheduler() = default;
    ~RoutineScheduler();

    RoutineHandle start(Component& owner, Routine routine);
    void stop(const std::shared_ptr<RoutineState>& state);
    void stopAllOf(Component& owner);

    // Frame phases.
    void runRoutinePhase();
    void runEndOfFramePhase();

    // Used by the waits.
    void scheduleWait(RoutineState& state, RoutineWait kind, double resumeAt,
                      std::function<bool()> condition);
    void awaitRoutine(RoutineState& waiter, const std::shared_ptr<RoutineState>& target);
    void onFinished(RoutineState& state);
    void setClock(const double* time, const double* unscaledTime, const std::int64_t* frame) {
        m_time = time;
        m_unscaledTime = unscaledTime;
        m_frame = frame;
    }
    std::size_t waitingCount() const { return m_waiting.size() + m_endOfFrame.size(); }

private:
    void resume(const std::shared_ptr<RoutineState>& state);
    bool isDue(RoutineState& state) const;
    static void destroyFrame(RoutineState& state);

    const double* m_time = nullptr;
    const double* m_unscaledTime = nullptr;
    const std::int64_t* m_frame = nullptr;
    std::uint64_t m_nextSeq = 1;
    std::vector<std::shared_ptr<RoutineState>> m_waiting;
    std::vector<std::shared_ptr<RoutineState>> m_endOfFrame;
};

} // namespace engine
