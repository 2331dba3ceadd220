/*
 * Answers advert requests on the spot without calling an SDK. One shared base class holds the
 * fixed replies: banner and interstitial steps report success, while showing a rewarded video
 * reports failure. The concrete adapters inherit those replies and differ in the fields they
 * register and, in one case, in a success flag kept around the reward request.
 */
#pragma once

#include "game/managers/ADManagerBase.h"

#include <string>

namespace game {

// Adapters for advert SDKs the game does not ship with: every interstitial that reaches them counts as
// shown, and a rewarded video cannot play, so its request ends at once with failure (never with a reward,
// and never left waiting).
class ADManagerStub : public ADManagerBase {
protected:
    // True from the start, with no load needed first; the interstitial and reward checks below
    // answer the same way.
    bool _IsBannerLoaded() override { return true; }
    bool _LoadBanner() override { return true; }
    bool _ShowBanner(bool) override { return true; }
    bool _IsIntestitialLoaded() override { return true; }
    bool _LoadIntestitial() override { return true; }
    bool _ShowInterstitial() override { return true; }
    bool _IsRewardLoaded() override { return true; }
    bool _LoadReward() override { return true; }
    // False is the failure answer, even though _IsRewardLoaded reports true.
    bool _ShowReward(const std::string&) override { return false; }
};

class ADManagerAdNetwork : public ADManagerStub {
public:
    static void describe(engine::FieldList<ADManagerAdNetwork>& fields) {
        // Inherits the field list of ADManagerBase directly, because ADManagerStub adds no fields
        // and has no describe of its own.
        fields.inherit<ADManagerBase>()
            .field("_adUnitIdBanner", &ADManagerAdNetwork::_adUnitIdBanner)
            .field("_adUnitIdInterstitial", &ADManagerAdNetwork::_adUnitIdInterstitial)
            .field("_adUnitIdRewardVideo", &ADManagerAdNetwork::_adUnitIdRewardVideo)
            .field("_useMinimumPlayTime", &ADManagerAdNetwork::_useMinimumPlayTime)
            .field("_minimumPlayTime", &ADManagerAdNetwork::_minimumPlayTime);
    }

    std::string _adUnitIdBanner = "adnetwork-banner";
    std::string _adUnitIdInterstitial = "adnetwork-interstitial";
    std::string _adUnitIdRewardVideo = "adnetwork-rewarded";
    bool _useMinimumPlayTime = false;
    float _minimumPlayTime = 20.0f;
};

class ADManagerPalvo : public ADManagerStub {
public:
    static void describe(engine::FieldList<ADManagerPalvo>& fields) { fields.inherit<ADManagerBase>(); }
};

class ADManagerKetrelSDK : public ADManagerStub {
public:
    static void describe(engine::FieldList<ADManagerKetrelSDK>& fields) { fields.inherit<ADManagerBase>(); }

protected:
    // Clears the flag before passing the request on, so a result from an earlier video cannot be
    // read as the result of this one.
    bool _ShowReward(const std::string& placeName) override {
        _rewardVideoClosedWithSuccess = false;
        return ADManagerStub::_ShowReward(placeName);
    }

public:
    bool RewardVideoClosedWithSuccess() const { return _rewardVideoClosedWithSuccess; }

private:
    bool _rewardVideoClosedWithSuccess = false;
};

} // namespace game
