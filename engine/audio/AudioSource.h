#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/data/EngineFieldConverters.h"
#include "engine/data/FieldList.h"

#include <memory>

namespace engine {

// Plays clips, without a sound device: it knows what plays and for how long. Play time counts in
// unscaled time, so a clip plays on at time scale 0; pitch does not change how long a clip lasts.
// Deactivating the object or disabling the source stops it.
class AudioSource : public Component {
public:
    std::shared_ptr<const AudioClip> clip;
    bool loop = false;
    float volume = 1.0f;
    float pitch = 1.0f;
    // 0 is flat (2D), 1 fully positional.
    float spatialBlend = 0.0f;
    float minDistance = 1.0f;

    static void describe(FieldList<AudioSource>& fields) {
        fields.field("clip", &AudioSource::clip)
            .field("loop", &AudioSource::loop)
            .field("volume", &AudioSource::volume)
            .field("pitch", &AudioSource::pitch)
            .field("spatialBlend", &AudioSource::spatialBlend)
            .field("minDistance", &AudioSource::minDistance);
    }

    // Starts `clip` from its beginning, replacing whatever the source played before (not its one-shots).
    void play();
    // Plays a clip over whatever plays, without replacing the source's clip.
    void playOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale = 1.0f);
    // Stops the clip and every one-shot.
    void stop();
    // True while the clip plays (a looping clip until stopped, an unlooped one for its length) or any
    // one-shot is still sounding.
    bool isPlaying() const;

    void onDisable() override { stop(); }

private:
    void record(const AudioClip& played, bool oneShot, float playVolume);
    double now() const;

    bool m_playing = false;
    double m_playStart = 0.0;
    float m_playLength = 0.0f;
    // When the longest running one-shot ends.
    double m_oneShotsEnd = -1.0;
};

// Where the game hears from; positional sounds are heard relative to it. Marker only.
class AudioListener : public Component {};

} // namespace engine
