#pragma once

#include "engine/core/Component.h"
#include "engine/data/FieldList.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace engine {

class Engine;

// A component class as documents know it: its name, how to make one, and its editor-set fields.
struct ComponentType {
    std::string name;
    std::type_index type = typeid(void);
    std::function<std::unique_ptr<Component>()> create;
    // Whether a live component is of this class (or derives from it).
    std::function<bool(const Component&)> matches;
    // The component as the pointer its fields were described with.
    std::function<void*(Component&)> fieldOwner;
    std::function<const void*(const Component&)> constFieldOwner;
    std::vector<FieldInfo> fields;
    // Methods without arguments that documents may name as listeners (a button's click), by name.
    std::map<std::string, std::function<void(Component&)>, std::less<>> methods;

    const FieldInfo* field(std::string_view fieldName) const { return findField(fields, fieldName); }
};

// Component classes by name, filled by each area's registerComponents(ComponentRegistry&). One per run, in
// the engine's store (ComponentRegistry::of(engine)), so every run starts from what its host registered.
class ComponentRegistry {
public:
    static ComponentRegistry& of(Engine& engine);

    // Registers T (default-constructible, derived from Component) under `name`, with the fields its
    // static describe(FieldList<T>&) lists, if it has one. A name already taken by another class is
    // refused with a logged error; registering the same class again changes nothing.
    template <class T> bool add(std::string name) {
        static_assert(std::is_base_of_v<Component, T>, "only components register");
        ComponentType type;
        type.name = name;
        type.type = std::type_index(typeid(T));
        type.create = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
        type.matches = [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; };
        type.fieldOwner = [](Component& c) -> void* { return static_cast<T*>(&c); };
        type.constFieldOwner = [](const Component& c) -> const void* { return static_cast<const T*>(&c); };
        if constexpr (DescribedFields<T>) type.fields = describedFields<T>();
        return insert(std::move(type));
    }

    // Makes T's method callable by name from documents (T registered first); false when T is not.
    template <class T> bool addMethod(const std::string& name, void (T::*method)()) {
        ComponentType* type = mutableTypeOf(typeid(T));
        if (!type) return false;
        type->methods[name] = [method](Component& c) {
            if (T* target = dynamic_cast<T*>(&c)) (target->*method)();
        };
        return true;
    }
    // The method named `name` registered for the component's class or one of its registered bases; null
    // when there is none.
    const std::function<void(Component&)>* findMethod(const Component& component,
                                                      std::string_view name) const;

    const ComponentType* find(std::string_view name) const;
    // The registration of a live component's exact class; null when its class is not registered.
    const ComponentType* typeOf(const Component& component) const;
    bool contains(std::string_view name) const { return find(name) != nullptr; }
    std::vector<std::string> names() const;

private:
    bool insert(ComponentType type);
    ComponentType* mutableTypeOf(std::type_index type);

    std::deque<ComponentType> m_types; // stable addresses: builds hold pointers into it
    std::map<std::string, std::size_t, std::less<>> m_byName;
    std::map<std::type_index, std::size_t> m_byType;
};

} // namespace engine
