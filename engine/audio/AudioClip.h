#pragma once

#include <string>

namespace engine {

// A sound asset: what it is called and how long it plays. There is no sample data.
struct AudioClip {
    AudioClip() = default;
    AudioClip(std::string name, float length) : name(std::move(name)), length(length) {}

    std::string name;
    float length = 0.0f; // seconds
};

} // namespace engine
