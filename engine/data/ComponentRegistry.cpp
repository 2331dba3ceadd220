/*
 * Keeps component classes in a deque, with two maps from name and from C++ type to positions in
 * it. Registration goes through insert, which refuses a name held by another class; the lookups
 * turn a map hit back into a pointer to the entry.
 */
#include "engine/data/ComponentRegistry.h"

#include "engine/core/Engine.h"

#include <typeinfo>

namespace engine {

const FieldInfo* findField(const std::vector<FieldInfo>& fields, std::string_view name) {
    for (const FieldInfo& field : fields) {
        if (field.name == name) return &field;
    }
    return nullptr;
}

ComponentRegistry& ComponentRegistry::of(Engine& engine) {
    return engine.store<ComponentRegistry>();
}

bool ComponentRegistry::insert(ComponentType type) {
    if (auto it = m_byName.find(type.name); it != m_byName.end()) {
        // The newcomer is dropped, so the existing entry keeps the methods added to it.
        if (m_types[it->second].type == type.type) return true;
        if (Engine* engine = Engine::tryCurrent())
            engine->log().error("component name '{}' is already registered for another class", type.name);
        return false;
    }
    const std::size_t index = m_types.size();
    m_byName.emplace(type.name, index);
    // emplace leaves an existing key alone: a class registered under a second name is still found
    // by type as its first entry.
    m_byType.emplace(type.type, index);
    m_types.push_back(std::move(type));
    return true;
}

const ComponentType* ComponentRegistry::find(std::string_view name) const {
    auto it = m_byName.find(name);
    return it == m_byName.end() ? nullptr : &m_types[it->second];
}

const ComponentType* ComponentRegistry::typeOf(const Component& component) const {
    // typeid yields the dynamic type, so a class derived from a registered one is not found here.
    auto it = m_byType.find(std::type_index(typeid(component)));
    return it == m_byType.end() ? nullptr : &m_types[it->second];
}

std::vector<std::string> ComponentRegistry::names() const {
    std::vector<std::string> out;
    out.reserve(m_types.size());
    for (const auto& type : m_types)
        out.push_back(type.name);
    return out;
}

ComponentType* ComponentRegistry::mutableTypeOf(std::type_index type) {
    auto it = m_byType.find(type);
    return it == m_byType.end() ? nullptr : &m_types[it->second];
}

const std::function<void(Component&)>* ComponentRegistry::findMethod(const Component& component,
                                                                     std::string_view name) const {
    // Entries are tried in registration order and the first match with that method wins.
    for (const ComponentType& type : m_types) {
        if (!type.matches(component)) continue;
        if (auto it = type.methods.find(name); it != type.methods.end()) return &it->second;
    }
    return nullptr;
}

} // namespace engine
