/*
 * Finds an object by matching the first path segment against the document's roots and handing the
 * rest to that root's transform.
 */
#include "engine/data/DocumentScope.h"

#include "engine/core/GameObject.h"

namespace engine {

GameObject* DocumentScope::find(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    for (const auto& [name, object] : m_roots) {
        // A root without the rest of the path does not end the search: with two roots named "A",
        // "A/B" is still found when only the second has a B.
        if (name != rootName) continue;
        if (slash == std::string_view::npos) return object;
        if (Transform* t = object->transform().find(path.substr(slash + 1))) return &t->gameObject();
    }
    return nullptr;
}

} // namespace engine
