/*
 * Turns JSON into a checked TreeDocument, and that document into any number of Tree instances.
 * Parsing comes first and fills variable and node declarations, copying the factories and property
 * bindings they name out of the registry. The builder then creates real variables and tasks from
 * these declarations. Loading ends with one such build into a throwaway tree, so that faults only
 * a live task can reveal, such as a wrong child count or a bad parameter value, become load
 * errors. instantiate() repeats the build with an owner and then wakes the tasks. Failures travel
 * up as a false return with a message that gains its location on the way.
 */
#include "engine/behaviour/TreeDocument.h"

#include "engine/core/Engine.h"
#include "engine/platform/Files.h"

namespace engine::bt {

namespace {

// Bounds the recursion of parseNode(), and with it that of buildNode(), which walks the parsed
// result. The root has depth 0, so a node 64 levels below it passes and a child of that node is
// refused.
constexpr int kMaxDepth = 64;

using json = nlohmann::json;

// Walks the keys that are present, so a misspelt optional key fails the load instead of being
// silently ignored. Missing keys are not noticed here; callers test for those themselves.
bool checkKeys(const json& object, std::initializer_list<const char*> allowed, std::string& error) {
    for (auto it = object.begin(); it != object.end(); ++it) {
        bool known = false;
        for (const char* key : allowed)
            known = known || it.key() == key;
        if (!known) return failWith(error, "unknown key '" + it.key() + "'");
    }
    return true;
}

// For example, name "Pause", type "Wait" and path "root/0" give "node 'Pause' (Wait) at root/0",
// while a root without name or type gives "node (no type) at root".
std::string describeNode(const std::string& name, const std::string& type, const std::string& path) {
    std::string out = "node ";
    if (!name.empty()) out += "'" + name + "' ";
    return out + "(" + (type.empty() ? "no type" : type) + ") at " + path;
}

} // namespace

// Turns document JSON into declarations, and declarations into tree instances.
class TreeBuilder : public ParameterContext {
public:
    TreeBuilder(const TreeDocument& document, Tree& tree) : m_document(document), m_tree(tree) {}

    static bool parseVariables(const json& list, const Registry& registry, TreeDocument& doc,
                               std::string& error);
    static bool parseNode(const json& node, const Registry& registry, std::string path, int depth,
                          TreeDocument::NodeSpec& out, std::size_t& count, std::string& error);

    // Builds the variables and tasks; with an owner also binds properties.
    bool build(GameObject* owner, std::string& error);

    std::shared_ptr<SharedVariable> findVariable(std::string_view name) const override {
        return m_tree.variable(name);
    }
    // typeid on a reference to a polymorphic object yields its dynamic type, so the lookup finds
    // the name registered for the concrete variable class.
    std::string typeName(const SharedVariable& variable) const override {
        const SharedVariable& v = variable;
        auto it = m_document.m_typeNames.find(typeid(v));
        return it == m_document.m_typeNames.end() ? "unregistered variable type" : it->second;
    }

private:
    bool buildVariable(const TreeDocument::VariableSpec& decl, GameObject* owner, std::string& error);
    bool buildNode(const TreeDocument::NodeSpec& decl, std::string& error);
    bool applyParameters(Task& task, const TreeDocument::NodeSpec& decl, std::string& error);

