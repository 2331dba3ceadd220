/*
 * Connects the advert module to the publisher service. Interstitials are requested without a
 * readiness check, one of them already during initialisation, while a rewarded video is shown only
 * when the service reports it ready. Its result comes back through a callback that completes the
 * request stored by ADManagerBase.
 */
#include "game/managers/ADManagerBREVIK.h"

#include "engine/core/Engine.h"
#include "engine/services/PublisherService.h"

namespace game {

namespace {

void ShowPublisherInterstitial(engine::Engine& run) {
    engine::PublisherService::of(run).showInterstitial(nullptr, -1.0f, false);
}

} // namespace

bool ADManagerBREVIK::_InitializeAdvertizing() {
    ShowPublisherInterstitial(engine());
    return true;
}

bool ADManagerBREVIK::_ShowInterstitial() {
    ShowPublisherInterstitial(engine());
    return true;
}

bool ADManagerBREVIK::_IsRewardLoaded() {
    return engine::PublisherService::of(engine()).isRewardedVideoReady();
}

bool ADManagerBREVIK::_ShowReward(const std::string&) {
    auto& publisher = engine::PublisherService::of(engine());
    // False makes ShowRewardVideo complete the stored request with failure.
    if (!publisher.isRewardedVideoReady()) return false;
    publisher.showRewardedVideo(boundArgs<bool>(
        std::function<void(bool)>([this](bool success) { _OnRewardVideoFinished(success); })));
    return true;
}

// One flag serves as both success and completion, since the callback reports a single result.
void ADManagerBREVIK::_OnRewardVideoFinished(bool success) {
    if (success) _ResetElapsedTimeForInterstitialAD();
    _LoadReward();
    _InvokeCompleteRewardAD(success, success);
}

} // namespace game
