// Cost of the order app: opening it from the pool with a switch of main tab (and closing it again), and an
// idle frame with the shipped app open or parked in the pool.

#include "bench/RatioReporter.h"
#include "bench/ScratchRun.h"

#include "engine/core/Engine.h"
#include "engine/data/Resources.h"
#include "game/managers/Managers.h"
#include "game/managers/ObjectPoolManager.h"
#include "game/ui/orderapp/QVPfUIOrderApp.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <string>

namespace {

using game::QVTabMenuItemType;

// A run with the shipped service holder, saving into a scratch folder of its own.
struct AppRun : benchstore::ScratchRun {
    AppRun() : ScratchRun("orderapp") {
        engine::Resources::of(*run).instantiate("Services/Managers");
        run->runFrames(2);
    }
    game::QVPfUIOrderApp* pop() {
        return game::Managers::Instance()->ObjectPool()->PopupObject<game::QVPfUIOrderApp>(
            game::QVObjectPoolItemType::QVPfUIOrderApp, nullptr);
    }
    // Pops the app and opens it on the Store page; null without the template.
    game::QVPfUIOrderApp* openOnStore() {
        game::QVPfUIOrderApp* shown = pop();
        if (!shown) return nullptr;
        shown->SetActiveTabMenu(QVTabMenuItemType::Store, QVTabMenuItemType::None);
        shown->ShowDialog(nullptr);
        return shown;
    }
};

void BM_OpenAppWithTabSwitch(benchmark::State& state) {
    AppRun app;
    for (auto _ : state) {
        game::QVPfUIOrderApp* shown = app.openOnStore();
        if (!shown) {
            state.SkipWithError("no order app template");
            return;
        }
        app.run->runFrame();
        shown->SetActiveTabMenu(QVTabMenuItemType::Bank);
        shown->HideDialog();
        app.run->runFrames(30);
    }
}
BENCHMARK(BM_OpenAppWithTabSwitch)->Unit(benchmark::kMillisecond);

// Argument 1: the app is open on the Store page; 0: it has been used once and is parked.
void BM_IdleFrameWithApp(benchmark::State& state) {
    AppRun app;
    game::QVPfUIOrderApp* shown = app.openOnStore();
    if (!shown) {
        state.SkipWithError("no order app template");
        return;
    }
    app.run->runFrames(30);
    if (state.range(0) == 0) {
        shown->HideDialog();
        app.run->runFrames(30);
    }
    for (auto _ : state)
        app.run->runFrame();
}
BENCHMARK(BM_IdleFrameWithApp)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    return benchratio::runAll(argc, argv);
}
