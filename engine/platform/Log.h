#pragma once

#include <fmt/format.h>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace spdlog {
class logger;
}

namespace engine {

enum class LogLevel { Info = 0, Warning = 1, Error = 2, Off = 3 };

struct LogRecord {
    LogLevel level;
    std::string text;
};

// The debug log: information, warning and error, printed through spdlog and kept for tests to read.
// Engine misuse is reported here rather than thrown.
class Log {
public:
    Log();
    ~Log();

    void setLevel(LogLevel level);
    LogLevel level() const { return m_level; }
    // Called for every logged error (tests install one that fails the test).
    void setErrorHook(std::function<void(const std::string&)> hook) { m_errorHook = std::move(hook); }
    void setEcho(bool echo) { m_echo = echo; }

    void write(LogLevel level, std::string text);
    template <class... Args> void info(fmt::format_string<Args...> f, Args&&... args) {
        write(LogLevel::Info, fmt::format(f, std::forward<Args>(args)...));
    }
    template <class... Args> void warning(fmt::format_string<Args...> f, Args&&... args) {
        write(LogLevel::Warning, fmt::format(f, std::forward<Args>(args)...));
    }
    template <class... Args> void error(fmt::format_string<Args...> f, Args&&... args) {
        write(LogLevel::Error, fmt::format(f, std::forward<Args>(args)...));
    }

    const std::vector<LogRecord>& records() const { return m_records; }
    int count(LogLevel level) const;
    bool contains(LogLevel level, const std::string& fragment) const;
    void clearRecords() { m_records.clear(); }

private:
    std::shared_ptr<spdlog::logger> m_logger;
    LogLevel m_level = LogLevel::Info;
    bool m_echo = true;
    std::function<void(const std::string&)> m_errorHook;
    std::vector<LogRecord> m_records;
};

} // namespace engine
