/*
 * Measures behaviour trees in two ways: the frame time of an engine running many trees, and the
 * cost of instantiating one tree from its document. Both parse the same generated JSON through the
 * engine's node registry before timing starts, so parsing is left out of the figures.
 */
#include "engine/behaviour/BehaviorTree.h"
#include "engine/behaviour/Registry.h"
#include "engine/behaviour/TreeDocument.h"
#include "engine/core/Engine.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <memory>

using nlohmann::json;

namespace {

// Also the number of items per frame in the throughput figure, so the two stay in step when this
// changes.
constexpr int kTrees = 300;

// 40 nodes that all run every frame: a looping sequence of twelve "compare, else set" selectors over a
// shared counter, ending in a zero-second wait.
json fortyNodeTree() {
    // The count is Repeat and Sequence (2), twelve selectors with two children each (36), then
    // ReturnSuccess and Wait (2): 40 in all. The check in BM_TickTrees relies on it.
    json steps = json::array();
    for (int i = 0; i < 12; ++i) {
        // Count starts at 0 and is only set to values from 0 to 11, so comparing with -1 fails
        // each time and the selector moves on to its set node.
        json compare = {{"type", "CompareSharedVariable"},
                        {"params", {{"variable", {{"var", "Count"}}}, {"value", -1}}}};
        json set = {{"type", "SetSharedVariable"},
                    {"params", {{"variable", {{"var", "Count"}}}, {"value", i}}}};
        steps.push_back({{"type", "Selector"}, {"children", {compare, set}}});
    }
    json wait = {{"type", "Wait"}, {"params", {{"seconds", 0.0}}}};
    steps.push_back({{"type", "ReturnSuccess"}, {"children", {wait}}});
    return {{"variables", {{{"name", "Count"}, {"type", "SharedInt"}, {"value", 0}}}},
            {"root",
             {{"type", "Repeat"},
              {"params", {{"forever", true}}},
              {"children", {{{"type", "Sequence"}, {"children", steps}}}}}}};
}

void BM_TickTrees(benchmark::State& state) {
    engine::EngineSettings settings;
    settings.echoLog = false;
    settings.seed = 1;
    engine::Engine engine(settings);
    auto loaded =
        engine::bt::TreeDocument::fromJson(fortyNodeTree(), "bench", engine.store<engine::bt::Registry>());
    // Stops with an error if the tree changes size, since times for another node count could not
    // be compared with earlier ones.
    if (!loaded || loaded.document->nodeCount() != 40) {
        state.SkipWithError("the bench tree did not load with 40 nodes");
        return;
    }
    for (int i = 0; i < kTrees; ++i) {
        auto* tree = engine.createObject("npc")->addComponent<engine::bt::BehaviorTree>();
        // All the trees are given the one loaded document, so it is parsed once and not 300 times.
        tree->setDocument(loaded.document);
        tree->restartTree();
    }
    // Two frames outside the timing let the newly started trees get past their first ticks.
    engine.runFrames(2);
    for (auto _ : state)
        engine.runFrame();
    // One item is one tree in one frame: 100 iterations report 30,000 items.
    state.SetItemsProcessed(state.iterations() * kTrees);
}
BENCHMARK(BM_TickTrees)->Unit(benchmark::kMicrosecond);

void BM_InstantiateTree(benchmark::State& state) {
    engine::EngineSettings settings;
    settings.echoLog = false;
    engine::Engine engine(settings);
    auto loaded =
        engine::bt::TreeDocument::fromJson(fortyNodeTree(), "bench", engine.store<engine::bt::Registry>());
    engine::GameObject* owner = engine.createObject("npc");
    // No frame is run here, so only the building of the tree is timed, against the same owner in
    // each pass.
    for (auto _ : state)
        benchmark::DoNotOptimize(loaded.document->instantiate(engine, *owner));
}
BENCHMARK(BM_InstantiateTree)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
