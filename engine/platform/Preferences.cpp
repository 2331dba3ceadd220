/*
 * Looks up typed values without conversion: a missing key and a value of another type both give
 * the fallback.
 */
#include "engine/platform/Preferences.h"

namespace engine {

int Preferences::getInt(const std::string& key, int fallback) const {
    auto it = m_values.find(key);
    if (it == m_values.end()) return fallback;
    if (auto* v = std::get_if<int>(&it->second)) return *v;
    return fallback;
}

float Preferences::getFloat(const std::string& key, float fallback) const {
    auto it = m_values.find(key);
    if (it == m_values.end()) return fallback;
    // A key set with setInt to 3 gives the fallback here, not 3.0, because get_if matches only the
    // stored type.
    if (auto* v = std::get_if<float>(&it->second)) return *v;
    return fallback;
}

std::string Preferences::getString(const std::string& key, const std::string& fallback) const {
    auto it = m_values.find(key);
    if (it == m_values.end()) return fallback;
    if (auto* v = std::get_if<std::string>(&it->second)) return *v;
    return fallback;
}

} // namespace engine
