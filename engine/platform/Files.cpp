/*
 * Reads and writes whole files through POSIX descriptors and reports failure through return
 * values. Both whole-file readers go through Files::read, which opens, stats and then loops to the
 * end of the file. The atomic write fills a temporary file, renames it over the target and queues
 * the target with FileFlusher; that order matters, because the flusher is given the final path.
 * The in-place write shares the same descriptor code but skips the rename and the queue.
 */
#include "engine/platform/Files.h"

#include "engine/platform/FileFlusher.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace fs = std::filesystem;

// The table is built on first use and returned by reference, so assigning one of its members
// redirects the reads and writes that follow. Only read and write go through it; open, fstat,
// close and rename are called directly.
FileSyscalls& Files::syscalls() {
    static FileSyscalls calls{&::read, &::write};
    return calls;
}

bool Files::exists(const std::string& path) {
    // The error_code overload makes a failed lookup give false instead of an exception. A folder
    // gives false too.
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

namespace {

// A signal can interrupt open before it finishes, so EINTR means try again. On any other failure
// errno is left as open set it, and Files::read depends on that to classify the error.
int openRetrying(const char* path, int flags, mode_t mode = 0) {
    int fd = -1;
    do {
        fd = ::open(path, flags, mode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

FileError errorOfOpen(int error) {
    // ENOTDIR means a parent in the path is not a folder, so for "a.txt/b" the file cannot exist
    // and counts as missing.
    if (error == ENOENT || error == ENOTDIR) return FileError::Missing;
    if (error == EISDIR) return FileError::IsFolder;
    return FileError::Unreadable;
}

// Reads to the end in as few calls as the system allows, retrying interrupted ones.
bool readToEnd(int fd, std::vector<std::uint8_t>& bytes, std::size_t sizeHint) {
    bytes.resize(sizeHint > 0 ? sizeHint : 4096);
    std::size_t done = 0;
    for (;;) {
        // Room must be made before the read, since a read of zero bytes returns 0 and would pass
        // for the end of the file. With a hint of 101 for a 100-byte file, the first read gives
        // 100 and the second has one byte of room and returns 0, so the buffer never doubles.
        if (done == bytes.size()) bytes.resize(bytes.size() * 2);
        const ssize_t n = Files::syscalls().read(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    // Cuts off the unused tail, so the size of the vector is the number of bytes read.
    bytes.resize(done);
    return true;
}

bool writeFully(int fd, std::span<const std::uint8_t> bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = Files::syscalls().write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        // A result of 0 counts as failure, as retrying it could loop without progress. Empty input
        // never enters the loop and succeeds.
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

bool writeThroughFd(const std::string& path, std::span<const std::uint8_t> bytes) {
    const int fd = openRetrying(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    const bool written = writeFully(fd, bytes);
    // The close stands first so that it runs even after a failed write. Its result counts because
    // some file systems report a write error only at close.
    return (::close(fd) == 0) && written;
}

} // namespace

FileRead Files::read(const std::string& path) {
    FileRead result;
    const int fd = openRetrying(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        result.error = errorOfOpen(errno);
        return result;
    }
    struct stat info {};
    // Asking the open descriptor rather than the path describes the very file being read. A
    // regular file gives its size as the hint, plus one byte to detect the end; anything else,
    // such as a pipe, starts from the default buffer.
    if (::fstat(fd, &info) != 0) {
        result.error = FileError::Unreadable;
    } else if (S_ISDIR(info.st_mode)) {
        result.error = FileError::IsFolder;
    } else if (!readToEnd(fd, result.bytes,
                          S_ISREG(info.st_mode) ? static_cast<std::size_t>(info.st_size) + 1 : 0)) {
        // errno still holds the error of the failed read here, as nothing has run since that could
        // change it.
        result.error = errno == EISDIR ? FileError::IsFolder : FileError::Unreadable;
    }
    ::close(fd);
    // A read that fails midway leaves some bytes behind; they are dropped so an error never comes
    // with partial content.
    if (!result.ok()) result.bytes.clear();
    return result;
}

std::optional<std::vector<std::uint8_t>> Files::readAllBytes(const std::string& path) {
    FileRead r = read(path);
    if (!r.ok()) return std::nullopt;
    return std::move(r.bytes);
}

std::optional<std::string> Files::readAllText(const std::string& path) {
    FileRead r = read(path);
    if (!r.ok()) return std::nullopt;
    return std::string(r.bytes.begin(), r.bytes.end());
}

std::string Files::temporaryOf(const std::string& path) {
    return path + ".tmp";
}

bool Files::writeAllBytesAtomic(const std::string& path, std::span<const std::uint8_t> bytes) {
    const std::string temp = temporaryOf(path);
    if (!writeThroughFd(temp, bytes)) {
        std::remove(temp.c_str());
        return false;
    }
    // The file being replaced stays open until the flusher has synced its successor: dropping its last
    // reference inside the rename would make this frame wait for the disk writes still under way on it.
    const int replaced = openRetrying(path.c_str(), O_RDONLY | O_CLOEXEC);
    // Up to this point the target has not been touched, so a failure only has to close the old
    // descriptor and delete the temporary file.
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        if (replaced >= 0) ::close(replaced);
        std::remove(temp.c_str());
        return false;
    }
    // From here the flusher owns the old descriptor and closes it. It is -1 when there was no
    // previous file to open.
    FileFlusher::instance().enqueue(path, replaced);
    return true;
}

bool Files::writeAllBytesInPlace(const std::string& path, std::span<const std::uint8_t> bytes) {
    return writeThroughFd(path, bytes);
}

bool Files::remove(const std::string& path) {
    std::error_code ec;
    // False also means there was nothing to remove. An empty folder is removed as well.
    return fs::remove(path, ec);
}

bool Files::rename(const std::string& from, const std::string& to) {
    std::error_code ec;
    fs::rename(from, to, ec);
    return !ec;
}

bool Files::createDirectories(const std::string& path) {
    std::error_code ec;
    fs::create_directories(path, ec);
    // create_directories returns false for a folder that already exists, so success is judged by
    // whether the folder is there afterwards.
    return fs::is_directory(path, ec);
}

std::string Files::join(const std::string& folder, const std::string& name) {
    if (folder.empty()) return name;
    // The path operator adds a separator only where needed, and an absolute name replaces the
    // folder altogether.
    return (fs::path(folder) / name).string();
}

int Files::removeLeftoverTemporaries(const std::string& folder, const std::string& prefix) {
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    if (ec) return 0;
    // Taken from temporaryOf so that the cleanup follows the naming used by the write.
    const std::string suffix = temporaryOf("");
    int removed = 0;
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        if (ec) break;
        const fs::directory_entry& entry = *it;
        const std::string name = entry.path().filename().string();
        // At least one character must stand between prefix and suffix, which also stops the two
        // from overlapping. For prefix "save", "save.tmp" has 8 characters and is kept, while
        // "save1.tmp" has 9 and qualifies.
        if (name.size() <= prefix.size() + suffix.size() || !name.starts_with(prefix) || !name.ends_with(suffix))
            continue;
        if (!entry.is_regular_file(ec)) continue;
        if (fs::remove(entry.path(), ec)) ++removed;
    }
    return removed;
}

} // namespace engine
