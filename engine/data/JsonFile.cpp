/*
 * Parses JSON with exceptions turned into a false result, and checks resource paths segment by
 * segment.
 */
#include "engine/data/JsonFile.h"

namespace engine {

bool parseJson(const std::string& text, nlohmann::json& out, std::string& error) {
    try {
        // A throwing parse skips the assignment, so out keeps its old value on failure.
        out = nlohmann::json::parse(text);
        return true;
    } catch (const nlohmann::json::exception& e) {
        error = e.what();
        return false;
    }
}

bool isSafeResourcePath(const std::string& path) {
    if (path.empty() || path.find('\\') != std::string::npos || path.find('\0') != std::string::npos)
        return false;
    std::size_t begin = 0;
    for (;;) {
        const std::size_t end = path.find('/', begin);
        const std::string segment =
            path.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
        // A leading, trailing or doubled '/' yields an empty segment, so "/a", "a/" and "a//b" are
        // all refused.
        if (segment.empty() || segment == "." || segment == "..") return false;
        if (end == std::string::npos) return true;
        begin = end + 1;
    }
}

} // namespace engine
