// Building objects from documents: instantiating a 50-object template, and copying a live 50-object
// hierarchy with its internal references remapped.
#include "engine/core/Engine.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/EngineComponents.h"
#include "engine/data/FieldList.h"
#include "engine/data/Resources.h"
#include "engine/platform/Files.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <nlohmann/json.hpp>

namespace {

// Nested value inside Station's list; the names given in describe are the keys that the template's
// "slots" entries use.
struct Slot {
    std::string name;
    int capacity = 0;
    static void describe(engine::FieldList<Slot>& fields) {
        fields.field("name", &Slot::name).field("capacity", &Slot::capacity);
    }
};

// Test component mixing a number, a vector, a list of structs and an object reference, so that
// building or copying it goes through different kinds of field.
class Station : public engine::Component {
public:
    float speed = 0.0f;
    glm::vec3 offset{0.0f};
    std::vector<Slot> slots;
    // Written in the template as a reference to "Root"; it is the internal link that has to be
    // remapped when the hierarchy is copied.
    engine::Ref<engine::GameObject> anchor;
    // These names must match the keys under "fields" in writeTemplate.
    static void describe(engine::FieldList<Station>& fields) {
        fields.field("speed", &Station::speed)
            .field("offset", &Station::offset)
            .field("slots", &Station::slots)
            .field("anchor", &Station::anchor);
    }
};

// Counts the root as well, which is why the loop that makes the children starts at 1.
constexpr int kObjects = 50;

// A root with 49 children, each with a component of four fields referring back to the root.
std::string writeTemplate() {
    namespace fs = std::filesystem;
    // The file ends up at resources/Bench/Fifty.json under this folder, and the benchmarks ask for
    // it as "Bench/Fifty". The folder has a fixed name, so each call writes the same file again.
    const fs::path data = fs::temp_directory_path() / "pizzeria_bench_documents";
    fs::create_directories(data / "resources" / "Bench");
    nlohmann::json children = nlohmann::json::array();
    for (int i = 1; i < kObjects; ++i) {
        // Two slots per part; the first one's capacity follows the index, so the parts are not
        // identical.
        nlohmann::json slots = {{{"name", "a"}, {"capacity", i}}, {{"name", "b"}, {"capacity", 2}}};
        children.push_back({{"name", "Part" + std::to_string(i)},
                            {"position", {i, 0, 0}},
                            {"components",
                             {{{"type", "Station"},
                               {"fields",
                                {{"speed", 1.5},
                                 {"offset", {0, i, 0}},
                                 {"slots", slots},
                                 {"anchor", {{"ref", "Root"}}}}}}}}});
    }
    nlohmann::json document = {{"objects", {{{"name", "Root"}, {"children", children}}}}};
    const std::string text = document.dump();
    engine::Files::writeAllBytesAtomic((data / "resources" / "Bench" / "Fifty.json").string(),
                                       {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
    // Returns the data folder, not the file, because it goes straight into the engine's dataPath.
    return data.string();
}

engine::EngineSettings settings(const std::string& dataPath) {
    engine::EngineSettings s;
    s.echoLog = false;
    s.seed = 1;
    s.dataPath = dataPath;
    return s;
}

// Must run before the template is loaded or instantiated, so that the "Station" type named in the
// document can be found; the string here has to equal the one in the template.
void registerAll(engine::Engine& engine) {
    auto& registry = engine::ComponentRegistry::of(engine);
    engine::registerEngineComponents(registry);
    registry.add<Station>("Station");
}

void BM_InstantiateFiftyObjectTemplate(benchmark::State& state) {
    engine::Engine engine(settings(writeTemplate()));
    registerAll(engine);
    auto& resources = engine::Resources::of(engine);
    // Loaded once ahead of the loop, so reading the file stays out of the measured time.
    auto source = resources.loadTemplate("Bench/Fifty");
    if (!source) {
        state.SkipWithError("template missing");
        return;
    }
    for (auto _ : state) {
        engine::GameObject* copy = resources.instantiate(*source);
        benchmark::DoNotOptimize(copy);
        // Destroying the copy within the pass keeps the scene from growing; its cost is therefore
        // part of the figure.
        engine.destroyImmediate(copy);
    }
    // Items are objects, not templates: 10 iterations report 500.
    state.SetItemsProcessed(state.iterations() * kObjects);
}
BENCHMARK(BM_InstantiateFiftyObjectTemplate);

void BM_CopyFiftyObjectHierarchy(benchmark::State& state) {
    engine::Engine engine(settings(writeTemplate()));
    registerAll(engine);
    auto& resources = engine::Resources::of(engine);
    // The live original is built once and stays in the scene as the source of each copy.
    engine::GameObject* original = resources.instantiate("Bench/Fifty");
    if (!original) {
        state.SkipWithError("template missing");
        return;
    }
    for (auto _ : state) {
        // Passing a live object instead of a loaded template is what sets this benchmark apart
        // from the one above; the copy is again destroyed inside the timing.
        engine::GameObject* copy = resources.instantiate(*original);
        benchmark::DoNotOptimize(copy);
        engine.destroyImmediate(copy);
    }
    state.SetItemsProcessed(state.iterations() * kObjects);
}
BENCHMARK(BM_CopyFiftyObjectHierarchy);

} // namespace

BENCHMARK_MAIN();
