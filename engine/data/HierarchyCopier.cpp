/*
 * Copies a live hierarchy in passes: flatten the tree, check the component types, create objects
 * and components, copy the fields, then finish the build. The flat list puts parents before
 * children, which lets one loop create everything. Originals and copies are paired in the remap as
 * they are made, and the field pass relies on that map being complete.
 */
#include "engine/data/HierarchyCopier.h"

#include "engine/core/Engine.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/RemapContext.h"

namespace engine {

void HierarchyCopier::walk(const GameObject& object, int parent, std::vector<Node>& out) const {
    // Taken before the push, so it is this object's own position, which its children store as
    // parent. A root with children A and C, and B under A, gives parents -1, 0, 1, 0 in the order
    // root, A, B, C.
    const int index = static_cast<int>(out.size());
    out.push_back({&object, parent});
    for (const Transform* child : object.transform().children())
        walk(child->gameObject(), index, out);
}

// Runs before anything is created, so a refusal has nothing to undo.
bool HierarchyCopier::checkRegistered(const std::vector<Node>& nodes) {
    const ComponentRegistry& registry = ComponentRegistry::of(m_engine);
    for (const Node& node : nodes) {
        for (const auto& owned : node.original->components()) {
            const Component& c = *owned;
            if (registry.typeOf(c)) continue;
            m_errorObject = node.original->transform().path();
            m_error = std::string("a component of class '") + typeid(c).name() + "' is not registered";
            return false;
        }
    }
    return true;
}

GameObject* HierarchyCopier::copy(const GameObject& original, Transform* parent) {
    // The walk is taken before anything is made, so a copy placed inside the original is not copied too.
    std::vector<Node> nodes;
    walk(original, -1, nodes);
    if (!checkRegistered(nodes)) return nullptr;

    const ComponentRegistry& registry = ComponentRegistry::of(m_engine);
    RemapContext remap;
    std::vector<GameObject*> copies;
    std::vector<ComponentPair> components;
    copies.reserve(nodes.size());
    for (const Node& node : nodes) {
        const GameObject& from = *node.original;
        // copies grows in step with nodes, so a node's parent index also finds the parent's copy.
        // Only the root gets the "(Clone)" suffix and the caller's parent.
        GameObject* to = node.parent < 0
                             ? m_engine.createForBuild(from.name() + "(Clone)", parent)
                             : m_engine.createObject(
                                   from.name(), &copies[static_cast<std::size_t>(node.parent)]->transform());
        to->setTag(from.tag());
        to->setLayer(from.layer());
        to->transform().setLocalPosition(from.transform().localPosition());
        to->transform().setLocalRotation(from.transform().localRotation());
        to->transform().setLocalScale(from.transform().localScale());
        to->setActive(from.activeSelf());
        remap.add(from, *to);
        copies.push_back(to);
        for (const auto& c : from.components()) {
            const ComponentType* type = registry.typeOf(*c);
            Component* made = to->addComponent(type->create());
            made->setEnabled(c->enabled());
            remap.add(*c, *made);
            components.push_back({c.get(), made, type});
        }
    }
    // Fields wait until every pair is in the remap: a reference to an object later in the walk
    // would otherwise find no entry and keep pointing at the original.
    for (const ComponentPair& pair : components) {
        const void* source = pair.type->constFieldOwner(*pair.original);
        void* target = pair.type->fieldOwner(*pair.copy);
        for (const FieldInfo& field : pair.type->fields)
            field.copy(source, target, remap);
    }
    Ref<GameObject> root(copies.front());
    m_engine.finishBuild(*copies.front());
    return root.get();
}

} // namespace engine
