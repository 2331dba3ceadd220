#pragma once

#include <string>
#include <vector>

namespace engine {

class Engine;
class GameObject;
class Component;
class Transform;
struct ComponentType;

// Copies a live hierarchy the way a document would have built it: objects with their flags and local
// placement, registered components with their declared fields. References that point inside the copied
// hierarchy are pointed at the copy; everything else a copy holds is what a fresh component holds.
class HierarchyCopier {
public:
    explicit HierarchyCopier(Engine& engine) : m_engine(engine) {}

    // The copy's root, awake when active; null when a component's class is not registered (nothing is
    // left behind).
    GameObject* copy(const GameObject& original, Transform* parent);
    const std::string& error() const { return m_error; }
    const std::string& errorObject() const { return m_errorObject; }

private:
    struct Node {
        const GameObject* original;
        int parent; // index into the walk; -1 for the root
    };
    struct ComponentPair {
        const Component* original;
        Component* copy;
        const ComponentType* type;
    };

    void walk(const GameObject& object, int parent, std::vector<Node>& out) const;
    bool checkRegistered(const std::vector<Node>& nodes);

    Engine& m_engine;
    std::string m_error;
    std::string m_errorObject;
};

} // namespace engine
