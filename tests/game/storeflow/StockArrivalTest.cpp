/*
 * Drives the gameplay task's handlers for delivered orders, thrown boxes and free starting goods,
 * and compares two views of the result: the box records in the city save and the box objects in
 * the scene. Three tests build an order by hand and pass it straight to the handler through
 * TaskAccess, while one books through the order manager and lets frames run. New records are found
 * by position, so a delivery test notes the record count first and reads what was appended behind
 * it. Sounds come from the audio log, which has to be cleared before the steps being counted.
 */
#include "engine/audio/AudioLog.h"
#include "engine/core/GameObject.h"
#include "game/archive/ArchiveCityDataWrapper.h"
#include "game/archive/ArchiveManager.h"
#include "game/datatype/QVArchiveTypeContainerBox.h"
#include "game/datatype/QVArchiveTypeMachineData.h"
#include "game/datatype/QVDataTypeOrderInfo.h"
#include "game/managers/Managers.h"
#include "game/map/gamemanager/QVGameManager.h"
#include "game/map/gamemanager/QVGameManagerOrder.h"
#include "game/map/gamemanager/QVGameManagerStock.h"
#include "game/map/interactable/ContainerBox/QVPfContainerBox.h"
#include "game/map/interactable/ContainerBox/QVPfContainerBoxSpace.h"
#include "game/map/interactable/QVPfTrashCanBase.h"
#include "game/staticdata/QVStaticData.h"
#include "game/tasksystem/QVLevelMapMyGame.h"
#include "game/tasksystem/QVTaskMyGameMain.h"
#include "tests/support/PlaySceneFixture.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using QVType = game::QVInteractableType::QVType;

// Reaches the task's arrival members on the task the play scene built.
struct TaskAccess : game::QVTaskMyGameMain {
    // Naming the member through the derived struct satisfies the access rule for protected
    // members. The resulting pointer still has the type of a member of the base, so it can be
    // called on the real task without a cast.
    static auto order() { return &TaskAccess::_OnHandleOrder; }
    static auto trash() { return &TaskAccess::_OnHandleTrashThrowAway; }
    static auto defaultStock() { return &TaskAccess::_TryToAddDefaultStockInArchive; }
    static auto ingredient() { return &TaskAccess::_TryToAddDefaultIngredientInArchive; }
};

// A trash can whose indicator point the test sets.
struct PointedCan : game::QVPfTrashCanBase {
    // Until this is called the can has no indicator point, which the throw test uses as a case of
    // its own.
    void SetIndicatorPointForTest(engine::Transform* point) {
        _pointIndicator = engine::Ref<engine::Transform>(point);
    }
};

// The shipped play scene after the real start-up, with its gameplay task and the city save.
class StockArrivalTest : public testsupport::PlaySceneFixture {
protected:
    // A fatal failure in the base set-up returns here at once. The city is checked because the
    // helpers below dereference city() without testing it.
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(PlaySceneFixture::SetUp());
        ASSERT_NE(city(), nullptr);
    }

    game::ArchiveCityDataWrapper* city() { return game::Managers::Instance()->Archive()->CurrentCityData(); }
    game::ArchiveCityDataStockContainerBox& boxes() { return city()->StockContainerBox(); }
    game::QVGameManagerStock& stock() { return *game::QVGameManager::Instance()->Stock(); }

    // The records of the box part, oldest first.
    std::vector<game::QVArchiveTypeContainerBox*> records() {
        // The pointers are borrowed from the save. Once a box is removed its pointer must not be
        // used, so a test that removes boxes copies the ids out first.
        std::vector<game::QVArchiveTypeContainerBox*> out;
        for (const auto& [id, box] : boxes().GetAllBoxes())
            out.push_back(box.get());
        return out;
    }
    // A type without a table row gives -1, a value no real slot count can equal, so a missing row
    // fails the comparison instead of passing as an empty box.
    int slotsOf(QVType type) {
        const auto* row = game::QVStaticData::Instance()->InventoryItemInfo()->InventoryInfoItemOf(type);
        return row ? game::QVInteractableType::ContainableCountOf(row->SpaceType) : -1;
    }
    // Skips the order manager and its queue: the order exists only for this call. `processed` is
    // the index of the first item still to deliver and `max` limits how many boxes this call may
    // add.
    void handle(std::vector<QVType> items, int processed, int max) {
        game::QVDataTypeOrderInfo order;
        order.OrderID = 900;
        order.OrderItems = std::move(items);
        order.OrderProcessedCount = processed;
        (task->*TaskAccess::order())(order, max);
    }
    // How often a clip sounded since the log was last cleared.
    int played(const std::string& clip) {
        int count = 0;
        for (const auto& play : engine::AudioLog::of(*run).plays())
            count += play.clip == clip ? 1 : 0;
        return count;
    }
    void clearSounds() { engine::AudioLog::of(*run).clear(); }
    // The box record's ids: its own, then one per slot, each the next interactable id.
    static void expectFreshIds(const game::QVArchiveTypeContainerBox& box, int slots) {
        // A box with id 100 and 9 slots must carry the stock ids 101 to 109. The count is asserted
        // first so that the loop does not ask for slots the box lacks.
        ASSERT_EQ(box.GetStockCount(), slots);
        for (int i = 0; i < slots; ++i)
            EXPECT_EQ(box.StockIDOf(i), box.ID + 1 + static_cast<std::uint64_t>(i)) << "slot " << i;
    }
};

