// Data rules every shipped document keeps (engine/navigation/README.md, engine/physics/README.md): an
// obstacle the game switches on and off carves, and a walking character with a detector carries a
// kinematic body or a character controller. Every document under data/ is walked, so content added later
// is held to the same rules.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// The source folder comes from a macro set by the build, so the walk does not depend on the
// directory the test is started from.
const fs::path kData = fs::path(PIZZERIA_SOURCE_DIR) / "data";

// Matches the type name exactly, so a new kind of collider must be added here before its triggers
// count as detectors.
bool isCollider(const std::string& type) {
    return type == "BoxCollider" || type == "SphereCollider" || type == "CapsuleCollider" ||
           type == "MeshCollider";
}

// A missing fields object, a missing field and a value other than the boolean true all give false;
// the number 1 does not count as true. The contains checks must come first, because indexing a
// const json with an absent key is undefined.
bool fieldIsTrue(const json& component, const char* field) {
    const json* fields = component.contains("fields") ? &component["fields"] : nullptr;
    return fields && fields->contains(field) && (*fields)[field] == true;
}

// An entry that leaves out "active" counts as switched on.
bool startsSwitchedOff(const json& entry) {
    return entry.contains("active") && entry["active"] == false;
}

// Returns a reference in both cases, so the empty array has to be static to outlive the call.
// Callers can then loop without checking whether the list is there.
const json& componentsOf(const json& entry) {
    static const json none = json::array();
    return entry.contains("components") && entry["components"].is_array() ? entry["components"] : none;
}

const json& childrenOf(const json& entry) {
    static const json none = json::array();
    return entry.contains("children") && entry["children"].is_array() ? entry["children"] : none;
}

// The objects of the template an instance entry places, or none when it places no readable template.
json templateObjects(const json& entry) {
    // The result is a copy because the parsed document dies with this function. With exceptions
    // turned off, an absent or broken file parses to a discarded value, which is not an object and
    // so gives an empty array.
    if (!entry.contains("template") || !entry["template"].is_string()) return json::array();
    std::ifstream in(kData / "resources" / (entry["template"].get<std::string>() + ".json"));
    const json document = json::parse(in, nullptr, false);
    return document.is_object() && document.contains("objects") ? document["objects"] : json::array();
}

// Walks the object tree of a document and gathers a line of text for each broken rule. One walk
// goes down from the top carrying what the ancestors imply; at a walker, a second one searches
// below it for detectors. Problems add up over the documents given to one checker, and a template
// is checked both as a document of its own and wherever another entry places it.
class RuleChecker {
public:
    std::vector<std::string> problems;

    void checkDocument(const json& document, const std::string& name) {
        // Other JSON files under the data folder have no list of objects, and they pass without a
        // finding.
        if (!document.is_object() || !document.contains("objects") || !document["objects"].is_array()) return;
        for (const json& entry : document["objects"])
            visit(entry, name, false, false);
    }

private:
    // `switched`: the object or one above it is authored switched off or is a door, so the game switches
    // it. `carried`: an object above it holds a kinematic body or a character controller.
    void visit(const json& entry, const std::string& path, bool switched, bool carried) {
        // Both flags are passed by value, so what is set here reaches the objects below but never
        // a sibling.
        if (!entry.is_object()) return;
        const std::string here = path + "/" + entry.value("name", std::string("?"));
        switched = switched || startsSwitchedOff(entry);
        bool walker = false;
        // This loop must finish before obstacles are judged: a door listed after the obstacle in
        // the same component list still makes it a switched one.
        for (const json& component : componentsOf(entry)) {
            const std::string type = component.value("type", std::string());
            if (type.find("Door") != std::string::npos) switched = true;
            // A rigidbody that does not say it is kinematic carries nothing.
            if (type == "CharacterController" ||
                (type == "Rigidbody" && fieldIsTrue(component, "isKinematic")))
                carried = true;
            if (type == "NavMeshAgent") walker = true;
        }
        for (const json& component : componentsOf(entry)) {
            if (component.value("type", std::string()) != "NavMeshObstacleBox") continue;
            // A disabled obstacle component marks only itself as switched; the flag handed to the
            // children stays as it was.
            const bool switchedHere =
                switched || (component.contains("enabled") && component["enabled"] == false);
            if (switchedHere && !fieldIsTrue(component, "carve"))
                problems.push_back(here + ": an obstacle the game switches is not carving");
        }
        if (walker) checkWalker(entry, here, carried);
        // Objects of a placed template are treated like children of the entry, so a template
        // placed by a switched-off entry has its obstacles held to the carving rule.
        for (const json& object : templateObjects(entry))
            visit(object, here, switched, carried);
        for (const json& child : childrenOf(entry))
            visit(child, here, switched, carried);
    }

    // A walker's detector is a trigger on it or anywhere below it; the body may sit on the walker or
    // between it and the detector.
    void checkWalker(const json& entry, const std::string& path, bool carried) {
        // A walker gives at most one problem, however many of its detectors lack a body.
        if (hasUncarriedDetector(entry, carried))
            problems.push_back(path + ": a walking character's detector has no kinematic body");
    }

