#include "engine/platform/Files.h"
#include "game/archive/ArchiveCityDataWrapper.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

using namespace game;
using QVType = QVInteractableType::QVType;
using QVMenuType = QVInteractableType::QVMenuType;

namespace {

// A folder of its own for each benchmark run, removed afterwards, so no run starts from another's files.
class BenchFolder {
public:
    BenchFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "pizzeria_bench_citysave_XXXXXX").string();
        if (::mkdtemp(pattern.data())) m_path = pattern;
    }
    ~BenchFolder() {
        std::error_code ec;
        if (!m_path.empty()) std::filesystem::remove_all(m_path, ec);
    }
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;
    std::string cityBase() const { return (std::filesystem::path(m_path) / "vexdata_city2_1").string(); }

private:
    std::string m_path;
};

// A busy store: 500 boxes with their stock, 60 machines with contents and 200 paid orders waiting.
// Built in an empty folder, so every run measures the same 500 boxes.
void writeBusyCity(const std::string& cityBase) {
    ArchiveCityDataWrapper city;
    city.Load(cityBase);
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
    BenchFolder folder;
    writeBusyCity(folder.cityBase());
    for (auto _ : state) {
        ArchiveCityDataWrapper city;
        benchmark::DoNotOptimize(city.Load(folder.cityBase()));
    }
}
BENCHMARK(BM_CityStartUpLoad)->Unit(benchmark::kMillisecond);

// One mutator with its save: a box opened or closed in a full box part, which rewrites the whole part.
void BM_MutatorWithSave(benchmark::State& state) {
    BenchFolder folder;
    writeBusyCity(folder.cityBase());
    ArchiveCityDataWrapper city;
    city.Load(folder.cityBase());
    auto& boxes = city.StockContainerBox();
    const std::uint64_t first = boxes.GetAllBoxes().first()->first;
    bool opened = false;
    for (auto _ : state) {
        opened = !opened;
        benchmark::DoNotOptimize(boxes.SetIsOpened(first, opened, true));
    }
}
BENCHMARK(BM_MutatorWithSave)->Unit(benchmark::kMicrosecond);

// The bytes that mutator saves, written in place with no temporary file: what the save costs beyond
// writing its bytes.
std::vector<std::uint8_t> boxPartBytes(const std::string& cityBase) {
    writeBusyCity(cityBase);
    ArchiveCityDataWrapper city;
    city.Load(cityBase);
    BinaryWriter writer;
    city.StockContainerBox().Save(writer);
    return writer.bytes();
}

void BM_PlainWriteOfTheSameBytes(benchmark::State& state) {
    BenchFolder folder;
    const auto bytes = boxPartBytes(folder.cityBase());
    const std::string path = folder.cityBase() + "_plain";
    for (auto _ : state)
        benchmark::DoNotOptimize(engine::Files::writeAllBytesInPlace(path, bytes));
}
BENCHMARK(BM_PlainWriteOfTheSameBytes)->Unit(benchmark::kMicrosecond);

} // namespace
BENCHMARK_MAIN();
