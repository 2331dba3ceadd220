/*
 * Loads the balance tables from JSON and hands them out through one holder per run. On waking, the
 * holder claims the singleton slot, reads every table into locals, commits them together and only
 * then builds the caches. Malformed data stops the load before any member changes, while an absent
 * file merely leaves its table null. Code that uses a table therefore has to cope with a null
 * pointer.
 */
#include "game/staticdata/QVStaticData.h"

#include "engine/core/Engine.h"
#include "engine/render/MaterialAssets.h"
#include "game/framework/base/PerRun.h"
#include "game/staticdata/QVStaticDataTableReader.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

namespace game {

namespace {

// The slot behind Instance(), filled by the first holder to wake.
struct QVStaticDataSingleton {
    engine::Ref<QVStaticData> instance;
};

// Reads one table document into a fresh table; a missing file gives no table and no error.
template <typename Table>
bool loadTable(const std::filesystem::path& folder, const std::string& name, std::shared_ptr<Table>& out,
               std::string& error, std::vector<std::string>* missing) {
    const std::filesystem::path file = folder / (name + ".json");
    std::error_code ec;
    // Tested before opening, because on some platforms a stream opens a folder without complaint
    // and fails only when read.
    if (std::filesystem::is_directory(file, ec)) {
        error = name + ": " + file.string() + " is a folder, not a table file";
        return false;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        // Existence is checked only after the open failed, which separates an absent file, which
        // is allowed, from one that is there but cannot be opened, which is an error.
        if (!std::filesystem::exists(file, ec)) {
            if (missing) missing->push_back(name);
            out.reset();
            return true;
        }
        error = name + ": " + file.string() + " cannot be opened";
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    // A read failure part-way is caught here, so it is not reported as malformed JSON by the
    // parser.
    if (in.bad()) {
        error = name + ": " + file.string() + " cannot be read";
        return false;
    }
    nlohmann::json doc;
    auto table = std::make_shared<Table>();
    if (!QVStaticDataTableReader::Parse(text.str(), name, doc, error)) return false;
    if (!QVStaticDataTableReader::Read(doc, name, *table, error)) return false;
    // The caller's pointer is set only once both parsing and reading succeeded, so it never
    // receives a half-filled table.
    out = std::move(table);
    return true;
}

// A table whose file was missing is null and is skipped.
template <typename Table> void initialize(const std::shared_ptr<Table>& table) {
    if (table) table->InitializeData();
}

} // namespace

QVStaticData* QVStaticData::Instance() {
    return PerRun<QVStaticDataSingleton>().instance.get();
}

// The loader below spells out the same 17 names itself and does not read this list, so adding or
// renaming a table means changing both places.
const std::vector<std::string>& QVStaticData::TableNames() {
    static const std::vector<std::string> names = {
        "StoreOption",        "ColorOption",     "MenuInfo",
        "MenuPriceOption",    "EnergyPriceInfo", "TaskInfo",
        "RaycastPriority",    "InventoryFood",   "InventoryFuniture",
        "InventoryDecorator", "StaffInfo",       "StoreRating",
        "OrderAppService",    "TipBox",          "StoreService",
        "StoreSection",       "CustomerTalk"};
    return names;
}

// The outline materials the colour options name, from the run's material assets. A material the table does
// not name, or one that is not there (reported), keeps the one already attached: the table itself is sound.
void QVStaticData::attachOutlineMaterials(QVStaticDataColorOption& loaded,
                                          const QVStaticDataColorOption* current) {
    // The member pointer picks which of the two materials is filled, so mask and fill share the
    // same fallback rules.
    const auto attach = [&](const std::string& path, const char* field,
                            std::shared_ptr<engine::Material> QVStaticDataColorOption::*slot) {
        if (!path.empty()) loaded.*slot = engine::MaterialAssets::of(engine()).load(path);
        if (loaded.*slot) return;
        // An empty path is a valid way to name no material, so only a path that failed to resolve
        // is warned about.
        if (!path.empty())
            engine().log().warning("ColorOption.{}: no material \"{}\"; the outline keeps its current one",
                                   field, path);
        // On the first load there is no current table and the slot stays null, which
        // QVStaticDataColorOption::InitializeData allows for.
        if (current) loaded.*slot = current->*slot;
    };
    attach(loaded.OutlineMaskMaterialPath, "OutlineMaskMaterial",
           &QVStaticDataColorOption::OutlineMaskMaterial);
    attach(loaded.OutlineFillMaterialPath, "OutlineFillMaterial",
           &QVStaticDataColorOption::OutlineFillMaterial);
}

// Works in two phases: read all tables into locals, then move them into the members. It builds no
// caches; that is left to _Initialize, which awake calls afterwards.
bool QVStaticData::LoadFromDataFolder(const std::filesystem::path& dataFolder, std::string& error,
                                      std::vector<std::string>* missingTables) {
    const std::filesystem::path folder = dataFolder / "tables";
    // Everything is read into locals first, so a failed load changes nothing.
    decltype(StoreOption) storeOption;
    decltype(ColorOption) colorOption;
    decltype(MenuInfo) menuInfo;
    decltype(MenuPriceOption) menuPriceOption;
    decltype(EnergyPriceInfo) energyPriceInfo;
    decltype(TaskInfo) taskInfo;
    decltype(RaycastPriority) raycastPriority;
    // The three item tables share one row type and differ only in their file.
    decltype(_inventoryFood) food, furniture, decorator;
    decltype(StaffInfo) staffInfo;
    decltype(StoreRating) storeRating;
    decltype(OrderAppService) orderAppService;
    decltype(TipBox) tipBox;
    decltype(StoreService) storeService;
    decltype(StoreSection) storeSection;
    decltype(CustomerTalk) customerTalk;
    std::vector<std::string> missing;
    // The chain stops at the first table that fails, so `error` describes that one and later files
    // are not opened. A missing file counts as success and the chain goes on.
    const bool ok = loadTable(folder, "StoreOption", storeOption, error, &missing) &&
                    loadTable(folder, "ColorOption", colorOption, error, &missing) &&
                    loadTable(folder, "MenuInfo", menuInfo, error, &missing) &&
                    loadTable(folder, "MenuPriceOption", menuPriceOption, error, &missing) &&
                    loadTable(folder, "EnergyPriceInfo", energyPriceInfo, error, &missing) &&
                    loadTable(folder, "TaskInfo", taskInfo, error, &missing) &&
                    loadTable(folder, "RaycastPriority", raycastPriority, error, &missing) &&
                    loadTable(folder, "InventoryFood", food, error, &missing) &&
                    loadTable(folder, "InventoryFuniture", furniture, error, &missing) &&
                    loadTable(folder, "InventoryDecorator", decorator, error, &missing) &&
                    loadTable(folder, "StaffInfo", staffInfo, error, &missing) &&
                    loadTable(folder, "StoreRating", storeRating, error, &missing) &&
                    loadTable(folder, "OrderAppService", orderAppService, error, &missing) &&
                    loadTable(folder, "TipBox", tipBox, error, &missing) &&
                    loadTable(folder, "StoreService", storeService, error, &missing) &&
                    loadTable(folder, "StoreSection", storeSection, error, &missing) &&
                    loadTable(folder, "CustomerTalk", customerTalk, error, &missing);
    if (!ok) return false;
    // This has to come before the moves below, because the old ColorOption is the source of the
    // fallback materials and is released once it is replaced.
    if (colorOption) attachOutlineMaterials(*colorOption, ColorOption.get());
    // The moves overwrite unconditionally: a table whose file is now missing becomes null even if
    // an earlier load had filled it.
    StoreOption = std::move(storeOption);
    ColorOption = std::move(colorOption);
    MenuInfo = std::move(menuInfo);
    MenuPriceOption = std::move(menuPriceOption);
    EnergyPriceInfo = std::move(energyPriceInfo);
    TaskInfo = std::move(taskInfo);
    RaycastPriority = std::move(raycastPriority);
    _inventoryFood = std::move(food);
    _inventoryFuniture = std::move(furniture);
    _inventoryDecorator = std::move(decorator);
    StaffInfo = std::move(staffInfo);
    StoreRating = std::move(storeRating);
    OrderAppService = std::move(orderAppService);
    TipBox = std::move(tipBox);
    StoreService = std::move(storeService);
    StoreSection = std::move(storeSection);
    CustomerTalk = std::move(customerTalk);
    // Written only on success. After a failed load the caller's list is untouched, even if some
    // files were found missing before the failure.
    if (missingTables) *missingTables = std::move(missing);
    return true;
}

// The three item tables are not initialized one by one; they reach the lookups only through the
// wrapper. Without a wrapper on the object that merge is skipped and the other tables are still
// prepared.
void QVStaticData::_Initialize() {
    if (QVStaticDataInventoryItemInfoWrapper* wrapper = _inventoryItemInfo.get()) {
        // Entries can be null here, one for each item file that was missing.
        const std::vector<const QVStaticDataInventoryItemInfo*> assets = {
            _inventoryFood.get(), _inventoryFuniture.get(), _inventoryDecorator.get()};
        wrapper->InitializeData(&assets);
    }
    initialize(StoreOption);
    initialize(ColorOption);
    initialize(MenuInfo);
    initialize(MenuPriceOption);
    initialize(EnergyPriceInfo);
    initialize(TaskInfo);
    initialize(RaycastPriority);
    initialize(StaffInfo);
    initialize(StoreRating);
    initialize(OrderAppService);
    initialize(TipBox);
    initialize(StoreService);
    initialize(StoreSection);
    initialize(CustomerTalk);
}

// Claims the singleton, loads, then initializes, in that order. A failed load is logged and does
// not stop the wake-up, so the holder then exists with its tables unset.
void QVStaticData::awake() {
    QVStaticDataSingleton& singleton = PerRun<QVStaticDataSingleton>();
    if (QVStaticData* current = singleton.instance.get()) {
        // A duplicate holder takes its whole game object with it, so other components on that
        // object go too. If this holder already owns the slot, waking again does nothing and the
        // tables are not reloaded.
        if (current != this) engine().destroy(&gameObject());
        return;
    }
    // From here on Instance() returns this holder, before any table is in place.
    singleton.instance = this;
    // Must be fetched before _Initialize, which merges the item tables into it.
    _inventoryItemInfo = gameObject().getComponent<QVStaticDataInventoryItemInfoWrapper>();
    std::string error;
    std::vector<std::string> missing;
    if (!LoadFromDataFolder(engine().app().dataPath, error, &missing))
        engine().log().error("Balance tables not loaded: {}", error);
    // After a failed load this list is empty, so the log shows the one error and no missing-table
    // warnings.
    for (const std::string& name : missing)
        engine().log().warning("Balance table {} is missing", name);
    _Initialize();
    // Outside play mode the holder stays an ordinary scene object and goes away with its scene.
    if (engine().app().isPlaying) engine().dontDestroyOnLoad(&gameObject());
}

} // namespace game
