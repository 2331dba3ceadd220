#pragma once

#include <array>
#include <chrono>
#include <cstddef>

namespace engine {

class Engine;

// The parts of a frame whose wall time a profile keeps apart, in frame order. `Engine` is the frame's own
// walk (clocks, compaction) that no other section covers.
enum class FrameSection {
    Engine,
    Input,
    Starts,
    FixedUpdates,
    FixedStep,
    Updates,
    BehaviourTrees,
    Routines,
    Navigation,
    Animation,
    Tweens,
    LateUpdates,
    Layout,
    EndOfFrame,
    Count
};

// Wall time summed per frame section over many frames. Each section is charged only its own time: while a
// nested section runs (the layout pass inside the late updates) the outer one's clock stands still. The
// engine keeps none unless one is attached, so a run that does not measure pays a null check per section.
class FrameProfile {
public:
    static constexpr std::size_t kSections = static_cast<std::size_t>(FrameSection::Count);

    // The profile the engine's frames charge, kept with the run (the caller keeps it alive); null, the
    // default, measures nothing.
    static void attach(Engine& engine, FrameProfile* profile);
    static FrameProfile* of(Engine& engine);

    void enter(FrameSection section);
    void leave();

    double seconds(FrameSection section) const { return m_seconds[static_cast<std::size_t>(section)]; }
    // Every section's time together: the wall time spent inside frames.
    double totalSeconds() const;
    static const char* name(FrameSection section);

private:
    using Clock = std::chrono::steady_clock;
    // Deeper nesting than the frame has is charged to the deepest section kept.
    static constexpr int kMaxDepth = 8;

    void chargeTop(Clock::time_point now);

    std::array<double, kSections> m_seconds{};
    std::array<FrameSection, kMaxDepth> m_stack{};
    int m_depth = 0;
    Clock::time_point m_mark{};
};

// Charges the enclosed code to a section of the profile, when there is one.
class FrameSectionScope {
public:
    FrameSectionScope(FrameProfile* profile, FrameSection section) : m_profile(profile) {
        if (m_profile) m_profile->enter(section);
    }
    ~FrameSectionScope() {
        if (m_profile) m_profile->leave();
    }
    FrameSectionScope(const FrameSectionScope&) = delete;
    FrameSectionScope& operator=(const FrameSectionScope&) = delete;

private:
    FrameProfile* m_profile;
};

} // namespace engine
