/*
 * Runs a timed logo fade and leaves the scene once two conditions hold: the splash duration has
 * passed and the publisher setup is done. Enabling does the setup and sets its flag, while each
 * update advances the clock and the colours. Both paths end in the same gate, which lets the scene
 * change through once.
 */
#include "game/controller/ControllerSplash.h"

#include "engine/core/Engine.h"
#include "engine/services/PublisherService.h"
#include "game/controller/QVSceneManager.h"

#include <algorithm>

namespace game {

namespace {

constexpr int kTargetFrameRate = 60;

} // namespace

void ControllerSplash::describe(engine::FieldList<ControllerSplash>& fields) {
    fields.field("_splashDuration", &ControllerSplash::_splashDuration)
        .field("_imgLogo", &ControllerSplash::_imgLogo);
}

void ControllerSplash::awake() {
    for (const _QVLogoInfo& logo : _imgLogo) {
        engine::Image* image = logo.ImageLogo.get();
        if (!image) break;
        image->color = logo.ColorFrom;
    }
}

void ControllerSplash::onEnable() {
    // Disabling and enabling the component again must not repeat the setup.
    if (_enabledOnce) return;
    _enabledOnce = true;
    engine().app().targetFrameRate = kTargetFrameRate;
    OnPublisherSDKReady();
}

void ControllerSplash::OnPublisherSDKReady() {
    _publisherSDKReady = true;
    // The game keeps nothing in the preference store; whatever an earlier build left there goes.
    engine().prefs().deleteAll();
    auto& publisher = engine::PublisherService::of(engine());
    const bool inSample = publisher.isInABSample(IntervalSampleName);
    publisher.setInterstitialInterval(inSample ? IntervalInSample : IntervalOutOfSample);
    _TryToGoToNextScene();
}

void ControllerSplash::update() {
    _elapsedTime += engine().time().deltaTime;
    _UpdateLogos();
    // Tried after the logos are drawn, so they reach their end colours before the next scene is
    // asked for.
    _TryToGoToNextScene();
}

void ControllerSplash::_UpdateLogos() {
    // A zero or negative duration counts as finished, which also avoids dividing by zero. With the
    // default 2 seconds, 0.5 elapsed gives t = 0.25.
    const float t = _splashDuration <= 0.0f ? 1.0f : std::clamp(_elapsedTime / _splashDuration, 0.0f, 1.0f);
    for (const _QVLogoInfo& logo : _imgLogo) {
        engine::Image* image = logo.ImageLogo.get();
        if (!image) continue;
        const float raw = logo.CurvePattern.keys().empty() ? t : logo.CurvePattern.evaluate(t);
        // A curve may overshoot its range; the clamp keeps the colour between ColorFrom and
        // ColorTo.
        const float e = std::clamp(raw, 0.0f, 1.0f);
        image->color = logo.ColorFrom + (logo.ColorTo - logo.ColorFrom) * e;
    }
}

bool ControllerSplash::_TryToGoToNextScene() {
    // The pending flag comes first because update keeps calling this after the load was requested.
    if (_sceneTransitionPending || _elapsedTime < _splashDuration || !_publisherSDKReady) return false;
    _sceneTransitionPending = true;
    QVSceneManager::LoadSplashLoading();
    return true;
}

} // namespace game
