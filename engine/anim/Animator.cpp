/*
 * Holds an animator's named parameters, keyed by a hash of the name, and records each accepted
 * write. Setters by name or by id meet in one store step, which checks the type and, for a trigger
 * being set, queues the animator. A handler shared through the engine then resets the queued
 * animators' triggers in the late update phase.
 */
#include "engine/anim/Animator.h"

#include "engine/core/Engine.h"

#include <cmath>

namespace engine {

namespace {
const char* typeName(AnimatorParameterType type) {
    switch (type) {
    case AnimatorParameterType::Float:
        return "float";
    case AnimatorParameterType::Int:
        return "int";
    case AnimatorParameterType::Bool:
        return "bool";
    case AnimatorParameterType::Trigger:
        return "trigger";
    }
    return "?";
}
} // namespace

int Animator::stringToHash(std::string_view name) {
    // Unsigned arithmetic wraps on overflow, as this hash (32-bit FNV-1a) needs. The final cast
    // can give a negative id, which is as valid as any other.
    std::uint32_t hash = 2166136261u;
    for (unsigned char c : name) {
        hash ^= c;
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

void Animator::addParameter(const std::string& name, AnimatorParameterType type, float defaultValue) {
    const int id = stringToHash(name);
    // The first declaration wins: a repeat changes neither type nor value.
    if (m_parameters.count(id)) {
        engine().log().warning("animator on '{}': parameter '{}' declared twice", gameObject().name(), name);
        return;
    }
    m_parameters[id] = AnimatorParameter{name, type, defaultValue};
    m_order.push_back(id);
}

const AnimatorParameter* Animator::parameter(int id) const {
    auto it = m_parameters.find(id);
    return it == m_parameters.end() ? nullptr : &it->second;
}

std::vector<AnimatorParameter> Animator::declaredParameters() const {
    std::vector<AnimatorParameter> out;
    for (int id : m_order)
        out.push_back(m_parameters.at(id));
    return out;
}

void Animator::declareParameters(const std::vector<AnimatorParameter>& parameters) {
    // Current values are dropped, and each parameter restarts from the value in the list.
    m_parameters.clear();
    m_order.clear();
    for (const AnimatorParameter& p : parameters)
        addParameter(p.name, p.type, p.value);
}

// The animators that set a trigger this frame, consumed together after the late updates.
struct AnimatorTriggerQueue {
    std::vector<Ref<Animator>> animators;
    bool hooked = false;
};

void Animator::queueTriggerConsumption() {
    // Stays set until consumeTriggers runs, so an animator setting several triggers is queued
    // once.
    m_triggerQueued = true;
    Engine& e = engine();
    auto& queue = e.store<AnimatorTriggerQueue>();
    queue.animators.emplace_back(this);
    // One handler serves all animators. It captures the queue by reference, so the queue must stay
    // at its address for as long as the handler can run.
    if (queue.hooked) return;
    queue.hooked = true;
    e.addPhaseHandler(FramePhase::LateUpdate, [&queue] {
        // Taking the list out first keeps the loop undisturbed if anything is queued meanwhile.
        auto due = std::move(queue.animators);
        queue.animators.clear();
        for (auto& ref : due) {
            if (Animator* a = ref.get()) a->consumeTriggers();
        }
    });
}

void Animator::consumeTriggers() {
    m_triggerQueued = false;
    for (auto& [id, p] : m_parameters) {
        // Written directly rather than through store, so the reset is not recorded as a write.
        if (p.type == AnimatorParameterType::Trigger) p.value = 0.0f;
    }
}

// The pointers lead into the parameter map, so don't keep them across declareParameters, which
// clears it.
std::vector<const AnimatorParameter*> Animator::parameters() const {
    std::vector<const AnimatorParameter*> out;
    for (int id : m_order)
        out.push_back(&m_parameters.at(id));
    return out;
}

void Animator::setInteger(std::string_view name, int value) {
    // Values are held as floats, so integers are exact only up to 16,777,216 in magnitude.
    write(name, AnimatorParameterType::Int, static_cast<float>(value));
}

void Animator::setInteger(int id, int value) {
    write(id, AnimatorParameterType::Int, static_cast<float>(value));
}

int Animator::getInteger(int id) const {
    // No type check here: a float parameter of 2.6 reads as 3, and an unknown id as 0.
    return static_cast<int>(std::lround(read(id)));
}

void Animator::write(std::string_view name, AnimatorParameterType type, float value) {
    store(stringToHash(name), name, type, value);
}

// An id alone cannot declare a parameter: it has no name to record.
void Animator::write(int id, AnimatorParameterType type, float value) {
    const AnimatorParameter* p = parameter(id);
    if (!p) {
        engine().log().warning("animator on '{}': no parameter with id {}", gameObject().name(), id);
        return;
    }
    store(id, p->name, type, value);
}

void Animator::store(int id, std::string_view name, AnimatorParameterType type, float value) {
    auto it = m_parameters.find(id);
    if (it == m_parameters.end()) {
        // Writing by name declares a missing parameter with the type of the write.
        addParameter(std::string(name), type);
        it = m_parameters.find(id);
    } else if (it->second.type != type) {
        engine().log().warning("animator on '{}': parameter '{}' is a {}, not a {}", gameObject().name(),
                               it->second.name, typeName(it->second.type), typeName(type));
        return;
    }
    it->second.value = value;
    // Clearing a trigger with 0 needs no later reset, so it queues nothing.
    if (type == AnimatorParameterType::Trigger && value != 0.0f && !m_triggerQueued)
        queueTriggerConsumption();
    // Reached only by accepted writes, even when the value is unchanged; a type mismatch has
    // already returned.
    m_writes.add(AnimatorWrite{it->second.name, type, value, engine().time().frameCount},
                 engine().settings().callRecordLimit);
}

float Animator::read(int id) const {
    const AnimatorParameter* p = parameter(id);
    return p ? p->value : 0.0f;
}

} // namespace engine
