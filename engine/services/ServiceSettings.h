#pragma once

#include <string>
#include <vector>

namespace engine {

// Keys, identifiers and switches of the outside services, set by the host or a test; none live in code.
struct ServiceSettings {
    std::string publisherGameKey;
    std::string mediationSdkKey;
    std::string bannerAdUnitId;
    std::string interstitialAdUnitId;
    std::string rewardedAdUnitId;
    std::string analyticsGameKey;
    std::string analyticsSecretKey;
    // The publisher's A/B samples this player belongs to.
    std::vector<std::string> abSamples;
    // When set, every analytics event is also appended to this file as one JSON line.
    std::string analyticsEventsPath;
};

} // namespace engine