    // Searches depth first for a trigger collider with no carrier on its own object or above it. A
    // body further down or on a sibling does not help, since the flag only travels downwards.
    bool hasUncarriedDetector(const json& entry, bool carried) {
        bool trigger = false;
        for (const json& component : componentsOf(entry)) {
            const std::string type = component.value("type", std::string());
            if (type == "CharacterController" ||
                (type == "Rigidbody" && fieldIsTrue(component, "isKinematic")))
                carried = true;
            if (isCollider(type) && fieldIsTrue(component, "isTrigger")) trigger = true;
        }
        // Tested after the whole component list is read, so a body listed after the trigger still
        // counts.
        if (trigger && !carried) return true;
        for (const json& object : templateObjects(entry)) {
            if (hasUncarriedDetector(object, carried)) return true;
        }
        for (const json& child : childrenOf(entry)) {
            if (hasUncarriedDetector(child, carried)) return true;
        }
        return false;
    }
};

// Unlike the file reads, this throws on malformed text, so a typing error in a case below cannot
// pass as a document without problems.
json parse(const std::string& text) {
    return json::parse(text);
}

} // namespace

TEST(ContentRulesTest, EveryShippedDocumentKeepsTheObstacleAndDetectorRules) {
    RuleChecker checker;
    int documents = 0;
    for (const auto& file : fs::recursive_directory_iterator(kData)) {
        if (!file.is_regular_file() || file.path().extension() != ".json") continue;
        std::ifstream in(file.path());
        // Parsing without exceptions lets the assertion name the file that is broken.
        const json document = json::parse(in, nullptr, false);
        ASSERT_FALSE(document.is_discarded()) << file.path();
        if (document.is_object() && document.contains("objects")) ++documents;
        checker.checkDocument(document, fs::relative(file.path(), kData).string());
    }
    // An almost empty walk would satisfy the rules trivially, so at least 11 documents must have
    // been seen.
    EXPECT_GT(documents, 10) << "the walk found the shipped documents";
    // Comparing with an empty list rather than testing for emptiness makes a failure print the
    // problems found.
    EXPECT_EQ(checker.problems, std::vector<std::string>{});
}

TEST(ContentRulesTest, TheCheckFindsEachBrokenRule) {
    // The count is exact, so a case also fails when the checker reports too much.
    struct Case {
        const char* name;
        const char* document;
        std::size_t problems;
    };
    // In the door case both obstacles inherit the switched flag from the parent. The first carves
    // and the second does not, which gives one problem. The last case shows both carriers, a
    // kinematic body above the trigger and a controller beside it.
    const std::vector<Case> cases = {
        {"obstacle on an object that starts inactive",
         R"({"objects": [{"name": "Crate", "active": false,
             "components": [{"type": "NavMeshObstacleBox"}]}]})",
         1},
        {"disabled obstacle under a door",
         R"({"objects": [{"name": "Door", "components": [{"type": "QVRotatingDoor"}],
             "children": [{"name": "Block", "components": [{"type": "NavMeshObstacleBox",
             "enabled": false, "fields": {"carve": true}}, {"type": "NavMeshObstacleBox"}]}]}]})",
         1},
        {"carving switched obstacle and a fixed static one",
         R"({"objects": [{"name": "Wall", "components": [{"type": "NavMeshObstacleBox"}]},
             {"name": "Crate", "active": false,
              "components": [{"type": "NavMeshObstacleBox", "fields": {"carve": true}}]}]})",
         0},
        {"walker with a trigger below and no body",
         R"({"objects": [{"name": "Customer", "components": [{"type": "NavMeshAgent"}],
             "children": [{"name": "Feet", "components": [{"type": "SphereCollider",
             "fields": {"isTrigger": true}}]}]}]})",
         1},
        {"walker with a dynamic body",
         R"({"objects": [{"name": "Customer", "components": [{"type": "NavMeshAgent"},
             {"type": "Rigidbody"}, {"type": "CapsuleCollider", "fields": {"isTrigger": true}}]}]})",
         1},
        {"walkers carried by a kinematic body or a controller",
         R"({"objects": [{"name": "Customer", "components": [{"type": "NavMeshAgent"},
             {"type": "Rigidbody", "fields": {"isKinematic": true}}],
             "children": [{"name": "Feet", "components": [{"type": "BoxCollider",
             "fields": {"isTrigger": true}}]}]},
             {"name": "Staff", "components": [{"type": "NavMeshAgent"}, {"type": "CharacterController"},
             {"type": "SphereCollider", "fields": {"isTrigger": true}}]}]})",
         0},
    };
    for (const Case& c : cases) {
        // A fresh checker for each case keeps earlier problems out of the count.
        RuleChecker checker;
        checker.checkDocument(parse(c.document), c.name);
        EXPECT_EQ(checker.problems.size(), c.problems) << c.name;
    }
}
