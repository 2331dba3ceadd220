// Cost of the stock registry's busiest searches, a stock clerk choosing a box and a customer choosing a
// counter, over a store of 500 boxes, 60 machines, 40 tables and 4 counters, and over one ten times as
// large, so the growth shows.

#include "engine/core/Engine.h"
#include "engine/data/Resources.h"
#include "game/datatype/QVArchiveTypeContainerBox.h"
#include "game/map/gamemanager/QVGameManager.h"
#include "game/map/gamemanager/QVGameManagerCustomer.h"
#include "game/map/gamemanager/QVGameManagerDayAndNight.h"
#include "game/map/gamemanager/QVGameManagerDelivery.h"
#include "game/map/gamemanager/QVGameManagerLightMap.h"
#include "game/map/gamemanager/QVGameManagerNPC.h"
#include "game/map/gamemanager/QVGameManagerOrder.h"
#include "game/map/gamemanager/QVGameManagerStaff.h"
#include "game/map/gamemanager/QVGameManagerStock.h"
#include "game/map/interactable/ContainerBox/QVPfContainerBox.h"
#include "game/staticdata/QVStaticData.h"
#include "game/staticdata/QVStaticDataInventoryItemInfoWrapper.h"
#include "tests/support/NeighbourDoubles.h"
#include "tests/support/StockKindDoubles.h"

#include "bench/RatioReporter.h"
#include "bench/ScratchRun.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using testdoubles::QVCookingStatus;
using testdoubles::QVType;

// Being both a component and a staff member, it can sit on an object in the scene and still be
// passed to the stock search as the clerk who asks.
class BenchClerk : public engine::Component, public testdoubles::NullStaff {};

// Each pair holds a box type and the item stocked in it. The machines' trays use only the second
// half and the boxes use both, so every item found in a box has a matching tray on every machine.
const std::pair<QVType, QVType> kBoxKinds[] = {
    {QVType::ContainerBox_PizzaDough, QVType::Ingredient_Dough},
    {QVType::ContainerBox_TomatoSauce, QVType::Ingredient_TomatoSauce},
    {QVType::ContainerBox_Cheese, QVType::Ingredient_Cheese},
    {QVType::ContainerBox_Pepperoni, QVType::Ingredient_Pepperoni},
    {QVType::ContainerBox_Mushroom, QVType::Ingredient_Mushroom},
};

// A play scene's registry filled with `scale` times the store: shipped boxes, machine, table and counter
// stand-ins.
struct StockRun : benchstore::ScratchRun {
    // The order matters: the tables are loaded before the managers are built, and fill() registers
    // everything through the stock pointer that buildManager() sets.
    explicit StockRun(int scale) : ScratchRun("stock") {
        engine::Resources::of(*run).instantiate("Services/Managers");
        loadTables();
        buildManager();
        fill(scale);
    }

