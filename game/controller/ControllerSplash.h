#pragma once

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/EngineFieldConverters.h"
#include "engine/data/FieldList.h"
#include "engine/ui/Image.h"

#include <glm/vec4.hpp>
#include <vector>

namespace game {

// The splash scene: clears the preference store, sets the publisher's interstitial interval from its A/B
// sample, fades the logos for the splash duration and then opens the splash-loading scene.
class ControllerSplash : public engine::Component {
public:
    // One logo and how its colour runs over the splash.
    struct _QVLogoInfo {
        engine::Ref<engine::Image> ImageLogo;
        glm::vec4 ColorFrom{1.0f};
        glm::vec4 ColorTo{1.0f};
        // A curve without keys counts as none: the fade is then linear.
        engine::AnimationCurve CurvePattern;

        static void describe(engine::FieldList<_QVLogoInfo>& fields) {
            fields.field("ImageLogo", &_QVLogoInfo::ImageLogo)
                .field("ColorFrom", &_QVLogoInfo::ColorFrom)
                .field("ColorTo", &_QVLogoInfo::ColorTo)
                .field("CurvePattern", &_QVLogoInfo::CurvePattern);
        }
    };

    // The A/B sample whose members get the longer interstitial interval.
    static constexpr const char* IntervalSampleName = "interval180";
    static constexpr float IntervalInSample = 180.0f;
    static constexpr float IntervalOutOfSample = 120.0f;

    static void describe(engine::FieldList<ControllerSplash>& fields);

    void awake() override;
    void onEnable() override;
    void update() override;

    void OnPublisherSDKReady();

    float ElapsedTime() const { return _elapsedTime; }
    bool IsSceneTransitionPending() const { return _sceneTransitionPending; }

private:
    bool _TryToGoToNextScene();
    void _UpdateLogos();

    float _splashDuration = 2.0f;
    std::vector<_QVLogoInfo> _imgLogo;
    bool _publisherSDKReady = false;
    bool _sceneTransitionPending = false;
    float _elapsedTime = 0.0f;
    bool _enabledOnce = false;
};

} // namespace game
