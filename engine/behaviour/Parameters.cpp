/*
 * Turns declared parameters into closures that later write document values into a task's fields.
 * Plain fields go through readJsonValue, while variable fields go through resolve, which yields no
 * variable, one found by name, or a new one made from a plain value. The closures hold references
 * to the fields, so the entries must not outlive the task that declared them.
 */
#include "engine/behaviour/Parameters.h"

#include "engine/behaviour/SharedValue.h"

#include <nlohmann/json.hpp>

namespace engine::bt {

namespace {

// An object with extra keys still counts as a reference, so {"var": "Speed", "x": 1} gets
// resolve's message about the reference form.
bool isVariableReference(const nlohmann::json& j) {
    return j.is_object() && j.contains("var");
}

} // namespace

template <class T> void Parameters::addPlain(std::string name, T& field) {
    m_entries.push_back(
        {std::move(name), [&field](const nlohmann::json& j, const ParameterContext&, std::string& error) {
             return readJsonValue(j, field, error);
         }});
}

void Parameters::add(std::string name, bool& field) {
    addPlain(std::move(name), field);
}
void Parameters::add(std::string name, int& field) {
    addPlain(std::move(name), field);
}
void Parameters::add(std::string name, float& field) {
    addPlain(std::move(name), field);
}
void Parameters::add(std::string name, glm::vec2& field) {
    addPlain(std::move(name), field);
}
void Parameters::add(std::string name, glm::vec3& field) {
    addPlain(std::move(name), field);
}

void Parameters::addLike(std::string name, std::shared_ptr<SharedVariable>& field,
                         const std::shared_ptr<SharedVariable>& typeSource) {
    // typeSource is captured by reference because it is usually still null at declaration; its
    // type is read when the entry is applied.
    m_entries.push_back(
        {std::move(name),
         [&field, &typeSource](const nlohmann::json& j, const ParameterContext& context, std::string& error) {
             Maker make;
             // Without a source variable make stays empty, so resolve accepts null or a reference
             // but rejects a plain value.
             if (typeSource) make = [&typeSource] { return typeSource->makeEmpty(); };
             std::shared_ptr<SharedVariable> variable;
             if (!resolve(j, context, make, variable, error)) return false;
             if (variable && typeSource && !variable->sameType(*typeSource)) {
                 error = "variable '" + variable->name() + "' is a " + context.typeName(*variable) +
                         ", not a " + context.typeName(*typeSource);
                 return false;
             }
             field = std::move(variable);
             return true;
         }});
}

// The first entry wins if a name was added twice. The pointer is invalidated by a later add, which
// may reallocate the vector.
const Parameters::Entry* Parameters::find(std::string_view name) const {
    for (const Entry& e : m_entries) {
        if (e.name == name) return &e;
    }
    return nullptr;
}

bool Parameters::resolve(const nlohmann::json& j, const ParameterContext& context, const Maker& make,
                         std::shared_ptr<SharedVariable>& out, std::string& error) {
    // Clearing first makes null a success with no variable, which unbinds the caller's field.
    out.reset();
    if (j.is_null()) return true;
    if (isVariableReference(j)) {
        const nlohmann::json& name = j["var"];
        if (j.size() != 1 || !name.is_string()) {
            error = "a variable reference is {\"var\": \"Name\"}";
            return false;
        }
        out = context.findVariable(name.get<std::string>());
        if (!out) {
            error = "unknown variable '" + name.get<std::string>() + "'";
            return false;
        }
        return true;
    }
    if (!make) {
        error = "takes a variable reference, not a plain value";
        return false;
    }
    out = make();
    return out->readJson(j, error);
}

} // namespace engine::bt
