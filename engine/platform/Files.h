#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <sys/types.h>
#include <vector>

namespace engine {

// Why a read gave no bytes. Files report errors as values: nothing here throws.
enum class FileError { None, Missing, IsFolder, Unreadable };

struct FileRead {
    FileError error = FileError::None;
    std::vector<std::uint8_t> bytes;
    bool ok() const { return error == FileError::None; }
};

// The system calls the file layer reads and writes through. Tests swap them to inject interruptions and
// failures; everything else uses the defaults.
struct FileSyscalls {
    ssize_t (*read)(int fd, void* buffer, std::size_t count);
    ssize_t (*write)(int fd, const void* buffer, std::size_t count);
};

// Whole-file access for save data. A write goes to a temporary file beside the target that is then renamed
// over it, so a crash or a full disk never leaves a half-written file behind. Syncing the file and its folder
// to the disk is left to the background flusher (FileFlusher), which the engine drains on pause, quit and
// teardown, so no frame waits for the disk.
class Files {
public:
    static bool exists(const std::string& path);
    static FileRead read(const std::string& path);
    static std::optional<std::vector<std::uint8_t>> readAllBytes(const std::string& path);
    static std::optional<std::string> readAllText(const std::string& path);
    // Returns false and leaves any previous file untouched when anything fails.
    static bool writeAllBytesAtomic(const std::string& path, std::span<const std::uint8_t> bytes);
    // A plain write in place, with no temporary file and no sync: the baseline the atomic write is measured
    // against.
    static bool writeAllBytesInPlace(const std::string& path, std::span<const std::uint8_t> bytes);
    static bool remove(const std::string& path);
    // Replaces `to` when it exists.
    static bool rename(const std::string& from, const std::string& to);
    static bool createDirectories(const std::string& path);
    static std::string join(const std::string& folder, const std::string& name);
    // Removes the temporary files interrupted writes of files named `prefix`... left in `folder` (not below
    // it): `<prefix>...` + ".tmp", nothing else that merely ends so. Returns how many.
    static int removeLeftoverTemporaries(const std::string& folder, const std::string& prefix);
    // The temporary file a write of `path` goes through.
    static std::string temporaryOf(const std::string& path);

    static FileSyscalls& syscalls();
};

} // namespace engine
