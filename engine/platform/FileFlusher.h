#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace engine {

// Syncs saved files and their folders to the disk on one background thread, so a save costs a frame only
// its write and rename. A file saved again before its sync ran is synced once, and the files queued
// together share one sync of their folder. flushAll() blocks until everything queued so far is on the
// disk; the engine calls it on pause, quit and teardown.
class FileFlusher {
public:
    static FileFlusher& instance();

    FileFlusher();
    FileFlusher(const FileFlusher&) = delete;
    FileFlusher& operator=(const FileFlusher&) = delete;
    ~FileFlusher();

    // `released`, when not negative, is a descriptor of the file the save replaced: the flusher closes it
    // after the sync, so the old file's teardown waits on this thread rather than the caller's.
    void enqueue(const std::string& path, int released = -1);
    void flushAll();
    // Files waiting for their sync (coalesced), for tests.
    std::size_t pendingCount();
    // How many syncs ran since the process began, for tests.
    std::size_t syncedCount();

private:
    void run();
    static void syncBatch(const std::deque<std::string>& paths);

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::deque<std::string> m_queue;
    std::set<std::string> m_queued;
    std::vector<int> m_released;
    bool m_busy = false;
    bool m_stopping = false;
    std::size_t m_synced = 0;
    std::thread m_thread;
};

} // namespace engine
