#pragma once

#include "engine/services/ServiceBehaviour.h"

#include <functional>
#include <string_view>

namespace engine {

class Engine;

// A deterministic stand-in for the publisher's SDK: A/B samples, its own interstitial interval, rewarded
// videos, and game and custom events. Every call is recorded in the ServiceCallLog as "publisher".
// Fallible operations follow the script: "showInterstitial", "rewardedReady", "showRewardedVideo".
class PublisherService {
public:
    static constexpr float kDefaultInterstitialInterval = 120.0f;

    static PublisherService& of(Engine& engine);
    ServiceScript& script() { return m_script; }

    // Membership comes from ServiceSettings::abSamples.
    bool isInABSample(std::string_view sampleName);

    // The least unscaled time between two interstitials the SDK itself allows.
    void setInterstitialInterval(float seconds);
    float interstitialInterval() const { return m_interval; }
    // Shows an interstitial unless one was shown within the interval or the script refuses; returns
    // whether one was shown. `onClosed`, when given, runs once the advert has closed.
    bool showInterstitial(std::function<void()> onClosed, float value, bool flag);
    int interstitialsShown() const { return m_interstitialsShown; }

    bool isRewardedVideoReady();
    // When a video is ready it starts and `onComplete` later receives whether it was watched to the end;
    // otherwise nothing starts, nothing is called and this returns false.
    bool showRewardedVideo(std::function<void(bool success)> onComplete);

    void gameStarted(int level);
    void gameFinished(bool success);
    void customEvent(int eventId, int count);

private:
    Engine* m_engine = nullptr;
    ServiceScript m_script;
    float m_interval = kDefaultInterstitialInterval;
    bool m_anyInterstitialShown = false;
    double m_lastInterstitial = 0.0;
    int m_interstitialsShown = 0;
};

} // namespace engine
