// Cost of the gameplay task's prepare routine, the frames that rebuild the store from the city save at every
// load of the play scene, on the shipped data: a fresh city, one of 50 boxes, 5 full machines and 5 dining
// tables, and one of 200 boxes, 20 full machines and 20 tables, so the growth shows. Each run clears the
// store the way the day end does and times the routine from its first frame to its last; a second family
// times its one call that rebuilds the saved objects. Run from the repository's root (it reads data/).

#include "engine/core/Engine.h"
#include "game/archive/ArchiveCityDataWrapper.h"
#include "game/archive/ArchiveManager.h"
#include "game/datatype/QVArchiveTypeContainerBox.h"
#include "game/datatype/QVArchiveTypeMachineData.h"
#include "game/datatype/QVDataTypeInteractableInfo.h"
#include "game/managers/Managers.h"
#include "game/map/gamemanager/QVGameManager.h"
#include "game/map/gamemanager/QVGameManagerStock.h"
#include "game/map/interactable/Machine/QVPfMachineBase.h"
#include "game/map/store/QVPfCity.h"
#include "game/staticdata/QVStaticData.h"
#include "game/staticdata/QVStaticDataInventoryItemInfoWrapper.h"
#include "game/tasksystem/QVTaskMyGameMain.h"

#include "bench/RatioReporter.h"
#include "bench/ScratchRun.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using QVType = game::QVInteractableType::QVType;

const QVType kBoxStock[] = {QVType::Ingredient_Dough, QVType::Ingredient_TomatoSauce,
                            QVType::Ingredient_Cheese, QVType::Ingredient_Pepperoni,
                            QVType::Ingredient_Mushroom};
const QVType kMachines[] = {QVType::PizzaMachine_PizzaMachine, QVType::FryerMachine_Fryer,
                            QVType::DrinkMachine_Drink};

// The restore members of the task the play scene built.
struct TaskAccess : game::QVTaskMyGameMain {
    static auto registerDefaults() { return &TaskAccess::_RegisterDefaultInteractableObjects; }
    static auto loadAllStuff() { return &TaskAccess::_LoadAllStuff; }
};

// The shipped play scene after the real start-up on a save folder of its own.
class PlayRun : benchstore::ScratchRun {
public:
    PlayRun() : ScratchRun("restore") {
        run->scenes().openNow("scene_splash");
        run->runFor(5.0);
        m_task = run->findFirstObjectOfType<game::QVTaskMyGameMain>();
    }

    bool ready() const { return m_task && city() && m_task->City(); }
    game::ArchiveCityDataWrapper* city() const {
        return game::Managers::Instance()->Archive()->CurrentCityData();
    }
    game::QVGameManagerStock& stock() const { return *game::QVGameManager::Instance()->Stock(); }

    // What the day end leaves: the registry emptied, the city and the player back in the pool.
    void clearStore() {
        game::QVGameManager::Instance()->Cleanup();
        m_task->CleanupByLevelComplete();
        run->runFrame();
    }
    // The registry as the prepare routine leaves it before the saved objects come back: emptied, with the
    // scene's own objects registered again.
    void clearSavedObjects() {
        stock().Cleanup();
        run->runFrame();
        (m_task->*TaskAccess::registerDefaults())(m_task->City());
    }
    bool loadAllStuff() { return (m_task->*TaskAccess::loadAllStuff())(); }
    // Runs the task's prepare routine to its end; returns the frames it took.
    int prepare() {
        engine::RoutineHandle routine = m_task->startRoutine(m_task->CoroutinePrepareTask());
        int frames = 0;
        while (routine.isRunning() && frames < 600) {
            run->runFrame();
            ++frames;
        }
        return frames;
    }

