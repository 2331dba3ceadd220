/*
 * Filters messages by level, prints them through a named spdlog logger, keeps them for queries and
 * finally passes errors to the hook.
 */
#include "engine/platform/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace engine {

namespace {
// Tests keep the newest records; a long host run must not grow without bound.
constexpr std::size_t kMaxRecords = 20000;
} // namespace

Log::Log() {
    // spdlog throws when a name is registered twice, so a later Log reuses the existing logger.
    m_logger = spdlog::get("pizzeria");
    if (!m_logger) {
        m_logger = spdlog::stderr_color_st("pizzeria");
        m_logger->set_pattern("[%l] %v");
    }
}

Log::~Log() = default;

void Log::setLevel(LogLevel level) {
    m_level = level;
}

void Log::write(LogLevel level, std::string text) {
    // A message below the level is not recorded and does not reach the hook; at Off this includes
    // errors.
    if (level < m_level) return;
    if (m_echo) {
        switch (level) {
        case LogLevel::Info:
            m_logger->info(text);
            break;
        case LogLevel::Warning:
            m_logger->warn(text);
            break;
        default:
            m_logger->error(text);
            break;
        }
    }
    // Dropping the oldest 10000 at once spares a shift of the whole vector on each write once it
    // is full.
    if (m_records.size() >= kMaxRecords)
        m_records.erase(m_records.begin(), m_records.begin() + kMaxRecords / 2);
    m_records.push_back({level, text});
    // The message is already recorded when the hook runs.
    if (level == LogLevel::Error && m_errorHook) m_errorHook(text);
}

int Log::count(LogLevel level) const {
    int n = 0;
    for (auto& r : m_records)
        n += r.level == level ? 1 : 0;
    return n;
}

bool Log::contains(LogLevel level, const std::string& fragment) const {
    for (auto& r : m_records) {
        if (r.level == level && r.text.find(fragment) != std::string::npos) return true;
    }
    return false;
}

} // namespace engine
