/*
 * Times saving and loading of two file-backed archives and of one machine record kept in memory.
 * The archive benchmarks load from a file in a temporary folder, then repeat Save or Load on the
 * same object. The record benchmarks fill one machine up front and pass it through a binary writer
 * or reader, so no file takes part in their timing.
 */
#include "game/archive/ArchiveItems.h"
#include "game/archive/ArchiveStatus.h"
#include "game/datatype/QVArchiveTypeMachineData.h"

#include <benchmark/benchmark.h>

#include <filesystem>

using namespace game;

namespace {

// The folder is the same for every run and is not emptied here, so a benchmark can start from a
// file that an earlier one wrote.
std::string benchPath(const char* name) {
    const auto folder = std::filesystem::temp_directory_path() / "pizzeria_bench_archive";
    std::filesystem::create_directories(folder);
    return (folder / name).string();
}

// Save is called without a path, so this Load is the one place where the archive is told its file;
// its result is ignored, as the file may not exist yet.
template <typename A> A prepared(const char* name) {
    A archive;
    archive.Load(benchPath(name));
    return archive;
}

void BM_ItemsSave(benchmark::State& state) {
    auto items = prepared<ArchiveItems>("vexdata_it");
    items.SetMoney(100.0f);
    for (auto _ : state)
        benchmark::DoNotOptimize(items.Save());
}
BENCHMARK(BM_ItemsSave);

void BM_ItemsLoad(benchmark::State& state) {
    auto items = prepared<ArchiveItems>("vexdata_it");
    // Written once before timing, so the loads read what this object holds.
    items.Save();
    for (auto _ : state)
        benchmark::DoNotOptimize(items.Load(benchPath("vexdata_it")));
}
BENCHMARK(BM_ItemsLoad);

void BM_StatusSave(benchmark::State& state) {
    auto status = prepared<ArchiveStatus>("vexdata_s");
    // One failure for each level from 0 to 49, giving the save fifty different levels to carry.
    for (int level = 0; level < 50; ++level)
        status.AddLevelFailCount(level);
    for (auto _ : state)
        benchmark::DoNotOptimize(status.Save());
}
BENCHMARK(BM_StatusSave);

void BM_StatusLoad(benchmark::State& state) {
    auto status = prepared<ArchiveStatus>("vexdata_s");
    for (int level = 0; level < 50; ++level)
        status.AddLevelFailCount(level);
    status.Save();
    for (auto _ : state)
        benchmark::DoNotOptimize(status.Load(benchPath("vexdata_s")));
}
BENCHMARK(BM_StatusLoad);

// A machine holding 50 entries spread over its tables.
QVArchiveTypeMachineData busyMachine() {
    using M = QVInteractableType::QVMenuType;
    QVArchiveTypeMachineData machine;
    for (int i = 0; i < 10; ++i) {
        // The remainders make entries share an index: with i % 3, index 0 gets four menus (i = 0,
        // 3, 6, 9) and indexes 1 and 2 get three each.
        machine.PushCompletedMenu(i % 3, M::PizzaCheese);
        machine.PushReadyToCookMenu(i % 2, i, M::PizzaSteak);
        machine.PushIngredient(QVInteractableType::QVCookingStatus::Raw,
                               static_cast<QVInteractableType::QVType>(10101 + i), i + 1);
        machine.PushIngredientInGrill(
            i % 4, i, QVDataTypeIngredientType(QVInteractableType::QVType::Ingredient_Cheese));
        machine.SetGrillWorkingStatus(i, QVInteractableType::QVGrillWorkingStatus::Working);
    }
    return machine;
}

void BM_MachineRecordSave(benchmark::State& state) {
    auto machine = busyMachine();
    for (auto _ : state) {
        // A new writer for each pass keeps the bytes of earlier passes from piling up.
        BinaryWriter w;
        machine.OnSave(w);
        benchmark::DoNotOptimize(w.bytes().data());
    }
}
BENCHMARK(BM_MachineRecordSave);

void BM_MachineRecordLoad(benchmark::State& state) {
    auto machine = busyMachine();
    BinaryWriter w;
    machine.OnSave(w);
    for (auto _ : state) {
        // Each pass reads from the first byte into an empty record, so building the record and the
        // reader is part of the measured time.
        QVArchiveTypeMachineData loaded;
        BinaryReader r(w.bytes());
        benchmark::DoNotOptimize(loaded.OnLoad(r));
    }
}
BENCHMARK(BM_MachineRecordLoad);

} // namespace

BENCHMARK_MAIN();
