#include "app/DayTally.h"
#include "app/RunProgress.h"
#include "engine/core/Engine.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

int progressLines(engine::Engine& e) {
    const auto& records = e.log().records();
    return static_cast<int>(std::count_if(records.begin(), records.end(), [](const engine::LogRecord& r) {
        return r.text.starts_with("progress: ");
    }));
}

engine::EngineSettings quiet() {
    engine::EngineSettings settings;
    settings.echoLog = false;
    return settings;
}

// Ten lines over a run of the expected length, nine at its tenths and the last at its end; a run that ends
// early or runs on logs its end as its last line.
TEST(RunProgressTest, LogsTenLinesTheLastAtTheRunsEnd) {
    struct Case {
        double length;
        double run;
        int linesBeforeFinish;
    };
    for (const Case c : {Case{10.0, 10.0, 9}, Case{1.0 / 3.0, 1.0 / 3.0, 9}, Case{741.0, 741.0, 9},
                         Case{10.0, 4.0, 4}, Case{10.0, 25.0, 9}}) {
        engine::Engine e(quiet());
        const pizzeria::DayTally tally(e);
        pizzeria::RunProgress progress(e, tally, [&c] { return c.length; });
        e.runFor(c.run);
        EXPECT_EQ(progressLines(e), c.linesBeforeFinish) << c.length << " s expected, " << c.run << " s run";
        progress.finish();
        EXPECT_EQ(progressLines(e), std::min(10, c.linesBeforeFinish + 1))
            << c.length << " s expected, " << c.run << " s run";
        EXPECT_NE(e.log().records().back().text.find(std::to_string(int(c.run + 0.5)) + " s simulated"),
                  std::string::npos)
            << "the last line shows the end: " << e.log().records().back().text;
    }
}

// The length may be known only later (once the tables are loaded): the lines wait for it.
TEST(RunProgressTest, WaitsForTheLengthToBeKnown) {
    engine::Engine e(quiet());
    const pizzeria::DayTally tally(e);
    double length = 0.0;
    pizzeria::RunProgress progress(e, tally, [&length] { return length; });
    e.runFor(2.0);
    EXPECT_EQ(progressLines(e), 0);
    length = 20.0;
    e.runFor(18.0);
    EXPECT_EQ(progressLines(e), 9);
}

} // namespace
