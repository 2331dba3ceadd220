#pragma once

#include "game/managers/ADManagerBase.h"

#include <string>

namespace game {

// Adverts through the mediation SDK: one ad unit each for the banner, interstitials and rewarded videos.
class ADManagerMediation : public ADManagerBase {
public:
    static void describe(engine::FieldList<ADManagerMediation>& fields) {
        fields.inherit<ADManagerBase>()
            .field("_adUnitIdBanner", &ADManagerMediation::_adUnitIdBanner)
            .field("_adUnitIdInterstitial", &ADManagerMediation::_adUnitIdInterstitial)
            .field("_adUnitIdRewardVideo", &ADManagerMediation::_adUnitIdRewardVideo)
            .field("_sdkKey", &ADManagerMediation::_sdkKey);
    }

    // Retries an interstitial load with the same back-off as the module's own retries.
    void _OnInterstitialLoadFailed(const std::string& adID, int errorCode);

    std::string _adUnitIdBanner = "mediation-banner";
    std::string _adUnitIdInterstitial = "mediation-interstitial";
    std::string _adUnitIdRewardVideo = "mediation-rewarded";
    // Declared for the SDK's own configuration, which supplies it; not passed by the adapter.
    std::string _sdkKey;

protected:
    bool _InitializeAdvertizing() override;
    bool _IsBannerLoaded() override { return _bannerLoaded; }
    bool _LoadBanner() override;
    bool _ShowBanner(bool bShow) override;
    bool _IsIntestitialLoaded() override;
    bool _LoadIntestitial() override;
    bool _ShowInterstitial() override;
    bool _IsRewardLoaded() override;
    bool _LoadReward() override;
    bool _ShowReward(const std::string& placeName) override;

private:
    void _RegisterHandlers();
    void _OnInterstitialGone();

    std::int32_t _retryAttemptInterstitial = 0;
    bool _bannerLoaded = false;
    bool _rewardSuccess = false;
};

} // namespace game
