/*
 * Turns one input into a table name and a document text, then takes the matching table type
 * through parsing, reading and cache building. A stage that refuses the document ends the run
 * normally, so only a crash counts as a finding.
 */
#include "game/staticdata/QVStaticData.h"
#include "game/staticdata/QVStaticDataTableReader.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

// Reads one balance-table document and builds its start-up caches: a malformed table is refused with a
// reason, never a crash.
template <typename Table> void readTable(const std::string& text, const std::string& name) {
    nlohmann::json document;
    std::string error;
    if (!game::QVStaticDataTableReader::Parse(text, name, document, error)) return;
    Table table;
    if (!game::QVStaticDataTableReader::Read(document, name, table, error)) return;
    // Reached only once Parse and Read have both accepted the document, so the caches are built
    // from a table that was fully read.
    table.InitializeData();
}

} // namespace

// The first byte picks the table (in the holder's table order), the rest is its document.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Without this, data[0] would read past the input and size - 1 would wrap to a huge length.
    if (size == 0) return 0;
    const auto& names = game::QVStaticData::TableNames();
    // The modulo keeps any byte in range: with 20 names, byte 23 would pick index 3.
    const std::string& name = names[data[0] % names.size()];
    // A one-byte input gives an empty document, which still goes to Parse.
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    using namespace game;
    // Types are matched by name, not index, so reordering the names cannot pair a document with
    // the wrong type. A name without a branch here is skipped silently.
    if (name == "StoreOption") readTable<QVStaticDataStoreOption>(text, name);
    if (name == "ColorOption") readTable<QVStaticDataColorOption>(text, name);
    if (name == "MenuInfo") readTable<QVStaticDataMenuInfo>(text, name);
    if (name == "MenuPriceOption") readTable<QVStaticDataMenuPriceOption>(text, name);
    if (name == "EnergyPriceInfo") readTable<QVStaticDataPriceInfo>(text, name);
    if (name == "TaskInfo") readTable<QVStaticDataTaskInfo>(text, name);
    if (name == "RaycastPriority") readTable<QVStaticDataRaycastPriority>(text, name);
    // These three tables share one type; only the name passed on tells them apart.
    if (name == "InventoryFood" || name == "InventoryFuniture" || name == "InventoryDecorator")
        readTable<QVStaticDataInventoryItemInfo>(text, name);
    if (name == "StaffInfo") readTable<QVStaticDataStaffInfo>(text, name);
    if (name == "StoreRating") readTable<QVStaticDataStoreRating>(text, name);
    if (name == "OrderAppService") readTable<QVStaticDataOrderAppService>(text, name);
    if (name == "TipBox") readTable<QVStaticDataTipBoxInfo>(text, name);
    if (name == "StoreService") readTable<QVStaticDataStoreService>(text, name);
    if (name == "StoreSection") readTable<QVStaticDataStoreSection>(text, name);
    if (name == "CustomerTalk") readTable<QVStaticDataCustomerTalk>(text, name);
    return 0;
}