TEST_F(StockArrivalTest, ANewCityGetsItsFreeDoughBoxOnceWithAFreshIdPerSlot) {
    // The real start-up's prepare routine gives it.
    ASSERT_EQ(city()->GlobalData().GetProvidedDefaultStockCount(QVType::Ingredient_Dough), 1);
    // The start-up may have stored other boxes as well, so the dough box is searched by type and
    // not by position.
    std::vector<game::QVArchiveTypeContainerBox*> saved = records();
    auto dough = std::find_if(saved.begin(), saved.end(), [](const game::QVArchiveTypeContainerBox* box) {
        return box->StockType == QVType::Ingredient_Dough;
    });
    ASSERT_NE(dough, saved.end());
    EXPECT_FALSE((*dough)->IsOpened);
    EXPECT_EQ((*dough)->GetLocalScale(), glm::vec3(1.0f));
    EXPECT_EQ(slotsOf(QVType::Ingredient_Dough), 9);
    expectFreshIds(**dough, 9);

    // Calls the routine again on a city whose provided count is already 1. The number of records
    // shows whether a second box slipped in.
    const std::size_t before = saved.size();
    (task->*TaskAccess::defaultStock())();
    EXPECT_EQ(records().size(), before) << "given once per city";
}

TEST_F(StockArrivalTest, TheFirstPizzaMachineOfTheInstallationGetsFreeSauceAndCheeseOnce) {
    // The machine is entered straight into the save under a fresh id, because the ingredient
    // routine is handed an id and its result is read back from the machine's record.
    auto machine = std::make_shared<game::QVArchiveTypeMachineData>();
    machine->ID = city()->ID().GetNextInteractableID();
    machine->SelfType = QVType::PizzaMachine_PizzaMachine;
    ASSERT_TRUE(city()->StockMachine().AddMachine(machine, true));
    const auto raw = game::QVInteractableType::QVCookingStatus::Raw;
    auto& machines = city()->StockMachine();
    game::ArchiveAppInfo& app = game::Managers::Instance()->Archive()->AppInfo();
    // The shipped store's default station took them at start-up; this installation starts afresh.
    EXPECT_TRUE(app.IsDefaultDataProvided);
    // The flag sits in the app info, not in the city data. It has to be cleared by hand, or the
    // calls below would find the gift already used up.
    app.IsDefaultDataProvided = false;

    (task->*TaskAccess::ingredient())(city(), machine->ID, QVType::Counter_FrontDesk1);
    EXPECT_EQ(machines.GetIngredientCount(machine->ID, raw, QVType::Ingredient_TomatoSauce), 0)
        << "no pizza machine";
    // A call for another kind of furniture must leave the flag alone. If it were set here, the
    // pizza machine in the next call would get nothing.
    EXPECT_FALSE(app.IsDefaultDataProvided);

    (task->*TaskAccess::ingredient())(city(), machine->ID, QVType::PizzaMachine_PizzaMachine);
    // The gift is one container's worth of each ingredient. The expected number comes from the
    // item table, so the test follows a change of the table.
    EXPECT_EQ(machines.GetIngredientCount(machine->ID, raw, QVType::Ingredient_TomatoSauce),
              slotsOf(QVType::Ingredient_TomatoSauce));
    EXPECT_EQ(machines.GetIngredientCount(machine->ID, raw, QVType::Ingredient_Cheese),
              slotsOf(QVType::Ingredient_Cheese));
    EXPECT_TRUE(app.IsDefaultDataProvided);

    // A second city on the same installation: no more free sauce and cheese.
    (task->*TaskAccess::ingredient())(city(), machine->ID, QVType::PizzaMachine_PizzaMachine);
    // A repeated gift would show up as a count above one container's worth.
    EXPECT_EQ(machines.GetIngredientCount(machine->ID, raw, QVType::Ingredient_Cheese),
              slotsOf(QVType::Ingredient_Cheese));
}

