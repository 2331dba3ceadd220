/*
 * Declares the gate between game code and the engine's analytics service: one flag, and send
 * methods that do nothing until it is set.
 */
#pragma once

#include "engine/services/AnalyticsService.h"

#include <string>

namespace game {

// The analytics SDK adapter: one per run, created on first use. Nothing is sent before Initialize().
class AnalyticsGameEvents {
public:
    static AnalyticsGameEvents& Instance();

    // AnalyticsWrapper calls this when it becomes the run's singleton, so events routed through an
    // active wrapper find the flag already set.
    void Initialize();
    bool IsInitialized() const { return _bInitialized; }

    // The argument types pick the overload: ("3", 40) sends a score of 40 with one string, while
    // ("3", "40") sends two strings and no score.
    void AddNewProgressionEvent(engine::ProgressionStatus status, const std::string& progression01);
    void AddNewProgressionEvent(engine::ProgressionStatus status, const std::string& progression01,
                                int score);
    void AddNewProgressionEvent(engine::ProgressionStatus status, const std::string& progression01,
                                const std::string& progression02);
    void AddNewProgressionEvent(engine::ProgressionStatus status, const std::string& progression01,
                                const std::string& progression02, int score);
    void AddNewProgressionEvent(engine::ProgressionStatus status, const std::string& progression01,
                                const std::string& progression02, const std::string& progression03);
    void AddNewProgressionEvent(engine::ProgressionStatus status, const std::string& progression01,
                                const std::string& progression02, const std::string& progression03,
                                int score);
    void AddNewDesignEvent(const std::string& eventName, float eventValue);
    void AddNewADEventInterstitial();
    // `placement` is the member name of the rewarded video's purpose.
    void AddNewADEventReward(const std::string& placement);

private:
    // Written only by Initialize(); no method clears it, so sending stays on for the life of this
    // object.
    bool _bInitialized = false;
};

} // namespace game
