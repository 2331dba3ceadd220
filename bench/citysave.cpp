#include "engine/platform/Files.h"
#include "game/archive/ArchiveCityDataWrapper.h"

#include <benchmark/benchmark.h>

#include <filesystem>

using namespace game;
using QVType = QVInteractableType::QVType;
using QVMenuType = QVInteractableType::QVMenuType;

namespace {

std::string cityBase() {
    const auto folder = std::filesystem::temp_directory_path() / "pizzeria_bench_citysave";
    std::filesystem::create_directories(folder);
    return (folder / "vexdata_city2_1").string();
}

// A busy store: 500 boxes with their stock, 60 machines with contents and 200 paid orders waiting.
void writeBusyCity() {
    ArchiveCityDataWrapper city;
    city.Load(cityBase());
    for (int i = 0; i < 500; ++i) {
        auto box = std::make_shared<QVArchiveTypeContainerBox>();
        box->ID = city.ID()._GetNextID(ArchiveCityDataID::_QVIDType::InteractableObject, false);
        box->SelfType = static_cast<QVType>(60001);
        box->StockType = QVType::Ingredient_Cheese;
        for (int s = 0; s < 9; ++s)
            box->PushStock(box->ID * 16 + static_cast<std::uint64_t>(s));
        city.StockContainerBox().AddNewBox(box, false);
    }
    for (int i = 0; i < 60; ++i) {
        auto machine = std::make_shared<QVArchiveTypeMachineData>();
        machine->ID = 100 + static_cast<std::uint64_t>(i);
        machine->SelfType = i % 2 ? QVType::PizzaMachine_PizzaMachine : QVType::FryerMachine_Fryer;
        machine->PushIngredient(QVInteractableType::QVCookingStatus::Raw, QVType::Ingredient_Cheese, 20);
        for (int slot = 0; slot < 4; ++slot)
            machine->PushCompletedMenu(slot, QVMenuType::PizzaCheese);
        city.StockMachine().AddOrUpdateMachine(machine, false);
    }
    for (int i = 0; i < 200; ++i)
        city.CustomerWaitingMenu().AddCustomerWaitingMenu(
            QVType::MenuServeTable_Front, 5000 + static_cast<std::uint64_t>(i),
            9000 + static_cast<std::uint64_t>(i), DescriptorElement::QVCustomerType::Customer1, 12.0f, 1.0f,
            0.5f, {QVMenuType::PizzaCheese, QVMenuType::DrinkCola, QVMenuType::SideFrenchFries}, false);
    city.Save();
}

void BM_CityStartUpLoad(benchmark::State& state) {
    writeBusyCity();
    for (auto _ : state) {
        ArchiveCityDataWrapper city;
        benchmark::DoNotOptimize(city.Load(cityBase()));
    }
}
BENCHMARK(BM_CityStartUpLoad)->Unit(benchmark::kMillisecond);

// One mutator with its save: a box opened in a full box part, which rewrites the whole part.
void BM_MutatorWithSave(benchmark::State& state) {
    writeBusyCity();
    ArchiveCityDataWrapper city;
    city.Load(cityBase());
    auto& boxes = city.StockContainerBox();
    const std::uint64_t first = boxes.GetAllBoxes().first()->first;
    for (auto _ : state) {
        benchmark::DoNotOptimize(boxes.SetIsOpened(first, true, true));
    }
}
BENCHMARK(BM_MutatorWithSave)->Unit(benchmark::kMicrosecond);

// The same bytes written bare, for comparison with the mutator above.
void BM_BareWriteOfTheSameBytes(benchmark::State& state) {
    writeBusyCity();
    ArchiveCityDataWrapper city;
    city.Load(cityBase());
    BinaryWriter writer;
    city.StockContainerBox().Save(writer);
    const std::string path = cityBase() + "_bare";
    for (auto _ : state)
        benchmark::DoNotOptimize(engine::Files::writeAllBytesAtomic(path, writer.bytes()));
}
BENCHMARK(BM_BareWriteOfTheSameBytes)->Unit(benchmark::kMicrosecond);

} // namespace
BENCHMARK_MAIN();
