#pragma once

#include <string>

namespace engine {

enum class PlatformKind { Phone, Desktop, Editor };

// What the game asks of the application it runs in.
struct Application {
    int targetFrameRate = -1;
    bool screenNeverSleeps = false;
    int qualityLevel = 2;
    std::string version = "1.0.0";
    // The host and the tests report a phone, so the persistent data folder is the save folder itself.
    PlatformKind platform = PlatformKind::Phone;
    std::string persistentDataPath = "savedata";
    std::string dataPath = "data";
    bool isPlaying = true;
};

} // namespace engine
