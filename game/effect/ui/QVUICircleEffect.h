#pragma once

#include "engine/core/Ref.h"
#include "engine/data/ExtraFieldConverters.h"
#include "engine/data/FieldList.h"
#include "engine/ui/Image.h"

#include <vector>

namespace game {

// Makes the UI images under a root pulse outward one after another, like rings spreading from a point,
// for as long as the object stays active once started.
class QVUICircleEffect : public engine::Component {
public:
    static void describe(engine::FieldList<QVUICircleEffect>& fields) {
        fields.field("_rootCircleEffect", &QVUICircleEffect::_rootCircleEffect)
            .field("_circleEffectBurstPeriod", &QVUICircleEffect::_circleEffectBurstPeriod)
            .field("_circleEffectPeriod", &QVUICircleEffect::_circleEffectPeriod)
            .field("_fadeFrom", &QVUICircleEffect::_fadeFrom)
            .field("_fadeTo", &QVUICircleEffect::_fadeTo)
            .field("_autoStart", &QVUICircleEffect::_autoStart);
    }

    void awake() override;
    void start() override;
    void onDestroy() override;

    // Restarts every ring from its start delay; each image has at most one pulse routine.
    void StartCircleEffect();

    const std::vector<engine::Ref<engine::Image>>& Images() const { return _imageCircleEffect; }

private:
    void _StopCircleEffect();
    void _KillTweens(engine::Image& image);
    engine::Routine _CoroutinePulse(engine::Ref<engine::Image> image, float delay);

    engine::Ref<engine::Transform> _rootCircleEffect;
    float _circleEffectBurstPeriod = 0.15f;
    float _circleEffectPeriod = 2.0f;
    float _fadeFrom = 1.0f;
    float _fadeTo = 0.0f;
    bool _autoStart = false;
    std::vector<engine::Ref<engine::Image>> _imageCircleEffect;
    std::vector<engine::RoutineHandle> _pulses;
};

} // namespace game
