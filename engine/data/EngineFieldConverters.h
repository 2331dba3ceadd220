#pragma once

#include "engine/anim/AnimationCurve.h"
#include "engine/audio/AudioClip.h"
#include "engine/data/FieldConverter.h"
#include "engine/tween/Easing.h"

#include <memory>
#include <string>

namespace engine {

// Curves in their JSON form: {"keys": [{"time", "value", "inTangent", "outTangent"}...], "preWrapMode": n,
// "postWrapMode": n}.
template <> struct FieldConverter<AnimationCurve> {
    static std::string kind() { return "curve"; }
    static bool read(const nlohmann::json& value, AnimationCurve& out, FieldReader& reader);
};

// Named eases by their number; a number that names no ease is an error, not a silent linear.
template <> struct FieldConverter<Ease> {
    static std::string kind() { return "ease"; }
    static bool read(const nlohmann::json& value, Ease& out, FieldReader& reader);
};

// Sound clips by name, from the run's clip table (AudioClipRegistry); null for none.
template <> struct FieldConverter<std::shared_ptr<const AudioClip>> {
    static std::string kind() { return "audio clip"; }
    static bool read(const nlohmann::json& value, std::shared_ptr<const AudioClip>& out, FieldReader& reader);
};

} // namespace engine
