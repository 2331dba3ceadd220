#pragma once

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

namespace game {

// Reads the fields of one JSON object of a balance table into plain values, strictly: a field of the wrong
// type is an error, and so is any member that no read asked for. The first error wins and names the place
// ("MenuInfo: _menus[3].UnlockStoreLevel: ..."); later reads then do nothing.
class QVStaticDataFieldReader {
public:
    QVStaticDataFieldReader(const nlohmann::json& object, std::string where, std::string& error);

    bool ok() const { return m_error.empty(); }
    const std::string& where() const { return m_where; }

    void field(const char* name, bool& out);
    void field(const char* name, std::int32_t& out);
    void field(const char* name, float& out);
    void field(const char* name, double& out);
    void field(const char* name, std::string& out);
    // A string, or null for none (left empty).
    void optionalText(const char* name, std::string& out);
    // An enumeration, authored as its number; `valid` tells the members from other numbers.
    template <typename E>
    void enumField(const char* name, E& out, const std::function<bool(std::int32_t)>& valid);
    // A fixed number of floats, authored as an array.
    void floats(const char* name, float* out, std::size_t count);
    // A list whose entries are read by `readEntry(entryJson, entryWhere)`.
    void list(const char* name,
              const std::function<void(const nlohmann::json&, const std::string&)>& readEntry);

    // Reports members that no read asked for; true when the object read cleanly.
    bool finish();

    void fail(const std::string& at, const std::string& message);

private:
    const nlohmann::json* member(const char* name);
    bool readInt(const nlohmann::json& value, const std::string& at, std::int32_t& out);

    const nlohmann::json& m_object;
    std::string m_where;
    std::string& m_error;
    std::set<std::string, std::less<>> m_read;
};

template <typename E>
void QVStaticDataFieldReader::enumField(const char* name, E& out,
                                        const std::function<bool(std::int32_t)>& valid) {
    static_assert(std::is_enum_v<E>);
    const nlohmann::json* value = member(name);
    if (!value) return;
    std::int32_t number = 0;
    const std::string at = m_where + "." + name;
    if (!readInt(*value, at, number)) return;
    if (valid && !valid(number)) {
        fail(at, std::to_string(number) + " is not a member of the enumeration");
        return;
    }
    out = static_cast<E>(number);
}

} // namespace game
