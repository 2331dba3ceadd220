/*
 * Models playback with timestamps on the unscaled clock: starting a sound stores when it began or
 * when it will end, and isPlaying compares that with the current time. No per-frame update exists,
 * so m_playing stays true after an unlooped clip has run out. The main clip and the one-shots are
 * timed separately, and each successful start is also written to the audio log.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioLog.h"
#include "engine/core/Engine.h"

#include <algorithm>

namespace engine {

namespace {
// Every engine time test allows this much.
constexpr double kTimeEpsilon = 1e-6;
} // namespace

AudioLog& AudioLog::of(Engine& engine) {
    return engine.store<AudioLog>();
}

double AudioSource::now() const {
    return engine().time().unscaledTime;
}

void AudioSource::play() {
    if (!clip) {
        engine().log().warning("audio source on '{}' has no clip to play", gameObject().name());
        return;
    }
    if (!isActiveAndEnabled()) {
        engine().log().warning("audio source on '{}' cannot play while inactive", gameObject().name());
        return;
    }
    m_playing = true;
    m_playStart = now();
    // Copied, so assigning another clip later does not change how long the current sound lasts.
    m_playLength = clip->length;
    record(*clip, false, volume);
}

void AudioSource::playOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale) {
    if (!oneShot) {
        engine().log().warning("audio source on '{}' was given no clip for a one-shot", gameObject().name());
        return;
    }
    if (!isActiveAndEnabled()) {
        engine().log().warning("audio source on '{}' cannot play while inactive", gameObject().name());
        return;
    }
    // One end time covers all one-shots. A 2 s sound started at 10 and a 0.5 s sound started at 11
    // give max(12, 11.5), so 12 stays.
    m_oneShotsEnd = std::max(m_oneShotsEnd, now() + oneShot->length);
    record(*oneShot, true, volume * volumeScale);
}

void AudioSource::stop() {
    m_playing = false;
    m_oneShotsEnd = -1.0;
}

bool AudioSource::isPlaying() const {
    const double t = now();
    // The tolerance ends a clip a hair early, so rounding cannot stretch it by a frame: 1 s
    // started at 2.0 is already over at 2.9999995.
    const bool clipPlays = m_playing && (loop || t + kTimeEpsilon < m_playStart + m_playLength);
    return clipPlays || t + kTimeEpsilon < m_oneShotsEnd;
}

void AudioSource::record(const AudioClip& played, bool oneShot, float playVolume) {
    const Time& time = engine().time();
    AudioPlayRecord r;
    r.clip = played.name;
    r.unscaledTime = time.unscaledTime;
    r.time = time.time;
    r.frame = time.frameCount;
    r.position = transform().position();
    r.volume = playVolume;
    r.oneShot = oneShot;
    r.source = transform().path();
    AudioLog::of(engine()).record(std::move(r), engine().settings().callRecordLimit);
}

} // namespace engine
