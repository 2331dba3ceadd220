#pragma once

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>
#include <vector>

namespace engine {

// One key of an animation curve. The tangents are slopes (value per unit of time) on either side of the
// key; a key given only a time and a value is flat on both sides.
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    Keyframe() = default;
    Keyframe(float time, float value) : time(time), value(value) {}
    Keyframe(float time, float value, float inTangent, float outTangent)
        : time(time), value(value), inTangent(inTangent), outTangent(outTangent) {}

    friend bool operator==(const Keyframe&, const Keyframe&) = default;
};

// How a curve continues before its first key (pre-wrap) and after its last key (post-wrap). The numbers
// are the ones curve documents store.
enum class WrapMode : int {
    Clamp = 0,    // hold the end key's value
    Loop = 1,     // repeat the keyed range
    PingPong = 2, // repeat the keyed range, every other repetition backwards
};

// A float function of time made of keys joined by cubic Hermite segments: each segment starts at one
// key's value with that key's out-tangent and ends at the next key's value with that key's in-tangent.
// An empty curve is 0 everywhere; a curve of one key is that key's value everywhere.
class AnimationCurve {
public:
    AnimationCurve() = default;
    // The keys are sorted by time; keys sharing a time keep their given order.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // The value at time t, wrapping outside the keyed range as the wrap modes say.
    float evaluate(float t) const;

    // Inserts a key in time order (after any key at the same time) and returns its index.
    int addKey(const Keyframe& key);
    int addKey(float time, float value) { return addKey(Keyframe(time, value)); }

    const std::vector<Keyframe>& keys() const { return keys_; }
    int length() const { return static_cast<int>(keys_.size()); }
    // Time of the first and last key; 0 for an empty curve.
    float startTime() const;
    float endTime() const;

    WrapMode preWrapMode() const { return preWrapMode_; }
    WrapMode postWrapMode() const { return postWrapMode_; }
    void setPreWrapMode(WrapMode mode) { preWrapMode_ = mode; }
    void setPostWrapMode(WrapMode mode) { postWrapMode_ = mode; }

    // Value v from t0 to t1.
    static AnimationCurve constant(float t0, float t1, float v);
    // A straight line from (t0, v0) to (t1, v1): both tangents are the slope.
    static AnimationCurve linear(float t0, float v0, float t1, float v1);
    // Flat at both ends: 3s^2 - 2s^3 on the unit square.
    static AnimationCurve easeInOut(float t0, float v0, float t1, float v1);

    // Reads {"keys":[{"time","value","inTangent","outTangent"}...],"preWrapMode":n,"postWrapMode":n}.
    // Tangents and wrap modes may be left out (0 and Clamp). Returns no curve and says why in `error` when
    // the document does not have that shape.
    static std::optional<AnimationCurve> fromJson(const nlohmann::json& doc, std::string& error);
    nlohmann::json toJson() const;

    friend bool operator==(const AnimationCurve&, const AnimationCurve&) = default;

private:
    float wrapTime(float t) const;
    float evaluateInRange(float t) const;

    std::vector<Keyframe> keys_;
    WrapMode preWrapMode_ = WrapMode::Clamp;
    WrapMode postWrapMode_ = WrapMode::Clamp;
};

} // namespace engine
