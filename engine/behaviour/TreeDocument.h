#pragma once

#include "engine/behaviour/Registry.h"
#include "engine/behaviour/Tree.h"

#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

namespace engine {
class Engine;
class GameObject;
} // namespace engine

namespace engine::bt {

// A checked tree document (data/trees/README.md describes the format): its variable declarations and
// its nodes, each naming a registered task type with its parameter values. Loading checks everything a
// document can get wrong, by building a trial instance, so that instantiating it later cannot fail.
// A document carries what it needs from the registry and outlives it safely.
class TreeDocument {
public:
    struct LoadResult {
        std::shared_ptr<const TreeDocument> document;
        std::string error;
        explicit operator bool() const { return document != nullptr; }
    };

    // `name` names the document in errors ("tree 'Customer.json': node ...").
    static LoadResult fromJson(const nlohmann::json& json, std::string name, const Registry& registry);
    static LoadResult fromFile(const std::string& path, const Registry& registry);
    // A document under the run's data folder (engine.app().dataPath), checked against the run's registry.
    static LoadResult fromDataFolder(Engine& engine, const std::string& relativePath);

    const std::string& name() const { return m_name; }
    std::size_t nodeCount() const { return m_nodeCount; }

    // A new instance for the owner: its variables bound to the owner's properties (a binding whose
    // component the owner lacks leaves the variable unbound, with a warning) and every task woken.
    std::unique_ptr<Tree> instantiate(Engine& engine, GameObject& owner) const;

private:
    friend class TreeBuilder;

    struct NodeSpec {
        std::string type;
        std::string name;
        std::string path;
        Registry::TaskFactory make;
        nlohmann::json params = nlohmann::json::object();
        std::vector<NodeSpec> children;
    };
    struct VariableSpec {
        std::string name;
        std::string type;
        Registry::VariableFactory make;
        nlohmann::json value;
        std::string propertyLabel;
        std::optional<Registry::PropertyBinding> binding;
    };

    std::string m_name;
    std::vector<VariableSpec> m_variables;
    NodeSpec m_root;
    std::size_t m_nodeCount = 0;
    std::map<std::type_index, std::string> m_typeNames;
};

} // namespace engine::bt
