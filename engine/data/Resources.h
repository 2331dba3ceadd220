#pragma once

#include "engine/data/Assets.h"
#include "engine/data/DocumentError.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace engine {

class Engine;
class GameObject;
class Transform;

// The resource store of a run: templates and text assets by resource path under <dataPath>/resources/
// (a path without extension, "Levels/Level1"), balance tables by name under <dataPath>/tables/. Each is
// read from disk once and kept until nothing but the store holds it and unloadUnusedAssets() runs. A
// missing path is not remembered, so a later call looks again.
class Resources {
public:
    static Resources& of(Engine& engine);

    // resources/<path>.json when it holds a template document (a single root object); null when the file
    // is missing or is not a template.
    std::shared_ptr<const Template> loadTemplate(const std::string& path);
    // The file resources/<path>.<any extension> read as text; null when there is none.
    std::shared_ptr<const TextAsset> loadText(const std::string& path);
    // tables/<name>.json.
    std::shared_ptr<const TextAsset> loadTable(const std::string& name);

    // A copy of the template under `parent` with the template's local placement, named after the template
    // root with "(Clone)" appended. An active copy wakes inside this call. Null on an error (logged, and
    // kept in lastError()), leaving nothing behind.
    GameObject* instantiate(const Template& source, Transform* parent = nullptr);
    GameObject* instantiate(const std::string& templatePath, Transform* parent = nullptr);
    // A copy of a live hierarchy under `parent` with the original's local placement: every object, every
    // registered component with its declared fields, references into the copied hierarchy pointing at
    // the copy. Null (logged) when a component's class is not registered.
    GameObject* instantiate(const GameObject& original, Transform* parent = nullptr);
    const std::optional<DocumentError>& lastError() const { return m_lastError; }

    // Drops every cached asset that nothing outside the store holds; returns how many.
    int unloadUnusedAssets();
    std::size_t cachedCount() const { return m_templates.size() + m_texts.size() + m_tables.size(); }

    std::string resourcesFolder() const;
    std::string tablesFolder() const;

private:
    Engine* m_engine = nullptr;
    std::map<std::string, std::shared_ptr<const Template>> m_templates;
    std::map<std::string, std::shared_ptr<const TextAsset>> m_texts;
    std::map<std::string, std::shared_ptr<const TextAsset>> m_tables;
    std::optional<DocumentError> m_lastError;
};

} // namespace engine
