#pragma once

#include "engine/behaviour/SharedValue.h"
#include "engine/behaviour/Task.h"
#include "engine/core/GameObject.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>

namespace engine::bt {

template <class Owner> class OwnerProperties;

// The names a tree document may use: task types, variable types and, per owner component class, the
// properties a variable can be bound to. One per run (engine.store<bt::Registry>()); it starts with the
// runtime's own tasks and variable types, and the game registers its own at boot.
class Registry {
public:
    using TaskFactory = std::function<std::unique_ptr<Task>()>;
    using VariableFactory = std::function<std::shared_ptr<SharedVariable>()>;
    // Binds a variable to the property on the owner's component; false when the owner has no such
    // component.
    struct PropertyBinding {
        std::type_index valueType = typeid(void);
        std::function<bool(SharedVariable& variable, GameObject& owner)> bind;
    };

    Registry();

    template <class T> void registerTask(const std::string& name) {
        static_assert(std::is_base_of_v<Task, T>, "a task type derives from Action, Condition or Decorator");
        m_tasks[name] = [] { return std::make_unique<T>(); };
    }
    template <class V> void registerVariableType(const std::string& name) {
        static_assert(std::is_base_of_v<SharedVariable, V>, "a variable type derives from SharedValue");
        m_variableTypes[name] = [] { return std::make_shared<V>(); };
        m_typeNames[typeid(V)] = name;
    }
    // The properties of one owner component class, added to by the returned table.
    template <class Owner> OwnerProperties<Owner> ownerProperties(const std::string& componentClass) {
        return OwnerProperties<Owner>(*this, componentClass);
    }

    const TaskFactory* findTask(std::string_view name) const;
    const VariableFactory* findVariableType(std::string_view name) const;
    bool hasOwnerClass(std::string_view componentClass) const;
    const PropertyBinding* findProperty(std::string_view componentClass, std::string_view property) const;
    // The registered name of a variable's type ("SharedFloat"), for messages.
    std::string typeName(const SharedVariable& variable) const;
    const std::map<std::type_index, std::string>& typeNames() const { return m_typeNames; }

private:
    template <class Owner> friend class OwnerProperties;

    std::map<std::string, TaskFactory, std::less<>> m_tasks;
    std::map<std::string, VariableFactory, std::less<>> m_variableTypes;
    std::map<std::type_index, std::string> m_typeNames;
    std::map<std::string, std::map<std::string, PropertyBinding, std::less<>>, std::less<>> m_properties;
};

// Adds named properties of one component class: a getter and a setter per property. A variable bound to
// one reads through the getter and writes through the setter of the owner's component of that class.
template <class Owner> class OwnerProperties {
public:
    OwnerProperties(Registry& registry, std::string componentClass)
        : m_registry(registry), m_class(std::move(componentClass)) {
        m_registry.m_properties[m_class];
    }

    template <class T>
    OwnerProperties& property(const std::string& name, std::function<T(const Owner&)> get,
                              std::function<void(Owner&, const T&)> set) {
        Registry::PropertyBinding binding;
        binding.valueType = typeid(T);
        binding.bind = [get, set](SharedVariable& variable, GameObject& owner) {
            auto* typed = dynamic_cast<TypedVariable<T>*>(&variable);
            Owner* component = owner.getComponent<Owner>();
            if (!typed || !component) return false;
            Ref<Owner> ref(component);
            typed->bindProperty(
                [ref, get]() -> std::optional<T> {
                    if (Owner* o = ref.get()) return get(*o);
                    return std::nullopt;
                },
                [ref, set](const T& value) {
                    if (Owner* o = ref.get()) set(*o, value);
                });
            return true;
        };
        m_registry.m_properties[m_class][name] = std::move(binding);
        return *this;
    }

private:
    Registry& m_registry;
    std::string m_class;
};

} // namespace engine::bt
