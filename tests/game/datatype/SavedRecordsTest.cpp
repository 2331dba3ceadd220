/*
 * Pins the byte layout of the saved records and the rules of the operations that change them. A
 * record is filled through its own methods, saved, compared with bytes written out by hand, then
 * loaded into a new record and saved again, so reading and writing are checked against each other
 * as well as against the fixture. The record tests share a fixed clock, because some records store
 * the current time. The last test leaves saving aside and copies placements between live
 * transforms.
 */
#include "engine/core/Engine.h"
#include "game/datatype/EulerDegrees.h"
#include "game/datatype/QVArchiveTypeContainerBox.h"
#include "game/datatype/QVArchiveTypeGroupObjects.h"
#include "game/datatype/QVArchiveTypeMachineData.h"
#include "game/datatype/QVDataIngredientInfo.h"
#include "game/datatype/QVDataTypeBoxInShelf.h"
#include "game/datatype/QVDataTypeDeliveryOrderInfo.h"
#include "game/datatype/QVDataTypeInteractableInfo.h"
#include "game/datatype/QVDataTypeOrderInfo.h"
#include "game/framework/archivebase/ArchiveClock.h"
#include "tests/support/SaveFileTesting.h"

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

using namespace game;
using testing_support::Bytes;
using testing_support::hexBytes;
using QVType = QVInteractableType::QVType;
using QVMenuType = QVInteractableType::QVMenuType;
using Cooking = QVInteractableType::QVCookingStatus;

namespace {

// Records that take a time stamp show this moment as the bytes 00A8DF241449DE48 in the fixtures
// below. Changing it means changing those bytes too.
const engine::DateTime kNow = engine::DateTime::fromParts(2026, 1, 1, 9, 0, 0, 0, engine::DateTimeKind::Utc);

class SavedRecordsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Must be in place before a test builds its records, or the stamped ones would carry the
        // real time and their bytes would differ from run to run.
        ArchiveClock::SetSource([] { return kNow; });
    }
    // The source is static and outlives the test object, so it is cleared here to keep the fixed
    // time from reaching later tests.
    void TearDown() override { ArchiveClock::SetSource({}); }
};

// Returns the bytes by value, so they stay valid after the local writer is gone.
template <typename R> Bytes saved(R& record) {
    BinaryWriter w;
    record.OnSave(w);
    return w.bytes();
}

// Returns the second save rather than comparing it, so that a caller can hold it against a
// handwritten fixture or against the first save. The record type needs a default constructor.
template <typename R> Bytes roundTrip(R& record) {
    const Bytes first = saved(record);
    R back;
    BinaryReader r(first);
    EXPECT_TRUE(back.OnLoad(r));
    // Leftover bytes would mean that loading skips something saving writes. Inside a larger file,
    // the next record would then be read from the wrong place.
    EXPECT_EQ(r.remaining(), 0u);
    return saved(back);
}

// The base record of a box with ID 9 at (1, 2, 3), turned -90 degrees about y, scale 1.
const char* kBaseRecordHex = R"(
    0900000000000000            # ID 9
    71EA0000                    # SelfType 60017 (not a member: stored as is)
    A10F0000                    # RotationType 4001
    0000803F 00000040 00004040  # position 1, 2, 3
    00000000 00008743 00000000  # Euler degrees x 0, y 270, z 0
    0000803F 0000803F 0000803F  # scale 1, 1, 1
    05000000 00000000 00000000  # Reserved1 read from a file, kept
)";

