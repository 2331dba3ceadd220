/*
 * Reads curves and sound clips from document values, reporting bad input through the reader. Each
 * result is built in a local first, so a failed read leaves the field as it was.
 */
#include "engine/data/MediaFieldConverters.h"

#include "engine/audio/AudioClipRegistry.h"

namespace engine {

bool FieldConverter<AnimationCurve>::read(const nlohmann::json& value, AnimationCurve& out, FieldReader& reader) {
    if (!value.is_object()) return reader.failKind("a curve object", value);
    std::string error;
    std::optional<AnimationCurve> curve = AnimationCurve::fromJson(value, error);
    if (!curve) return reader.fail("bad curve: " + error);
    out = std::move(*curve);
    return true;
}

bool FieldConverter<std::shared_ptr<const AudioClip>>::read(const nlohmann::json& value,
                                                            std::shared_ptr<const AudioClip>& out,
                                                            FieldReader& reader) {
    // Null succeeds and clears the field, replacing a default clip, while an unknown name is an
    // error.
    if (value.is_null()) {
        out.reset();
        return true;
    }
    if (!value.is_string()) return reader.failKind("a clip name", value);
    // The registry is reached through the reader's engine, so that engine decides which names
    // resolve.
    auto clip = AudioClipRegistry::of(reader.engine()).find(value.get<std::string>());
    if (!clip) return reader.fail("unknown clip '" + value.get<std::string>() + "'");
    out = std::move(clip);
    return true;
}

} // namespace engine
