/*
 * Fills the lookup tables with the built-in tasks and variable types, then answers lookups by
 * name. Tasks and variable types map to factories, properties are found through their component
 * class, and a separate table keyed by C++ type gives names for messages. Failed lookups return
 * null or a fallback text, leaving the error to the caller.
 */
#include "engine/behaviour/Registry.h"

#include "engine/behaviour/Composite.h"
#include "engine/behaviour/Repeat.h"
#include "engine/behaviour/ResultDecorators.h"
#include "engine/behaviour/SharedTypes.h"
#include "engine/behaviour/SharedVariableTasks.h"
#include "engine/behaviour/Wait.h"

namespace engine::bt {

// Registering a name again replaces its factory, so a later registration can override one of
// these.
Registry::Registry() {
    registerTask<Sequence>("Sequence");
    registerTask<Selector>("Selector");
    registerTask<Repeat>("Repeat");
    registerTask<RepeatUntilSuccess>("RepeatUntilSuccess");
    registerTask<RepeatUntilFailure>("RepeatUntilFailure");
    registerTask<Inverter>("Inverter");
    registerTask<ReturnSuccess>("ReturnSuccess");
    registerTask<ReturnFailure>("ReturnFailure");
    registerTask<Wait>("Wait");
    registerTask<CompareSharedVariable>("CompareSharedVariable");
    registerTask<SetSharedVariable>("SetSharedVariable");
    registerTask<ClearSharedVariable>("ClearSharedVariable");
    registerTask<HasSharedVariableValue>("HasSharedVariableValue");

    registerVariableType<SharedBool>("SharedBool");
    registerVariableType<SharedInt>("SharedInt");
    registerVariableType<SharedFloat>("SharedFloat");
    registerVariableType<SharedVector3>("SharedVector3");
    registerVariableType<SharedTransform>("SharedTransform");
}

// The pointer refers into a std::map, so it stays valid when further tasks are registered.
const Registry::TaskFactory* Registry::findTask(std::string_view name) const {
    auto it = m_tasks.find(name);
    return it == m_tasks.end() ? nullptr : &it->second;
}

const Registry::VariableFactory* Registry::findVariableType(std::string_view name) const {
    auto it = m_variableTypes.find(name);
    return it == m_variableTypes.end() ? nullptr : &it->second;
}

// A class counts as known once ownerProperties was called for it, even if no property was added.
bool Registry::hasOwnerClass(std::string_view componentClass) const {
    return m_properties.find(componentClass) != m_properties.end();
}

// Null means an unknown class or an unknown property; hasOwnerClass tells the two apart.
const Registry::PropertyBinding* Registry::findProperty(std::string_view componentClass,
                                                        std::string_view property) const {
    auto owner = m_properties.find(componentClass);
    if (owner == m_properties.end()) return nullptr;
    auto it = owner->second.find(property);
    return it == owner->second.end() ? nullptr : &it->second;
}

std::string Registry::typeName(const SharedVariable& variable) const {
    const SharedVariable& v = variable;
    // typeid on a reference to a polymorphic object gives its dynamic type, so the concrete class
    // is looked up, not SharedVariable.
    auto it = m_typeNames.find(typeid(v));
    return it == m_typeNames.end() ? "unregistered variable type" : it->second;
}

} // namespace engine::bt