// Puts a record into exactly the state spelled out in the hex text above, so the two have to
// change together. They cover the first 64 bytes: 8 for the ID, 4 + 4 for type and step, 3 x 12
// for the transform and 12 reserved.
template <typename R> void placeBase(R& record) {
    record.ID = 9;
    record.SelfType = static_cast<QVType>(60017);
    // The step is stored as a number of its own, apart from the rotation set below. Neither is
    // derived from the other here, so both need setting.
    record.RotationType = QVInteractableType::QVRotationType::Rotation270;
    record.SetPosition({1, 2, 3});
    // -90 degrees is saved as 270, because stored angles are wrapped into the range from 0 up to
    // 360.
    record.SetRotation(glm::angleAxis(glm::radians(-90.0f), glm::vec3(0, 1, 0)));
    record.SetLocalScale({1, 1, 1});
    // The qualified name is needed because a derived record can have reserved words of its own, as
    // the container box does at offset 93. This must reach the base word at offset 52.
    record.QVArchiveTypeObjectDataBase::Reserved1 = 5;
}

} // namespace

TEST_F(SavedRecordsTest, RotationRoundTripsKeepBytesForWholeSteps) {
    // Covers whole steps, a half step and two angles outside the stored range, -90 and 360.
    for (float yaw : {0.0f, 90.0f, 180.0f, 270.0f, -90.0f, 360.0f, 45.0f}) {
        QVArchiveTypeObjectDataBase record;
        record.SetRotation(EulerDegrees::ToQuaternion({0, yaw, 0}));
        const Bytes first = saved(record);
        const Bytes again = roundTrip(record);
        // The stored form is degrees while the record works with a quaternion. If the conversion
        // drifted, each load and save would change the file a little.
        EXPECT_EQ(first, again) << yaw;
        BinaryReader r(first);
        // Walks to the y angle by hand: 8 bytes of ID, two integers, then four floats, which are
        // the position and the x angle.
        r.readUInt64();
        r.readInt32();
        r.readInt32();
        for (int i = 0; i < 4; ++i)
            r.readFloat();
        const float wrapped = yaw < 0 ? yaw + 360 : (yaw >= 360 ? yaw - 360 : yaw);
        // Exact equality on purpose: a quarter turn must be stored as 90 and not as a neighbouring
        // float. -90 becomes 270 and 360 becomes 0.
        EXPECT_EQ(r.readFloat(), wrapped) << yaw;
    }
}

TEST_F(SavedRecordsTest, ArbitraryRotationsComeBackAsTheSameRotation) {
    // Includes x at and close to 90 degrees, where different angle triples describe the same
    // rotation. The test therefore compares rotations, not the degrees that went in.
    const glm::vec3 cases[] = {{10, 20, 30}, {-45, 300, 12.5f}, {89.9f, 10, 0}, {90, 30, 0}, {271, 0, 359}};
    for (const glm::vec3& degrees : cases) {
        const glm::quat q = EulerDegrees::ToQuaternion(degrees);
        const glm::vec3 back = EulerDegrees::FromQuaternion(q);
        for (int i = 0; i < 3; ++i) {
            // 360 itself is excluded, so a full turn has one stored form, 0.
            EXPECT_GE(back[i], 0.0f);
            EXPECT_LT(back[i], 360.0f);
        }
        const glm::quat again = EulerDegrees::ToQuaternion(back);
        // The angle between two quaternions is twice the arc cosine of their dot product. The
        // absolute value is needed because q and -q are the same rotation; the cap at 1 keeps
        // rounding from pushing the argument out of range, which would give NaN.
        const float angle = glm::degrees(2.0f * std::acos(std::min(1.0f, std::fabs(glm::dot(q, again)))));
        EXPECT_LT(angle, 1e-4f * 10) << degrees.x << " " << degrees.y << " " << degrees.z;
    }
    // Turns apply about z, then x, then y.
    const glm::quat q = EulerDegrees::ToQuaternion({90, 90, 0});
    // Worked through: the x turn takes up from (0, 1, 0) to (0, 0, 1), and the y turn then takes
    // that to (1, 0, 0). With y before x the result would stay at (0, 0, 1).
    const glm::vec3 up = q * glm::vec3(0, 1, 0);
    EXPECT_NEAR(glm::distance(up, glm::vec3(1, 0, 0)), 0.0f, 1e-6f);
}