    // Both are borrowed, so document and tree must outlive the builder; the callers here use a
    // temporary builder for a single build() call.
    const TreeDocument& m_document;
    Tree& m_tree;
};

// Stops at the first bad entry. Declarations added before it stay in doc, which fromJson() then
// drops as a whole.
bool TreeBuilder::parseVariables(const json& list, const Registry& registry, TreeDocument& doc,
                                 std::string& error) {
    if (!list.is_array()) return failWith(error, "'variables' must be an array");
    for (const json& v : list) {
        if (!v.is_object()) return failWith(error, "each variable must be an object");
        std::string where = "variable";
        if (!checkKeys(v, {"name", "type", "value", "property"}, error))
            return failWith(error, where + ": " + error);
        if (!v.contains("name") || !v["name"].is_string() || v["name"].get<std::string>().empty())
            return failWith(error, "a variable needs a non-empty 'name'");
        TreeDocument::VariableSpec decl;
        decl.name = v["name"].get<std::string>();
        where = "variable '" + decl.name + "'";
        // Names must be unique because Tree::variable() returns the first match, so a second
        // variable of the same name could never be reached by name.
        for (const auto& other : doc.m_variables) {
            if (other.name == decl.name) return failWith(error, where + " is declared twice");
        }
        if (!v.contains("type") || !v["type"].is_string()) return failWith(error, where + " needs a 'type'");
        decl.type = v["type"].get<std::string>();
        const Registry::VariableFactory* make = registry.findVariableType(decl.type);
        if (!make) return failWith(error, where + ": unknown variable type '" + decl.type + "'");
        decl.make = *make;
        // Kept as raw JSON; whether it suits the type is found out by readJson() in the trial
        // build. An explicit null counts as no value there.
        if (v.contains("value")) decl.value = v["value"];
        if (v.contains("property")) {
            if (v.contains("value"))
                return failWith(error, where + ": a bound variable takes its value from the property");
            const json& p = v["property"];
            // With both keys known to be present, a size other than 2 means there is an extra one.
            if (!p.is_object() || !p.contains("component") || !p["component"].is_string() ||
                !p.contains("name") || !p["name"].is_string() || p.size() != 2)
                return failWith(error,
                                where + ": 'property' is {\"component\": \"Class\", \"name\": \"Property\"}");
            const std::string component = p["component"].get<std::string>();
            const std::string property = p["name"].get<std::string>();
            decl.propertyLabel = component + "." + property;
            // Tested apart from the property, so the message tells which of the two names is
            // wrong.
            if (!registry.hasOwnerClass(component))
                return failWith(error, where + ": unknown owner class '" + component + "'");
            const Registry::PropertyBinding* binding = registry.findProperty(component, property);
            if (!binding) return failWith(error, where + ": unknown property '" + decl.propertyLabel + "'");
            // A variable is made just to ask for its value type. The mismatch has to be caught
            // here, because the trial build has no owner and therefore never calls bind().
            if (binding->valueType != decl.make()->valueType())
                return failWith(error, where + ": property '" + decl.propertyLabel + "' does not carry " +
                                           decl.type + " values");
            decl.binding = *binding;
        }
        doc.m_variables.push_back(std::move(decl));
    }
    return true;
}

// The path records child positions from the root: the first child of the root's third child is
// "root/2/0". On failure the partly filled node is left in out.
bool TreeBuilder::parseNode(const json& node, const Registry& registry, std::string path, int depth,
                            TreeDocument::NodeSpec& out, std::size_t& count, std::string& error) {
    out.path = std::move(path);
    if (!node.is_object()) return failWith(error, "node at " + out.path + " must be an object");
    // Name and type are read before anything is validated, so that every later message can name
    // the node. A value that is not a string is skipped for now: a bad name is reported below, and
    // a bad type shows up as a missing one.
    if (node.contains("name") && node["name"].is_string()) out.name = node["name"].get<std::string>();
    if (node.contains("type") && node["type"].is_string()) out.type = node["type"].get<std::string>();
    const std::string where = describeNode(out.name, out.type, out.path);
    if (depth > kMaxDepth) return failWith(error, where + ": nodes are nested too deeply");
    if (!checkKeys(node, {"type", "name", "params", "children"}, error))
        return failWith(error, where + ": " + error);
    if (node.contains("name") && !node["name"].is_string())
        return failWith(error, where + ": 'name' must be a string");
    if (out.type.empty()) return failWith(error, where + ": a node needs a 'type'");
    const Registry::TaskFactory* make = registry.findTask(out.type);
    if (!make) return failWith(error, where + ": unknown node type '" + out.type + "'");
    out.make = *make;
    if (node.contains("params")) {
        if (!node["params"].is_object()) return failWith(error, where + ": 'params' must be an object");
        // Without 'params' the declaration keeps its default empty object, which applyParameters()
        // can walk without a special case.
        out.params = node["params"];
    }
    // Shared by the whole recursion, so it ends up as the number of nodes in the document.
    ++count;
    if (!node.contains("children")) return true;
    const json& children = node["children"];
    if (!children.is_array()) return failWith(error, where + ": 'children' must be an array");
    out.children.resize(children.size());
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (!parseNode(children[i], registry, out.path + "/" + std::to_string(i), depth + 1, out.children[i],
                       count, error))
            return false;
    }
    return true;
}

// Variables come first because the parameters of the nodes look them up through findVariable()
// while the tasks are being built.
bool TreeBuilder::build(GameObject* owner, std::string& error) {
    for (const auto& decl : m_document.m_variables) {
        if (!buildVariable(decl, owner, error)) return false;
    }
    return buildNode(m_document.m_root, error);
}

bool TreeBuilder::buildVariable(const TreeDocument::VariableSpec& decl, GameObject* owner,
                                std::string& error) {
    std::shared_ptr<SharedVariable> variable = decl.make();
    variable->setName(decl.name);
    // With no value given, the variable keeps whatever its factory put in it.
    if (!decl.value.is_null() && !variable->readJson(decl.value, error))
        return failWith(error, "variable '" + decl.name + "': " + error);
    // A failed binding only logs a warning and the build goes on. The trial build passes no owner,
    // so it skips this step and never needs an engine to log with.
    if (decl.binding && owner && !decl.binding->bind(*variable, *owner)) {
        owner->engine().log().warning("behaviour tree '{}': variable '{}' stays unbound: '{}' has no {}",
                                      m_document.name(), decl.name, owner->name(), decl.propertyLabel);
    }
    m_tree.m_variables.push_back(std::move(variable));
    return true;
}

