/*
 * Tests how the player picks up, carries, drops, shelves, closes and empties boxes, and that the
 * city's save data follows. The fixture builds boxes with save records, a fake drink machine and a
 * wall. Tests then aim the player at an object and invoke an action, and compare the held object
 * with what the save reports. Aiming comes before pick-up or placement because the action works on
 * the aimed object. Some tests call Hold directly where the pick-up itself is not under test.
 */
#include "engine/physics/BoxCollider.h"
#include "game/archive/ArchiveCityDataBoxShelf.h"
#include "game/datatype/QVArchiveTypeContainerBox.h"
#include "game/datatype/QVArchiveTypeMachineData.h"
#include "game/map/interactable/ContainerBox/QVPfContainerBox.h"
#include "game/map/interactable/ContainerBox/QVPfContainerBoxSpace.h"
#include "game/map/interactable/QVPfBoxStorageBase.h"
#include "game/map/interactable/QVPfBoxStorageContainer.h"
#include "tests/game/playerwork/PlayerWorkSupport.h"

#include <glm/geometric.hpp>
#include <memory>

using namespace playerwork;

namespace {

using Raw = game::QVInteractableType::QVCookingStatus;

// A box class of its own, as the gift box is: closing by hand refuses it.
class DerivedBox : public game::QVPfContainerBox {
public:
    static void describe(engine::FieldList<DerivedBox>& fields) { fields.inherit<game::QVPfContainerBox>(); }
    // Writes the inherited type field directly, so the box has a type without a save record behind
    // it.
    void SetType(QVType type) { _interactableType = type; }
};

// The player at the origin facing +z, its hand under it, with shipped boxes to carry.
class PlayerCarryingTest : public PlayerWorkTest {
protected:
    // The base set-up must run first, since the player used here comes from it.
    void SetUp() override {
        PlayerWorkTest::SetUp();
        player->SetParentHand(&player->transform());
    }
    // A shipped stock box with its save record.
    game::QVPfContainerBox* Box(std::uint64_t id, QVType boxType, QVType stock, int count) {
        auto record = std::make_shared<game::QVArchiveTypeContainerBox>();
        record->ID = id;
        record->SelfType = boxType;
        record->StockType = stock;
        // Stock ids derive from the box id: box 700 with two items gets 7001 and 7002. Keep count
        // at ten or less, or the ids run into those of the next box, as 7011 belongs to box 701.
        for (int i = 0; i < count; ++i)
            record->PushStock(id * 10 + i + 1);
        // The record enters the city's stock before the box is created from it; the tests later
        // look up its count and open state there by id.
        city().StockContainerBox().AddNewBox(record, false);
        auto* box = stock_().CreateNewContainerBoxAt(record.get(), glm::vec3(0.0f, 0.0f, 1.0f),
                                                     glm::quat(1, 0, 0, 0), 0);
        // An ASSERT cannot be used in a function that returns a value, so a null box is reported
        // here and still returned.
        EXPECT_NE(box, nullptr);
        return box;
    }
    game::QVGameManagerStock& stock_() { return stock(); }
    // Set by ColaMachine to the tray of the machine built last; null until then.
    testdoubles::FakePrepTray* colaTray = nullptr;
    // Takes the real pick-up action, so the saves change as in play. A failed ASSERT leaves only
    // this helper, and the calling test goes on.
    void Carry(game::QVPfInteractableObjectBase* obj) {
        player->Aim(obj);
        ASSERT_TRUE(player->_OnInvokeInteractionTypeResult(Action::CommonPickUp));
        ASSERT_EQ(player->CurrentHoldingInteractable(), obj);
    }
    // A drink machine with one raw cola tray, with its save record when `saved`.
    testdoubles::FakeMachine* ColaMachine(std::uint64_t id, bool saved) {
        // Type, id and tray are all set before finishBuild, so the machine is complete when its
        // build ends.
        engine::GameObject* object = engine().createForBuild("Drinks");
        auto* machine = object->addComponent<testdoubles::FakeMachine>();
        machine->setType(QVType::DrinkMachine_Drink);
        machine->SetID(id);
        colaTray = object->addComponent<testdoubles::FakePrepTray>();
        colaTray->type = QVType::Ingredient_Cola;
        machine->trays.push_back({Raw::Raw, colaTray});
        engine().finishBuild(*object);
        if (saved) SaveMachine(id);
        return machine;
    }
    // Kept apart from ColaMachine so that a test can add the record after the machine has already
    // been used.
    void SaveMachine(std::uint64_t id) {
        auto record = std::make_shared<game::QVArchiveTypeMachineData>();
        record->ID = id;
        record->SelfType = QVType::DrinkMachine_Drink;
        city().StockMachine().AddMachine(record, false);
    }
    // The wall is 0.1 thick and centred on z, so its near face is at z - 0.05.
    engine::GameObject* Wall(float z) {
        engine::GameObject* wall = engine().createObject("Wall");
        wall->setTag("TagWall");
        wall->transform().setPosition({0.0f, 1.0f, z});
        wall->addComponent<engine::BoxCollider>()->setSize({4.0f, 2.0f, 0.1f});
        return wall;
    }
};

} // namespace

