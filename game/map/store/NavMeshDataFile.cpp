/*
 * Turns navigation JSON into engine::NavMeshData, each helper returning false at the first value
 * it cannot take. Read sends each top-level key to ReadSettings or ReadBoxes, and ReadBoxes passes
 * its entries on to ReadBox. Error text grows on the way out: the inner reader names the field,
 * then the caller puts the list name and index in front. Results gather in a local data set that
 * reaches the caller only after the last key has passed.
 */
#include "game/map/store/NavMeshDataFile.h"

#include "engine/math/MathUtil.h"

#include <nlohmann/json.hpp>

namespace game {

namespace {

using Json = nlohmann::json;

bool ReadNumber(const Json& value, float& out) {
    // Integers and fractions both count as numbers; a quoted number, a boolean or null is refused
    // and `out` keeps its value.
    if (!value.is_number()) return false;
    out = value.get<float>();
    return true;
}

bool ReadVec3(const Json& value, glm::vec3& out) {
    if (!value.is_array() || value.size() != 3) return false;
    // A bad third element fails after the first two are written. That partial vector goes no
    // further, because Read drops its local data set on failure.
    for (int i = 0; i < 3; ++i)
        if (!ReadNumber(value[i], out[i])) return false;
    return true;
}

bool ReadRotation(const Json& value, glm::quat& out) {
    // The length picks the form: four numbers are a quaternion, anything else must be three Euler
    // angles.
    if (value.is_array() && value.size() == 4) {
        float q[4];
        for (int i = 0; i < 4; ++i)
            if (!ReadNumber(value[i], q[i])) return false;
        // The file order is x, y, z, w while glm::quat takes w first, so [0, 0, 0, 1] becomes
        // quat(1, 0, 0, 0), no rotation.
        out = glm::normalize(glm::quat(q[3], q[0], q[1], q[2]));
        return true;
    }
    glm::vec3 euler;
    if (!ReadVec3(value, euler)) return false;
    out = engine::eulerDegreesToQuat(euler);
    return true;
}

bool ReadBox(const Json& value, engine::NavMeshBox& out, std::string& error) {
    if (!value.is_object()) {
        error = "must be an object";
        return false;
    }
    // No key is required: a box keeps its initial value for whatever is left out, and an empty
    // object passes.
    for (const auto& [key, field] : value.items()) {
        bool ok = false;
        if (key == "position")
            ok = ReadVec3(field, out.position);
        else if (key == "size")
            ok = ReadVec3(field, out.size);
        else if (key == "rotation")
            ok = ReadRotation(field, out.rotation);
        else {
            error = "unknown field '" + key + "'";
            return false;
        }
        if (!ok) {
            error = key + ": wrong kind of value";
            return false;
        }
    }
    return true;
}

bool ReadBoxes(const Json& value, const char* name, std::vector<engine::NavMeshBox>& out,
               std::string& error) {
    if (!value.is_array()) {
        error = std::string(name) + ": must be a list";
        return false;
    }
    for (std::size_t i = 0; i < value.size(); ++i) {
        engine::NavMeshBox box;
        std::string boxError;
        if (!ReadBox(value[i], box, boxError)) {
            // A bad size in the third obstacle reads "obstacles[2]: size: wrong kind of value".
            error = std::string(name) + "[" + std::to_string(i) + "]: " + boxError;
            return false;
        }
        out.push_back(box);
    }
    return true;
}

bool ReadSettings(const Json& value, engine::NavMeshBuildSettings& out, std::string& error) {
    if (!value.is_object()) {
        error = "settings: must be an object";
        return false;
    }
    for (const auto& [key, field] : value.items()) {
        // Still null after the comparisons when the key is not one of the float settings.
        float* target = nullptr;
        if (key == "agentRadius")
            target = &out.agentRadius;
        else if (key == "agentHeight")
            target = &out.agentHeight;
        else if (key == "maxStepHeight")
            target = &out.maxStepHeight;
        else if (key == "maxSlope")
            target = &out.maxSlope;
        else if (key == "cellSize")
            target = &out.cellSize;
        else if (key == "cellHeight")
            target = &out.cellHeight;
        // The integer setting cannot go through the float pointer, and it must be handled before
        // the null test, which would call it unknown. A value of 48.0 is refused, as JSON stores
        // it as a fraction.
        if (key == "tileSize") {
            if (!field.is_number_integer()) {
                error = "settings.tileSize: must be an integer";
                return false;
            }
            out.tileSize = field.get<int>();
            continue;
        }
        if (!target) {
            error = "settings: unknown field '" + key + "'";
            return false;
        }
        if (!ReadNumber(field, *target)) {
            error = "settings." + key + ": must be a number";
            return false;
        }
    }
    return true;
}

} // namespace

bool NavMeshDataFile::Read(std::string_view text, engine::NavMeshData& out, std::string& error) {
    // With exceptions switched off, malformed text comes back as a discarded value, tested next.
    const Json doc = Json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        error = "not a JSON object";
        return false;
    }
    engine::NavMeshData data;
    for (const auto& [key, value] : doc.items()) {
        bool ok = false;
        if (key == "settings")
            ok = ReadSettings(value, data.settings, error);
        else if (key == "walkables")
            ok = ReadBoxes(value, "walkables", data.walkables, error);
        else if (key == "obstacles")
            ok = ReadBoxes(value, "obstacles", data.obstacles, error);
        else
            error = "unknown field '" + key + "'";
        if (!ok) return false;
    }
    out = std::move(data);
    return true;
}

} // namespace game
