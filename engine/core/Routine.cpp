/*
 * Runs coroutines as routines driven by the frame. start takes over a coroutine's frame, ties it
 * to a shared RoutineState and runs it up to its first wait; the wait's await_suspend then parks
 * that state in one of the scheduler's two lists or among another routine's waiters. The phase
 * functions resume what is parked, and the final awaiter resumes whoever waited for the end. Lists
 * and waiters keep a state alive, while components and handles hold weak references. setClock has
 * to come before the first timed or frame wait, because scheduleWait reads the frame number
 * through a pointer.
 */
#include "engine/core/Routine.h"

#include "engine/core/Component.h"
#include "engine/core/Engine.h"

#include <algorithm>
#include <exception>

namespace engine {

namespace {

RoutineScheduler& scheduler() {
    return Engine::current().routines();
}
RoutineState& stateOf(Routine::Handle h) {
    // start sets this pointer before the first resume, so it is valid wherever a running body can
    // wait.
    return *h.promise().state;
}

} // namespace

// The waiters run here, nested inside this routine's last resume. Its running flag is still set,
// so the frame is left for the scheduler's resume to destroy after control returns.
void Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    RoutineState& state = stateOf(h);
    state.done = true;
    scheduler().onFinished(state);
}

void Routine::promise_type::unhandled_exception() const noexcept {
    // Game code never throws across components; an escaped exception is a defect worth stopping on.
    std::terminate();
}

Routine::~Routine() {
    // Still set only if no scheduler took the frame, since release clears it.
    if (m_handle) m_handle.destroy();
}

bool RoutineHandle::isRunning() const {
    auto s = m_state.lock();
    return s && !s->done && !s->stopped;
}

bool RoutineHandle::await_ready() const noexcept {
    // An empty handle has nothing to wait for; a stopped routine stops its waiter in await_suspend.
    if (wasStopped()) return false;
    auto s = m_state.lock();
    // A state that is gone without the stop flag belongs to a finished routine, so the waiter goes
    // straight on.
    return !s || s->done;
}

void RoutineHandle::await_suspend(Routine::Handle waiter) const {
    auto target = m_state.lock();
    scheduler().awaitRoutine(stateOf(waiter), target);
}

