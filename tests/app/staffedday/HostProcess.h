#pragma once

#include "app/Host.h"

#include <cstdlib>
#include <csignal>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <regex>
#include <spawn.h>
#include <string>
#include <sys/types.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace staffedday {

// The command line of the host's staffed day on `folder` with more arguments.
inline std::vector<std::string> staffedDayArguments(const std::string& folder, std::uint32_t seed,
                                                    const std::vector<std::string>& more = {},
                                                    const std::string& logLevel = "off") {
    std::vector<std::string> args{"pizzeria",     "--data",      std::string(PIZZERIA_SOURCE_DIR) + "/data",
                                  "--save-dir",   folder,        "--log-level",
                                  logLevel,       "--seed",      std::to_string(seed),
                                  "--staffed-day"};
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

// Runs the host in this process, as its main() would.
inline int runHostWith(std::vector<std::string> args) {
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    return pizzeria::runHost(static_cast<int>(argv.size()), argv.data());
}

// What one run of the host said: its exit code, its summary line (stdout) and its log (stderr).
struct HostRun {
    int code = -1;
    std::string summary;
    std::string log;
};

// Runs the host in this process with its output captured.
inline HostRun runHostCaptured(std::vector<std::string> args) {
    HostRun run;
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    run.code = runHostWith(std::move(args));
    run.log = ::testing::internal::GetCapturedStderr();
    run.summary = ::testing::internal::GetCapturedStdout();
    return run;
}

// A number the summary line gives where `pattern`'s group stands ("store day 3", "12 orders served"); -1
// without one.
inline int numberIn(const std::string& text, const std::string& pattern) {
    std::smatch match;
    if (!std::regex_search(text, match, std::regex(pattern))) return -1;
    return std::stoi(match[1].str());
}

// The last lines of a run's log, where a stopped day says why.
inline std::string tailOf(const std::string& log) {
    constexpr std::size_t kTail = 3000;
    return log.size() > kTail ? log.substr(log.size() - kTail) : log;
}

// Starts this test program again as a process of its own that runs only `disabledTest` (a test named
// DISABLED_...), with `environment` ("NAME=value") added to this process's; its output is added to `log`.
// The process id, or -1.
inline pid_t spawnThisProgram(const std::string& disabledTest, const std::vector<std::string>& environment,
                              const std::string& log) {
    const std::string self = "/proc/" + std::to_string(::getpid()) + "/exe";
    std::vector<std::string> args{self, "--gtest_also_run_disabled_tests", "--gtest_filter=" + disabledTest};
    std::vector<std::string> env = environment;
    for (char** e = environ; *e; ++e)
        env.emplace_back(*e);
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (std::string& entry : env)
        envp.push_back(entry.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t pid = -1;
    const int failed = posix_spawn(&pid, self.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    return failed ? -1 : pid;
}

} // namespace staffedday
