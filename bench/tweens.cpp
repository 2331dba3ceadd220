/*
 * Times whole engine frames while 10,000 endless tweens run, so the result is the per-frame cost
 * of advancing them through the engine's tween manager.
 */
#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"

#include <benchmark/benchmark.h>

#include <vector>

using namespace engine;

// One frame of 10,000 running tweens: half on transforms, half on plain floats, all looping forever.
static void BM_TenThousandTweensPerFrame(benchmark::State& state) {
    EngineSettings settings;
    settings.echoLog = false;
    settings.seed = 1;
    Engine engine(settings);
    TweenManager& tweens = TweenManager::of(engine);
    std::vector<float> values(5000, 0.0f);
    for (int i = 0; i < 5000; ++i) {
        GameObject* go = engine.createObject("t");
        // Durations run from 1.0 to about 1.5 seconds, so these tweens drift out of step instead
        // of all turning round in the same frame.
        tweens.tweenLocalPosition(go->transform(), {1.0f, 2.0f, 3.0f}, 1.0f + i * 1e-4f)
            .setEase(Ease::InOutSine)
            .setLoops(-1, LoopType::Yoyo);
        // The setter keeps this raw pointer, so the vector must not be resized while the tweens
        // run.
        float* slot = &values[static_cast<std::size_t>(i)];
        tweens.tweenFloat(0.0f, 1.0f, 0.5f, [slot](float v) { *slot = v; }).setLoops(-1);
    }
    engine.runFrame();
    for (auto _ : state) {
        engine.runFrame();
        benchmark::DoNotOptimize(values.data());
    }
    state.SetItemsProcessed(state.iterations() * tweens.activeCount());
}
BENCHMARK(BM_TenThousandTweensPerFrame)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
