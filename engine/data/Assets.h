#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace engine {

// An object template loaded from resources/<path>.json: a document with a single root object. Immutable
// once loaded; Resources::instantiate makes live copies of it.
class Template {
public:
    Template(std::string path, nlohmann::json root) : m_path(std::move(path)), m_root(std::move(root)) {}

    const std::string& path() const { return m_path; }
    // The root object's name as the document gives it.
    std::string name() const;
    const nlohmann::json& root() const { return m_root; }

private:
    std::string m_path;
    nlohmann::json m_root;
};

// A text resource (any file under resources/, or a balance table under tables/), with its JSON parsed when
// the text is JSON.
class TextAsset {
public:
    TextAsset(std::string path, std::string text);

    const std::string& path() const { return m_path; }
    // The last segment of the path, without extension ("LevelAsset_1").
    std::string name() const;
    const std::string& text() const { return m_text; }
    bool hasJson() const { return !m_json.is_discarded(); }
    // Discarded (see hasJson) when the text is not JSON.
    const nlohmann::json& json() const { return m_json; }

private:
    std::string m_path;
    std::string m_text;
    nlohmann::json m_json;
};

} // namespace engine
