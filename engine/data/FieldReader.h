#pragma once

#include "engine/data/DocumentError.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Engine;
class GameObject;
class Component;
class ComponentRegistry;
class DocumentScope;
class Resources;

// What a field converter reads with: where in the document it stands (for errors), how to resolve
// references to objects and components of the same document, and where assets come from. A converter
// reports a bad value with fail(), which keeps the first error and returns false.
class FieldReader {
public:
    FieldReader(Engine& engine, const ComponentRegistry& registry, Resources& resources);

    Engine& engine() const { return m_engine; }
    const ComponentRegistry& registry() const { return m_registry; }
    Resources& resources() const { return m_resources; }

    void setLocation(std::string document, std::string objectPath, const DocumentScope* scope);
    const std::string& document() const { return m_document; }
    const std::string& objectPath() const { return m_objectPath; }

    // Enters a named field or a list element until the guard goes out of scope.
    class Segment {
    public:
        explicit Segment(FieldReader& reader) : m_reader(reader) {}
        ~Segment() { m_reader.m_path.pop_back(); }
        Segment(const Segment&) = delete;
        Segment& operator=(const Segment&) = delete;

    private:
        FieldReader& m_reader;
    };
    [[nodiscard]] Segment enter(std::string_view name);
    [[nodiscard]] Segment enterIndex(std::size_t index);
    std::string fieldPath() const;

    bool fail(std::string message);
    // "expected a number, got a string".
    bool failKind(std::string_view expected, const nlohmann::json& got);
    bool failed() const { return m_error.has_value(); }
    const std::optional<DocumentError>& error() const { return m_error; }

    // References inside the document; a path that names nothing is a dangling reference and fails.
    GameObject* resolveObject(std::string_view path);
    // The first component on the object of the registered type named `typeName`; fails when none.
    Component* resolveComponent(GameObject& object, std::string_view typeName);

private:
    Engine& m_engine;
    const ComponentRegistry& m_registry;
    Resources& m_resources;
    std::string m_document;
    std::string m_objectPath;
    const DocumentScope* m_scope = nullptr;
    std::vector<std::string> m_path;
    std::optional<DocumentError> m_error;
};

// The kind of a JSON value, as errors name it.
std::string_view jsonKindName(const nlohmann::json& value);

} // namespace engine
