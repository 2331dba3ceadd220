#pragma once

#include "engine/core/Component.h"
#include "game/framework/ads/QVRewardElement.h"

#include <any>
#include <functional>
#include <string>

namespace game {

// The one entry point for analytics: forwards to the analytics adapter and to the publisher SDK. The first
// wrapper to wake (or to be asked for) becomes the run's singleton and survives scene loads; later copies
// remove their own object.
class AnalyticsWrapper : public engine::Component {
public:
    enum class QVLogLevelType : std::int32_t { Regular = 0, SpecialMission = 1 };

    // Finds and initialises a wrapper among the loaded objects when none is set yet; null without one.
    static AnalyticsWrapper* Instance();
    static bool HasInstance();

    void awake() override;

    // Progression: `level` goes out as its decimal digits, `value` as the second progression string.
    void AddLogEventLevelStart(QVLogLevelType levelType, int level, int value,
                               const std::string& customString);
    void AddLogEventLevelComplete(QVLogLevelType levelType, int level, int value,
                                  const std::string& customString);
    void AddLogEventLevelFail(QVLogLevelType levelType, int level, int task, int failCount, int value,
                              const std::string& customString);
    void AddLogEventADInterstitial();
    void AddLogEventADRewardVideo(QVRewardElement::QVRewardADType rvType, const std::any& rewardValue);
    void AddLogCustomLog(const std::string& strCustomLog);
    void AddLogEventADRewardMissedAtLevelEnd(const std::function<void()>& onExit);
    void AddLogEventLevelRevived(QVLogLevelType, int, const std::string&) {}
    void AddLogEventMetaStarted() {}
    void AddLogEventMetaEnded() {}

private:
    void _Initialize();
};

} // namespace game
