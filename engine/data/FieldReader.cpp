/*
 * Tracks where in a document a value is being read, keeps the first failure with that place, and
 * resolves references for the converters. Path parts are pushed on entry and popped by the
 * returned guard, so a failure must be raised while the guards are alive to carry its full path.
 * Failed lookups go through the same fail(), so a null result comes with a recorded error.
 */
#include "engine/data/FieldReader.h"

#include "engine/core/GameObject.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/DocumentScope.h"

namespace engine {

FieldReader::FieldReader(Engine& engine, const ComponentRegistry& registry, Resources& resources)
    : m_engine(engine), m_registry(registry), m_resources(resources) {
}

void FieldReader::setLocation(std::string document, std::string objectPath, const DocumentScope* scope) {
    m_document = std::move(document);
    m_objectPath = std::move(objectPath);
    m_scope = scope;
    // No Segment may be alive here, since its destructor would pop from the emptied path. m_error
    // is kept, so an earlier object's failure survives the move.
    m_path.clear();
}

FieldReader::Segment FieldReader::enter(std::string_view name) {
    // The dot goes only before a name that follows another part: entering "items", index 2, then
    // "speed" gives "items[2].speed".
    m_path.push_back(m_path.empty() ? std::string(name) : "." + std::string(name));
    return Segment(*this);
}

FieldReader::Segment FieldReader::enterIndex(std::size_t index) {
    m_path.push_back("[" + std::to_string(index) + "]");
    return Segment(*this);
}

std::string FieldReader::fieldPath() const {
    std::string out;
    for (const auto& part : m_path)
        out += part;
    return out;
}

bool FieldReader::fail(std::string message) {
    // The path is built now because the guards shorten it as the callers return.
    if (!m_error) m_error = DocumentError{m_document, m_objectPath, fieldPath(), std::move(message)};
    return false;
}

bool FieldReader::failKind(std::string_view expected, const nlohmann::json& got) {
    return fail("wrong value kind: expected " + std::string(expected) + ", got " +
                std::string(jsonKindName(got)));
}

GameObject* FieldReader::resolveObject(std::string_view path) {
    // With no scope set, any path fails as dangling.
    GameObject* found = m_scope ? m_scope->find(path) : nullptr;
    if (!found) fail("dangling reference: no object '" + std::string(path) + "' in the document");
    return found;
}

Component* FieldReader::resolveComponent(GameObject& object, std::string_view typeName) {
    const ComponentType* type = m_registry.find(typeName);
    if (!type) {
        fail("unknown component '" + std::string(typeName) + "'");
        return nullptr;
    }
    for (const auto& c : object.components()) {
        if (type->matches(*c)) return c.get();
    }
    fail("dangling reference: '" + object.transform().path() + "' has no component '" +
         std::string(typeName) + "'");
    return nullptr;
}

std::string_view jsonKindName(const nlohmann::json& value) {
    switch (value.type()) {
    case nlohmann::json::value_t::null:
        return "null";
    case nlohmann::json::value_t::boolean:
        return "a boolean";
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned:
        return "an integer";
    case nlohmann::json::value_t::number_float:
        // So 1.5 in an integer field reads "expected an integer, got a number".
        return "a number";
    case nlohmann::json::value_t::string:
        return "a string";
    case nlohmann::json::value_t::array:
        return "an array";
    case nlohmann::json::value_t::object:
        return "an object";
    default:
        return "an unreadable value";
    }
}

} // namespace engine
