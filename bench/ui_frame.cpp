// Cost of an idle frame with a full screen of rows: a screen-space canvas holding a vertical list of 100
// or 1,000 rows, each an image with a label, and nothing changing from frame to frame. The whole frame
// includes the engine's update calls on every component; the layout pass alone is timed apart.

#include "bench/RatioReporter.h"
#include "bench/StoreLayout.h"

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

using namespace engine;

void buildRows(Engine& engine, std::int64_t rows) {
    RectTransform* screen = createUiObject(engine, "Screen");
    screen->gameObject().addComponent<Canvas>();
    RectTransform* list = createUiObject(engine, "List", &screen->transform());
    list->gameObject().addComponent<VerticalLayoutGroup>();
    for (std::int64_t i = 0; i < rows; ++i) {
        RectTransform* row = createUiObject(engine, "Row", &list->transform());
        row->setSizeDelta({600.0f, 40.0f});
        row->gameObject().addComponent<Image>();
        RectTransform* label = createUiObject(engine, "Label", &row->transform());
        label->gameObject().addComponent<Text>()->setText("Margherita");
    }
    engine.runFrames(2);
}

void BM_IdleFrameWithRows(benchmark::State& state) {
    Engine engine(benchstore::quietSettings());
    buildRows(engine, state.range(0));
    for (auto _ : state)
        engine.runFrame();
}
BENCHMARK(BM_IdleFrameWithRows)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_IdleLayoutPassWithRows(benchmark::State& state) {
    Engine engine(benchstore::quietSettings());
    buildRows(engine, state.range(0));
    for (auto _ : state)
        LayoutRebuilder::rebuildAll(engine);
}
BENCHMARK(BM_IdleLayoutPassWithRows)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    return benchratio::runAll(argc, argv);
}
