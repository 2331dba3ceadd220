#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace engine {

// An object in the scene: a name, tag, layer, an active flag of its own, one transform and an ordered list
// of components. Created and destroyed through the Engine, which owns it.
class GameObject : public Object {
public:
    GameObject(Engine& engine, std::string name);
    ~GameObject() override;

    Engine& engine() const { return m_engine; }
    Transform& transform() { return m_transform; }
    const Transform& transform() const { return m_transform; }

    const std::string& name() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }
    const std::string& tag() const { return m_tag; }
    void setTag(std::string tag) { m_tag = std::move(tag); }
    bool compareTag(std::string_view tag) const { return m_tag == tag; }
    int layer() const { return m_layer; }
    void setLayer(int layer) { m_layer = layer; }

    bool activeSelf() const { return m_activeSelf; }
    bool activeInHierarchy() const { return m_activeInHierarchy; }
    void setActive(bool active);

    // Components.
    template <class T> T* addComponent() {
        auto owned = std::make_unique<T>();
        T* raw = owned.get();
        addComponent(std::move(owned));
        return raw;
    }
    Component* addComponent(std::unique_ptr<Component> component);
    const std::vector<std::unique_ptr<Component>>& components() const { return m_components; }

    // By base class or interface (the first in list order that converts).
    template <class T> T* getComponent() const {
        return rememberedLookup<T>(false, [](Component* c) { return dynamic_cast<T*>(c); });
    }
    // By exact type only.
    template <class T> T* getComponentExact() const {
        return rememberedLookup<T>(true, [](Component* c) {
            const Component& component = *c;
            return typeid(component) == typeid(T) ? static_cast<T*>(c) : nullptr;
        });
    }
    template <class T> std::vector<T*> getComponents() const {
        std::vector<T*> out;
        // Most objects asked have none: the remembered single lookup says so without a cast of each.
        if (!getComponent<T>()) return out;
        for (auto& c : m_components) {
            if (auto* t = dynamic_cast<T*>(c.get()); t) out.push_back(t);
        }
        return out;
    }
    // Depth-first in child order, this object first.
    template <class T> T* getComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !m_activeInHierarchy) return nullptr;
        if (auto* t = getComponent<T>()) return t;
        for (Transform* child : m_transform.children()) {
            if (auto* t = child->gameObject().getComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    template <class T> std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        collectInChildren<T>(out, includeInactive);
        return out;
    }
    // This object first, then each parent up to the root.
    template <class T> T* getComponentInParent() const {
        for (const Transform* t = &m_transform; t; t = t->parent()) {
            if (auto* c = t->gameObject().getComponent<T>()) return c;
        }
        return nullptr;
    }

private:
    friend class Engine;
    friend class Transform;
    friend class SceneManager;

    // A typed lookup's answer (null included), kept until the component list changes: per-frame code asks
    // the same few types of the same objects every frame, and each failed cast walks a class hierarchy.
    // Types are told apart by their type_info's address, which never costs a name comparison; a type with
    // two addresses (one per shared library) only takes two entries.
    struct Lookup {
        const std::type_info* type;
        bool exact;
        void* found;
    };
    const Lookup* lookupOf(const std::type_info& type, bool exact) const {
        for (const Lookup& lookup : m_lookups)
            if (lookup.type == &type && lookup.exact == exact) return &lookup;
        return nullptr;
    }
    void remember(const std::type_info& type, bool exact, void* found) const {
        m_lookups.push_back({&type, exact, found});
    }
    void forgetLookups() { m_lookups.clear(); }
    // The first component `match` turns into a T, remembered (null included) until the list changes.
    template <class T, class Match> T* rememberedLookup(bool exact, Match match) const {
        if (const Lookup* known = lookupOf(typeid(T), exact)) return static_cast<T*>(known->found);
        T* found = nullptr;
        for (auto& c : m_components) {
            if ((found = match(c.get()))) break;
        }
        remember(typeid(T), exact, const_cast<std::remove_const_t<T>*>(found));
        return found;
    }

    template <class T> void collectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !m_activeInHierarchy) return;
        for (auto* t : getComponents<T>())
            out.push_back(t);
        for (Transform* child : m_transform.children())
            child->gameObject().collectInChildren<T>(out, includeInactive);
    }

    Engine& m_engine;
    Transform m_transform;
    std::string m_name;
    std::string m_tag = "Untagged";
    int m_layer = 0;
    bool m_activeSelf = true;
    bool m_activeInHierarchy = false;
    // Set while a document builds this root: nothing below it wakes until the build is complete.
    bool m_suspended = false;
    bool m_survivesSceneLoad = false;
    bool m_destroyQueued = false;
    bool m_removing = false;
    std::vector<std::unique_ptr<Component>> m_components;
    mutable std::vector<Lookup> m_lookups;
};

template <class T> T* Component::getComponent() const {
    return m_gameObject->getComponent<T>();
}
template <class T> T* Component::getComponentInChildren(bool includeInactive) const {
    return m_gameObject->getComponentInChildren<T>(includeInactive);
}
template <class T> T* Component::getComponentInParent() const {
    return m_gameObject->getComponentInParent<T>();
}
template <class T> std::vector<T*> Component::getComponentsInChildren(bool includeInactive) const {
    return m_gameObject->getComponentsInChildren<T>(includeInactive);
}

} // namespace engine