TEST_F(PlayerCarryingTest, DropNextToAWallIsRefusedAndKeepsTheBox) {
    game::QVPfContainerBox* box = Box(700, QVType::ContainerBox_Cheese, QVType::Ingredient_Cheese, 2);
    Carry(box);
    EXPECT_EQ(city().GlobalData().GetHoldingContainerBox(), 700u);
    // The near face is at 0.95, within the 1.05 the virtual box reaches; moved to 1.2 below, it is
    // at 1.15 and leaves room.
    engine::GameObject* wall = Wall(1.0f);
    EXPECT_FALSE(player->Drop());
    EXPECT_EQ(player->CurrentHoldingInteractable(), box);
    EXPECT_TRUE(Informed("MessageCantDropBoxCloseWall"));

    wall->transform().setPosition({0.0f, 1.0f, 1.2f}); // beyond the virtual box's 1.05
    EXPECT_TRUE(player->Drop());
    EXPECT_EQ(player->CurrentHoldingInteractable(), nullptr);
    // Zero is the saved value for no box in hand.
    EXPECT_EQ(city().GlobalData().GetHoldingContainerBox(), 0u);
    EXPECT_TRUE(box->IsFlying());
}

TEST_F(PlayerCarryingTest, DropForceIsForwardAndUpWithMagnitude300) {
    player->SetHorizontalRotateAngle(90.0f);
    // Gives the turn time to reach the transform, whose forward is read for the expected force.
    engine().runFrames(30);
    const glm::vec3 force = player->DropForce();
    EXPECT_NEAR(glm::length(force), 300.0f, 1e-2f);
    // Forward and up weigh the same, so with a level forward the force rises at 45 degrees, about
    // 212.1 up and 212.1 ahead.
    const glm::vec3 expected =
        glm::normalize(player->transform().forward() + glm::vec3(0.0f, 1.0f, 0.0f)) * 300.0f;
    EXPECT_NEAR(force.x, expected.x, 1e-2f);
    EXPECT_NEAR(force.y, expected.y, 1e-2f);
    EXPECT_NEAR(force.z, expected.z, 1e-2f);
}

TEST_F(PlayerCarryingTest, ShelfPlacementAndPickUpAreSavedAtOnce) {
    auto* shelf = game::Managers::Instance()->ObjectPool()->PopupObject<game::QVPfBoxStorageContainer>(
        game::QVObjectPoolItemType::QVPfBoxStorageContainer, nullptr);
    ASSERT_NE(shelf, nullptr);
    shelf->SetID(5100);
    game::QVPfBoxStorageBase* slot = shelf->GetStorageOf(0);
    ASSERT_NE(slot, nullptr);
    game::QVPfContainerBox* box = Box(701, QVType::ContainerBox_Cheese, QVType::Ingredient_Cheese, 1);
    Carry(box);
    player->Aim(slot);
    ASSERT_TRUE(player->_OnInvokeInteractionTypeResult(Action::BoxPlaceAtShelf));
    EXPECT_EQ(player->CurrentHoldingInteractable(), nullptr);
    auto* saved = city().BoxShelf().GetAllBoxesInShelf(5100);
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->size(), 1u);

    // Picks the box up again from its slot, which must undo both the shelf save and the box's link
    // to the slot.
    Carry(box);
    // Fetched again because the shelf's entry may be gone once its last box leaves; a null or an
    // empty list both pass.
    saved = city().BoxShelf().GetAllBoxesInShelf(5100);
    EXPECT_TRUE(!saved || saved->empty()) << "the pick-up removed it from the shelf save";
    EXPECT_EQ(box->BoxStorageRef(), nullptr);
}