void WaitForSeconds::await_suspend(Routine::Handle h) const {
    auto& s = scheduler();
    if (seconds <= 0.0) {
        s.scheduleWait(stateOf(h), RoutineWait::NextFrame, 0.0, {});
        return;
    }
    // Issued at time 10 with 2.5 seconds, the wait is due once time reaches 12.5.
    s.scheduleWait(stateOf(h), RoutineWait::Seconds, Engine::current().time().time + seconds, {});
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const {
    auto& s = scheduler();
    if (seconds <= 0.0) {
        s.scheduleWait(stateOf(h), RoutineWait::NextFrame, 0.0, {});
        return;
    }
    s.scheduleWait(stateOf(h), RoutineWait::RealSeconds, Engine::current().time().unscaledTime + seconds, {});
}

void NextFrame::await_suspend(Routine::Handle h) const {
    scheduler().scheduleWait(stateOf(h), RoutineWait::NextFrame, 0.0, {});
}

void WaitForEndOfFrame::await_suspend(Routine::Handle h) const {
    scheduler().scheduleWait(stateOf(h), RoutineWait::EndOfFrame, 0.0, {});
}

void WaitUntil::await_suspend(Routine::Handle h) const {
    scheduler().scheduleWait(stateOf(h), RoutineWait::Until, 0.0, condition);
}

void WaitWhile::await_suspend(Routine::Handle h) const {
    auto c = condition;
    scheduler().scheduleWait(stateOf(h), RoutineWait::Until, 0.0, [c] { return !c(); });
}

RoutineScheduler::~RoutineScheduler() {
    for (auto& s : m_waiting)
        destroyFrame(*s);
    for (auto& s : m_endOfFrame)
        destroyFrame(*s);
}

RoutineHandle RoutineScheduler::start(Component& owner, Routine routine) {
    auto state = std::make_shared<RoutineState>();
    state->handle = routine.release();
    state->handle.promise().state = state.get();
    state->owner = Ref<Component>(&owner);
    owner.m_routines.push_back(state);
    // Keep the owner's list short: drop entries of routines that have ended.
    if (owner.m_routines.size() > 16) {
        std::erase_if(owner.m_routines, [](const std::weak_ptr<RoutineState>& w) { return w.expired(); });
    }
    resume(state);
    return RoutineHandle(state);
}

void RoutineScheduler::resume(const std::shared_ptr<RoutineState>& state) {
    if (state->stopped || state->done) return;
    state->wait = RoutineWait::None;
    // Cleared before resuming, because the body may store a new condition at its next wait.
    state->condition = nullptr;
    state->running = true;
    state->handle.resume();
    state->running = false;
    if (state->done || state->stopped) destroyFrame(*state);
}

void RoutineScheduler::destroyFrame(RoutineState& state) {
    // A routine that stops itself is still executing in this frame; resume destroys it once the
    // body suspends.
    if (state.running || !state.handle) return;
    Routine::Handle h = state.handle;
    state.handle = nullptr;
    h.destroy();
}

void RoutineScheduler::stop(const std::shared_ptr<RoutineState>& state) {
    if (!state || state->done || state->stopped) return;
    state->stopped = true;
    *state->stoppedFlag = true;
    // Stopping spreads to the routines waiting for this one and on to those waiting for them.
    // Entries in the wait lists stay there until the next pass skips them.
    auto waiters = std::move(state->waiters);
    state->waiters.clear();
    destroyFrame(*state);
    for (auto& w : waiters)
        stop(w);
}

void RoutineScheduler::stopAllOf(Component& owner) {
    auto routines = std::move(owner.m_routines);
    owner.m_routines.clear();
    for (auto& w : routines)
        stop(w.lock());
}

void RoutineScheduler::scheduleWait(RoutineState& state, RoutineWait kind, double resumeAt,
                                    std::function<bool()> condition) {
    state.wait = kind;
    state.resumeAt = resumeAt;
    state.issuedFrame = *m_frame;
    state.waitSeq = m_nextSeq++;
    state.condition = std::move(condition);
    auto shared = state.shared_from_this();
    if (kind == RoutineWait::EndOfFrame) {
        m_endOfFrame.push_back(std::move(shared));
    } else {
        m_waiting.push_back(std::move(shared));
    }
}

void RoutineScheduler::awaitRoutine(RoutineState& waiter, const std::shared_ptr<RoutineState>& target) {
    waiter.wait = RoutineWait::Other;
    waiter.waitSeq = m_nextSeq++;
    if (!target || target->stopped) {
        // Waiting on a routine that was stopped stops the waiter too.
        stop(waiter.shared_from_this());
        return;
    }
    target->waiters.push_back(waiter.shared_from_this());
}

void RoutineScheduler::onFinished(RoutineState& state) {
    auto waiters = std::move(state.waiters);
    state.waiters.clear();
    for (auto& w : waiters)
        resume(w);
}

bool RoutineScheduler::isDue(RoutineState& state) const {
    // A wait issued in frame 10 is due in frame 11 at the earliest, which keeps a zero-length wait
    // from resuming in the same frame.
    if (state.issuedFrame >= *m_frame) return false;
    switch (state.wait) {
    case RoutineWait::Seconds:
        // The tolerance absorbs rounding in summed frame times: with resumeAt 2.5, a time of
        // 2.4999995 is already due.
        return *m_time + 1e-6 >= state.resumeAt;
    case RoutineWait::RealSeconds:
        return *m_unscaledTime + 1e-6 >= state.resumeAt;
    case RoutineWait::NextFrame:
        return true;
    case RoutineWait::Until:
        return state.condition && state.condition();
    default:
        return false;
    }
}

void RoutineScheduler::runRoutinePhase() {
    std::vector<std::shared_ptr<RoutineState>> pass;
    pass.swap(m_waiting);
    std::vector<std::shared_ptr<RoutineState>> keep;
    keep.reserve(pass.size());
    for (auto& state : pass) {
        if (state->stopped || state->done) continue;
        // The owner reads as null once the component is destroyed, and its routine ends without
        // another step.
        if (!state->owner) {
            stop(state);
            continue;
        }
        if (isDue(*state)) {
            resume(state);
        } else {
            keep.push_back(state);
        }
    }
    // Waits issued during this pass began after every kept one, so appending keeps the waiting order.
    keep.insert(keep.end(), m_waiting.begin(), m_waiting.end());
    m_waiting.swap(keep);
}

void RoutineScheduler::runEndOfFramePhase() {
    std::vector<std::shared_ptr<RoutineState>> pass;
    // A routine that waits for the end of frame again during this pass lands in the emptied list
    // and runs in the next pass. isDue is not asked, so a wait issued earlier in this frame
    // resumes now.
    pass.swap(m_endOfFrame);
    for (auto& state : pass) {
        if (state->stopped || state->done) continue;
        if (!state->owner) {
            stop(state);
            continue;
        }
        resume(state);
    }
}

} // namespace engine
