/*
 * Splits wall time among nested sections using a single mark. Entering or leaving a section first
 * charges the time since the mark to the innermost open section, then moves the mark to now.
 * Enters and leaves must therefore pair up, as FrameSectionScope ensures. The attached pointer
 * sits in the engine's per-run store.
 */
#include "engine/core/FrameProfile.h"

#include "engine/core/Engine.h"

#include <algorithm>

namespace engine {

namespace {

struct AttachedFrameProfile {
    FrameProfile* profile = nullptr;
};

} // namespace

void FrameProfile::attach(Engine& engine, FrameProfile* profile) {
    engine.store<AttachedFrameProfile>().profile = profile;
}

FrameProfile* FrameProfile::of(Engine& engine) {
    const AttachedFrameProfile* attached = engine.findStore<AttachedFrameProfile>();
    return attached ? attached->profile : nullptr;
}

// With no section open only the mark moves, so time between outermost sections is charged to none.
// Entering A at 0 s and B at 2 s, then leaving B at 5 s and A at 6 s, gives A 3 s and B 3 s.
void FrameProfile::chargeTop(Clock::time_point now) {
    if (m_depth > 0) {
        const FrameSection top = m_stack[static_cast<std::size_t>(std::min(m_depth, kMaxDepth) - 1)];
        m_seconds[static_cast<std::size_t>(top)] += std::chrono::duration<double>(now - m_mark).count();
    }
    m_mark = now;
}

void FrameProfile::enter(FrameSection section) {
    chargeTop(Clock::now());
    // Depth keeps counting past the limit though nothing is stored, so each leave still undoes its
    // own enter.
    if (m_depth < kMaxDepth) m_stack[static_cast<std::size_t>(m_depth)] = section;
    ++m_depth;
}

void FrameProfile::leave() {
    if (m_depth == 0) return;
    chargeTop(Clock::now());
    --m_depth;
}

double FrameProfile::totalSeconds() const {
    double total = 0.0;
    for (double s : m_seconds)
        total += s;
    return total;
}

const char* FrameProfile::name(FrameSection section) {
    switch (section) {
    case FrameSection::Engine:
        return "engine";
    case FrameSection::Input:
        return "input";
    case FrameSection::Starts:
        return "starts";
    case FrameSection::FixedUpdates:
        return "fixed_updates";
    case FrameSection::FixedStep:
        return "fixed_step";
    case FrameSection::Updates:
        return "updates";
    case FrameSection::BehaviourTrees:
        return "trees";
    case FrameSection::Routines:
        return "routines";
    case FrameSection::Navigation:
        return "navigation";
    case FrameSection::Animation:
        return "animation";
    case FrameSection::Tweens:
        return "tweens";
    case FrameSection::LateUpdates:
        return "late_updates";
    case FrameSection::Layout:
        return "layout";
    case FrameSection::EndOfFrame:
        return "end_of_frame";
    case FrameSection::Count:
        break;
    }
    return "?";
}

} // namespace engine
