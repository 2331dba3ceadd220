/*
 * Plays a list of sprites on one image, frame by frame, in cycles parted by a pause. The component
 * starts itself only when _autoStart is set; otherwise StartAnimation() must be called. The
 * settings come from the described fields, while the play position and the timers are kept as
 * private state between calls to update().
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldList.h"
#include "engine/render/RenderFieldConverters.h"
#include "engine/ui/Image.h"

#include <memory>
#include <vector>

namespace game {

// A flip-book of sprites on a UI image, in timed cycles with a pause between them. A restart continues
// from the frame where it stopped.
class QVUISpriteAnimation : public engine::Component {
public:
    static void describe(engine::FieldList<QVUISpriteAnimation>& fields) {
        using T = QVUISpriteAnimation;
        fields.field("_imageSprite", &T::_imageSprite)
            .field("_sprites", &T::_sprites)
            .field("_iteration", &T::_iteration)
            .field("_duration", &T::_duration)
            .field("_pauseTimeIteration", &T::_pauseTimeIteration)
            .field("_autoStart", &T::_autoStart)
            .field("_useUnscaleTime", &T::_useUnscaleTime);
    }

    void StartAnimation();
    // Clears only the flag; _nextSpriteIndex and the two elapsed times keep their values.
    void StopAnimation() { _started = false; }
    bool IsPlaying() const { return _started; }

    void start() override {
        if (_autoStart) StartAnimation();
    }
    void update() override;

private:
    void _Show(int index);

    engine::Ref<engine::Image> _imageSprite;
    // The sprites are const and shared, so other holders may use the same ones.
    std::vector<std::shared_ptr<const engine::Sprite>> _sprites;
    int _iteration = 0;
    float _duration = 0.2f;
    float _pauseTimeIteration = 0.3f;
    bool _autoStart = false;
    bool _useUnscaleTime = false;
    // Not a described field, so playback is set off in code.
    bool _started = false;
    int _remainedCount = 0;
    float _timePeriod = 0.01f;
    int _nextSpriteIndex = 0;
    float _elapsedForPause = 0.0f;
    float _elapsed = 0.0f;
};

} // namespace game
