#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class GameObject;

// The objects one document defines, found by a path from the document's root ("Root/Child"). A template
// instance inside a document has a scope of its own, rooted at the template's root as the template names it.
class DocumentScope {
public:
    void addRoot(std::string name, GameObject* object) { m_roots.emplace_back(std::move(name), object); }
    GameObject* find(std::string_view path) const;

private:
    std::vector<std::pair<std::string, GameObject*>> m_roots;
};

} // namespace engine