TEST_F(StockArrivalTest, ADueStockOrderArrivesAsBoxesInTheSaveAndTheScene) {
    // With a duration of zero in every row, the order booked below is due at once, whatever the
    // shipped tables say.
    for (auto& row : game::QVStaticData::Instance()->_inventoryFood->_inventoryItems)
        row.DeliveryDuration = 0.0f;
    const std::size_t before = records().size();
    ASSERT_TRUE(game::QVGameManager::Instance()->Order()->AddNewOrder(
        std::vector<QVType>{QVType::Ingredient_Dough, QVType::Ingredient_Cheese}, false, 0.0f));
    // Items are handed out one per second and not together, so two boxes need about two seconds;
    // three leave some room.
    run->runFor(3.0);
    std::vector<game::QVArchiveTypeContainerBox*> saved = records();
    ASSERT_EQ(saved.size(), before + 2);
    const QVType expected[] = {QVType::Ingredient_Dough, QVType::Ingredient_Cheese};
    for (int i = 0; i < 2; ++i) {
        // Boxes are appended in the order of the booked items: the dough is at index `before`, the
        // cheese at `before + 1`.
        const game::QVArchiveTypeContainerBox& box = *saved[before + static_cast<std::size_t>(i)];
        EXPECT_EQ(box.StockType, expected[i]);
        expectFreshIds(box, slotsOf(expected[i]));
        game::QVPfContainerBox* object = stock().FindContainerBoxFor(box.ID);
        ASSERT_NE(object, nullptr) << "box " << i << " is in the scene";
        ASSERT_NE(object->ContainerBoxSpace(), nullptr);
        // The save and the scene must agree on the content: the object holds as many items as its
        // record lists stock ids.
        EXPECT_EQ(object->ContainerBoxSpace()->GetCurrentOccupyCount(), box.GetStockCount());
    }
}

TEST_F(StockArrivalTest, AHandledOrderDeliversFromItsProcessedItemUpToTheLimit) {
    struct Case {
        int max;
        std::vector<QVType> delivered;
    };
    const std::vector<QVType> items{QVType::Ingredient_Dough, QVType::Ingredient_Cheese,
                                    QVType::Ingredient_TomatoSauce};
    // Each case starts at index 1, so the dough counts as delivered already. A limit of 1 gives
    // the cheese, a limit of 5 is cut off by the end of the list after cheese and sauce, and 0
    // gives nothing.
    for (const Case& c :
         {Case{1, {QVType::Ingredient_Cheese}},
          Case{5, {QVType::Ingredient_Cheese, QVType::Ingredient_TomatoSauce}}, Case{0, {}}}) {
        const std::size_t before = records().size();
        clearSounds();
        handle(items, 1, c.max);
        // The sound belongs to the call and not to the box: two delivered boxes still play it
        // once, and a call that delivers nothing stays silent.
        EXPECT_EQ(played("sfx/OrderDelivered"), c.delivered.empty() ? 0 : 1) << "max " << c.max;
        if (!c.delivered.empty()) {
            // Read before any frame runs, so the newest box must already be following a transform
            // when the handler returns.
            EXPECT_TRUE(stock().FindContainerBoxFor(records().back()->ID)->IsTrackingTransform());
        }
        std::vector<game::QVArchiveTypeContainerBox*> saved = records();
        ASSERT_EQ(saved.size(), before + c.delivered.size()) << "max " << c.max;
        for (std::size_t i = 0; i < c.delivered.size(); ++i) {
            EXPECT_EQ(saved[before + i]->StockType, c.delivered[i]) << "max " << c.max;
            EXPECT_NE(stock().FindContainerBoxFor(saved[before + i]->ID), nullptr);
        }
    }
    const std::size_t before = records().size();
    // A processed count of 3 equals the size of the list, so there is no item left to start from.
    handle(items, 3, 5);
    EXPECT_EQ(records().size(), before) << "nothing remains";
}

TEST_F(StockArrivalTest, AMissingRowOrARefusedRecordEndsTheDeliveryAtThatItem) {
    const std::size_t before = records().size();
    clearSounds();
    // The dough before the unknown item stays delivered, and the cheese behind it is not reached,
    // so the record count grows by one and not by two.
    handle({QVType::Ingredient_Dough, QVType::None, QVType::Ingredient_Cheese}, 0, 5);
    std::vector<game::QVArchiveTypeContainerBox*> saved = records();
    ASSERT_EQ(saved.size(), before + 1);
    EXPECT_EQ(saved.back()->StockType, QVType::Ingredient_Dough);

    // The next id is already stored, so the first box is refused and nothing more is delivered.
    const std::uint64_t next = city()->ID().GetNextInteractableID() + 1;
    // If the call above returned 500, the next box would get 501. Storing a record under 501
    // beforehand makes the save turn that box down.
    auto taken = std::make_shared<game::QVArchiveTypeContainerBox>();
    taken->ID = next;
    taken->SelfType = saved.back()->SelfType;
    ASSERT_TRUE(boxes().AddNewBox(taken, true));
    handle({QVType::Ingredient_Cheese, QVType::Ingredient_Dough}, 0, 5);
    // The two additional records are the dough from the first delivery and the record placed by
    // hand; neither item of the second order was added.
    EXPECT_EQ(records().size(), before + 2);
    // The record placed by hand has no object, and the refused box must not leave one in the scene
    // under that id either.
    EXPECT_EQ(stock().FindContainerBoxFor(next), nullptr);
    // Covers both deliveries, as the log was cleared before the first. Even the one that placed a
    // box is silent, because it broke off before its end.
    EXPECT_EQ(played("sfx/OrderDelivered"), 0);
}

