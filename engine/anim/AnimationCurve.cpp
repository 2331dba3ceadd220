/*
 * Evaluates keyed curves and converts them to and from JSON. Evaluation first folds the time into
 * the keyed range as the wrap mode says, then finds the two keys around it and blends them. Both
 * steps depend on the keys being sorted by time, which the constructor and key insertion maintain.
 * Reading JSON is strict: the first problem stops it, and the reason travels back through the
 * shared error string.
 */
#include "engine/anim/AnimationCurve.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

// Compares times alone, so keys at one time count as equal and the sort and searches below can
// keep them in their given order.
bool keyTimeLess(const Keyframe& a, const Keyframe& b) {
    return a.time < b.time;
}

// Cubic Hermite between two keys, s in [0, 1] across a segment of length dt.
float hermite(const Keyframe& k0, const Keyframe& k1, float s) {
    // Tangents are slopes per unit of time while s runs from 0 to 1, so each is scaled by the
    // segment's length. From (0, 0) to (2, 4) with both slopes 2, s = 0.5 gives 0 + 0.5 + 2 - 0.5
    // = 2, the midpoint of the line.
    const float dt = k1.time - k0.time;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    return h00 * k0.value + h10 * dt * k0.outTangent + h01 * k1.value + h11 * dt * k1.inTangent;
}

// The non-negative remainder of x / period.
float positiveModulo(float x, float period) {
    // fmod keeps the sign of x: for x = -0.5 and period 2 it gives -0.5, which is shifted to 1.5.
    const float r = std::fmod(x, period);
    return r < 0.0f ? r + period : r;
}

bool readNumber(const nlohmann::json& object, const char* name, bool required, float& out,
                std::string& error) {
    const auto it = object.find(name);
    // A missing optional field succeeds without touching out, so the caller's default stays in
    // place.
    if (it == object.end()) {
        if (required) error = std::string("curve key has no \"") + name + "\"";
        return !required;
    }
    if (!it->is_number()) {
        error = std::string("curve key field \"") + name + "\" is not a number";
        return false;
    }
    // Range-check as a double: narrowing a value beyond float's range is undefined.
    const double number = it->get<double>();
    if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max()) {
        error = std::string("curve key field \"") + name + "\" is out of range";
        return false;
    }
    out = static_cast<float>(number);
    return true;
}

std::optional<Keyframe> readKey(const nlohmann::json& doc, std::string& error) {
    if (!doc.is_object()) {
        error = "curve key is not an object";
        return std::nullopt;
    }
    // Unknown names are refused, so a misspelled tangent is reported rather than silently read as
    // 0.
    for (const auto& [name, value] : doc.items()) {
        if (name != "time" && name != "value" && name != "inTangent" && name != "outTangent") {
            error = "curve key has unknown field \"" + name + "\"";
            return std::nullopt;
        }
    }
    Keyframe key;
    if (!readNumber(doc, "time", true, key.time, error) ||
        !readNumber(doc, "value", true, key.value, error) ||
        !readNumber(doc, "inTangent", false, key.inTangent, error) ||
        !readNumber(doc, "outTangent", false, key.outTangent, error)) {
        return std::nullopt;
    }
    return key;
}

bool readWrapMode(const nlohmann::json& doc, const char* name, WrapMode& out, std::string& error) {
    const auto it = doc.find(name);
    if (it == doc.end()) return true;
    if (!it->is_number_integer()) {
        error = std::string("curve field \"") + name + "\" is not an integer";
        return false;
    }
    // The number is checked against the enum's range while still wide; only 0 to 2 reach the cast.
    const auto mode = it->get<long long>();
    if (mode < static_cast<int>(WrapMode::Clamp) || mode > static_cast<int>(WrapMode::PingPong)) {
        error = std::string("curve field \"") + name + "\" has unknown wrap mode " + std::to_string(mode);
        return false;
    }
    out = static_cast<WrapMode>(mode);
    return true;
}

} // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    // A stable sort is needed because the order of keys sharing a time decides which value is read
    // at that time.
    std::stable_sort(keys_.begin(), keys_.end(), keyTimeLess);
}

float AnimationCurve::startTime() const {
    return keys_.empty() ? 0.0f : keys_.front().time;
}

float AnimationCurve::endTime() const {
    return keys_.empty() ? 0.0f : keys_.back().time;
}

int AnimationCurve::addKey(const Keyframe& key) {
    // Kept as an index because the insertion may invalidate iterators. With keys at 0, 1, 1 and 2,
    // a new key at time 1 gets index 3.
    const auto index = std::upper_bound(keys_.begin(), keys_.end(), key, keyTimeLess) - keys_.begin();
    keys_.insert(keys_.begin() + index, key);
    return static_cast<int>(index);
}

