/*
 * Turns the text of a table into JSON and then into the members of a static data object, in two
 * steps: Parse checks the text and yields a document, and the Read overload for the table's type
 * walks it. Each Read opens a field reader through readObject and names the keys it knows. Row
 * lists go to rows, which calls readObject again for each entry, so nested lists are plain
 * recursion. One error string is passed down by reference through these levels. The lookup caches
 * of the tables are not touched here, so reading has to come before they are built.
 */
#include "game/staticdata/QVStaticDataTableReader.h"

#include "game/datatype/DescriptorElement.h"
#include "game/datatype/QVInteractableType.h"
#include "game/datatype/QVTaskType.h"
#include "game/staticdata/QVStaticDataColorOption.h"
#include "game/staticdata/QVStaticDataCustomerTalk.h"
#include "game/staticdata/QVStaticDataFieldReader.h"
#include "game/staticdata/QVStaticDataInventoryItemInfo.h"
#include "game/staticdata/QVStaticDataMenuInfo.h"
#include "game/staticdata/QVStaticDataMenuPriceOption.h"
#include "game/staticdata/QVStaticDataOrderAppService.h"
#include "game/staticdata/QVStaticDataPriceInfo.h"
#include "game/staticdata/QVStaticDataRaycastPriority.h"
#include "game/staticdata/QVStaticDataStaffInfo.h"
#include "game/staticdata/QVStaticDataStoreOption.h"
#include "game/staticdata/QVStaticDataStoreRating.h"
#include "game/staticdata/QVStaticDataStoreSection.h"
#include "game/staticdata/QVStaticDataStoreService.h"
#include "game/staticdata/QVStaticDataTaskInfo.h"
#include "game/staticdata/QVStaticDataTipBoxInfo.h"

#include <set>
#include <vector>

