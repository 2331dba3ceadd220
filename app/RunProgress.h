#pragma once

#include <functional>
#include <string>

namespace engine {
class Engine;
}

namespace pizzeria {

class DayTally;

// Logs one line at every tenth of a run: simulated time, store day and clock, money, checkouts and served
// orders. The run's length may become known only once the game's tables are loaded: `length` is asked
// each frame until it answers more than zero.
class RunProgress {
public:
    RunProgress(engine::Engine& engine, const DayTally& tally, std::function<double()> length);
    ~RunProgress();
    RunProgress(const RunProgress&) = delete;
    RunProgress& operator=(const RunProgress&) = delete;

    // The line as it stands now.
    std::string line() const;

private:
    void onFrame();

    engine::Engine& m_engine;
    const DayTally& m_tally;
    std::function<double()> m_length;
    double m_step = 0.0;
    double m_next = 0.0;
    double m_total = 0.0;
    int m_handler = -1;
};

} // namespace pizzeria
