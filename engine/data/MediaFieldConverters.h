#pragma once

#include "engine/anim/AnimationCurve.h"
#include "engine/audio/AudioClip.h"
#include "engine/data/FieldConverter.h"

#include <memory>

namespace engine {

// Animation curves as {"keys": [...], "preWrapMode": n, "postWrapMode": n} (see AnimationCurve::fromJson).
template <> struct FieldConverter<AnimationCurve> {
    static std::string kind() { return "curve"; }
    static bool read(const nlohmann::json& value, AnimationCurve& out, FieldReader& reader);
};

// Sound clips by name from the run's clip table (AudioClipRegistry); null for none.
template <> struct FieldConverter<std::shared_ptr<const AudioClip>> {
    static std::string kind() { return "clip"; }
    static bool read(const nlohmann::json& value, std::shared_ptr<const AudioClip>& out, FieldReader& reader);
};

} // namespace engine
