/*
 * Reads curves, eases and sound clips from JSON into fields. Each reader reports a bad value
 * through the FieldReader and returns false, and it assigns the field only after the value has
 * passed its checks, so a failed read leaves the field as it was.
 */
#include "engine/data/EngineFieldConverters.h"

#include "engine/audio/AudioClipRegistry.h"

namespace engine {

bool FieldConverter<AnimationCurve>::read(const nlohmann::json& value, AnimationCurve& out,
                                          FieldReader& reader) {
    std::string error;
    auto curve = AnimationCurve::fromJson(value, error);
    if (!curve) return reader.fail("not an animation curve: " + error);
    out = std::move(*curve);
    return true;
}

bool FieldConverter<Ease>::read(const nlohmann::json& value, Ease& out, FieldReader& reader) {
    int number = 0;
    if (!FieldConverter<int>::read(value, number, reader)) return false;
    // The bounds rely on Linear being the lowest enumerator and InOutBounce the highest. An ease
    // added after InOutBounce is refused here until the upper bound moves with it.
    if (number < static_cast<int>(Ease::Linear) || number > static_cast<int>(Ease::InOutBounce))
        return reader.fail("no ease has the number " + std::to_string(number));
    out = static_cast<Ease>(number);
    return true;
}

bool FieldConverter<std::shared_ptr<const AudioClip>>::read(const nlohmann::json& value,
                                                            std::shared_ptr<const AudioClip>& out,
                                                            FieldReader& reader) {
    if (value.is_null()) {
        out.reset();
        return true;
    }
    if (!value.is_string()) return reader.failKind("an audio clip's name", value);
    const std::string name = value.get<std::string>();
    // The clip table is looked up through the reader's engine, so the same name can give a
    // different clip in another run.
    auto clip = AudioClipRegistry::of(reader.engine()).find(name);
    if (!clip) return reader.fail("unknown audio clip '" + name + "'");
    out = std::move(clip);
    return true;
}

} // namespace engine