    // Saved boxes, full of their stock, on a grid by the delivery point; machines and tables on a grid of
    // their own. The machines' trays are filled through the machines once they exist.
    void furnish(int boxes, int machines, int tables) {
        game::ArchiveCityDataWrapper& save = *city();
        const auto* pfCity = dynamic_cast<const game::QVPfCity*>(m_task->City());
        const glm::vec3 origin = pfCity ? pfCity->GetDeliveryPoint() : glm::vec3(0.0f);
        auto* info = game::QVStaticData::Instance()->InventoryItemInfo();
        for (int i = 0; i < boxes; ++i) {
            auto box = std::make_shared<game::QVArchiveTypeContainerBox>();
            box->ID = save.ID().GetNextInteractableID();
            box->StockType = kBoxStock[i % 5];
            const auto* row = info->InventoryInfoItemOf(box->StockType);
            box->SelfType = row->DeliveryBox;
            box->ContainerBoxSpaceType = row->SpaceType;
            for (int slot = 0; slot < game::QVInteractableType::ContainableCountOf(row->SpaceType); ++slot) {
                box->PushStock(save.ID().GetNextInteractableID());
                ++m_units;
            }
            box->SetPosition(origin + glm::vec3(0.7f * static_cast<float>(i % 10), 0.3f,
                                                0.7f * static_cast<float>(i / 10)));
            box->SetLocalScale(glm::vec3(1.0f));
            save.StockContainerBox().AddNewBox(box, false);
        }
        std::vector<std::uint64_t> machineIDs;
        for (int i = 0; i < machines; ++i) {
            auto machine = std::make_shared<game::QVArchiveTypeMachineData>();
            machine->ID = save.ID().GetNextInteractableID();
            machine->SelfType = kMachines[i % 3];
            machine->SetPosition(origin + glm::vec3(-3.0f * static_cast<float>(i % 5 + 1), 0.0f,
                                                    3.0f * static_cast<float>(i / 5)));
            save.StockMachine().AddMachine(machine, false);
            machineIDs.push_back(machine->ID);
        }
        for (int i = 0; i < tables; ++i) {
            auto table = std::make_shared<game::QVDataTypeInteractableInfo>();
            table->ItemID = save.ID().GetNextInteractableID();
            table->SelfType = QVType::Table_TableAnd2Chair_1;
            table->SetPosition(origin + glm::vec3(3.0f * static_cast<float>(i % 5 + 4), 0.0f,
                                                  3.0f * static_cast<float>(i / 5)));
            save.StockEtc().AddNewStock(table, false);
        }
        save.Save();
        clearStore();
        prepare();
        for (std::uint64_t id : machineIDs)
            if (auto* machine = dynamic_cast<game::QVPfMachineBase*>(stock().Machine_Get(id)))
                for (game::QVPfPrepTrayBase* tray : machine->PrepTrayList()) {
                    machine->_FillTray(&save, tray, true);
                    m_units += tray->GetContainingIngredientCount();
                }
    }
    // The stock units the save holds in boxes and machine trays, each restored as an object of its own.
    int units() const { return m_units; }

private:
    game::QVTaskMyGameMain* m_task = nullptr;
    int m_units = 0;
};

// A play run whose save holds the benchmark's arguments (boxes, machines, tables), restored once; null, with
// the benchmark skipped, when the play scene did not open.
std::unique_ptr<PlayRun> furnishedRun(benchmark::State& state) {
    auto run = std::make_unique<PlayRun>();
    if (!run->ready()) {
        state.SkipWithError("the play scene did not open");
        return nullptr;
    }
    run->furnish(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                 static_cast<int>(state.range(2)));
    return run;
}

// What a furnished run holds once restored.
void countRestored(benchmark::State& state, PlayRun& run) {
    state.counters["objects"] = static_cast<double>(run.stock().InteractableIDs().size());
    state.counters["units"] = run.units();
}

void BM_PrepareRoutine(benchmark::State& state) {
    std::unique_ptr<PlayRun> run = furnishedRun(state);
    if (!run) return;
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        run->clearStore();
        state.ResumeTiming();
        frames = run->prepare();
    }
    state.counters["frames"] = frames;
    countRestored(state, *run);
}
BENCHMARK(BM_PrepareRoutine)
    ->Args({0, 0, 0})
    ->Args({50, 5, 5})
    ->Args({200, 20, 20})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

// The one call of the prepare routine that rebuilds the saved objects, without the frames around it.
void BM_LoadAllStuff(benchmark::State& state) {
    std::unique_ptr<PlayRun> run = furnishedRun(state);
    if (!run) return;
    for (auto _ : state) {
        state.PauseTiming();
        run->clearSavedObjects();
        state.ResumeTiming();
        benchmark::DoNotOptimize(run->loadAllStuff());
    }
    countRestored(state, *run);
}
// Every saved object and unit is created anew, so the call grows with the save: four times the objects
// should cost about four times as much.
BENCHMARK(BM_LoadAllStuff)
    ->Args({50, 5, 5})
    ->Args({200, 20, 20})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

} // namespace

int main(int argc, char** argv) {
    return benchratio::runAll(argc, argv);
}
