#pragma once

#include "engine/core/Component.h"
#include "engine/data/FieldList.h"
#include "engine/util/RecentRecords.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The numbers are the ones documents store.
enum class AnimatorParameterType : int { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    // Every kind is kept as a float: ints as whole numbers, bools and triggers as 0 or 1.
    float value = 0.0f;

    // Documents declare parameters as {"name": "Speed", "type": 1, "value": 0}, the type by its number.
    static void describe(FieldList<AnimatorParameter>& fields) {
        fields.field("name", &AnimatorParameter::name)
            .field("type", &AnimatorParameter::type)
            .field("value", &AnimatorParameter::value);
    }
};

// One write to a parameter, in the order they were made. A reset trigger is recorded with value 0.
struct AnimatorWrite {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float value = 0.0f;
    std::int64_t frame = 0;
};

// An animation controller's parameters, without states or transitions: what game code sets and reads,
// with the latest writes recorded. Values are kept while the object is deactivated (pooled). A parameter is
// declared by `addParameter`, by the document's "parameters" list or by its first write; a write of another
// kind to a declared parameter is refused with a warning. A trigger stays set for the rest of the frame
// that set it and is consumed at the end of that frame (after the late updates), as a controller that
// takes it would.
class Animator : public Component {
public:
    // Playback speed multiplier; recorded state only.
    float speed = 1.0f;

    static void describe(FieldList<Animator>& fields) {
        fields.field("speed", &Animator::speed)
            .property("parameters", &Animator::declaredParameters, &Animator::declareParameters);
    }

    // A stable hash of a parameter name (FNV-1a): compute once, address by id.
    static int stringToHash(std::string_view name);

    void addParameter(const std::string& name, AnimatorParameterType type, float defaultValue = 0.0f);
    bool hasParameter(int id) const { return m_parameters.count(id) != 0; }
    bool hasParameter(std::string_view name) const { return hasParameter(stringToHash(name)); }
    const AnimatorParameter* parameter(int id) const;

    void setFloat(std::string_view name, float value) { write(name, AnimatorParameterType::Float, value); }
    void setFloat(int id, float value) { write(id, AnimatorParameterType::Float, value); }
    void setInteger(std::string_view name, int value);
    void setInteger(int id, int value);
    void setBool(std::string_view name, bool value) {
        write(name, AnimatorParameterType::Bool, value ? 1.0f : 0.0f);
    }
    void setBool(int id, bool value) { write(id, AnimatorParameterType::Bool, value ? 1.0f : 0.0f); }
    void setTrigger(std::string_view name) { write(name, AnimatorParameterType::Trigger, 1.0f); }
    void setTrigger(int id) { write(id, AnimatorParameterType::Trigger, 1.0f); }
    void resetTrigger(std::string_view name) { write(name, AnimatorParameterType::Trigger, 0.0f); }
    void resetTrigger(int id) { write(id, AnimatorParameterType::Trigger, 0.0f); }

    // An unknown parameter reads as 0 / false.
    float getFloat(std::string_view name) const { return read(stringToHash(name)); }
    float getFloat(int id) const { return read(id); }
    int getInteger(std::string_view name) const { return getInteger(stringToHash(name)); }
    int getInteger(int id) const;
    bool getBool(std::string_view name) const { return read(stringToHash(name)) != 0.0f; }
    bool getBool(int id) const { return read(id) != 0.0f; }
    bool isTriggerSet(std::string_view name) const { return getBool(name); }
    bool isTriggerSet(int id) const { return getBool(id); }

    const RecentRecords<AnimatorWrite>& writes() const { return m_writes; }
    void clearWrites() { m_writes.clear(); }
    // Declared parameters in declaration order.
    std::vector<const AnimatorParameter*> parameters() const;
    std::vector<AnimatorParameter> declaredParameters() const;
    // Replaces every declaration (and value) with the given list.
    void declareParameters(const std::vector<AnimatorParameter>& parameters);
    // Resets every set trigger; the engine calls it at the end of a frame that set one.
    void consumeTriggers();

private:
    void write(std::string_view name, AnimatorParameterType type, float value);
    void write(int id, AnimatorParameterType type, float value);
    void store(int id, std::string_view name, AnimatorParameterType type, float value);
    float read(int id) const;
    void queueTriggerConsumption();

    std::map<int, AnimatorParameter> m_parameters;
    std::vector<int> m_order;
    RecentRecords<AnimatorWrite> m_writes;
    bool m_triggerQueued = false;
};

} // namespace engine
