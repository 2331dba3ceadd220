/*
 * Passes game events on to the engine's analytics service once Initialize() has run. Events that
 * arrive earlier are dropped, not queued, so the order of calls decides what is reported. The
 * progression overloads differ only in how many strings they carry and whether a score goes along.
 */
#include "game/framework/analytics/AnalyticsGameEvents.h"

#include "game/framework/base/PerRun.h"

namespace game {

namespace {

// Looked up again for each event, so this adapter holds no reference to the service of a
// particular engine.
engine::AnalyticsService& Sdk() {
    return engine::AnalyticsService::of(engine::Engine::current());
}

// Every advert event names the mediation layer as its SDK.
constexpr const char* kAdSdkName = "mediation";

} // namespace

AnalyticsGameEvents& AnalyticsGameEvents::Instance() {
    return PerRun<AnalyticsGameEvents>();
}

void AnalyticsGameEvents::Initialize() {
    Sdk().initialize();
    // Set after the service call returns, so an event sent through this adapter during the first
    // initialisation is still dropped.
    _bInitialized = true;
}

void AnalyticsGameEvents::AddNewProgressionEvent(engine::ProgressionStatus status, const std::string& p1) {
    if (_bInitialized) Sdk().progressionEvent(status, p1);
}

void AnalyticsGameEvents::AddNewProgressionEvent(engine::ProgressionStatus status, const std::string& p1,
                                                 int score) {
    // The score comes after three strings in the service call, so the two unused ones are filled
    // with empty strings to reach it.
    if (_bInitialized) Sdk().progressionEvent(status, p1, "", "", score);
}

void AnalyticsGameEvents::AddNewProgressionEvent(engine::ProgressionStatus status, const std::string& p1,
                                                 const std::string& p2) {
    // AnalyticsWrapper's level events arrive here, because it turns its value into text first;
    // that value is therefore sent as a string and not as a score.
    if (_bInitialized) Sdk().progressionEvent(status, p1, p2);
}

void AnalyticsGameEvents::AddNewProgressionEvent(engine::ProgressionStatus status, const std::string& p1,
                                                 const std::string& p2, int score) {
    if (_bInitialized) Sdk().progressionEvent(status, p1, p2, "", score);
}

void AnalyticsGameEvents::AddNewProgressionEvent(engine::ProgressionStatus status, const std::string& p1,
                                                 const std::string& p2, const std::string& p3) {
    if (_bInitialized) Sdk().progressionEvent(status, p1, p2, p3);
}

void AnalyticsGameEvents::AddNewProgressionEvent(engine::ProgressionStatus status, const std::string& p1,
                                                 const std::string& p2, const std::string& p3, int score) {
    if (_bInitialized) Sdk().progressionEvent(status, p1, p2, p3, score);
}

void AnalyticsGameEvents::AddNewDesignEvent(const std::string& eventName, float eventValue) {
    if (_bInitialized) Sdk().designEvent(eventName, eventValue);
}

// Interstitials go out under one fixed placement, whereas rewarded videos carry the placement
// their caller passes.
void AnalyticsGameEvents::AddNewADEventInterstitial() {
    if (_bInitialized)
        Sdk().adEvent(engine::AdAction::Show, engine::AdType::Interstitial, kAdSdkName, "interstitial");
}

void AnalyticsGameEvents::AddNewADEventReward(const std::string& placement) {
    if (_bInitialized)
        Sdk().adEvent(engine::AdAction::Show, engine::AdType::RewardedVideo, kAdSdkName, placement);
}

} // namespace game
