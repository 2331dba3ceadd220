#pragma once

#include <functional>
#include <string>

namespace engine {
class Engine;
}

namespace pizzeria {

class DayTally;

// Logs ten lines over a run: simulated time, store day and clock, money, checkouts and served orders. The
// first nine come at each tenth of its expected length, the tenth when it ends (finish()), so the last line
// always shows where the run ended, however long it took. The length may become
// known only once the game's tables are loaded: `length` is asked each frame until it answers more than
// zero.
class RunProgress {
public:
    static constexpr int kLines = 10;

    RunProgress(engine::Engine& engine, const DayTally& tally, std::function<double()> length);
    ~RunProgress();
    RunProgress(const RunProgress&) = delete;
    RunProgress& operator=(const RunProgress&) = delete;

    // The line as it stands now.
    std::string line() const;
    // Logs the last line, unless it was logged already.
    void finish();

private:
    void onFrame();

    engine::Engine& m_engine;
    const DayTally& m_tally;
    std::function<double()> m_length;
    double m_total = 0.0;
    // The tenths of the run logged so far; the tenth line makes it kLines.
    int m_logged = 0;
    int m_handler = -1;
};

} // namespace pizzeria
