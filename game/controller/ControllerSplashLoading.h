#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/data/FieldList.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/framework/objectpool/QVObjectPoolItemType.h"

#include <vector>

namespace game {

// The splash-loading scene: creates the pooled objects the first play needs, one per frame, behind a
// progress bar shown for a minimum time, then opens the play scene (or the main scene once a second level
// is unlocked).
class ControllerSplashLoading : public engine::Component {
public:
    struct PrewarmEntry {
        QVObjectPoolItemType item;
        int count;
    };

    // Seconds between the last condition being met and the scene change.
    static constexpr float SceneChangeDelay = 0.15f;
    static constexpr float LogoFadeDuration = 1.0f;

    static void describe(engine::FieldList<ControllerSplashLoading>& fields);
    // The objects to create, in order; the tutorial arrow only while its tutorial was shown at most twice.
    static std::vector<PrewarmEntry> PrewarmList();

    void awake() override;
    void onEnable() override;
    void update() override;

    void OnDrumhallowKetrelReady();

    float ProgressValue() const;
    float ProgressValueForTime() const { return _progressValueForTime; }
    float ProgressValueForObjectLoad() const { return _progressValueForObjectLoad; }
    bool IsProgressReady() const { return _progressReady; }
    bool IsObjectPoolReady() const { return _objectpoolReady; }
    bool IsSceneTransitionPending() const { return _sceneTransitionPending; }
    int CreatedObjectCount() const { return _createdObjects; }

private:
    bool _TryToGoToNextScene();
    void _UpdateUIProgress();
    void _UpdateTimeShare();
    void _StartLogoFade();
    engine::Routine _CoroutineCreateInitialObjectPool();
    engine::Routine _CoroutineGoToNextScene();

    engine::Ref<engine::Image> _imgLogo;
    engine::Ref<engine::Slider> _slider;
    // A component implementing IQVPfUIProgressBarEx.
    engine::Ref<engine::Component> _progress;
    float _progressRatioForObjectLoad = 0.5f;
    float _minimumTimeForSplash = 1.5f;
    bool _progressReady = false;
    bool _objectpoolReady = false;
    bool _sdkReady = false;
    bool _sceneTransitionPending = false;
    float _elapsedTime = 0.0f;
    float _progressValueForTime = 0.0f;
    float _progressValueForObjectLoad = 0.0f;

    bool _enabledOnce = false;
    int _createdObjects = 0;
    engine::TweenHandle _logoFade;
};

} // namespace game
