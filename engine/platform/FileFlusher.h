#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <set>
#include <string>
#include <thread>

namespace engine {

// Syncs saved files and their folders to the disk on one background thread, so a save costs a frame only
// its write and rename. A file saved again before its sync ran is synced once. flushAll() blocks until
// everything queued so far is on the disk; the engine calls it on pause, quit and teardown.
class FileFlusher {
public:
    static FileFlusher& instance();

    FileFlusher();
    FileFlusher(const FileFlusher&) = delete;
    FileFlusher& operator=(const FileFlusher&) = delete;
    ~FileFlusher();

    void enqueue(const std::string& path);
    void flushAll();
    // Files waiting for their sync (coalesced), for tests.
    std::size_t pendingCount();
    // How many syncs ran since the process began, for tests.
    std::size_t syncedCount();

private:
    void run();
    static void syncFileAndFolder(const std::string& path);

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::deque<std::string> m_queue;
    std::set<std::string> m_queued;
    bool m_busy = false;
    bool m_stopping = false;
    std::size_t m_synced = 0;
    std::thread m_thread;
};

} // namespace engine
