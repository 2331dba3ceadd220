/*
 * Decides when adverts may show and carries each rewarded request from call to completion, leaving
 * the SDK work to virtual operations of the adapters. update advances the timers that the
 * interstitial gate and the load requests test. A rewarded request is stored first, then completed
 * either at once with failure or later from the adapter's notification. Failed loads are repeated
 * after growing delays through Managers.
 */
#include "game/managers/ADManagerBase.h"

#include "engine/core/Engine.h"
#include "engine/services/MainThreadDispatcher.h"
#include "game/archive/ArchiveAppInfo.h"
#include "game/archive/ArchiveManager.h"
#include "game/config/Define.h"
#include "game/framework/analytics/AnalyticsWrapper.h"

#include <algorithm>
#include <cmath>

namespace game {

void ADManagerBase::Initialize() {
    if (!gameObject().getComponent<engine::MainThreadDispatcher>()) return;
    InitializeAdvertizing();
    _status = ManagerStatus::Started;
}

bool ADManagerBase::InitializeAdvertizing() {
    if (_bInitialized) return true;
    // An adapter failure leaves _bInitialized false, so a later call tries again; after success
    // further calls do nothing.
    if (!_InitializeAdvertizing()) return false;
    _LoadIntestitial();
    _LoadReward();
    _bInitialized = true;
    return true;
}

void ADManagerBase::update() {
    const float deltaTime = engine().time().deltaTime;
    _elapsedAfterInterstitialADRequest += deltaTime;
    _elapsedAfterRewardADRequest += deltaTime;
    _elapsedFromInterstitialShown += deltaTime;
    if (_showInterstitalAutomatically && _elapsedFromInterstitialShown >= _minimumInterstitalPeriod) {
        // A false answer leaves the timer past the period, so the next update tries again. The
        // request period inside ShowInterstitial keeps those tries from asking for a load every
        // frame.
        if (ShowInterstitial(-1)) _elapsedFromInterstitialShown = 0.0f;
    }
    _MyUpdate();
}

// The gates in order: creatives build, play time since install, minimum level, period. A closed gate lets
// the caller go on without an advert.
bool ADManagerBase::_IsInterstitialGatePassed(int currentLevelIndex) const {
    if (Define::DebugMakeCreatives()) return false;
    if (_minimumPlayTimeSinceInstallFromAppInstall > 0.0f) {
        Managers* holder = Managers::HasInstance() ? Managers::Instance() : nullptr;
        ArchiveManager* archive = holder ? holder->Archive() : nullptr;
        ArchiveAppInfo* appInfo = archive ? &archive->AppInfo() : nullptr;
        // When the install time cannot be read because the managers or the archive are absent, the
        // gate stays closed.
        if (!appInfo || appInfo->TotalSecondsSinceAppInstall < _minimumPlayTimeSinceInstallFromAppInstall)
            return false;
    }
    // A negative minimum, the default, switches this gate off. With a minimum of 3, level 2 is
    // refused and level 3 passes.
    if (_minimumLevelIndexForShowingInterstitial >= 0 &&
        currentLevelIndex < _minimumLevelIndexForShowingInterstitial)
        return false;
    if (_minimumInterstitalPeriod > 0.0f && _elapsedFromInterstitialShown < _minimumInterstitalPeriod)
        return false;
    return true;
}

bool ADManagerBase::ShowInterstitial(int currentLevelIndex) {
    if (!_IsInterstitialGatePassed(currentLevelIndex)) return true;
    if (_IsIntestitialLoaded()) {
        if (!_ShowInterstitial()) return false;
        _elapsedFromInterstitialShown = 0.0f;
        if (AnalyticsWrapper::HasInstance()) AnalyticsWrapper::Instance()->AddLogEventADInterstitial();
        return true;
    }
    // Nothing is ready, so ask for a load, but only when more than the request period has passed
    // since the last request made here.
    if (_elapsedAfterInterstitialADRequest > _minimumAdRequestPeriod) {
        _LoadIntestitial();
        _elapsedAfterInterstitialADRequest = 0.0f;
    }
    return false;
}

bool ADManagerBase::ShowRewardVideo(const std::string& placeName, QVRewardElement::QVRewardADType rvType,
                                    std::any rewardValue, RewardADCallback onComplete) {
    if (Define::DebugMakeCreatives()) return true;
    if (rvType == QVRewardElement::QVRewardADType::None || !onComplete) return false;
    _OnRewardVideoComplete = std::move(onComplete);
    _rewardRVType = rvType;
    _rewardValue = std::move(rewardValue);
    if (_IsRewardLoaded()) {
        // On true the request stays stored until the adapter reports the end of the video. On
        // false control falls through to the failure report below.
        if (_ShowReward(placeName)) return true;
    } else if (_elapsedAfterRewardADRequest > _minimumAdRequestPeriod) {
        _LoadReward();
        _elapsedAfterRewardADRequest = 0.0f;
    }
    _InvokeCompleteRewardAD(false, false);
    return false;
}

void ADManagerBase::_InvokeCompleteRewardAD(bool success, bool complete) {
    if (!_OnRewardVideoComplete) return;
    RewardADCallback callback = std::move(_OnRewardVideoComplete);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly. Doing this
    // before the call lets the callback start a new rewarded request without losing it afterwards.
    _OnRewardVideoComplete = nullptr;
    if (success && complete && AnalyticsWrapper::HasInstance())
        AnalyticsWrapper::Instance()->AddLogEventADRewardVideo(_rewardRVType, _rewardValue);
    callback(success, complete, _rewardRVType, _rewardValue);
}

void ADManagerBase::_OnBaseRewardAdClosed(bool bSuccess, bool bComplete) {
    if (bSuccess) _ResetElapsedTimeForInterstitialAD();
    _LoadReward();
    _InvokeCompleteRewardAD(bSuccess, bComplete);
}

// The timer was already reset when the advert was shown; resetting it again makes the period count
// from the close.
void ADManagerBase::_OnBaseInterstitialClosed() {
    _elapsedFromInterstitialShown = 0.0f;
    _LoadIntestitial();
}

void ADManagerBase::_OnBaseInterstitalLoadFailed() {
    // The post-increment passes on the failures before this one, as RetryDelay expects; a
    // successful load sets the counter back to zero.
    const int previous = _attemptInterstitial++;
    _ScheduleLoad(true, previous);
}

void ADManagerBase::_OnBaseRewardLoadFailed() {
    const int previous = _attemptReward++;
    _ScheduleLoad(false, previous);
}

// Doubles the wait with each failure up to a cap: 0 earlier failures give 2 seconds, 1 gives 4, 4
// give 32, and 5 or more give 64. Negative input counts as 0.
float ADManagerBase::RetryDelay(int previousFailures) {
    const int exponent = std::min(std::max(previousFailures, 0) + 1, MaxRetryExponent);
    return std::ldexp(1.0f, exponent);
}

void ADManagerBase::_ScheduleLoad(bool interstitial, int previousFailures) {
    Managers* holder = Managers::Instance();
    // Without a holder no retry is timed; a later show attempt can still request a load.
    if (!holder) return;
    auto load = interstitial ? std::function<void()>([this] { _LoadIntestitial(); })
                             : std::function<void()>([this] { _LoadReward(); });
    holder->InvokeDelayFunction(RetryDelay(previousFailures), bound(std::move(load)));
}

} // namespace game