    void loadTables() {
        engine::GameObject* tables = run->createForBuild("StaticData");
        tables->addComponent<game::QVStaticDataInventoryItemInfoWrapper>();
        auto* data = tables->addComponent<game::QVStaticData>();
        run->finishBuild(*tables);
        std::string error;
        data->LoadFromDataFolder("data", error);
        data->_Initialize();
    }
    // All managers share one object and are added before finishBuild, so the set is complete when
    // the build ends. The stock manager is the only one kept, because the filling and both
    // benchmarks go through it.
    void buildManager() {
        engine::GameObject* object = run->createForBuild("GameManager");
        object->addComponent<game::QVGameManager>();
        object->addComponent<game::QVGameManagerLightMap>();
        object->addComponent<game::QVGameManagerDayAndNight>();
        object->addComponent<game::QVGameManagerOrder>();
        stock = object->addComponent<game::QVGameManagerStock>();
        object->addComponent<game::QVGameManagerCustomer>();
        object->addComponent<game::QVGameManagerStaff>();
        object->addComponent<game::QVGameManagerDelivery>();
        object->addComponent<game::QVGameManagerNPC>();
        run->finishBuild(*object);
    }
    // Builds one object with a T on it and registers it. T must be a component with setType and
    // SetID that the registry accepts as an installable item. Type and id are set before the build
    // ends and before registration, so the registry never sees the item without them.
    template <class T> T* placed(QVType type, std::uint64_t id) {
        engine::GameObject* object = run->createForBuild("Placed");
        T* item = object->addComponent<T>();
        item->setType(type);
        item->SetID(id);
        run->finishBuild(*object);
        stock->AddOrUpdateInstallableInventoryItem(item, true, false);
        return item;
    }
    // Ids are incremented before use, so they start at 1001. At scale 1 the machines take 1001 to
    // 1060, the tables 1061 to 1100, and the boxes 1101 to 2100, two each: one for the box and one
    // for its stock. Counters take none.
    void fill(int scale) {
        std::uint64_t id = 1000;
        for (int i = 0; i < 60 * scale; ++i) {
            auto* machine = placed<testdoubles::FakeMachine>(QVType::PizzaMachine_PizzaMachine, ++id);
            for (const auto& [boxType, item] : kBoxKinds) {
                // The trays are components on the machine's own object, and the machine lists them
                // by pointer. Each machine gets five, one per kind, which makes 300 at scale 1.
                auto* tray = machine->gameObject().addComponent<testdoubles::FakePrepTray>();
                tray->type = item;
                machine->trays.push_back(testdoubles::FakeMachine::Tray{QVCookingStatus::Raw, tray});
            }
        }
        for (int i = 0; i < 40 * scale; ++i)
            placed<testdoubles::FakeTable>(QVType::Table_TableAnd2Chair_1, ++id);
        // The kiosk is listed twice so that each group of four counters has two different front
        // desks and two kiosks.
        const QVType counterTypes[] = {QVType::Counter_FrontDesk1, QVType::Counter_FrontDesk2,
                                       QVType::Kiosk_Kiosk, QVType::Kiosk_Kiosk};
        for (int i = 0; i < 4 * scale; ++i) {
            engine::GameObject* object = run->createForBuild("Counter");
            auto* counter = object->addComponent<testdoubles::FakeStockCounter>();
            counter->setType(counterTypes[i % 4]);
            auto* line = object->addComponent<testdoubles::FakeWaitLine>();
            // Line lengths cycle through 0, 1 and 2 while the types cycle in fours. At scale 1 the
            // desks have 0 and 1 waiting and the kiosks 2 and 0, so the choice has differing
            // queues to compare.
            line->occupied = i % 3;
            counter->setWaitLine(line);
            run->finishBuild(*object);
            stock->Counter_Register(counter);
        }
        for (int i = 0; i < 500 * scale; ++i) {
            // Kinds are dealt out in turn, giving 100 boxes of each at scale 1 and 1,000 at scale
            // 10.
            const auto& [boxType, item] = kBoxKinds[static_cast<std::size_t>(i) % std::size(kBoxKinds)];
            game::QVArchiveTypeContainerBox record;
            record.ID = ++id;
            record.SelfType = boxType;
            record.StockType = item;
            // Each box starts with a single piece of stock, under an id of its own.
            record.PushStock(++id);
            // Every box is created at the origin with no rotation, so position does not tell one
            // from another.
            stock->CreateNewContainerBoxAt(&record, glm::vec3(0.0f), glm::quat(1, 0, 0, 0), 0);
        }
        clerk = run->createObject("Clerk")->addComponent<BenchClerk>();
    }

    // Both pointers refer to components on objects of the run and are not owned here. They stay
    // null until buildManager() and fill() set them.
    game::QVGameManagerStock* stock = nullptr;
    BenchClerk* clerk = nullptr;
};

// The argument is the store's scale: 1 gives 500 boxes and 10 gives 5,000. Building the store
// happens before the loop and is not timed.
void BM_StockClerkBoxSearch(benchmark::State& state) {
    StockRun store(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        game::QVPfContainerBox* box =
            store.stock->FindContainerBoxForStockClerkToCarry(store.clerk, true, true);
        benchmark::DoNotOptimize(box);
        // Handed back at once, so every round asks the same question.
        if (box) box->SetIsBoxReserved(false);
    }
    // Read from the registry rather than computed from the scale, so the report shows how many
    // boxes the search really ran over.
    state.counters["boxes"] = static_cast<double>(store.stock->ContainerBoxCount());
}

// Unlike the box search, nothing is undone between rounds; the loop only asks for a counter and
// keeps the answer from being optimised away.
void BM_CounterChoice(benchmark::State& state) {
    StockRun store(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(store.stock->Counter_GetCounterForCustomerToVisit());
    state.counters["machines"] = static_cast<double>(store.stock->MachineCount());
}

} // namespace

// Each search runs at scale 1 and scale 10, so the two times can be set side by side: a search
// that visits every entry would take about ten times as long.
BENCHMARK(BM_StockClerkBoxSearch)->Arg(1)->Arg(10)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CounterChoice)->Arg(1)->Arg(10)->Unit(benchmark::kMicrosecond);
int main(int argc, char** argv) {
    return benchratio::runAll(argc, argv);
}
