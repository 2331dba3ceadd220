/*
 * Runs the JSON table reader on inline text and the holder component on real files. The plain
 * tests pass text through one helper that hands back the error string, so an empty string means
 * success and failures are recognised by a fragment of the message. The fixture tests write table
 * files into a temporary folder, point the app's data path at it and then add the holder, which
 * loads during addComponent; the files and the path therefore have to be in place before that
 * call. Later loads go through LoadFromDataFolder on the same holder.
 */
#include "game/staticdata/QVStaticData.h"
#include "game/staticdata/QVStaticDataTableReader.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

namespace reader = game::QVStaticDataTableReader;
using QVType = game::QVInteractableType::QVType;

// Read is tried only when Parse succeeded, so syntax errors and field errors come back through the
// same string. The table belongs to the caller, which can look at what was filled in afterwards.
template <typename Table> std::string readError(const std::string& text, Table& table) {
    std::string error;
    nlohmann::json doc;
    if (reader::Parse(text, "Fixture", doc, error)) reader::Read(doc, "Fixture", table, error);
    return error;
}

TEST(TableReader, ReadsRowsAndKeepsDefaultsOfMissingFields) {
    game::QVStaticDataInventoryItemInfo items;
    EXPECT_EQ(readError(R"({"_inventoryItems": [{"Inventory": 10301, "UnitPrice": 0.5, "SpaceType": 202}]})",
                        items),
              "");
    ASSERT_EQ(items._inventoryItems.size(), 1u);
    EXPECT_EQ(items._inventoryItems[0].Inventory, QVType::Ingredient_Cheese);
    // The row gives a unit price of 0.5 and no quantity; 2.0 is four times that, so this also pins
    // the factor used when the row names none.
    EXPECT_FLOAT_EQ(items._inventoryItems[0].BoxPrice(), 2.0f);
    EXPECT_FLOAT_EQ(items._inventoryItems[0].DeliveryDuration, 5.0f);
    EXPECT_EQ(items._inventoryItems[0].MaximumCount, -1);
}

TEST(TableReader, ErrorsNameTheTableAndTheRow) {
    struct Case {
        const char* text;
        const char* expected;
    };
    // The texts in the second column are searched for inside the message, not compared whole. Two
    // are derived: the unfinished text is 12 characters long, so parsing fails at column 13, and
    // 3000000000 lies above 2147483647, the largest signed 32-bit value. A repeated key is
    // reported against the table without a row index.
    const Case cases[] = {
        {R"({"_menus": [{"MenuType": 1001}, {"MenuType": 1002, "Colour": 1}]})",
         "Fixture._menus[1].Colour: unknown field"},
        {R"({"_menus": [{"MenuType": "PizzaCheese"}]})", "Fixture._menus[0].MenuType: must be an integer"},
        {R"({"_menus": [{"MenuType": 1000}]})", "Fixture._menus[0].MenuType: 1000 is not a member"},
        {R"({"_menus": [{"MenuType": 1001, "Ingredients": [{"IngredientCount": 1.5}]}]})",
         "Fixture._menus[0].Ingredients[0].IngredientCount: must be an integer"},
        {R"({"_menus": [null]})", "Fixture._menus[0]: must be a JSON object"},
        {R"({"_menus": {}})", "Fixture._menus: must be an array"},
        {R"({"_menus": [{"MenuType": 1001, "MenuType": 1002}]})",
         "Fixture: field \"MenuType\" appears twice"},
        {R"({"_menus": [)", "Fixture: malformed JSON: parse error at line 1, column 13"},
        {R"([])", "Fixture: must be a JSON object"},
        {R"({"Extra": true})", "Fixture.Extra: unknown field"},
        {R"({"_menus": [{"UnlockStoreLevel": 3000000000}]})", "out of the 32-bit range"},
    };
    for (const Case& c : cases) {
        // A new table for each case, so rows read by an earlier case cannot influence the next
        // one.
        game::QVStaticDataMenuInfo menus;
        const std::string error = readError(c.text, menus);
        EXPECT_NE(error.find(c.expected), std::string::npos) << c.text << " gave: " << error;
    }
}