float AnimationCurve::evaluate(float t) const {
    if (keys_.empty()) return 0.0f;
    return evaluateInRange(wrapTime(t));
}

float AnimationCurve::wrapTime(float t) const {
    const float start = startTime();
    const float end = endTime();
    const float span = end - start;
    // A single key, or keys all at one time, leave no span to repeat, and a zero period must not
    // reach fmod. Times on either end are returned as they are, so a looping curve read exactly at
    // its end gives the last key's value, not the first's.
    if (!(span > 0.0f) || (t >= start && t <= end)) return t;
    switch (t < start ? preWrapMode_ : postWrapMode_) {
    case WrapMode::Loop:
        // With keys from 1 to 3, t = 3.5 is 2.5 past the start, which leaves 0.5 and reads the
        // curve at 1.5.
        return start + positiveModulo(t - start, span);
    case WrapMode::PingPong: {
        // A full cycle is there and back, hence twice the span. With keys from 0 to 2, t = 3 gives
        // u = 3, past the span, so it reads at 4 - 3 = 1 on the way back; t = 5 gives u = 1 on the
        // way forward.
        const float u = positiveModulo(t - start, 2.0f * span);
        return start + (u > span ? 2.0f * span - u : u);
    }
    case WrapMode::Clamp:
        // The time stays outside the range on purpose: evaluateInRange turns it into the end key's
        // value.
        break;
    }
    return t;
}

// Times before the first key or after the last read the end keys' values.
float AnimationCurve::evaluateInRange(float t) const {
    // Finds the first key strictly later than t. The key before it is therefore at or before t, so
    // the division below never has a zero length. Where several keys share a time, reading exactly
    // there uses the last of them, which makes a clean step in value.
    const auto next = std::upper_bound(keys_.begin(), keys_.end(), Keyframe(t, 0.0f), keyTimeLess);
    if (next == keys_.begin()) return keys_.front().value;
    if (next == keys_.end()) return keys_.back().value;
    const Keyframe& k0 = *(next - 1);
    const Keyframe& k1 = *next;
    return hermite(k0, k1, (t - k0.time) / (k1.time - k0.time));
}

AnimationCurve AnimationCurve::constant(float t0, float t1, float v) {
    return AnimationCurve({Keyframe(t0, v), Keyframe(t1, v)});
}

AnimationCurve AnimationCurve::linear(float t0, float v0, float t1, float v1) {
    // Equal times would divide by zero, so the slope falls back to flat.
    const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
    return AnimationCurve({Keyframe(t0, v0, slope, slope), Keyframe(t1, v1, slope, slope)});
}

AnimationCurve AnimationCurve::easeInOut(float t0, float v0, float t1, float v1) {
    // Keys without tangents are flat, which gives the ease: from 0 to 1, a quarter of the way
    // through the value is only 0.15625.
    return AnimationCurve({Keyframe(t0, v0), Keyframe(t1, v1)});
}

std::optional<AnimationCurve> AnimationCurve::fromJson(const nlohmann::json& doc, std::string& error) {
    if (!doc.is_object()) {
        error = "curve is not an object";
        return std::nullopt;
    }
    for (const auto& [name, value] : doc.items()) {
        if (name != "keys" && name != "preWrapMode" && name != "postWrapMode") {
            error = "curve has unknown field \"" + name + "\"";
            return std::nullopt;
        }
    }
    const auto keysIt = doc.find("keys");
    if (keysIt == doc.end() || !keysIt->is_array()) {
        error = "curve has no \"keys\" array";
        return std::nullopt;
    }
    std::vector<Keyframe> keys;
    for (const auto& keyDoc : *keysIt) {
        auto key = readKey(keyDoc, error);
        if (!key) {
            // The count of keys read so far is the index of the failing one, so the message points
            // at its place in the document.
            error = "key " + std::to_string(keys.size()) + ": " + error;
            return std::nullopt;
        }
        keys.push_back(*key);
    }
    // The constructor sorts, so a document may list its keys in any order.
    AnimationCurve curve(std::move(keys));
    if (!readWrapMode(doc, "preWrapMode", curve.preWrapMode_, error) ||
        !readWrapMode(doc, "postWrapMode", curve.postWrapMode_, error)) {
        return std::nullopt;
    }
    return curve;
}

// Writes every field, defaults included, under the names fromJson accepts.
nlohmann::json AnimationCurve::toJson() const {
    auto keys = nlohmann::json::array();
    for (const Keyframe& key : keys_) {
        keys.push_back({{"time", key.time},
                        {"value", key.value},
                        {"inTangent", key.inTangent},
                        {"outTangent", key.outTangent}});
    }
    return {{"keys", std::move(keys)},
            {"preWrapMode", static_cast<int>(preWrapMode_)},
            {"postWrapMode", static_cast<int>(postWrapMode_)}};
}

} // namespace engine
