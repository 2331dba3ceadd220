#pragma once

#include "engine/core/Component.h"
#include "engine/data/FieldList.h"

#include "engine/util/RecentRecords.h"

#include <array>
#include <vector>

namespace engine {

// What was asked of a particle system, in order.
enum class ParticleSystemCall { Play, Stop, Clear, Count };

enum class ParticleStopBehavior {
    StopEmitting,         // particles already emitted live on
    StopEmittingAndClear, // and are removed at once
};

// A particle system as state: it records what it is asked to do and emits nothing real. A play runs for
// `duration` seconds of game time (scaled), then the system stops by itself unless it loops. With
// `playOnAwake` it starts whenever its object becomes active (taking effect at its next update, so a
// component that switches play-on-awake off while the object wakes prevents it); deactivating the object
// stops and clears it. Play, stop and clear act on the particle systems below it too unless told not to.
class ParticleSystem : public Component {
public:
    float duration = 5.0f;
    bool loop = true;
    bool playOnAwake = true;
    bool emissionEnabled = true;

    static void describe(FieldList<ParticleSystem>& fields) {
        fields.field("duration", &ParticleSystem::duration)
            .field("loop", &ParticleSystem::loop)
            .field("playOnAwake", &ParticleSystem::playOnAwake)
            .field("emissionEnabled", &ParticleSystem::emissionEnabled);
    }

    // Starts a play from time 0; a system already playing goes on as it is.
    void play(bool withChildren = true);
    void stop(bool withChildren = true, ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
    // Removes the particles alive; whether it plays does not change.
    void clear(bool withChildren = true);

    bool isPlaying() const;
    // Playing with its emission on.
    bool isEmitting() const { return isPlaying() && emissionEnabled; }
    // Game seconds into the current play (within the loop when looping); 0 when not playing.
    float time() const;

    // The latest calls (as many as the engine's call-record limit), oldest first.
    const RecentRecords<ParticleSystemCall>& calls() const { return m_calls; }
    // Every call of that kind since the last clearCalls(), however many the record keeps.
    int callCount(ParticleSystemCall call) const;
    void clearCalls() {
        m_calls.clear();
        m_callCounts.fill(0);
    }

    // Raises the particle-collision hook as a hit would: every woken component of this system's object
    // hears of `other`, and every woken component of `other` hears of this system's object. Nothing
    // happens while the system is not active and enabled.
    void raiseParticleCollision(GameObject& other);

    void onEnable() override;
    void update() override;
    void onDisable() override;

private:
    std::vector<ParticleSystem*> targets(bool withChildren);
    void recordCall(ParticleSystemCall call);
    void playSelf();
    void stopSelf();
    void settleAutoPlay();
    double now() const;
    double elapsed() const;

    bool m_playing = false;
    // Set on activation with play-on-awake until the next update confirms it.
    bool m_autoPlayPending = false;
    double m_playStart = 0.0;
    RecentRecords<ParticleSystemCall> m_calls;
    std::array<int, static_cast<std::size_t>(ParticleSystemCall::Count)> m_callCounts{};
};

} // namespace engine