TEST(TableReader, ValuesOfOtherShapes) {
    game::QVStaticDataStoreOption option;
    EXPECT_EQ(readError(R"({"CustomerSpawningPeriodRange": [4, 6], "OpeningHour": 9})", option), "");
    EXPECT_FLOAT_EQ(option.CustomerSpawningPeriodRange.Min, 4.0f);
    EXPECT_FLOAT_EQ(option.CustomerSpawningPeriodRange.Max, 6.0f);
    EXPECT_EQ(option.OpeningHour, 9);
    // A separate object, because option already holds a valid range from the read above.
    game::QVStaticDataStoreOption bad;
    EXPECT_NE(readError(R"({"CustomerSpawningPeriodRange": [4]})", bad).find("array of 2 numbers"),
              std::string::npos);

    game::QVStaticDataRaycastPriority priority;
    EXPECT_EQ(readError(R"({"_priorityOrders": [10101, 30101]})", priority), "");
    EXPECT_EQ(priority._priorityOrders,
              (std::vector<QVType>{QVType::Ingredient_Dough, QVType::StorageRackPizza_Pizza}));
    game::QVStaticDataRaycastPriority badPriority;
    // The list holds bare integers, so the path ends at the index: 10101 is accepted at 0 and 7 is
    // refused at 1.
    EXPECT_NE(readError(R"({"_priorityOrders": [10101, 7]})", badPriority).find("_priorityOrders[1]"),
              std::string::npos);

    game::QVStaticDataColorOption color;
    EXPECT_EQ(readError(R"({"OutlineInteractableColor": [1, 0, 0, 0.5], "OutlineMode": 4})", color), "");
    EXPECT_EQ(color.OutlineInteractableColor, glm::vec4(1, 0, 0, 0.5f));
}

// Gives each test an empty data folder with a tables directory inside. The process id in the
// folder name keeps test processes running side by side apart.
class HolderLoadTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        folder =
            std::filesystem::temp_directory_path() / ("staticdata_fixture_" + std::to_string(::getpid()));
        // Clears whatever an earlier process with the same id may have left, since a stray table
        // would change which ones count as missing.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder / "tables");
    }
    void TearDown() override {
        std::filesystem::remove_all(folder);
        EngineTest::TearDown();
    }
    void write(const std::string& name, const std::string& text) {
        // The stream is a temporary, so it is flushed and closed at the end of this statement and
        // the next line can already load the file.
        std::ofstream(folder / "tables" / (name + ".json")) << text;
    }
    std::filesystem::path folder;
};

TEST_F(HolderLoadTest, MissingTablesAreListedAndAFailedLoadChangesNothing) {
    write("TipBox", R"({"_globalMaxTipBoxAmount": 40})");
    engine::GameObject* object = engine().createObject("Holder");
    object->addComponent<game::QVStaticDataInventoryItemInfoWrapper>();
    engine().app().dataPath = folder.string();
    game::QVStaticData* holder = object->addComponent<game::QVStaticData>();
    ASSERT_NE(holder->TipBox, nullptr);
    EXPECT_FLOAT_EQ(holder->TipBox->MaxTipBoxAmountOf(QVType::Counter_FrontDesk1), 40.0f);
    EXPECT_EQ(holder->MenuInfo, nullptr);

    std::vector<std::string> missing;
    std::string error;
    ASSERT_TRUE(holder->LoadFromDataFolder(folder, error, &missing));
    // Just TipBox was written, so the other names are all listed, and absent tables do not make
    // the load fail.
    EXPECT_EQ(missing.size(), game::QVStaticData::TableNames().size() - 1);

    write("StaffInfo", R"({"_staffInfo": [{"StaffType": 101}, {"StaffType": 101, "Speed": 2}]})");
    const auto tipsBefore = holder->TipBox;
    EXPECT_FALSE(holder->LoadFromDataFolder(folder, error));
    EXPECT_NE(error.find("StaffInfo._staffInfo[1].Speed: unknown field"), std::string::npos) << error;
    // Compared by identity: the TipBox file is still valid, yet even an equal table freshly read
    // from it must not replace the old one when StaffInfo fails.
    EXPECT_EQ(holder->TipBox, tipsBefore);
    EXPECT_EQ(holder->StaffInfo, nullptr);
}

TEST_F(HolderLoadTest, AMalformedTableIsALoggedErrorOnWake) {
    // Has to come before the holder is added, because the error is logged during that call.
    allowLoggedErrors();
    write("MenuInfo", R"({"_menus": 3})");
    engine().app().dataPath = folder.string();
    engine().createObject("Holder")->addComponent<game::QVStaticData>();
    EXPECT_TRUE(engine().log().contains(engine::LogLevel::Error, "MenuInfo._menus: must be an array"));
    EXPECT_EQ(game::QVStaticData::Instance()->InventoryItemInfo(), nullptr);
}

} // namespace
