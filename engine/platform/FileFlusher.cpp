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

void FileFlusher::enqueue(const std::string& path, int released) {
    {
        std::lock_guard lock(m_mutex);
        if (released >= 0) m_released.push_back(released);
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
        // Everything queued so far is synced as one batch. The paths leave the set before the sync: a save
        // made while it runs queues its file again.
        std::deque<std::string> batch = std::move(m_queue);
        m_queue.clear();
        m_queued.clear();
        std::vector<int> released = std::move(m_released);
        m_released.clear();
        m_busy = true;
        lock.unlock();
        syncBatch(batch);
        for (int fd : released)
            ::close(fd);
        lock.lock();
        m_busy = false;
        m_synced += batch.size();
        if (m_queue.empty()) m_idle.notify_all();
    }
}

void FileFlusher::syncBatch(const std::deque<std::string>& paths) {
    std::set<std::string> folders;
    for (const std::string& path : paths) {
        // A file replaced or removed since it was queued has nothing left to sync, or its successor is
        // queued.
        if (int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC); fd >= 0) {
            ::fsync(fd);
            ::close(fd);
        }
        const std::string folder = std::filesystem::path(path).parent_path().string();
        folders.insert(folder.empty() ? "." : folder);
    }
    for (const std::string& folder : folders) {
        if (int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); fd >= 0) {
            ::fsync(fd);
            ::close(fd);
        }
    }
}

} // namespace engine
