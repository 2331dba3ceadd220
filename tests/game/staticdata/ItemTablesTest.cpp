/*
 * Checks how item rows become lookups, how outline options write to their materials and how
 * customer talk rows are chosen. The holder tests attach tables to a QVStaticData component, call
 * _Initialize to merge them and then query the wrapper returned by InventoryItemInfo. The wrapper
 * test skips the holder and passes its own list of tables to InitializeData. Rows have to be in
 * place before either call, since the lookups answer from what was merged.
 */
#include "game/staticdata/QVStaticData.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

namespace {

using game::QVInteractableType;
using game::QVStaticData;
using game::QVStaticDataInventoryItemInfo;
using game::QVStaticDataInventoryItemInfoWrapper;
using QVType = QVInteractableType::QVType;
using Space = QVInteractableType::QVContainerSpaceType;
using Row = QVStaticDataInventoryItemInfo::QVStaticInventoryItemData;

Row itemRow(QVType type, float unitPrice, QVType machine = QVType::None) {
    Row row;
    row.Inventory = type;
    row.UnitPrice = unitPrice;
    row.AcceptableMachine = machine;
    return row;
}

class ItemTablesTest : public testsupport::EngineTest {
protected:
    // A holder without tables on disk: the test attaches its own.
    QVStaticData& makeHolder(const char* name = "StaticData") {
        // Set before the holder component exists, so a load from dataPath finds nothing and the
        // tables a test attaches are the whole input. The wrapper is added ahead of the holder, so
        // it is already on the object when the holder needs it.
        engine().app().dataPath = "no-such-folder";
        engine::GameObject* object = engine().createObject(name);
        object->addComponent<QVStaticDataInventoryItemInfoWrapper>();
        return *object->addComponent<QVStaticData>();
    }
};

TEST_F(ItemTablesTest, NoHolderMeansNoInstance) {
    EXPECT_EQ(QVStaticData::Instance(), nullptr);
    EXPECT_FALSE(QVStaticData::HasInstance());
}

TEST_F(ItemTablesTest, SecondHolderRemovesItselfAndTheFirstStays) {
    QVStaticData& first = makeHolder("First");
    first._inventoryFood = std::make_shared<QVStaticDataInventoryItemInfo>();
    first._inventoryFood->_inventoryItems.push_back(itemRow(QVType::Ingredient_Cheese, 2.0f));
    first._Initialize();
    QVStaticData& second = makeHolder("Second");
    EXPECT_EQ(QVStaticData::Instance(), &first);
    // Removal of the second object is checked only after a frame has run. The reference named
    // second must not be used past this point, because its object is gone; the cast to void below
    // only silences the unused variable warning.
    engine().runFrame();
    EXPECT_EQ(engine().find("Second"), nullptr);
    (void)second;
    ASSERT_NE(QVStaticData::Instance(), nullptr);
    // Finding the cheese row shows that the surviving instance also kept its merged data, which
    // creating a second holder could otherwise have reset.
    EXPECT_NE(QVStaticData::Instance()->InventoryItemInfo()->InventoryInfoItemOf(QVType::Ingredient_Cheese),
              nullptr);
}

TEST_F(ItemTablesTest, MergeKeepsTheLastTablesRowAndIgnoresNone) {
    QVStaticData& holder = makeHolder();
    holder._inventoryFood = std::make_shared<QVStaticDataInventoryItemInfo>();
    holder._inventoryFuniture = std::make_shared<QVStaticDataInventoryItemInfo>();
    holder._inventoryDecorator = std::make_shared<QVStaticDataInventoryItemInfo>();
    // The same type appears in all three tables with prices 1, 2 and 3, so the price read back
    // names the table that won. The result is 3, from the decorator table, although the tables
    // hold the row in food, furniture, decorator order.
    holder._inventoryFood->_inventoryItems.push_back(itemRow(QVType::DecorationPlant_Small1, 1.0f));
    // None marks the absence of a type, so this row must not become reachable even though it
    // carries a price.
    holder._inventoryFood->_inventoryItems.push_back(itemRow(QVType::None, 7.0f));
    holder._inventoryFuniture->_inventoryItems.push_back(itemRow(QVType::DecorationPlant_Small1, 2.0f));
    holder._inventoryDecorator->_inventoryItems.push_back(itemRow(QVType::DecorationPlant_Small1, 3.0f));
    holder._Initialize();
    const QVStaticDataInventoryItemInfoWrapper& items = *holder.InventoryItemInfo();
    ASSERT_NE(items.InventoryInfoItemOf(QVType::DecorationPlant_Small1), nullptr);
    EXPECT_FLOAT_EQ(items.InventoryInfoItemOf(QVType::DecorationPlant_Small1)->UnitPrice, 3.0f);
    EXPECT_EQ(items.InventoryInfoItemOf(QVType::None), nullptr);
}

TEST_F(ItemTablesTest, MissingDecorationTableStillMergesTheOthers) {
    QVStaticData& holder = makeHolder();
    // Only the furniture pointer is set. The merge has to step over the null food and decorator
    // tables instead of stopping at the first one.
    holder._inventoryFuniture = std::make_shared<QVStaticDataInventoryItemInfo>();
    holder._inventoryFuniture->_inventoryItems.push_back(itemRow(QVType::Table_TableAnd2Chair_1, 40.0f));
    holder._Initialize();
    EXPECT_NE(holder.InventoryItemInfo()->InventoryInfoItemOf(QVType::Table_TableAnd2Chair_1), nullptr);
}

TEST(ItemWrapper, MachineAndMissingRowLookups) {
    QVStaticDataInventoryItemInfo food;
    food._inventoryItems.push_back(
        itemRow(QVType::Ingredient_Cheese, 1.0f, QVType::PizzaMachine_PizzaMachine));
    food._inventoryItems.push_back(
        itemRow(QVType::StorageRackPizza_Pizza, 1.0f, QVType::StorageRackPizza_Pizza));
    // Applies to the rack row just pushed; the cheese row keeps its default duration, which is
    // what separates the two ShouldBeCooked results further down.
    food._inventoryItems.back().CookingDuration = 4.0f;
    QVStaticDataInventoryItemInfoWrapper items;
    // The null entry stands for a table that was not attached; it must be skipped without losing
    // the rows of the table beside it.
    const std::vector<const QVStaticDataInventoryItemInfo*> assets = {&food, nullptr};
    items.InitializeData(&assets);

    EXPECT_TRUE(items.CanPlaceInStorage(QVType::Ingredient_Cheese, QVType::PizzaMachine_PizzaMachine));
    EXPECT_FALSE(items.CanPlaceInStorage(QVType::Ingredient_Cheese, QVType::FryerMachine_Fryer));
    // A rack is never a machine storage, whatever the row names.
    EXPECT_FALSE(items.CanPlaceInStorage(QVType::StorageRackPizza_Pizza, QVType::StorageRackPizza_Pizza));
    EXPECT_FALSE(items.CanPlaceInStorage(QVType::None, QVType::PizzaMachine_PizzaMachine));

    const auto* machines = items.GetAllMachineTypesToPlace(QVType::Ingredient_Cheese);
    ASSERT_NE(machines, nullptr);
    EXPECT_EQ(machines->size(), 1u);
    EXPECT_TRUE(machines->at(QVType::PizzaMachine_PizzaMachine));
    // An item without a row yields a null pointer rather than an empty table, so callers have to
    // test the result before reading it.
    EXPECT_EQ(items.GetAllMachineTypesToPlace(QVType::Ingredient_Dough), nullptr);

    // Dough has no row here, so these three lines pin the fallbacks: a small furniture box, no
    // space type and a price of zero.
    EXPECT_EQ(items.Util_ContainerBoxOf(QVType::Ingredient_Dough), QVType::ContainerBox_BoxFurnitureSmall);
    EXPECT_EQ(items.GetSpaceTypeOf(QVType::Ingredient_Dough), Space::None);
    EXPECT_FLOAT_EQ(items.GetPriceOfInventory(QVType::Ingredient_Dough), 0.0f);
    EXPECT_FALSE(items.ShouldBeCooked(QVType::Ingredient_Cheese));
    EXPECT_TRUE(items.ShouldBeCooked(QVType::StorageRackPizza_Pizza));
    EXPECT_FLOAT_EQ(items.CookingDurationOf(QVType::StorageRackPizza_Pizza), 4.0f);

    // A null list is valid input and empties the wrapper, so rows from the earlier call do not
    // linger.
    items.InitializeData(nullptr);
    EXPECT_EQ(items.InventoryInfoItemOf(QVType::Ingredient_Cheese), nullptr);
}

TEST(ItemRow, BoxPriceAndIcons) {
    Row row = itemRow(QVType::Ingredient_Cheese, 2.5f);
    row.SpaceType = Space::Space2x2Medium;
    // The box price is the unit price times the number of units the space type holds: 2.5 x 4 = 10
    // for a 2x2 space. With no space type the count is zero, and so is the price.
    EXPECT_FLOAT_EQ(row.BoxPrice(), 10.0f);
    row.SpaceType = Space::None;
    EXPECT_FLOAT_EQ(row.BoxPrice(), 0.0f);

    row._InventoryIcon = "raw";
    // With no cooked icon set, the cooked state falls back to the ordinary icon. Once one is set,
    // only the cooked state switches to it.
    EXPECT_EQ(row.InventoryIconOf(QVInteractableType::QVCookingStatus::Cooked), "raw");
    row._InventoryCookedIcon = "cooked";
    EXPECT_EQ(row.InventoryIconOf(QVInteractableType::QVCookingStatus::Cooked), "cooked");
    EXPECT_EQ(row.InventoryIconOf(QVInteractableType::QVCookingStatus::Raw), "raw");
}

TEST(ColorOption, ModesSetDepthTestsAndWidth) {
    using Mode = game::QVOutlineMaterialAppendMode;
    // Expected results for one mode: mask and fill are the _ZTest values of the two materials, and
    // width is the _OutlineWidth of the fill material.
    struct Case {
        Mode mode;
        float mask, fill, width;
    };
    const Case cases[] = {{Mode::DrawAll, 8, 8, 3.5f},
                          {Mode::DrawVisible, 8, 4, 3.5f},
                          {Mode::DrawHidden, 8, 5, 3.5f},
                          {Mode::DrawWithSilhouette, 4, 8, 3.5f},
                          {Mode::DrawSilhouetteOnly, 4, 5, 0.0f}};
    for (const Case& c : cases) {
        // A new option and new materials for each case keep values written by one mode from hiding
        // a missing write in the next. Width and colour are not set here, so 3.5 and opaque green
        // come from the option's defaults; DrawSilhouetteOnly is the one mode that replaces the
        // width with zero.
        game::QVStaticDataColorOption option;
        option.OutlineMode = c.mode;
        option.OutlineMaskMaterial = std::make_shared<engine::Material>();
        option.OutlineFillMaterial = std::make_shared<engine::Material>();
        option.InitializeData();
        EXPECT_FLOAT_EQ(option.OutlineMaskMaterial->getFloat("_ZTest"), c.mask);
        EXPECT_FLOAT_EQ(option.OutlineFillMaterial->getFloat("_ZTest"), c.fill);
        EXPECT_FLOAT_EQ(option.OutlineFillMaterial->getFloat("_OutlineWidth"), c.width);
        EXPECT_EQ(option.OutlineFillMaterial->getColor("_OutlineColor"), glm::vec4(0, 1, 0, 1));
    }
}

TEST(ColorOption, NothingWithoutFillAndOnlyColourForUnknownMode) {
    game::QVStaticDataColorOption option;
    option.OutlineMaskMaterial = std::make_shared<engine::Material>();
    // Both materials are needed before anything is written: the mask exists here, yet its _ZTest
    // still reads 0, the value of a property that was not set.
    option.InitializeData();
    EXPECT_FLOAT_EQ(option.OutlineMaskMaterial->getFloat("_ZTest"), 0.0f);

    option.OutlineFillMaterial = std::make_shared<engine::Material>();
    // A value outside the listed modes. The colour does not depend on the mode and is still
    // applied, while the depth tests and width are left untouched.
    option.OutlineMode = static_cast<game::QVOutlineMaterialAppendMode>(9);
    option.InitializeData();
    EXPECT_EQ(option.OutlineFillMaterial->getColor("_OutlineColor"), glm::vec4(0, 1, 0, 1));
    EXPECT_FLOAT_EQ(option.OutlineFillMaterial->getFloat("_OutlineWidth"), 0.0f);
    EXPECT_FLOAT_EQ(option.OutlineMaskMaterial->getFloat("_ZTest"), 0.0f);
}

using TalkType = game::DescriptorElement::QVCustomerTalkType;

TEST_F(ItemTablesTest, CustomerTalkLookups) {
    game::QVStaticDataCustomerTalk talk;
    // An empty table is a normal state: the draw returns None and the possibility is zero. Rows
    // added after these calls are found below, so a first lookup does not fix the contents.
    EXPECT_EQ(talk.GetRandomTalkType(), TalkType::None);
    EXPECT_FLOAT_EQ(talk.GetEmojiShowPossibilityOf(TalkType::NoAvailableCounter1), 0.0f);

    // Two rows share one type, and the later one supplies both the possibility of 0.5 and the
    // sprite. The None row cannot be looked up by type, so its key stays hidden, but a random draw
    // may still pick it.
    talk._customerTalkInfo.push_back({TalkType::NoAvailableCounter1, "a", 0.25f, "k1"});
    talk._customerTalkInfo.push_back({TalkType::NoAvailableCounter1, "b", 0.5f, "k2"});
    talk._customerTalkInfo.push_back({TalkType::None, "c", 1.0f, "k3"});
    EXPECT_FLOAT_EQ(talk.GetEmojiShowPossibilityOf(TalkType::NoAvailableCounter1), 0.5f);
    EXPECT_EQ(talk.GetEmojiSpriteOf(TalkType::NoAvailableCounter1), "b");
    EXPECT_EQ(talk.GetLocalizedTalkKey(TalkType::None), "");
    EXPECT_EQ(talk.GetLocalizedTalkKey(TalkType::NoAvailableCounter2), "");
    // Checks only that each draw is a type present in the rows, so the test does not depend on the
    // random sequence. Both types need not turn up within the 20 draws.
    for (int i = 0; i < 20; ++i) {
        const TalkType drawn = talk.GetRandomTalkType();
        EXPECT_TRUE(drawn == TalkType::NoAvailableCounter1 || drawn == TalkType::None);
    }
}

} // namespace
