#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace engine {

class Engine;

enum class ProgressionStatus : int { Undefined = 0, Start = 1, Complete = 2, Fail = 3 };
enum class AdAction : int { Undefined = 0, Clicked = 1, Show = 2, FailedShow = 3, RewardReceived = 4 };
enum class AdType : int {
    Undefined = 0,
    Video = 1,
    RewardedVideo = 2,
    Playable = 3,
    Interstitial = 4,
    OfferWall = 5,
    Banner = 6
};

const char* toString(ProgressionStatus status);
const char* toString(AdAction action);
const char* toString(AdType type);

// A deterministic stand-in for the analytics SDK. Every call is recorded in the ServiceCallLog as
// "analytics"; when ServiceSettings::analyticsEventsPath is set, each event is also appended to that file
// as one JSON line. Events sent before initialisation are recorded and flagged, with a warning.
class AnalyticsService {
public:
    static AnalyticsService& of(Engine& engine);

    void initialize();
    bool isInitialized() const { return m_initialized; }

    // One to three progression strings (later ones may be empty) and an optional score.
    void progressionEvent(ProgressionStatus status, const std::string& progression01,
                          const std::string& progression02 = "", const std::string& progression03 = "",
                          std::optional<int> score = std::nullopt);
    void designEvent(const std::string& eventName, float value);
    void adEvent(AdAction action, AdType adType, const std::string& sdkName, const std::string& placement);

    int eventCount() const { return m_eventCount; }

private:
    void send(const char* event, nlohmann::json args);
    void append(const std::string& path, const nlohmann::json& line);

    Engine* m_engine = nullptr;
    bool m_initialized = false;
    bool m_writeFailed = false;
    int m_eventCount = 0;
};

} // namespace engine
