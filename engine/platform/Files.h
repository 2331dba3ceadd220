#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

// Whole-file access for save data. Writes go through a temporary file beside the target that is flushed,
// synced and renamed over it, so a crash or a full disk never leaves a half-written file behind.
class Files {
public:
    static bool exists(const std::string& path);
    static std::optional<std::vector<std::uint8_t>> readAllBytes(const std::string& path);
    static std::optional<std::string> readAllText(const std::string& path);
    // Returns false and leaves any previous file untouched when anything fails.
    static bool writeAllBytesAtomic(const std::string& path, std::span<const std::uint8_t> bytes);
    static bool remove(const std::string& path);
    // Replaces `to` when it exists.
    static bool rename(const std::string& from, const std::string& to);
    static bool createDirectories(const std::string& path);
    static std::string join(const std::string& folder, const std::string& name);
};

} // namespace engine
