#pragma once

#include "engine/core/Component.h"

#include <functional>
#include <string>
#include <vector>

namespace game {

// Adapters for SDKs the game links but does not use: they hold their keys and do nothing.

class AnalyticsAttribution {
public:
    static AnalyticsAttribution& Instance();
    void Initialize() {}
    void AddEventInterstitial() {}
    void AddEventReward() {}

    std::string _keyInterstitalVideo = "k4x9q2";
    std::string _keyRewardVideo = "r7m3w8";
};

class AnalyticsInstallTracking {
public:
    static AnalyticsInstallTracking& Instance();
    void Initialize() {}

    std::string installTrackingDevKey = "Qz7mN4pR2sT8vW1xY5bC3d";
};

class AnalyticsSocial {
public:
    static AnalyticsSocial& Instance();
    void Initialize() {}
    bool IsInitialized() const { return _bInitialized; }

private:
    bool _bInitialized = false;
};

// A persistent singleton with no behaviour: the first copy to wake survives scene loads, later ones
// remove their object.
class QVPfSocialHost : public engine::Component {
public:
    static QVPfSocialHost* Instance();
    void awake() override;
};

class QVPfLocalNotification : public engine::Component {};

// Listeners can subscribe to the tracking-consent answer; nothing raises it yet.
class QVPfTrackingConsentRequest : public engine::Component {
public:
    int AddOnSentTrackingAuthorizationRequest(std::function<void()> listener);
    void RemoveOnSentTrackingAuthorizationRequest(int id);
    std::size_t ListenerCount() const { return _listeners.size(); }

private:
    struct Listener {
        int id;
        std::function<void()> fn;
    };
    std::vector<Listener> _listeners;
    int _nextId = 1;
};

} // namespace game