TEST_F(SavedRecordsTest, ContainerBoxGoldenBytes) {
    QVArchiveTypeContainerBox box;
    placeBase(box);
    box.StockType = QVType::Ingredient_Cheese;
    // 0 means no stock, the value that popping an empty box returns, so it is refused as an ID and
    // leaves no entry in the saved list.
    EXPECT_FALSE(box.PushStock(0));
    box.PushStock(5);
    box.PushStock(6);
    box.ContainerBoxSpaceType = QVInteractableType::QVContainerSpaceType::Space2x2Wide;
    box.IsOpened = true;
    // Without a qualifier this is the box's own word, the last four bytes of the record, not the
    // base one set by placeBase.
    box.Reserved3 = 7;
    const Bytes fixture = testing_support::concat({hexBytes(kBaseRecordHex), hexBytes(R"(
        3D280000                    # 64 StockType 10301 cheese
        02000000 0500000000000000 0600000000000000 # 68 two stock IDs
        CB000000                    # 88 layout 203
        01                          # 92 opened
        00000000 00000000 07000000  # 93 the box's own reserved words
    )")});
    EXPECT_EQ(saved(box), fixture);
    EXPECT_EQ(roundTrip(box), fixture);
    // Stock comes out last in, first out: 6 was pushed after 5. This runs after the byte checks
    // because it changes the box.
    EXPECT_EQ(box.PopupStock(), 6u);
    EXPECT_EQ(box.StockIDOf(0), 5u);
    // An index past the remaining stock gives 0 instead of failing.
    EXPECT_EQ(box.StockIDOf(1), 0u);
    QVArchiveTypeContainerBox empty;
    // 64 bytes of base record, then 4 + 4 + 4 + 1 + 12.
    EXPECT_EQ(saved(empty).size(), 89u);
    EXPECT_EQ(empty.PopupStock(), 0u);
}

TEST_F(SavedRecordsTest, GroupObjectsKeepSlotOrder) {
    QVArchiveTypeGroupObjects group;
    placeBase(group);
    group.SetObjectIDAtIndex(2, 20);
    group.SetObjectIDAtIndex(0, 10);
    // Setting a slot again replaces its ID in place. Slot 2 stays first in the file with 21, and
    // the count remains two.
    group.SetObjectIDAtIndex(2, 21);
    const Bytes fixture = testing_support::concat({hexBytes(kBaseRecordHex), hexBytes(R"(
        02000000                    # 64 two slots, in the order first set
        02000000 1500000000000000   # slot 2: 21
        00000000 0A00000000000000   # slot 0: 10
        00000000 00000000 00000000  # reserved
    )")});
    EXPECT_EQ(saved(group), fixture);
    EXPECT_EQ(roundTrip(group), fixture);
    // A slot that was never set reads as 0, so callers cannot tell it from a slot holding ID 0.
    EXPECT_EQ(group.GetObjectIDAtIndex(1), 0u);
    QVArchiveTypeGroupObjects empty;
    // 64 bytes of base record, a 4-byte count of zero and 12 reserved bytes.
    EXPECT_EQ(saved(empty).size(), 80u);
}

TEST_F(SavedRecordsTest, MachineRecordGoldenBytes) {
    // placeBase is not used, so the base part is 64 zero bytes, scale included.
    QVArchiveTypeMachineData machine;
    // Finished menus are kept one entry per piece: two pushes of the same menu are stored as 1001
    // twice, unlike raw ingredients, which are stored as a type with a count.
    machine.PushCompletedMenu(0, QVMenuType::PizzaCheese);
    machine.PushCompletedMenu(0, QVMenuType::PizzaCheese);
    // The arguments are storage 1 and position 3, not an amount; the count read back below is 1.
    machine.PushReadyToCookMenu(1, 3, QVMenuType::PizzaSteak);
    machine.WaitingToSliceMenu_Push(QVMenuType::PizzaVeggie);
    machine.PushIngredient(Cooking::Raw, QVType::Ingredient_Dough, 2);
    // Both the ingredient and the working status take the clock's time, which is why the same
    // eight bytes appear twice in the grill part.
    machine.PushIngredientInGrill(0, 1, QVDataTypeIngredientType(QVType::Ingredient_FrenchFries));
    machine.SetGrillWorkingStatus(0, QVInteractableType::QVGrillWorkingStatus::Working);
    const Bytes fixture = testing_support::concat({hexBytes(R"(
        0000000000000000 00000000 00000000                # base: ID, type, rotation step
        00000000 00000000 00000000 00000000 00000000 00000000 00000000 00000000 00000000 # transform
        00000000 00000000 00000000                        # base reserved
        01000000 00000000 02000000 E9030000 E9030000      # 64 finished menus: storage 0 [1001, 1001]
        01000000 01000000 01000000 03000000 EC030000      # 84 ready to cook: storage 1, position 3: 1004
        01000000 ED030000                                 # 104 slice desk: 1005
        01000000 75270000 02000000                        # 112 raw: dough x2
        00000000                                          # 124 cooked: none
        01000000 00000000 01000000 01000000               # 128 grill 0, one point, point 1:
        69290000 00000000 65000000 01000000 00A8DF241449DE48 00000000 00000000 00000000 # 144 fries, raw, 1, now
        01000000 00000000 01000000 00A8DF241449DE48 00000000 00000000 00000000 # 180 grill 0 working since now
        00000000 00000000 00000000                        # 212 reserved
    )")});
    EXPECT_EQ(saved(machine), fixture);

    QVArchiveTypeMachineData back;
    // Loads from the handwritten bytes, not from the machine's own output, so a mistake shared by
    // saving and loading cannot hide.
    BinaryReader r(fixture);
    ASSERT_TRUE(back.OnLoad(r));
    EXPECT_EQ(back.GetCompletedMenuCount(QVMenuType::PizzaCheese), 2);
    EXPECT_EQ(back.GetReadyToCookMenuCount(QVMenuType::PizzaSteak), 1);
    EXPECT_EQ(back.WaitingToSliceMenu_Peek(), QVMenuType::PizzaVeggie);
    EXPECT_EQ(back.GetIngredientCount(Cooking::Raw, QVType::Ingredient_Dough), 2);
    EXPECT_EQ(back.GetGrillWorkingStatus(0), QVInteractableType::QVGrillWorkingStatus::Working);
    // Saving again after the queries also shows that they change nothing; in particular, peeking
    // at the slice desk leaves the menu there.
    EXPECT_EQ(saved(back), fixture);
    QVArchiveTypeMachineData empty;
    // Seven collections are written even when empty, each as a 4-byte zero count, between the base
    // record and the reserved words.
    EXPECT_EQ(saved(empty).size(), 64u + 7 * 4 + 12);
}

TEST_F(SavedRecordsTest, MachineOperations) {
    QVArchiveTypeMachineData m;
    const auto A = QVMenuType::PizzaCheese, B = QVMenuType::PizzaSteak;
    for (auto menu : {A, B, A})
        m.PushCompletedMenu(0, menu);
    EXPECT_TRUE(m.RemoveCompletedMenu(0, A));
    // The last match is removed: A, B, A becomes A, B. Taking the first match would have left B,
    // A.
    EXPECT_EQ(*m.GetAllCompletedMenus().find(0), (std::vector<QVMenuType>{A, B}));
    EXPECT_FALSE(m.PushCompletedMenu(-1, A));
    EXPECT_FALSE(m.RemoveCompletedMenu(0, QVMenuType::DrinkCola));

    m.WaitingToSliceMenu_Push(A);
    // The slice desk holds one menu. A second push replaces the first, so the count stays 1 and
    // the earlier menu is never popped.
    m.WaitingToSliceMenu_Push(QVMenuType::PizzaPepperoni);
    EXPECT_EQ(m.WaitingToSliceMenu_GetCount(), 1);
    EXPECT_EQ(m.WaitingToSliceMenu_Pop(), QVMenuType::PizzaPepperoni);
    EXPECT_EQ(m.WaitingToSliceMenu_Pop(), QVMenuType::None);

    m.PushIngredient(Cooking::Raw, QVType::Ingredient_Dough, 1);
    EXPECT_TRUE(m.PopupIngredient(Cooking::Raw, QVType::Ingredient_Dough));
    EXPECT_FALSE(m.PopupIngredient(Cooking::Raw, QVType::Ingredient_Dough));
    // Taking the last piece leaves the ingredient's key behind with a count of 0. Ask for the
    // count, not for the key, to learn whether there is stock.
    EXPECT_TRUE(m.GetAllIngredients(Cooking::Raw)->contains(QVType::Ingredient_Dough));
    EXPECT_EQ(m.GetIngredientCount(Cooking::Cooking, QVType::Ingredient_Dough), 0);
    // Burned ingredients cannot be stored in the machine; the push reports this by returning
    // false.
    EXPECT_FALSE(m.PushIngredient(Cooking::Burned, QVType::Ingredient_Dough, 1));

    // Returns the lowest free point below the given number of points. A grill that holds nothing
    // yet gives 0, two filled points give 2, and a full grill or one with no points gives -1.
    EXPECT_EQ(m.GetEmptyPointIndexInGrill(2, 4), 0);
    for (int p = 0; p < 2; ++p)
        m.PushIngredientInGrill(2, p, QVDataTypeIngredientType(QVType::Ingredient_Cheese));
    EXPECT_EQ(m.GetEmptyPointIndexInGrill(2, 4), 2);
    for (int p = 2; p < 4; ++p)
        m.PushIngredientInGrill(2, p, QVDataTypeIngredientType(QVType::Ingredient_Cheese));
    EXPECT_EQ(m.GetEmptyPointIndexInGrill(2, 4), -1);
    EXPECT_EQ(m.GetEmptyPointIndexInGrill(2, 0), -1);
    // A grill that was never set to work has a start time of zero ticks instead of raising an
    // error.
    EXPECT_EQ(m.GetGrillWorkingStartTime(7).ticks(), 0);
    EXPECT_EQ(*m.GetAllGrillIndicesHasIngredient(), std::vector<int>{2});
    QVDataTypeIngredientType copy;
    ASSERT_TRUE(m.GetIngredientInGrill(2, 0, copy));
    // The ingredient is copied out, so changing it has no effect on the grill. The second read
    // brings back 1, not 9.
    copy.IngredientCount = 9;
    m.GetIngredientInGrill(2, 0, copy);
    EXPECT_EQ(copy.IngredientCount, 1);
}

TEST_F(SavedRecordsTest, GrillStatusStampsCreationTime) {
    QVArchiveTypeGrillWorkingStatus status;
    // A status that was never set still carries the clock's time, after a 4-byte status of zero
    // and before 12 reserved bytes.
    EXPECT_EQ(saved(status), hexBytes("00000000 00A8DF241449DE48 00000000 00000000 00000000"));
}

TEST_F(SavedRecordsTest, InteractableInfoNestsStorages) {
    QVDataTypeInteractableInfo shelf;
    shelf.ItemID = 3;
    shelf.SelfType = QVType::StorageRackPizza_Pizza;
    auto storage = std::make_unique<QVDataTypeInteractableInfo>();
    auto inner = std::make_unique<QVDataTypeInteractableInfo>();
    inner->PushChildID(11);
    // Ownership moves into the outer record with the pointer, so inner must be complete before
    // this call. The same goes for storage when it is added to the shelf.
    storage->AddNewStorageItemInfo(4, std::move(inner));
    storage->PushChildID(11);
    storage->PushChildID(12);
    EXPECT_TRUE(shelf.AddNewStorageItemInfo(0, std::move(storage)));
    // An index already in use is refused and the first storage stays, as the stock read back below
    // shows.
    EXPECT_FALSE(shelf.AddNewStorageItemInfo(0, std::make_unique<QVDataTypeInteractableInfo>()));

    const Bytes bytes = saved(shelf);
    QVDataTypeInteractableInfo back;
    BinaryReader r(bytes);
    ASSERT_TRUE(back.OnLoad(r));
    EXPECT_EQ(saved(back), bytes);
    EXPECT_EQ(back.GetStorageData(0)->GetStorageStockItemCount(4), 1);
    // Last in, first out again: 12, then 11, then 0 once the storage is empty. Index 5 has no
    // storage and gives 0 as well.
    EXPECT_EQ(back.PopupStorageStockItemID(0), 12u);
    EXPECT_EQ(back.PopupStorageStockItemID(0), 11u);
    EXPECT_EQ(back.PopupStorageStockItemID(0), 0u);
    EXPECT_EQ(back.PopupStorageStockItemID(5), 0u);
    QVDataTypeInteractableInfo plain;
    EXPECT_EQ(saved(plain).size(), 86u);
}

TEST_F(SavedRecordsTest, InteractableInfoNestingIsBounded) {
    // Storage inside storage deeper than any real object: the read fails instead of recursing on.
    std::unique_ptr<QVDataTypeInteractableInfo> chain = std::make_unique<QVDataTypeInteractableInfo>();
    // Each pass wraps the chain in one more record, so it ends up MaxNestingDepth + 1 records
    // deep. It is built through the normal calls and saved without complaint; the read is where
    // the limit applies.
    for (int depth = 0; depth < BinaryReader::MaxNestingDepth; ++depth) {
        auto outer = std::make_unique<QVDataTypeInteractableInfo>();
        outer->AddNewStorageItemInfo(0, std::move(chain));
        chain = std::move(outer);
    }
    const Bytes bytes = saved(*chain);
    QVDataTypeInteractableInfo back;
    BinaryReader r(bytes);
    EXPECT_FALSE(back.OnLoad(r));
}

TEST_F(SavedRecordsTest, SmallRecordsGoldenBytes) {
    QVDataIngredientInfo counts;
    // Entries are written in the order they were first added, dough before cheese here, each as
    // type and count.
    counts.AddIngredientCount(QVType::Ingredient_Dough, 3);
    counts.AddIngredientCount(QVType::Ingredient_Cheese, 2);
    const Bytes countBytes =
        hexBytes("02000000 75270000 03000000 3D280000 02000000 00000000 00000000 00000000");
    EXPECT_EQ(saved(counts), countBytes);
    EXPECT_EQ(roundTrip(counts), countBytes);

    QVDataTypeOrderInfo order;
    EXPECT_EQ(saved(order).size(), 48u);
    order.DeliveryBaseTime = engine::DateTime::fromParts(2026, 1, 1, 10, 0, 0, 0, engine::DateTimeKind::Utc);
    order.DeliveryDuration = 90.5f;
    // 90.5 seconds after 10:00:00 is 10:01:30 and 500 milliseconds, so the fraction of the
    // duration must not be cut off.
    EXPECT_EQ(order.GetDeliveryTime(),
              engine::DateTime::fromParts(2026, 1, 1, 10, 1, 30, 500, engine::DateTimeKind::Utc));

    QVDataTypeDeliveryOrderInfo delivery;
    BinaryWriter w;
    delivery._OnSave(w);
    // A fresh order is not all zeros: the word at offset 12 starts as 1. Code that clears a record
    // byte by byte would not produce a default one.
    EXPECT_EQ(w.bytes(), hexBytes(R"(0000000000000000 00000000 01000000 00000000 00000000 00000000
                                     00000000 00000000 00000000 00000000 00000000 00000000 00000000)"));
    EXPECT_FALSE(delivery.HasValidRecipe());

    QVDataTypeBoxInShelf box;
    box.BoxID = 1;
    box._reserved5 = 2;
    BinaryWriter bw;
    box._OnSave(bw);
    // The word set above comes last, at offset 24, after the 8-byte ID and four zero words.
    EXPECT_EQ(bw.bytes(), hexBytes("0100000000000000 00000000 00000000 00000000 00000000 02000000"));
}

TEST_F(SavedRecordsTest, IngredientValidity) {
    // Of the states tried here, Cooked is accepted, while Cooking and Burned are not. An entry
    // made from a menu, or with nothing at all, is not a valid ingredient either.
    EXPECT_TRUE(QVDataTypeIngredientType(QVType::Ingredient_Cheese, Cooking::Cooked).IsValid());
    EXPECT_FALSE(QVDataTypeIngredientType(QVMenuType::PizzaCheese).IsValid());
    EXPECT_FALSE(QVDataTypeIngredientType(QVType::Ingredient_Cheese, Cooking::Cooking).IsValid());
    EXPECT_FALSE(QVDataTypeIngredientType(QVType::Ingredient_Cheese, Cooking::Burned).IsValid());
    EXPECT_FALSE(QVDataTypeIngredientType().IsValid());
}

TEST(QVTransformValueTest, CopiesWorldOrLocalPlacementAndAlwaysTheLocalScale) {
    engine::EngineSettings settings;
    settings.echoLog = false;
    engine::Engine e(settings);
    engine::Transform& parent = e.createObject("Parent")->transform();
    parent.setLocalPosition({10.0f, 0.0f, 0.0f});
    parent.setLocalScale({2.0f, 2.0f, 2.0f});
    engine::Transform& child = e.createObject("Child")->transform();
    child.setParent(&parent);
    child.setLocalPosition({1.0f, 2.0f, 3.0f});
    child.setLocalScale({0.5f, 0.5f, 0.5f});

    QVTransformValue world;
    world.GetValueFrom(&child, true);
    // The parent doubles and shifts the child: 10 + 2 x 1 is 12, so the world position is (12, 4,
    // 6). The next check makes sure that the setup really separates world from local.
    EXPECT_EQ(world.OriginalPosition, child.position());
    EXPECT_NE(world.OriginalPosition, child.localPosition());
    // The scale is the local one even when world placement was asked for. The child's size with
    // its parent counted in would be 1.
    EXPECT_EQ(world.OriginalScale, glm::vec3(0.5f));
    QVTransformValue local;
    local.GetValueFrom(&child, false);
    EXPECT_EQ(local.OriginalPosition, glm::vec3(1.0f, 2.0f, 3.0f));

    // Nothing to copy from or to leaves both sides as they are.
    QVTransformValue untouched = local;
    untouched.GetValueFrom(nullptr, true);
    EXPECT_EQ(untouched.OriginalPosition, local.OriginalPosition);
    untouched.SetValueTo(nullptr, true);

    engine::Transform& other = e.createObject("Other")->transform();
    other.setParent(&parent);
    // The other object hangs under the same parent, so the world position has to be converted back
    // into local terms. Writing it as a local position would place the object at (34, 8, 12).
    world.SetValueTo(&other, true);
    EXPECT_NEAR(glm::distance(other.position(), child.position()), 0.0f, 1e-5f);
    EXPECT_EQ(other.localScale(), glm::vec3(0.5f));
    // Changed first, because the object already sits at about (1, 2, 3) locally; otherwise the
    // check below could pass without the call doing anything.
    local.OriginalPosition = {4.0f, 5.0f, 6.0f};
    local.SetValueTo(&other, false);
    EXPECT_EQ(other.localPosition(), glm::vec3(4.0f, 5.0f, 6.0f));
}
