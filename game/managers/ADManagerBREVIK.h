#pragma once

#include "game/managers/ADManagerBase.h"

namespace game {

// Interstitials and rewarded videos through the publisher SDK, which applies its own interstitial
// interval after this module's gate: every call that passes the gate counts as shown.
class ADManagerBREVIK : public ADManagerBase {
public:
    static void describe(engine::FieldList<ADManagerBREVIK>& fields) { fields.inherit<ADManagerBase>(); }

protected:
    bool _InitializeAdvertizing() override;
    bool _IsBannerLoaded() override { return true; }
    bool _LoadBanner() override { return true; }
    bool _ShowBanner(bool) override { return true; }
    bool _IsIntestitialLoaded() override { return true; }
    bool _LoadIntestitial() override { return true; }
    bool _ShowInterstitial() override;
    bool _IsRewardLoaded() override;
    bool _LoadReward() override { return true; }
    bool _ShowReward(const std::string& placeName) override;

private:
    void _OnRewardVideoFinished(bool success);
};

} // namespace game
