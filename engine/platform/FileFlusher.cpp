#include "engine/platform/FileFlusher.h"

#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

namespace engine {

FileFlusher& FileFlusher::instance() {
    static FileFlusher flusher;
    return flusher;
}

FileFlusher::FileFlusher() : m_thread([this] { run(); }) {
}

FileFlusher::~FileFlusher() {
    flushAll();
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    m_thread.join();
}

void FileFlusher::enqueue(const std::string& path) {
    {
        std::lock_guard lock(m_mutex);
        if (!m_queued.insert(path).second) return;
        m_queue.push_back(path);
    }
    m_wake.notify_one();
}

void FileFlusher::flushAll() {
    std::unique_lock lock(m_mutex);
    m_idle.wait(lock, [this] { return m_queue.empty() && !m_busy; });
}

std::size_t FileFlusher::pendingCount() {
    std::lock_guard lock(m_mutex);
    return m_queue.size();
}

std::size_t FileFlusher::syncedCount() {
    std::lock_guard lock(m_mutex);
    return m_synced;
}

void FileFlusher::run() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_stopping || !m_queue.empty(); });
        if (m_queue.empty()) return; // stopping with nothing left
        std::string path = std::move(m_queue.front());
        m_queue.pop_front();
        // Leaving the set before the sync: a save made while it runs queues the file again.
        m_queued.erase(path);
        m_busy = true;
        lock.unlock();
        syncFileAndFolder(path);
        lock.lock();
        m_busy = false;
        m_synced += 1;
        if (m_queue.empty()) m_idle.notify_all();
    }
}

void FileFlusher::syncFileAndFolder(const std::string& path) {
    // A file replaced or removed since it was queued has nothing left to sync, or its successor is queued.
    if (int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC); fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
    const std::string folder = std::filesystem::path(path).parent_path().string();
    const char* folderName = folder.empty() ? "." : folder.c_str();
    if (int fd = ::open(folderName, O_RDONLY | O_DIRECTORY | O_CLOEXEC); fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace engine
