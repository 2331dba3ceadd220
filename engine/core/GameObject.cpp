/*
 * Updates an object's own active flag and component list first, then reports the change to the
 * engine.
 */
#include "engine/core/GameObject.h"

#include "engine/core/ComponentSetStamp.h"
#include "engine/core/Engine.h"

namespace engine {

GameObject::GameObject(Engine& engine, std::string name)
    : m_engine(engine), m_transform(*this), m_name(std::move(name)) {
}

GameObject::~GameObject() = default;

void GameObject::setActive(bool active) {
    if (m_activeSelf == active) return;
    m_activeSelf = active;
    m_engine.onActiveChanged(*this);
}

Component* GameObject::addComponent(std::unique_ptr<Component> component) {
    if (!component) return nullptr;
    Component* raw = component.get();
    raw->m_gameObject = this;
    m_components.push_back(std::move(component));
    forgetLookups();
    bumpComponentSetStamp();
    // Comes last so that whatever the engine runs from here finds the component owned, listed and
    // linked to its object.
    m_engine.onComponentAdded(*raw);
    return raw;
}

} // namespace engine
