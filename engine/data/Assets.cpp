/*
 * Derives asset names, with a fallback for unnamed templates, and parses text resources as JSON.
 */
#include "engine/data/Assets.h"

namespace engine {

std::string Template::name() const {
    auto it = m_root.find("name");
    return it != m_root.end() && it->is_string() ? it->get<std::string>() : std::string("GameObject");
}

TextAsset::TextAsset(std::string path, std::string text)
    : m_path(std::move(path)), m_text(std::move(text)),
      m_json(nlohmann::json::parse(m_text, nullptr, /*allow_exceptions=*/false)) {
}

std::string TextAsset::name() const {
    const auto slash = m_path.find_last_of('/');
    return slash == std::string::npos ? m_path : m_path.substr(slash + 1);
}

} // namespace engine