namespace game {

namespace {

using Json = nlohmann::json;
using Reader = QVStaticDataFieldReader;
using Valid = std::function<bool(std::int32_t)>;
using QVType = QVInteractableType::QVType;

// A member of an enumeration with a name table, group bounds excluded.
Valid memberOf(const EnumNameTable& names) {
    // The lambda keeps a reference to the table, so the table has to outlive it. An unknown value
    // has an empty name and is refused. The bounds are found by text anywhere in the name, so a
    // real member whose name contains _Begin or _End would be refused as well.
    return [&names](std::int32_t value) {
        const std::string_view name = names.Find(value);
        return !name.empty() && name.find("_Begin") == std::string_view::npos &&
               name.find("_End") == std::string_view::npos;
    };
}

// Both ends belong to the range: between(0, 4) accepts 0 and 4 and refuses 5. Serves enumerations
// checked by number instead of by name table.
Valid between(std::int32_t lowest, std::int32_t highest) {
    return [lowest, highest](std::int32_t value) { return value >= lowest && value <= highest; };
}

// Built on the first call and then shared by the rows that check an object type, so the
// std::function is not made anew for each. The value passed to NamesOf is there for its type,
// which picks the table.
const Valid& objectType() {
    static const Valid valid = memberOf(QVInteractableType::NamesOf(QVType{}));
    return valid;
}
const Valid& menuType() {
    static const Valid valid = memberOf(QVInteractableType::NamesOf(QVInteractableType::QVMenuType{}));
    return valid;
}

// Runs `body` on a reader over `json` and reports unknown members afterwards.
template <typename Body>
bool readObject(const Json& json, const std::string& where, std::string& error, Body body) {
    Reader reader(json, where, error);
    // The body is skipped when the reader has already refused the value, yet finish runs either
    // way, and its answer is the result.
    if (reader.ok()) body(reader);
    return reader.finish();
}

// Reads each entry of a row list into a new row.
template <typename Row, typename Body>
void rows(Reader& reader, const char* name, std::vector<Row>& out, std::string& error, Body body) {
    reader.list(name, [&](const Json& entry, const std::string& where) {
        // Each entry starts from the defaults in the row struct, so nothing carries over from the
        // entry before.
        Row row;
        // Only a row read without error is appended, after whatever out already holds: the list is
        // not cleared first. The nested reader writes to the same error string as the enclosing
        // one.
        if (readObject(entry, where, error, [&](Reader& r) { body(r, row); })) out.push_back(std::move(row));
    });
}

// Needs no error argument because it has no nested list; that lets the Read overload hand it to
// rows directly.
void readItemRow(Reader& r, QVStaticDataInventoryItemInfo::QVStaticInventoryItemData& row) {
    r.enumField("Inventory", row.Inventory, objectType());
    r.field("_InventoryIcon", row._InventoryIcon);
    r.field("_InventoryCookedIcon", row._InventoryCookedIcon);
    r.field("CookingDuration", row.CookingDuration);
    r.enumField("DeliveryBox", row.DeliveryBox, objectType());
    r.enumField("SpaceType", row.SpaceType,
                memberOf(QVInteractableType::NamesOf(QVInteractableType::QVContainerSpaceType{})));
    r.enumField("AcceptableMachine", row.AcceptableMachine, objectType());
    r.field("DeliveryDuration", row.DeliveryDuration);
    r.field("UnitPrice", row.UnitPrice);
    r.field("MaximumCount", row.MaximumCount);
    r.field("UnlockStoreLevel", row.UnlockStoreLevel);
    r.field("CustomerAdditionalTip", row.CustomerAdditionalTip);
}

void readIngredientEntry(Reader& r, QVDataTypeIngredientType& entry) {
    r.enumField("IngredientType", entry.IngredientType, objectType());
    r.enumField("CookingStatus", entry.CookingStatus,
                memberOf(QVInteractableType::NamesOf(QVInteractableType::QVCookingStatus{})));
    r.field("IngredientCount", entry.IngredientCount);
}

// The third parameter is there for the nested Ingredients list. rows calls its body with two
// arguments, so the caller wraps this function in a lambda that supplies error.
void readMenuRow(Reader& r, QVStaticDataMenuInfo::QVStaticMenuInfoData& row, std::string& error) {
    r.enumField("MenuType", row.MenuType, menuType());
    r.field("UnlockStoreLevel", row.UnlockStoreLevel);
    r.field("_menuIconMain", row._menuIconMain);
    r.field("_menuIconSecond", row._menuIconSecond);
    r.field("_cookingDuration", row._cookingDuration);
    rows(r, "Ingredients", row.Ingredients, error, readIngredientEntry);
    r.field("MenuAdditionalIngredientPrice", row.MenuAdditionalIngredientPrice);
    r.field("MenuAcquiringPrice", row.MenuAcquiringPrice);
}

void readUpgradeRow(Reader& r, QVStaticDataStaffInfo::QVStaticStaffInfoUpgradeData& row) {
    r.field("UpgradePrice", row.UpgradePrice);
    r.field("StaffSpeed", row.StaffSpeed);
}

void readStaffRow(Reader& r, QVStaticDataStaffInfo::QVStaticStaffInfoData& row, std::string& error) {
    r.enumField("StaffType", row.StaffType,
                memberOf(DescriptorElement::NamesOf(DescriptorElement::QVStaffType{})));
    r.field("SpriteStaffIcon", row.SpriteStaffIcon);
    r.field("MaxFreeTrialCount", row.MaxFreeTrialCount);
    r.field("UnlockStoreLevel", row.UnlockStoreLevel);
    r.field("UnlockSection", row.UnlockSection);
    // The key strings belong to the data format, odd spellings such as Permanant included:
    // changing one here but not in the tables turns the old key into an unknown member.
    r.field("PermanantHireEnergyPrice", row.PermanantHireEnergyPrice);
    r.field("TemporaryHireEnergyPrice", row.TemporaryHireEnergyPrice);
    r.field("StaffBaseMoveSpeed", row.StaffBaseMoveSpeed);
    rows(r, "UpgradeInfo", row.UpgradeInfo, error, readUpgradeRow);
}

// A task row is flat, with target members for several kinds of task side by side. Which of them
// suit the TaskType is not checked here.
void readTaskRow(Reader& r, QVStaticTaskInfoData& row) {
    r.enumField("TaskType", row.TaskType, memberOf(QVTaskType::NamesOf(QVTaskType::QVTask{})));
    r.field("TotalCount", row.TotalCount);
    r.field("TargetInt", row.TargetInt);
    r.enumField("TargetInteractableType", row.TargetInteractableType, objectType());
    r.enumField("TargetRecipeType", row.TargetRecipeType, menuType());
    r.field("TargetForBaking", row.TargetForBaking);
    r.enumField("TargetStaffType", row.TargetStaffType,
                memberOf(DescriptorElement::NamesOf(DescriptorElement::QVStaffType{})));
    r.enumField("TargetOrderAppServiceType", row.TargetOrderAppServiceType,
                memberOf(DescriptorElement::NamesOf(DescriptorElement::QVOrderAppServiceType{})));
    r.field("FindTotalyEmptyStorageOnPlaceStock", row.FindTotalyEmptyStorageOnPlaceStock);
    r.field("OverrideDescription", row.OverrideDescription);
    r.field("ShowArrowIndicator", row.ShowArrowIndicator);
    r.field("ShowPathToDestination", row.ShowPathToDestination);
    r.field("ShowTutorialHand", row.ShowTutorialHand);
    r.field("ShowCameraAtTarget", row.ShowCameraAtTarget);
}

void range(Reader& r, const char* name, QVFloatRange& out) {
    // Starts from the present bounds, so an element that floats leaves alone keeps its value.
    // Index 0 is Min and index 1 is Max; their order is not compared here.
    float values[2] = {out.Min, out.Max};
    r.floats(name, values, 2);
    out = {values[0], values[1]};
}

// Where and why a text is not JSON ("parse error at line 3, column 7: ..."), read again only after the
// quiet parse refused it; the parser's exception stays inside this function.
std::string syntaxErrorOf(const std::string& text) {
    try {
        // This second parse runs with exceptions on, as the message with line and column is
        // carried by the exception.
        const Json ignored = Json::parse(text);
    } catch (const Json::parse_error& e) {
        const std::string what = e.what();
        const auto tag = what.find("] ");
        return tag == std::string::npos ? what : what.substr(tag + 2);
    }
    return "unreadable";
}

} // namespace

namespace QVStaticDataTableReader {

// Writes out only on success and error only on failure, so a caller's earlier document survives a
// refused text. The root may be any JSON value here; its shape is left to Read.
bool Parse(const std::string& text, const std::string& tableName, Json& out, std::string& error) {
    // nlohmann keeps the last of two equal keys silently; a table with a field named twice is an authoring
    // mistake, so the parse tracks the keys of every open object and refuses the second.
    std::vector<std::set<std::string>> openObjects;
    // Holds the first repeated name; later ones are not recorded, so the message names one field
    // even if several repeat.
    std::string duplicate;
    // Called by the parser as it goes. Each object_start pushes an empty key set and object_end
    // pops it, so the back of the vector is the object being read. Thus {"a":1,"b":{"a":2}}
    // passes, as the two a keys fall into different sets, while {"a":1,"a":2} fails the second
    // insert and sets duplicate.
    const Json::parser_callback_t track = [&](int, Json::parse_event_t event, Json& parsed) {
        if (event == Json::parse_event_t::object_start)
            openObjects.emplace_back();
        else if (event == Json::parse_event_t::object_end && !openObjects.empty())
            openObjects.pop_back();
        else if (event == Json::parse_event_t::key && !openObjects.empty() && duplicate.empty())
            if (!openObjects.back().insert(parsed.get<std::string>()).second)
                duplicate = parsed.get<std::string>();
        // False would make the parser drop the value. A duplicate is only noted, so parsing goes
        // on to the end and syntax errors are still found.
        return true;
    };
    // Without exceptions a failed parse comes back as a discarded value, which the next test looks
    // for.
    Json parsed = Json::parse(text, track, /*allow_exceptions=*/false);
    if (parsed.is_discarded()) {
        error = tableName + ": malformed JSON: " + syntaxErrorOf(text);
        return false;
    }
    // Checked after the syntax test, so a text that is both malformed and has a repeated key is
    // reported as malformed.
    if (!duplicate.empty()) {
        error = tableName + ": field \"" + duplicate + "\" appears twice in one object";
        return false;
    }
    out = std::move(parsed);
    return true;
}

// Each overload serves one table type, picked by the table argument, and passes tableName on as
// the outermost place name. A false result can leave the table partly filled, since fields and
// rows are stored as they are read.
bool Read(const Json& doc, const std::string& tableName, QVStaticDataInventoryItemInfo& table,
          std::string& error) {
    return readObject(doc, tableName, error, [&](Reader& r) {
        rows(r, "_inventoryItems", table._inventoryItems, error, readItemRow);
    });
}

bool Read(const Json& doc, const std::string& tableName, QVStaticDataColorOption& table, std::string& error) {
    return readObject(doc, tableName, error, [&](Reader& r) {
        r.field("OutlineInteractableColorOverride", table.OutlineInteractableColorOverride);
        // The reader fills a float array, so the color is copied out, read and copied back;
        // starting from the present components keeps those that floats does not set.
        float color[4] = {table.OutlineInteractableColor.x, table.OutlineInteractableColor.y,
                          table.OutlineInteractableColor.z, table.OutlineInteractableColor.w};
        r.floats("OutlineInteractableColor", color, 4);
        table.OutlineInteractableColor = {color[0], color[1], color[2], color[3]};
        r.field("OutlineWidth", table.OutlineWidth);
        r.enumField("OutlineMode", table.OutlineMode, between(0, 4));
        // Both keys lack the Path suffix of the members they fill, so a search for the member name
        // will not find the key.
        r.optionalText("OutlineMaskMaterial", table.OutlineMaskMaterialPath);
        r.optionalText("OutlineFillMaterial", table.OutlineFillMaterialPath);
    });
}

bool Read(const Json& doc, const std::string& tableName, QVStaticDataCustomerTalk& table,
          std::string& error) {
    return readObject(doc, tableName, error, [&](Reader& r) {
        rows(r, "_customerTalkInfo", table._customerTalkInfo, error,
             [](Reader& row, QVStaticDataCustomerTalk::_QVCustomerTalkInfo& talk) {
                 // Admits -1 as well as 0 to 10; a talk type numbered above 10 needs this bound
                 // raised, or the predicate refuses it.
                 row.enumField("TalkType", talk.TalkType, between(-1, 10));
                 row.field("TalkEmoji", talk.TalkEmoji);
                 row.field("EmojiShowPossibility", talk.EmojiShowPossibility);
                 row.field("TalkLocalizedKey", talk.TalkLocalizedKey);
             });
    });
}

bool Read(const Json& doc, const std::string& tableName, QVStaticDataMenuInfo& table, std::string& error) {
    return readObject(doc, tableName, error, [&](Reader& r) {
        rows(r, "_menus", table._menus, error,
             [&](Reader& row, QVStaticDataMenuInfo::QVStaticMenuInfoData& menu) {
                 readMenuRow(row, menu, error);
             });
    });
}

bool Read(const Json& doc, const std::string& tableName, QVStaticDataMenuPriceOption& table,
          std::string& error) {
    return readObject(doc, tableName, error, [&](Reader& r) {
        r.field("GlobalMinPriceMultiplier", table.GlobalMinPriceMultiplier);
        r.field("GlobalMaxPriceMultiplier", table.GlobalMaxPriceMultiplier);
        r.field("GlobalMarketPriceMultiplier", table.GlobalMarketPriceMultiplier);
        rows(r, "_menuPriceData", table._menuPriceData, error,
             [](Reader& row, QVStaticDataMenuPriceOption::_QVMenuPriceInfoData& price) {
                 row.enumField("RecipeType", price.RecipeType, menuType());
                 row.field("MinPriceMultiplier", price.MinPriceMultiplier);
                 row.field("MaxPriceMultiplier", price.MaxPriceMultiplier);
                 row.field("MarketPriceMultiplier", price.MarketPriceMultiplier);
             });
    });
}

bool Read(const Json& doc, const std::string& tableName, QVStaticDataOrderAppService& table,
          std::string& error) {
    return readObject(doc, tableName, error, [&](Reader& r) {
        rows(r, "_serviceInfo", table._serviceInfo, error,
             [](Reader& row, QVStaticDataOrderAppService::QVStaticOrderServiceInfoData& service) {
                 row.enumField(
                     "ServiceType", service.ServiceType,
                     memberOf(DescriptorElement::NamesOf(DescriptorElement::QVOrderAppServiceType{})));
                 row.field("SpriteServiceIcon", service.SpriteServiceIcon);
                 row.field("EnergyPerOne", service.EnergyPerOne);
                 row.field("MoneyPerOne", service.MoneyPerOne);
                 row.field("UnlockStoreLevel", service.UnlockStoreLevel);
             });
    });
}

bool Read(const Json& doc, const std::string& tableName, QVStaticDataPriceInfo& table, std::string& error) {
    return readObject(doc, tableName, error, [&](Reader& r) {
        r.field("_speedUpSecondPerEnergy", table._speedUpSecondPerEnergy);
        r.field("_globalProfitPerOneEnergy", table._globalProfitPerOneEnergy);
        // A menu named in two rows is kept twice, since rows does not compare entries; this holds
        // for every list read through it.
        rows(r, "_energyPriceForMenu", table._energyPriceForMenu, error,
             [](Reader& row, QVStaticDataPriceInfo::_QVEnergyPriceInfo& price) {
                 row.enumField("MenuType", price.MenuType, menuType());
                 row.field("ProfitPerOneEnergy", price.ProfitPerOneEnergy);
             });
    });
}

bool Read(const Json& doc, const std::string& tableName, QVStaticDataRaycastPriority& table,
          std::string& error) {
    return readObject(doc, tableName, error, [&](Reader& r) {
        r.field("_priorityAllContaineBox", table._priorityAllContaineBox);
        r.list("_priorityOrders", [&](const Json& entry, const std::string& where) {
            // The list holds bare values, while enumField reads a named member. Wrapping an entry
            // 7 as {"Type": 7} lets the same check serve, and the local object lives until its
            // reader is done.
            Json wrapped = {{"Type", entry}};
            readObject(wrapped, where, error, [&](Reader& one) {
                QVType type = QVType::None;
                one.enumField("Type", type, objectType());
                // Without this test a refused entry would be added as None. Accepted entries keep
                // the order of the document.
                if (one.ok()) table._priorityOrders.push_back(type);
            });
        });
    });
}

bool Read(const Json& doc, const std::string& tableName, QVStaticDataStoreOption& table, std::string& error) {
    return readObject(doc, tableName, error, [&](Reader& r) {
        r.field("TimeSpeedForStore", table.TimeSpeedForStore);
        // OpeningHour has to stay below ClosingHour for the store to open at all, as
        // IsTimeInStoreOpeningTime returns false otherwise. Nothing in this function compares the
        // two.
        r.field("OpeningHour", table.OpeningHour);
        r.field("ClosingHour", table.ClosingHour);
        r.field("CustomerMaxStrollTime", table.CustomerMaxStrollTime);
        r.field("CustomerMoveSpeed", table.CustomerMoveSpeed);
        r.field("CustomerCarMoveSpeed", table.CustomerCarMoveSpeed);
        r.field("CustomerMaxWaitTimeInCheckoutLine", table.CustomerMaxWaitTimeInCheckoutLine);
        r.field("CustomerMaxPurchasableRecipeAtOnce", table.CustomerMaxPurchasableRecipeAtOnce);
        r.field("CustomerDurationPickupStock", table.CustomerDurationPickupStock);
        r.field("MaximumCustomerToVisitStore", table.MaximumCustomerToVisitStore);
        r.field("CustomerSpawnInitialDelay", table.CustomerSpawnInitialDelay);
        r.field("ExtraCustomerCountPerSectionLevel", table.ExtraCustomerCountPerSectionLevel);
        r.field("CustomerFasterSpawnPeriodPerLevel", table.CustomerFasterSpawnPeriodPerLevel);
        r.field("CustomerFasterSpawnMaxLevel", table.CustomerFasterSpawnMaxLevel);
        r.field("CustomerMinimumSpawningPeriod", table.CustomerMinimumSpawningPeriod);
        range(r, "CustomerSpawningPeriodRange", table.CustomerSpawningPeriodRange);
        r.field("CustomerMaxCountToWaitMenu", table.CustomerMaxCountToWaitMenu);
        r.field("ExtraCustomerCountToWaitMenuPerSectionLevel",
                table.ExtraCustomerCountToWaitMenuPerSectionLevel);
        r.field("MaximumCitizenInCity", table.MaximumCitizenInCity);
        r.field("CitizenSpawnInitialDelay", table.CitizenSpawnInitialDelay);
        range(r, "CitizenSpawningPeriodRange", table.CitizenSpawningPeriodRange);
        r.field("MaximumCustomerCarInCity", table.MaximumCustomerCarInCity);
        r.field("CustomerCarSpawnInitialDelay", table.CustomerCarSpawnInitialDelay);
        range(r, "CustomerCarSpawningPeriodRange", table.CustomerCarSpawningPeriodRange);
        // The eating times use two separate keys, not one range of two numbers as the spawning
        // periods do.
        r.field("EatingDurationAtTableMin", table.EatingDurationAtTableMin);
        r.field("EatingDurationAtTableMax", table.EatingDurationAtTableMax);
        r.field("PouringTimeCola", table.PouringTimeCola);
        r.field("PouringTimeLemonLimeSoda", table.PouringTimeLemonLimeSoda);
        r.field("DripTimeCola", table.DripTimeCola);
        r.field("DripTimeLemonLimeSoda", table.DripTimeLemonLimeSoda);
        r.field("RewardEnergyBase", table.RewardEnergyBase);
        r.field("RewardEnergyIncreaseStep", table.RewardEnergyIncreaseStep);
        r.field("RewardMoneyBase", table.RewardMoneyBase);
        r.field("RewardMoneyIncreaseStep", table.RewardMoneyIncreaseStep);
        r.field("PRStaff_WorkingDuration", table.PRStaff_WorkingDuration);
        r.field("PRStaff_CustomerSpawnRatio", table.PRStaff_CustomerSpawnRatio);
    });
}

// Fills the lists but not the index: InitializeData must run after this and before the getters, or
// every type looks absent. Running it earlier would leave pointers into a vector that has since
// grown.
bool Read(const Json& doc, const std::string& tableName, QVStaticDataStaffInfo& table, std::string& error) {
    return readObject(doc, tableName, error, [&](Reader& r) {
        r.field("_hiringDurationOnRewardAD", table._hiringDurationOnRewardAD);
        r.field("_stockClerk_PickupMostNeededBoxFirst", table._stockClerk_PickupMostNeededBoxFirst);
        r.field("_stockClerk_MaxBoxCountForPickupMostNeededBox",
                table._stockClerk_MaxBoxCountForPickupMostNeededBox);
        rows(r, "_globalUpgradeInfo", table._globalUpgradeInfo, error, readUpgradeRow);
        rows(r, "_staffInfo", table._staffInfo, error,
             [&](Reader& row, QVStaticDataStaffInfo::QVStaticStaffInfoData& staff) {
                 readStaffRow(row, staff, error);
             });
    });
}

// Read this table before its first lookup. The rating map is built once from the rows present
// then; rows appended later would be missing from it and could move those it points to.
bool Read(const Json& doc, const std::string& tableName, QVStaticDataStoreRating& table, std::string& error) {
    return readObject(doc, tableName, error, [&](Reader& r) {
        rows(r, "_ratingFactor", table._ratingFactor, error,
             [](Reader& row, QVStaticDataStoreRating::_QVStoreRatingFactorInfo& factor) {
                 row.enumField(
                     "RatingFactor", factor.RatingFactor,
                     memberOf(DescriptorElement::NamesOf(DescriptorElement::QVStoreRatingFactorType{})));
                 row.field("MinValue", factor.MinValue);
                 row.field("MaxValue", factor.MaxValue);
             });
    });
}

// Levels may come in any order, since verifyCaches sorts them, and a repeated level is not
// refused: its last row answers the lookups. Has to finish before the first query, which builds
// the caches even from no rows.
bool Read(const Json& doc, const std::string& tableName, QVStaticDataStoreSection& table,
          std::string& error) {
    return readObject(doc, tableName, error, [&](Reader& r) {
        rows(r, "_storeSections", table._storeSections, error,
             [](Reader& row, QVStaticDataStoreSection::_QVStoreSectionInfo& section) {
                 row.field("SectionLevel", section.SectionLevel);
                 row.field("SectionIcon", section.SectionIcon);
                 row.enumField("UnlockCashierDesk", section.UnlockCashierDesk, objectType());
                 row.field("NewIndoorTrashCanCount", section.NewIndoorTrashCanCount);
                 row.field("UnlockStoreLevel", section.UnlockStoreLevel);
                 row.field("PurchasePrice", section.PurchasePrice);
             });
    });
}

bool Read(const Json& doc, const std::string& tableName, QVStaticDataStoreService& table,
          std::string& error) {
    return readObject(doc, tableName, error, [&](Reader& r) {
        rows(r, "_storeServices", table._storeServices, error,
             [](Reader& row, QVStaticDataStoreService::_QVStoreServiceInfo& service) {
                 // A new row starts as DriveThru, so that is the type it keeps unless this call
                 // sets another.
                 row.enumField("StoreServiceType", service.StoreServiceType,
                               memberOf(DescriptorElement::NamesOf(DescriptorElement::QVStoreServiceType{})));
                 row.field("OpeningCost", service.OpeningCost);
                 row.field("UnlockStoreLevel", service.UnlockStoreLevel);
                 row.field("UnlockStoreSection", service.UnlockStoreSection);
                 row.field("StoreServiceIcon", service.StoreServiceIcon);
             });
    });
}

bool Read(const Json& doc, const std::string& tableName, QVStaticDataTaskInfo& table, std::string& error) {
    return readObject(doc, tableName, error,
                      [&](Reader& r) { rows(r, "_tasks", table._tasks, error, readTaskRow); });
}

bool Read(const Json& doc, const std::string& tableName, QVStaticDataTipBoxInfo& table, std::string& error) {
    return readObject(doc, tableName, error, [&](Reader& r) {
        r.field("TipBoxIcon", table.TipBoxIcon);
        r.field("TipBoxUnlockStoreLevel", table.TipBoxUnlockStoreLevel);
        r.field("_globalMaxTipBoxAmount", table._globalMaxTipBoxAmount);
        rows(r, "_tipBoxData", table._tipBoxData, error,
             [](Reader& row, QVStaticDataTipBoxInfo::QVStaticDataTipBoxInfoData& tip) {
                 // Desk types are checked by the general object predicate, so an object that is no
                 // cashier desk passes here too.
                 row.enumField("CashierDeskType", tip.CashierDeskType, objectType());
                 row.field("MaxAmount", tip.MaxAmount);
             });
    });
}

} // namespace QVStaticDataTableReader

} // namespace game
