/*
 * Reads a JSON object's members into typed variables and records the first problem in an error
 * string owned by the caller. Each read notes the name it asked for, and finish() compares those
 * names with the members present, so it must come after all the reads. An absent member is no
 * error and leaves the variable at its default. Readers given the same string stop together, since
 * ok() only tests whether that string is empty.
 */
#include "game/staticdata/QVStaticDataFieldReader.h"

namespace game {

// The object and the error string are held by reference and must outlive the reader. If the string
// already holds an error, the type check is skipped and the reader does nothing.
QVStaticDataFieldReader::QVStaticDataFieldReader(const nlohmann::json& object, std::string where,
                                                 std::string& error)
    : m_object(object), m_where(std::move(where)), m_error(error) {
    if (ok() && !m_object.is_object()) fail(m_where, "must be a JSON object");
}

void QVStaticDataFieldReader::fail(const std::string& at, const std::string& message) {
    if (m_error.empty()) m_error = at + ": " + message;
}

const nlohmann::json* QVStaticDataFieldReader::member(const char* name) {
    if (!ok() || !m_object.is_object()) return nullptr;
    // Noted before the lookup, so a known field with a bad value is reported for its value and not
    // as unknown.
    m_read.insert(name);
    const auto it = m_object.find(name);
    return it == m_object.end() ? nullptr : &*it;
}

bool QVStaticDataFieldReader::readInt(const nlohmann::json& value, const std::string& at, std::int32_t& out) {
    // A number written as 3.0 is stored as floating point and is refused here.
    if (!value.is_number_integer()) {
        fail(at, "must be an integer");
        return false;
    }
    // Large unsigned values are caught before the signed conversion, which would wrap them:
    // 18446744073709551615 would turn into -1 and pass the range check.
    const bool tooLarge =
        value.is_number_unsigned() &&
        value.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max());
    const std::int64_t wide = tooLarge ? 0 : value.get<std::int64_t>();
    if (tooLarge || wide < std::numeric_limits<std::int32_t>::min() ||
        wide > std::numeric_limits<std::int32_t>::max()) {
        fail(at, "integer out of the 32-bit range");
        return false;
    }
    out = static_cast<std::int32_t>(wide);
    return true;
}

void QVStaticDataFieldReader::field(const char* name, bool& out) {
    const nlohmann::json* value = member(name);
    if (!value) return;
    if (!value->is_boolean()) return fail(m_where + "." + name, "must be true or false");
    out = value->get<bool>();
}

void QVStaticDataFieldReader::field(const char* name, std::int32_t& out) {
    const nlohmann::json* value = member(name);
    if (!value) return;
    readInt(*value, m_where + "." + name, out);
}

void QVStaticDataFieldReader::field(const char* name, double& out) {
    const nlohmann::json* value = member(name);
    if (!value) return;
    if (!value->is_number()) return fail(m_where + "." + name, "must be a number");
    out = value->get<double>();
}

void QVStaticDataFieldReader::field(const char* name, float& out) {
    double wide = out;
    const nlohmann::json* value = member(name);
    if (!value) return;
    if (!value->is_number()) return fail(m_where + "." + name, "must be a number");
    wide = value->get<double>();
    // Checked before narrowing, because a double such as 1e39 is valid JSON but lies beyond the
    // largest float, about 3.4e38.
    if (!std::isfinite(wide) || std::fabs(wide) > std::numeric_limits<float>::max())
        return fail(m_where + "." + name, "number out of range");
    out = static_cast<float>(wide);
}

void QVStaticDataFieldReader::field(const char* name, std::string& out) {
    const nlohmann::json* value = member(name);
    if (!value) return;
    if (!value->is_string()) return fail(m_where + "." + name, "must be a string");
    out = value->get<std::string>();
}

// An absent member keeps the current text, whereas an explicit null clears it.
void QVStaticDataFieldReader::optionalText(const char* name, std::string& out) {
    const nlohmann::json* value = member(name);
    if (!value) return;
    if (value->is_null()) {
        out.clear();
        return;
    }
    if (!value->is_string()) return fail(m_where + "." + name, "must be a string or null");
    out = value->get<std::string>();
}

void QVStaticDataFieldReader::floats(const char* name, float* out, std::size_t count) {
    const nlohmann::json* value = member(name);
    if (!value) return;
    const std::string at = m_where + "." + name;
    // The length must match exactly; shorter arrays are not padded and longer ones are not cut.
    if (!value->is_array() || value->size() != count)
        return fail(at, "must be an array of " + std::to_string(count) + " numbers");
    for (std::size_t i = 0; i < count; ++i) {
        if (!(*value)[i].is_number())
            return fail(at, "must be an array of " + std::to_string(count) + " numbers");
        // Elements are written as they are checked, so a bad third entry leaves the first two
        // already stored, with the error set.
        out[i] = (*value)[i].get<float>();
    }
}

void QVStaticDataFieldReader::list(
    const char* name, const std::function<void(const nlohmann::json&, const std::string&)>& readEntry) {
    const nlohmann::json* value = member(name);
    if (!value) return;
    const std::string at = m_where + "." + name;
    if (!value->is_array()) return fail(at, "must be an array");
    // The loop ends at the first bad entry, provided `readEntry` reports into the same error
    // string. Entry 3 of `_menus` under `MenuInfo` is passed the place "MenuInfo._menus[3]".
    for (std::size_t i = 0; i < value->size() && ok(); ++i)
        readEntry((*value)[i], m_where + "." + name + "[" + std::to_string(i) + "]");
}

// Catches misspelled names, which would otherwise leave a field at its default unnoticed. Only the
// first unknown member is reported, and none if a read has already failed.
bool QVStaticDataFieldReader::finish() {
    if (ok() && m_object.is_object())
        for (const auto& [key, unused] : m_object.items()) {
            (void)unused;
            if (!m_read.contains(key)) {
                fail(m_where + "." + key, "unknown field");
                break;
            }
        }
    return ok();
}

} // namespace game
