/*
 * Measures runFrame under load: many objects exercise the component update, while a single host
 * component carries coroutines that wait either on time or on the next frame.
 */
#include "engine/core/Engine.h"

#include <benchmark/benchmark.h>

namespace {

class Spinner : public engine::Component {
public:
    // Moves a little every frame, so each update really writes to its transform.
    void update() override { transform().setLocalPosition(transform().localPosition() + glm::vec3(0.001f)); }
};

// Adds nothing of its own; it is there because routines are started on a component.
class Waiter : public engine::Component {};

engine::Routine waitLong() {
    // The long wait keeps the routine pending, so it costs the engine bookkeeping and hardly ever
    // a resume.
    for (;;)
        co_await engine::WaitForSeconds{1000.0};
}

engine::Routine everyFrame() {
    for (;;)
        co_await engine::NextFrame{};
}

// One frame of 10,000 objects with a per-frame component and 1,000 routines waiting (half of them
// resuming every frame).
void BM_FrameWithObjectsAndRoutines(benchmark::State& state) {
    engine::EngineSettings s;
    s.echoLog = false;
    s.seed = 1;
    engine::Engine e(s);
    for (int i = 0; i < 10000; ++i)
        e.createObject("o")->addComponent<Spinner>();
    auto* host = e.createObject("host")->addComponent<Waiter>();
    for (int i = 0; i < 500; ++i)
        host->startRoutine(waitLong());
    for (int i = 0; i < 500; ++i)
        host->startRoutine(everyFrame());
    // Takes the first frame of the new objects and routines out of the timing.
    e.runFrame();
    for (auto _ : state)
        e.runFrame();
}
BENCHMARK(BM_FrameWithObjectsAndRoutines)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
