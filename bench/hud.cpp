// Cost of the in-play HUD's frame with its widgets live: the shipped play scene's UI loaded on the shipped
// tables and save, the playing menu shown, and the list of orders waiting at the pick-up tables holding 2
// or 20 orders over up to 11 menus (the "rows" counter says how many rows the list shows). Timed apart: an idle frame, and a frame in which a finished menu
// is announced, so the list counts its rows again and lays itself out afresh.

#include "bench/RatioReporter.h"
#include "bench/StoreLayout.h"
#include "tests/support/ServiceHolderBuilder.h"

#include "engine/core/Engine.h"
#include "engine/data/Documents.h"
#include "engine/ui/RecyclingListView.h"
#include "game/archive/ArchiveCityDataWrapper.h"
#include "game/datatype/QVInteractableType.h"
#include "game/framework/eventsystem/GameEvent.h"
#include "game/framework/eventsystem/Messenger.h"
#include "game/managers/locale/QVLocaleHandler.h"
#include "game/registry/GameBoot.h"
#include "game/staticdata/QVStaticData.h"
#include "game/staticdata/QVStaticDataInventoryItemInfoWrapper.h"
#include "game/ui/hud/QVPfUIMenuPlaying.h"
#include "game/ui/hud/QVPfUIPendingCustomerOrder.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace {

using Menu = game::QVInteractableType::QVMenuType;
using Type = game::QVInteractableType::QVType;

const std::string kData = std::string(PIZZERIA_SOURCE_DIR) + "/data";

constexpr std::array<Menu, 11> kMenus{Menu::PizzaCheese,         Menu::PizzaPepperoni,   Menu::PizzaSupreme,
                                      Menu::PizzaSteak,          Menu::PizzaVeggie,      Menu::PizzaBBQChicken,
                                      Menu::PizzaBuffaloChicken, Menu::DrinkCola,        Menu::DrinkLemonLime,
                                      Menu::SideFrenchFries,     Menu::SideCheeseSticks};

// A run on a fresh save folder with the service holder and the shipped tables, as the play scene has them.
class HudRun {
public:
    HudRun() : m_saves(std::filesystem::temp_directory_path() / "pizzeria-bench-hud") {
        std::filesystem::remove_all(m_saves);
        std::filesystem::create_directories(m_saves);
        engine::EngineSettings settings = benchstore::quietSettings();
        settings.logLevel = engine::LogLevel::Error;
        settings.dataPath = kData;
        settings.persistentDataPath = m_saves.string();
        m_engine = std::make_unique<engine::Engine>(settings);
        game::bootGame(*m_engine);
        buildServices();
        game::QVLocaleHandler::Instance();
    }
    ~HudRun() {
        m_engine.reset();
        std::filesystem::remove_all(m_saves);
    }
    HudRun(const HudRun&) = delete;
    HudRun& operator=(const HudRun&) = delete;

    engine::Engine& engine() { return *m_engine; }

    // The play scene's UI root, with the playing menu shown as the UI controller's Playing mode does.
    bool showHud() {
        std::ifstream in(kData + "/scenes/scene_play.json");
        const nlohmann::json scene = nlohmann::json::parse(in, nullptr, false);
        if (scene.is_discarded()) return false;
        nlohmann::json roots = nlohmann::json::array();
        for (const nlohmann::json& root : scene["objects"])
            if (root["name"] == "UI") roots.push_back(root);
        const engine::DocumentResult loaded =
            engine::loadDocument(engine(), nlohmann::json{{"objects", roots}}, "scene_play UI");
        if (!loaded.ok()) {
            std::fprintf(stderr, "%s\n", loaded.error ? loaded.error->message.c_str() : "?");
            return false;
        }
        engine::GameObject* panel = inactiveChild("UI", "MenuPlaying");
        if (!panel) return false;
        panel->setActive(true);
        auto* menu = panel->getComponent<game::QVPfUIMenuPlaying>();
        if (!menu) return false;
        menu->ShowAllUI(true);
        engine().runFrames(2);
        return true;
    }

    // Orders of one menu each, cycling through the menus, waiting at the front pick-up table.
    void addWaitingOrders(std::int64_t count) {
        game::ArchiveCityDataWrapper& city = *game::Managers::Instance()->Archive()->CurrentCityData();
        for (std::int64_t i = 0; i < count; ++i) {
            const auto id = static_cast<std::uint64_t>(i + 1);
            city.CustomerWaitingMenu().AddCustomerWaitingMenu(
                Type::MenuServeTable_Front, id, id, game::DescriptorElement::QVCustomerType::Customer1, 10.0f,
                0.0f, 0.0f, {kMenus[static_cast<std::size_t>(i) % kMenus.size()]}, false);
        }
        engine().runFrames(2);
    }

    // How many rows the list of waiting orders shows.
    std::size_t shownRows() {
        engine::GameObject* list = inactiveChild("UI", "MenuPlaying/LayoutLeft/PendingCustomerOrder");
        auto* pending = list ? list->getComponent<game::QVPfUIPendingCustomerOrder>() : nullptr;
        return pending && pending->ListView() ? pending->ListView()->shownItems().size() : 0;
    }

private:
    // The panel starts inactive, which the engine's own find passes over.
    engine::GameObject* inactiveChild(const std::string& root, const std::string& child) {
        for (engine::Transform* top : engine().roots()) {
            if (top->gameObject().name() != root) continue;
            if (engine::Transform* found = top->find(child)) return &found->gameObject();
        }
        return nullptr;
    }

    void buildServices() {
        engine::GameObject* holder = engine().createForBuild("Managers");
        testsupport::addServiceModules(*holder);
        engine().finishBuild(*holder);
        engine::GameObject* tables = engine().createForBuild("StaticData");
        tables->addComponent<game::QVStaticDataInventoryItemInfoWrapper>();
        auto* data = tables->addComponent<game::QVStaticData>();
        engine().finishBuild(*tables);
        std::string error;
        if (data->LoadFromDataFolder(kData, error)) data->_Initialize();
    }

    std::filesystem::path m_saves;
    std::unique_ptr<engine::Engine> m_engine;
};

bool prepare(benchmark::State& state, HudRun& run) {
    if (!run.showHud()) {
        state.SkipWithError("the play scene's HUD did not load");
        return false;
    }
    run.addWaitingOrders(state.range(0));
    state.counters["rows"] = static_cast<double>(run.shownRows());
    return true;
}

void BM_HudIdleFrame(benchmark::State& state) {
    HudRun run;
    if (!prepare(state, run)) return;
    for (auto _ : state)
        run.engine().runFrame();
}
BENCHMARK(BM_HudIdleFrame)->Arg(2)->Arg(20)->Unit(benchmark::kMicrosecond);

void BM_HudFrameWithFinishedMenu(benchmark::State& state) {
    HudRun run;
    if (!prepare(state, run)) return;
    for (auto _ : state) {
        game::Messenger::Broadcast<Menu, int>(game::GameEvent::EVENT_NEW_COMPLETED_MENU_ADDED,
                                              Menu::PizzaCheese, 1);
        run.engine().runFrame();
    }
}
BENCHMARK(BM_HudFrameWithFinishedMenu)->Arg(2)->Arg(20)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    return benchratio::runAll(argc, argv);
}
