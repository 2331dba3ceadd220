/*
 * Keeps int, float and string values under string keys in a single in-memory map; the setters
 * overwrite and the getters take a fallback.
 */
#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>

namespace engine {

// The key-value preference store of one run.
class Preferences {
public:
    // Setting a key replaces both its value and its type, so setInt followed by setFloat leaves
    // only the float.
    void setInt(const std::string& key, int value) { m_values[key] = value; }
    void setFloat(const std::string& key, float value) { m_values[key] = value; }
    void setString(const std::string& key, std::string value) { m_values[key] = std::move(value); }
    int getInt(const std::string& key, int fallback = 0) const;
    float getFloat(const std::string& key, float fallback = 0.0f) const;
    std::string getString(const std::string& key, const std::string& fallback = "") const;
    // True whatever type is stored, so a getter of another type can still give its fallback.
    bool hasKey(const std::string& key) const { return m_values.count(key) != 0; }
    void deleteKey(const std::string& key) { m_values.erase(key); }
    void deleteAll() { m_values.clear(); }
    std::size_t size() const { return m_values.size(); }

private:
    std::map<std::string, std::variant<int, float, std::string>> m_values;
};

} // namespace engine