TEST_F(StockArrivalTest, AThrownBoxIsRefusedWhileItHoldsItemsAndThePhoneButtonIsHidden) {
    handle({QVType::Ingredient_Dough, QVType::Ingredient_Cheese, QVType::Ingredient_Cheese}, 0, 3);
    std::vector<game::QVArchiveTypeContainerBox*> saved = records();
    // Guards the subtraction below: with fewer than three records the unsigned `saved.size() - 3`
    // would wrap around.
    ASSERT_GE(saved.size(), 3u);
    // Ids and objects are kept apart from the records, since an accepted throw removes the record
    // while the test still asks about its id and its object.
    std::vector<std::uint64_t> ids;
    std::vector<game::QVPfContainerBox*> objects;
    for (std::size_t i = saved.size() - 3; i < saved.size(); ++i) {
        ids.push_back(saved[i]->ID);
        objects.push_back(stock().FindContainerBoxFor(saved[i]->ID));
        ASSERT_NE(objects.back(), nullptr);
    }
    game::QVPfContainerBox* full = objects[0];
    for (int i = 1; i < 3; ++i) {
        // Takes items out until none is left, so boxes 1 and 2 count as empty while box 0 keeps
        // its dough.
        while (objects[static_cast<std::size_t>(i)]->ContainerBoxSpace()->PopupInventoryItem(nullptr)) {
        }
        ASSERT_EQ(objects[static_cast<std::size_t>(i)]->ContainerBoxSpace()->GetCurrentOccupyCount(), 0);
    }

    engine::GameObject* canObject = run->createObject("can");
    auto* can = canObject->addComponent<PointedCan>();
    game::QVLevelMapMyGame* level = task->ParentLevel();
    ASSERT_NE(level, nullptr);
    level->UIOrderButton_Show(false);
    ASSERT_FALSE(level->UIOrderButton_IsVisible());
    clearSounds();
    (task->*TaskAccess::trash())(can, full);
    EXPECT_TRUE(boxes().HasBoxItem(ids[0])) << "a full box stays while the phone button is hidden";
    EXPECT_NE(stock().FindContainerBoxFor(ids[0]), nullptr);
    EXPECT_FALSE(full->IsBoxHeld());

    // A can without an indicator point takes the box under its own transform.
    (task->*TaskAccess::trash())(can, objects[1]);
    // An accepted throw takes the box out of the save and the stock lookup at once, but the object
    // lives on, held and attached to the can.
    EXPECT_FALSE(boxes().HasBoxItem(ids[1]));
    EXPECT_EQ(stock().FindContainerBoxFor(ids[1]), nullptr);
    EXPECT_TRUE(objects[1]->IsBoxHeld());
    EXPECT_EQ(objects[1]->transform().parent(), &can->transform());

    engine::GameObject* point = run->createObject("indicator", &canObject->transform());
    // From here on the same can has a point, so the next box must hang under that point and no
    // longer under the can itself.
    can->SetIndicatorPointForTest(&point->transform());
    (task->*TaskAccess::trash())(can, objects[2]);
    EXPECT_FALSE(boxes().HasBoxItem(ids[2]));
    EXPECT_EQ(stock().FindContainerBoxFor(ids[2]), nullptr);
    EXPECT_EQ(objects[2]->transform().parent(), &point->transform());

    // A box the save no longer holds is left alone.
    const std::size_t count = records().size();
    (task->*TaskAccess::trash())(can, objects[1]);
    (task->*TaskAccess::trash())(can, nullptr);
    EXPECT_EQ(records().size(), count);
    // Five calls were made, but only the two accepted boxes play the sound; the full box, the
    // repeated box and the null box do not.
    EXPECT_EQ(played("sfx/TrashBox"), 2);
    // Lets a second pass to show that the refused box is not removed later either.
    run->runFor(1.0);
    EXPECT_TRUE(boxes().HasBoxItem(ids[0]));
}

} // namespace