bool TreeBuilder::buildNode(const TreeDocument::NodeSpec& decl, std::string& error) {
    // Named only when something fails: a checked document builds without a single error text.
    const auto where = [&decl] { return describeNode(decl.name, decl.type, decl.path); };
    std::unique_ptr<Task> owned = decl.make();
    Task& task = *owned;
    task.m_tree = &m_tree;
    task.m_name = decl.name;
    task.m_typeName = decl.type;
    // Added before its children, which gives the parent-first order that Tree depends on: root()
    // takes the front, and abortActive() walks backwards to end children first. The reference
    // stays valid as the list grows, since only the owning pointers move.
    m_tree.m_tasks.push_back(std::move(owned));

    const std::size_t n = decl.children.size();
    // The kind is known only to a live task, so child counts are tested here and not in
    // parseNode(). A composite may have any number of children, even none.
    switch (task.kind()) {
    case Task::Kind::Action:
    case Task::Kind::Condition:
        if (n != 0) return failWith(error, where() + ": a leaf task has no children");
        break;
    case Task::Kind::Decorator:
        if (n != 1) return failWith(error, where() + ": a decorator has exactly one child");
        break;
    case Task::Kind::Composite:
        break;
    }
    if (!applyParameters(task, decl, error)) return failWith(error, where() + ": " + error);
    for (const auto& child : decl.children) {
        // The child lands at this index and its own descendants follow it. For a root with
        // children A and B, where A has one child, the list is root, A, A's child, B, so the root
        // links indices 1 and 3.
        const std::size_t index = m_tree.m_tasks.size();
        if (!buildNode(child, error)) return false;
        task.m_children.push_back(m_tree.m_tasks[index].get());
    }
    return true;
}

bool TreeBuilder::applyParameters(Task& task, const TreeDocument::NodeSpec& decl, std::string& error) {
    Parameters params;
    task.declareParameters(params);
    // Document keys are checked against the declared parameters first, because the loop below goes
    // through the declarations and would pass over an unknown key unseen.
    for (auto it = decl.params.begin(); it != decl.params.end(); ++it) {
        if (!params.find(it.key())) return failWith(error, "unknown parameter '" + it.key() + "'");
    }
    // Declaration order, so a parameter typed after another sees that one already set.
    for (const auto& entry : params.entries()) {
        auto it = decl.params.find(entry.name);
        // A parameter left out keeps the value the task was constructed with, such as 1 second for
        // Wait.
        if (it == decl.params.end()) continue;
        if (!entry.apply(*it, *this, error))
            return failWith(error, "parameter '" + entry.name + "': " + error);
    }
    return true;
}

TreeDocument::LoadResult TreeDocument::fromJson(const nlohmann::json& json, std::string name,
                                                const Registry& registry) {
    auto doc = std::make_shared<TreeDocument>();
    doc->m_name = std::move(name);
    doc->m_typeNames = registry.typeNames();
    LoadResult result;
    // The document pointer is still null whenever this runs, so the returned result tests as
    // false.
    auto fail = [&](const std::string& message) {
        result.error = "tree '" + doc->m_name + "': " + message;
        return result;
    };
    std::string error;
    if (!json.is_object()) return fail("a tree document is a JSON object");
    if (!checkKeys(json, {"variables", "root"}, error)) return fail(error);
    if (json.contains("variables") && !TreeBuilder::parseVariables(json["variables"], registry, *doc, error))
        return fail(error);
    if (!json.contains("root")) return fail("a tree document needs a 'root' node");
    if (!TreeBuilder::parseNode(json["root"], registry, "root", 0, doc->m_root, doc->m_nodeCount, error))
        return fail(error);

    // The trial tree has neither engine nor owner and is never woken or ticked; it is destroyed on
    // return and only the declarations are kept.
    Tree trial(nullptr, nullptr, doc->m_name);
    if (!TreeBuilder(*doc, trial).build(nullptr, error)) return fail(error);
    result.document = std::move(doc);
    return result;
}

TreeDocument::LoadResult TreeDocument::fromFile(const std::string& path, const Registry& registry) {
    const auto text = Files::readAllText(path);
    if (!text) return {nullptr, "tree '" + path + "': cannot read the file"};
    // The false argument turns exceptions off, so malformed text comes back as a discarded value
    // that can be tested.
    const json parsed = json::parse(*text, nullptr, false);
    if (parsed.is_discarded()) return {nullptr, "tree '" + path + "': not valid JSON"};
    return fromJson(parsed, path, registry);
}

// The joined path also becomes the document's name, so errors and log lines show the full path and
// not just the relative one.
TreeDocument::LoadResult TreeDocument::fromDataFolder(Engine& engine, const std::string& relativePath) {
    return fromFile(engine.app().dataPath + "/" + relativePath, engine.store<Registry>());
}

std::unique_ptr<Tree> TreeDocument::instantiate(Engine& engine, GameObject& owner) const {
    auto tree = std::make_unique<Tree>(&engine, &owner, m_name);
    std::string error;
    if (!TreeBuilder(*this, *tree).build(&owner, error)) {
        // Cannot happen for a checked document; reported rather than trusted.
        engine.log().error("{}", error);
        return nullptr;
    }
    // Woken only after the whole build, so the hooks find all tasks and variables in place. The
    // tree is not started here; that is left to the caller.
    tree->wake();
    return tree;
}

} // namespace engine::bt
