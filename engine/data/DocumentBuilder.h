#pragma once

#include "engine/data/DocumentError.h"
#include "engine/data/DocumentScope.h"
#include "engine/data/FieldReader.h"

#include <deque>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Engine;
class GameObject;
class Component;
class Transform;
class Template;
struct ComponentType;

// Builds the objects of a scene or template document whole: every object with its flags and placement,
// every component, then every field and reference, before anything wakes. Object entries are built in
// document order, so "the first" among them is the first in the document. activate() then wakes the
// build; discard() removes it (nothing in it ever woke, so no hook runs).
class DocumentBuilder {
public:
    // Objects nest at most this deep (templates' insides included); deeper documents fail with an error.
    static constexpr int MaxDepth = 64;

    explicit DocumentBuilder(Engine& engine);
    DocumentBuilder(const DocumentBuilder&) = delete;
    DocumentBuilder& operator=(const DocumentBuilder&) = delete;

    // Builds each entry of a JSON array of object entries under `parent`; false at the first error.
    bool buildObjects(const nlohmann::json& objects, const std::string& document, Transform* parent);
    // Builds one object entry (a template's root) under `parent`.
    bool buildObject(const nlohmann::json& entry, const std::string& document, Transform* parent);

    const std::vector<GameObject*>& roots() const { return m_roots; }
    const std::optional<DocumentError>& error() const { return m_error; }

    // One activation walk per root, in document order, with every root's flags set before the first wake.
    // Wakes may destroy objects: take handles to the roots before calling it.
    void activate();
    void discard();

private:
    struct Context {
        std::string document;
        DocumentScope scope;
        // Templates being built around this one, to refuse a template that contains itself.
        std::vector<std::string> templates;
    };
    struct PendingFields {
        Component* component;
        const ComponentType* type;
        const nlohmann::json* fields;
        const Context* context;
        std::string objectPath;
    };

    GameObject* buildEntry(const nlohmann::json& entry, Transform* parent, Context& context,
                           const std::string& parentPath, bool topLevel);
    GameObject* buildPlain(const nlohmann::json& entry, Transform* parent, Context& context,
                           const std::string& parentPath, bool topLevel);
    GameObject* buildInstance(const nlohmann::json& entry, Transform* parent, Context& context,
                              const std::string& parentPath, bool topLevel);
    bool readHeader(const nlohmann::json& entry, GameObject& object, const Context& context,
                    const std::string& path);
    bool readLayer(const nlohmann::json& value, GameObject& object);
    bool buildComponents(const nlohmann::json& list, GameObject& object, const Context& context,
                         const std::string& path);
    bool readOverrides(const nlohmann::json& overrides, GameObject& root, const Context& context,
                       const std::string& path);
    bool readOverride(const nlohmann::json& target, GameObject& object, const Context& context,
                      const std::string& path);
    Component* overriddenComponent(const std::string& key, GameObject& object, const ComponentType*& type,
                                   const Context& context, const std::string& path);
    bool buildAdditions(const nlohmann::json& entry, GameObject& object, Context& context,
                        const std::string& path);
    bool applyFields();
    bool applyFields(const PendingFields& pending);
    bool checkKeys(const nlohmann::json& entry, std::initializer_list<const char*> allowed,
                   const Context& context, const std::string& path);
    bool fail(const Context& context, const std::string& path, std::string field, std::string message);
    bool takeReaderError();

    Engine& m_engine;
    FieldReader m_reader;
    std::deque<Context> m_contexts; // stable addresses: pending fields point at their context
    std::vector<PendingFields> m_pending;
    std::vector<GameObject*> m_roots;
    std::vector<std::shared_ptr<const Template>> m_templates; // keeps the entries being read alive
    std::optional<DocumentError> m_error;
    int m_depth = 0;
};

} // namespace engine
