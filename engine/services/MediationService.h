#pragma once

#include "engine/services/ServiceBehaviour.h"
#include "engine/services/ServiceEvent.h"

#include <glm/glm.hpp>

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <string>

namespace engine {

class Engine;

enum class BannerPosition : int { TopCenter = 0, BottomCenter = 1 };

// A deterministic stand-in for an advert mediation SDK: initialisation with a ready notification, ad units
// loaded, shown and reported on, and a banner. Every call and every notification is recorded in the
// ServiceCallLog as "mediation". Notifications arrive in a later frame (ServiceQueue), never inside the
// call. Fallible operations follow the script: "initialize", "loadInterstitial", "showInterstitial",
// "loadRewarded", "showRewarded".
class MediationService {
public:
    // The error code of a failed load (no advert to fill the unit).
    static constexpr int kNoFill = 204;
    // The error code of a display failure.
    static constexpr int kDisplayFailed = -23;
    // The revenue reported for one rewarded impression.
    static constexpr double kImpressionRevenue = 0.01;

    static MediationService& of(Engine& engine);
    ServiceScript& script() { return m_script; }

    // `onReady` runs once the SDK is ready; a failed initialisation never becomes ready.
    void initialize(std::function<void()> onReady);
    bool isInitialized() const { return m_initialized; }

    // A load answers with a loaded or load-failed notification; a loaded unit stays ready until shown.
    void loadInterstitial(const std::string& adUnitId);
    bool isInterstitialReady(const std::string& adUnitId);
    // Shown: the hidden notification when the advert closes. Not ready or refused: display-failed.
    void showInterstitial(const std::string& adUnitId, const std::string& placement = "",
                          const std::string& customData = "");

    void loadRewardedAd(const std::string& adUnitId);
    bool isRewardedAdReady(const std::string& adUnitId);
    // Shown: reward received, impression revenue, then hidden. Not ready or refused: display-failed.
    void showRewardedAd(const std::string& adUnitId, const std::string& placement = "",
                        const std::string& customData = "");

    void createBanner(const std::string& adUnitId, BannerPosition position);
    void setBannerExtraParameter(const std::string& adUnitId, const std::string& key,
                                 const std::string& value);
    void setBannerBackgroundColor(const std::string& adUnitId, const glm::vec4& color);
    void showBanner(const std::string& adUnitId);
    void hideBanner(const std::string& adUnitId);
    bool bannerExists(const std::string& adUnitId) const;
    bool isBannerShown(const std::string& adUnitId) const;

    // Notifications; the string is the ad unit, the int an error code.
    ServiceEvent<const std::string&> interstitialLoaded;
    ServiceEvent<const std::string&, int> interstitialLoadFailed;
    ServiceEvent<const std::string&, int> interstitialDisplayFailed;
    ServiceEvent<const std::string&> interstitialHidden;
    ServiceEvent<const std::string&> rewardedLoaded;
    ServiceEvent<const std::string&, int> rewardedLoadFailed;
    ServiceEvent<const std::string&, int> rewardedDisplayFailed;
    ServiceEvent<const std::string&> rewardedHidden;
    ServiceEvent<const std::string&> rewardReceived;
    ServiceEvent<const std::string&, double> rewardedRevenuePaid;

private:
    enum class Kind { Interstitial, Rewarded };
    struct Banner {
        BannerPosition position = BannerPosition::BottomCenter;
        bool shown = false;
        glm::vec4 background{0.0f};
        std::map<std::string, std::string> extras;
    };

    void load(Kind kind, const std::string& adUnitId);
    void show(Kind kind, const std::string& adUnitId, const std::string& placement,
              const std::string& customData);
    bool isReady(Kind kind, const std::string& adUnitId);
    void later(double seconds, std::function<void()> action);
    void note(const char* operation, nlohmann::json args);
    Banner* banner(const std::string& adUnitId, const char* operation);

    Engine* m_engine = nullptr;
    ServiceScript m_script;
    bool m_initialized = false;
    std::map<std::string, bool> m_readyInterstitials;
    std::map<std::string, bool> m_readyRewarded;
    std::map<std::string, Banner> m_banners;
};

} // namespace engine
