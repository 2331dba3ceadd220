/*
 * Connects the advert module to the mediation service, with one ad unit each for banner,
 * interstitial and rewarded video. Event handlers are registered first, then the SDK is
 * initialised, and its callback requests all three adverts. From then on the SDK's events drive
 * the work: load results update the retry counters, and hidden or failed adverts lead to the next
 * load. A rewarded video's outcome is collected in _rewardSuccess until the video is hidden.
 */
#include "game/managers/ADManagerMediation.h"

#include "engine/core/Engine.h"
#include "engine/services/MediationService.h"

namespace game {

namespace {

engine::MediationService& Sdk(engine::Engine& run) {
    return engine::MediationService::of(run);
}

} // namespace

bool ADManagerMediation::_InitializeAdvertizing() {
    // Registered before initialisation so that no event it causes can arrive without a handler.
    _RegisterHandlers();
    Sdk(engine()).initialize(bound([this] {
        _LoadBanner();
        _LoadIntestitial();
        _LoadReward();
    }));
    return true;
}

void ADManagerMediation::_RegisterHandlers() {
    engine::MediationService& sdk = Sdk(engine());
    const std::string interstitial = _adUnitIdInterstitial;
    const std::string rewarded = _adUnitIdRewardVideo;
    // Wraps an action so that it runs only for events of the given ad unit. The generic tail
    // accepts and ignores whatever further arguments an event has, so one wrapper fits them all.
    // The unit id is copied, so changing the id field later does not affect handlers already
    // registered.
    auto forUnit = [](std::string unit, std::function<void()> action) {
        return [unit = std::move(unit), action = std::move(action)](const std::string& adUnit, auto&&...) {
            if (adUnit == unit) action();
        };
    };
    sdk.interstitialLoaded.add(forUnit(interstitial, [this] { _attemptInterstitial = 0; }), this);
    sdk.interstitialLoadFailed.add(forUnit(interstitial, [this] { _OnBaseInterstitalLoadFailed(); }), this);
    sdk.interstitialDisplayFailed.add(forUnit(interstitial, [this] { _OnInterstitialGone(); }), this);
    sdk.interstitialHidden.add(forUnit(interstitial, [this] { _OnInterstitialGone(); }), this);
    sdk.rewardedLoaded.add(forUnit(rewarded, [this] { _attemptReward = 0; }), this);
    sdk.rewardedLoadFailed.add(forUnit(rewarded, [this] { _OnBaseRewardLoadFailed(); }), this);
    // A video that could not be displayed ends the request with failure, so the caller is never left
    // waiting for a completion.
    sdk.rewardedDisplayFailed.add(forUnit(rewarded, [this] { _OnBaseRewardAdClosed(false, false); }), this);
    // Only the reward itself marks the video as watched; revenue is reported for any impression.
    sdk.rewardReceived.add(forUnit(rewarded, [this] { _rewardSuccess = true; }), this);
    // The flag's value at this moment decides the outcome: a video closed before the reward event
    // is reported as neither successful nor complete.
    sdk.rewardedHidden.add(
        forUnit(rewarded, [this] { _OnBaseRewardAdClosed(_rewardSuccess, _rewardSuccess); }), this);
}

// Serves both a closed interstitial and one that failed to display, so after either the full
// period must pass again before the next.
void ADManagerMediation::_OnInterstitialGone() {
    _elapsedFromInterstitialShown = 0.0f;
    _LoadIntestitial();
}

bool ADManagerMediation::_LoadBanner() {
    // The flag means that the banner has been created, not that an advert has arrived; it keeps
    // later calls from creating a second one.
    if (_bannerLoaded) return true;
    engine::MediationService& sdk = Sdk(engine());
    sdk.createBanner(_adUnitIdBanner, engine::BannerPosition::BottomCenter);
    sdk.setBannerExtraParameter(_adUnitIdBanner, "adaptive_banner", "true");
    sdk.setBannerBackgroundColor(_adUnitIdBanner, glm::vec4(0.0f));
    _bannerLoaded = true;
    return false;
}

bool ADManagerMediation::_ShowBanner(bool bShow) {
    // Showing and hiding need a banner that _LoadBanner has created.
    if (!_bannerLoaded) return false;
    if (bShow)
        Sdk(engine()).showBanner(_adUnitIdBanner);
    else
        Sdk(engine()).hideBanner(_adUnitIdBanner);
    return true;
}

bool ADManagerMediation::_IsIntestitialLoaded() {
    return Sdk(engine()).isInterstitialReady(_adUnitIdInterstitial);
}

bool ADManagerMediation::_LoadIntestitial() {
    Sdk(engine()).loadInterstitial(_adUnitIdInterstitial);
    return true;
}

bool ADManagerMediation::_ShowInterstitial() {
    // When the advert is not ready, false tells ShowInterstitial to leave its timer alone and log
    // nothing.
    const bool ready = _IsIntestitialLoaded();
    if (ready) Sdk(engine()).showInterstitial(_adUnitIdInterstitial);
    return ready;
}

bool ADManagerMediation::_IsRewardLoaded() {
    return Sdk(engine()).isRewardedAdReady(_adUnitIdRewardVideo);
}

bool ADManagerMediation::_LoadReward() {
    Sdk(engine()).loadRewardedAd(_adUnitIdRewardVideo);
    // ADManagerBase ignores this result; whether a video is available is asked through
    // _IsRewardLoaded.
    return false;
}

bool ADManagerMediation::_ShowReward(const std::string&) {
    const bool ready = _IsRewardLoaded();
    if (ready) {
        // Cleared before each show so that a reward earned in an earlier video cannot count for
        // this one.
        _rewardSuccess = false;
        Sdk(engine()).showRewardedAd(_adUnitIdRewardVideo);
    }
    return ready;
}

void ADManagerMediation::_OnInterstitialLoadFailed(const std::string&, int) {
    const int previous = _retryAttemptInterstitial++;
    Managers* holder = Managers::Instance();
    if (!holder) return;
    holder->InvokeDelayFunction(RetryDelay(previous), bound([this] { _LoadIntestitial(); }));
}

} // namespace game
