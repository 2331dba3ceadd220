#pragma once

#include "engine/data/FieldList.h"
#include "game/framework/ads/QVRewardElement.h"
#include "game/managers/ManagerModule.h"
#include "game/managers/Managers.h"

#include <any>
#include <string>

namespace game {

// The advert module: when an interstitial may follow a player action, rewarded videos with their
// completion, load requests kept alive with timed retries, and the analytics events of shown adverts. One
// adapter class per advert SDK derives from it and turns the basic operations into SDK calls. All timers
// run on game time.
class ADManagerBase : public ManagerModule {
public:
    static constexpr float DefaultMinimumAdRequestPeriod = 5.0f;
    // The retry after the n-th failed load in a row waits 2^min(n, 6) seconds.
    static constexpr int MaxRetryExponent = 6;

    static void describe(engine::FieldList<ADManagerBase>& fields) {
        fields
            .field("_minimumPlayTimeSinceInstallFromAppInstall",
                   &ADManagerBase::_minimumPlayTimeSinceInstallFromAppInstall)
            .field("_minimumInterstitalPeriod", &ADManagerBase::_minimumInterstitalPeriod)
            .field("_resetElapsedTimeFroInterstitialOnRV",
                   &ADManagerBase::_resetElapsedTimeFroInterstitialOnRV)
            .field("_minimumLevelIndexForShowingInterstitial",
                   &ADManagerBase::_minimumLevelIndexForShowingInterstitial)
            .field("_showInterstitalAutomatically", &ADManagerBase::_showInterstitalAutomatically);
    }

    // Without a main-thread dispatcher on the holder's object the module stays Shutdown and initialises
    // no SDK; otherwise it initialises the adapter and is Started whatever that answered.
    void Initialize() override;
    bool InitializeAdvertizing();
    bool IsInitialized() const { return _bInitialized; }

    // True: the caller may go on (shown, or none due). False: one was due but none could be shown.
    bool ShowInterstitial(int currentLevelIndex);
    // True while a video shows (the completion comes later); false when none started, in which case the
    // completion has already been called with failure.
    bool ShowRewardVideo(const std::string& placeName, QVRewardElement::QVRewardADType rvType,
                         std::any rewardValue, RewardADCallback onComplete);
    bool IsBannerLoaded() { return _IsBannerLoaded(); }
    bool IsInterstitalLoaded() { return _IsIntestitialLoaded(); }
    bool IsRewardLoaded() { return _IsRewardLoaded(); }
    // No banner is ever shown.
    bool ShowBanner(bool) { return true; }

    void SetInterstialADTimer(float timerValue) {
        _minimumInterstitalPeriod = timerValue <= 0.0f ? 60.0f : timerValue;
    }
    void SetMinimumPlayTimeSinceInstallForInterstitialAD(float minimumTimeInSeconds) {
        _minimumPlayTimeSinceInstallFromAppInstall = minimumTimeInSeconds;
    }

    void awake() override { _MyAwake(); }
    void start() override { _MyStart(); }
    void update() override;

    // Notifications from the adapters' SDK handlers.
    void _OnBaseInterstitalLoaded() { _attemptInterstitial = 0; }
    void _OnBaseInterstitalLoadFailed();
    void _OnBaseInterstitialClosed();
    void _OnBaseRewardLoaded() { _attemptReward = 0; }
    void _OnBaseRewardLoadFailed();
    void _OnBaseRewardAdClosed(bool bSuccess, bool bComplete);

    // Settings and state, for the adapters and for tests.
    float ElapsedFromInterstitialShown() const { return _elapsedFromInterstitialShown; }
    int AttemptInterstitial() const { return _attemptInterstitial; }
    int AttemptReward() const { return _attemptReward; }
    bool HasPendingRewardRequest() const { return static_cast<bool>(_OnRewardVideoComplete); }
    float _minimumPlayTimeSinceInstallFromAppInstall = 0.0f;
    float _minimumInterstitalPeriod = 30.0f;
    bool _resetElapsedTimeFroInterstitialOnRV = true;
    std::int32_t _minimumLevelIndexForShowingInterstitial = -1;
    bool _showInterstitalAutomatically = false;

protected:
    virtual void _MyAwake() {}
    virtual void _MyStart() {}
    virtual void _MyUpdate() {}
    virtual bool _InitializeAdvertizing() { return true; }
    virtual bool _IsBannerLoaded() { return false; }
    virtual bool _IsIntestitialLoaded() { return false; }
    virtual bool _IsRewardLoaded() { return false; }
    virtual bool _LoadBanner() { return false; }
    virtual bool _LoadIntestitial() { return false; }
    virtual bool _LoadReward() { return false; }
    virtual bool _ShowBanner(bool) { return false; }
    virtual bool _ShowInterstitial() { return false; }
    virtual bool _ShowReward(const std::string&) { return false; }
    // Reports the outcome to the stored request once: the request is cleared before its callback runs,
    // so a second close can never grant the same reward twice.
    virtual void _InvokeCompleteRewardAD(bool success, bool complete);

    void _ResetElapsedTimeForInterstitialAD() {
        if (_resetElapsedTimeFroInterstitialOnRV) _elapsedFromInterstitialShown = 0.0f;
    }
    bool _IsPlayTimeEnoughToShowInterstitial() const {
        return _minimumInterstitalPeriod <= 0.0f ||
               _elapsedFromInterstitialShown >= _minimumInterstitalPeriod;
    }
    // The wait before the next load after `previousFailures` failures in a row.
    static float RetryDelay(int previousFailures);

    bool _bInitialized = false;
    RewardADCallback _OnRewardVideoComplete;
    QVRewardElement::QVRewardADType _rewardRVType = QVRewardElement::QVRewardADType::None;
    std::any _rewardValue = 0.0f;
    float _elapsedFromInterstitialShown = 0.0f;
    std::int32_t _attemptInterstitial = 0;
    std::int32_t _attemptReward = 0;
    float _elapsedAfterRewardADRequest = 0.0f;
    float _elapsedAfterInterstitialADRequest = 0.0f;
    float _minimumAdRequestPeriod = DefaultMinimumAdRequestPeriod;

private:
    bool _IsInterstitialGatePassed(int currentLevelIndex) const;
    void _ScheduleLoad(bool interstitial, int previousFailures);
};

} // namespace game