TEST_F(PlayerCarryingTest, ClosingRefusesADerivedBoxClass) {
    engine::GameObject* object = engine().createObject("Derived");
    auto* derived = object->addComponent<DerivedBox>();
    derived->SetType(QVType::ContainerBox_BoxItemSmall);
    player->Hold(derived);
    EXPECT_FALSE(player->_OnInvokeInteractionTypeResult(Action::BoxClose));

    // The counterpart: a plain box, held the same way, does close.
    game::QVPfContainerBox* box = Box(702, QVType::ContainerBox_Cheese, QVType::Ingredient_Cheese, 1);
    player->Hold(box);
    box->OpenBox(false);
    // The saved flag is set to open first, so the last check sees the close action clear it.
    city().StockContainerBox().SetIsOpened(702, true, false);
    EXPECT_TRUE(player->_OnInvokeInteractionTypeResult(Action::BoxClose));
    EXPECT_FALSE(city().StockContainerBox().GetIsOpened(702));
}

TEST_F(PlayerCarryingTest, PlacingADrinkIsBookedMachineSaveFirst) {
    game::QVPfContainerBox* box = Box(703, QVType::ContainerBox_Cola, QVType::Ingredient_Cola, 2);
    box->OpenBox(false);
    player->Hold(box);
    // Built without a save record, so the first placement cannot be booked.
    testdoubles::FakeMachine* machine = ColaMachine(8100, false);
    testdoubles::FakePrepTray* tray = colaTray;
    player->Aim(machine);
    int announced = 0;
    game::Messenger::AddListener<QVMenuType, int>(
        game::GameEvent::EVENT_NEW_COMPLETED_MENU_ADDED, listenerOwner,
        [&announced](QVMenuType, int count) { announced += count; });

    // The machine has no save record: the item stays in the tray and the box keeps its stock.
    player->PlaceItem();
    EXPECT_EQ(tray->count, 1);
    EXPECT_EQ(city().StockContainerBox().GetStockCount(703), 2);
    EXPECT_EQ(announced, 0);

    // With the record in place the same call books fully: the tray goes from 1 to 2, the saved
    // stock from 2 to 1, and one finished menu is announced.
    SaveMachine(8100);
    player->PlaceItem();
    EXPECT_EQ(tray->count, 2);
    EXPECT_EQ(city().StockContainerBox().GetStockCount(703), 1);
    EXPECT_EQ(announced, 1) << "a drink counts as a finished menu";
}

// The last item placed from a box leaves it typed: the empty box still offers its machine, and placing from
// it again places nothing.
TEST_F(PlayerCarryingTest, ABoxEmptiedIntoItsMachineKeepsItsTypeAndStillOffersTheMachine) {
    game::QVPfContainerBox* box = Box(704, QVType::ContainerBox_Cola, QVType::Ingredient_Cola, 1);
    box->OpenBox(false);
    player->Hold(box);
    testdoubles::FakeMachine* machine = ColaMachine(8101, true);
    player->Aim(machine);
    player->PlaceItem();
    ASSERT_EQ(colaTray->count, 1);
    EXPECT_TRUE(box->IsEmptyBox());
    EXPECT_EQ(box->ContainerBoxSpace()->CurrentInventoryItemType(), QVType::Ingredient_Cola);
    // The vectors are compared element by element, so the order of the offered actions is checked
    // too.
    EXPECT_EQ(box->GetInteractableActionsForHolding(machine),
              (std::vector<Action>{Action::BoxPlaceItem, Action::BoxClose, Action::CommonDrop}));
    // The box is empty but still typed, so the call must leave the tray's count at 1.
    player->PlaceItem();
    EXPECT_EQ(colaTray->count, 1);
}
