/*
 * Timings are gathered as the library reports its runs and become one growth line per benchmark
 * family when it finalizes; runAll puts the reporter in place and serves as the body of main.
 */
#pragma once

// Prints, after the usual table, how each benchmark's time grows from its smallest argument to its
// largest: the figure that says whether a query's cost stays flat as the scene fills.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace benchratio {

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // Aggregates such as mean or median are left out, so they cannot stand as a family's
            // first or last time.
            if (run.run_type != Run::RT_Iteration || run.iterations == 0) continue;
            const std::string name = run.benchmark_name();
            const auto slash = name.find('/');
            if (slash == std::string::npos) continue;
            // "BM_HudIdleFrame/20" is filed under "BM_HudIdleFrame" with the label "20"; a name
            // without a slash has no argument to compare.
            m_times[name.substr(0, slash)].emplace_back(name.substr(slash + 1), run.GetAdjustedRealTime());
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\nGrowth from the smallest to the largest scene (goal: within 2x):\n");
        for (const auto& [family, times] : m_times) {
            if (times.size() < 2) continue;
            // First and last go by the order of reporting, not by value, so arguments must be
            // registered in ascending order.
            const auto& first = times.front();
            const auto& last = times.back();
            // Times of 10 and 15 print 1.50x; a first time of zero prints 0.00x instead of
            // dividing by it.
            std::printf("  %-40s %8s -> %-8s %6.2fx\n", family.c_str(), first.first.c_str(),
                        last.first.c_str(), first.second > 0.0 ? last.second / first.second : 0.0);
        }
    }

private:
    std::map<std::string, std::vector<std::pair<std::string, double>>> m_times;
};

inline int runAll(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Initialize has already taken out the flags it knows, so whatever is left here is unknown and
    // ends the run with 1.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

} // namespace benchratio
