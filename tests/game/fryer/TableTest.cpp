/*
 * Checks a pooled table chair by chair: seating customers, turning a tray into trash, restoring
 * trash from a record and letting a busser clear it. A chair goes from free to seated, then to
 * holding a tray, then to holding trash, and it is offered to customers again without reservation
 * only when the trash is gone. Most tests reach the trash state through leaveTrash and then
 * compare the table with the city's saved trash, which is kept by table id and chair index.
 */
#include "tests/game/fryer/FryerTestSupport.h"

#include "game/map/interactable/ServeTrayServices.h"
#include "game/map/interactable/Table/QVPfTableBase.h"
#include "tests/support/NeighbourDoubles.h"

#include <set>

namespace fryertest {
namespace {

using Action = game::QVInteractableType::QVInteractionType;

using SeatedCustomer = testdoubles::NullCustomer;

// A for-here tray holding what the test says, which records going back to the pool.
class TrayStub : public engine::Component, public game::IQVPfMenuServeTableTray {
public:
    std::uint64_t GetOrderIDOfTray() const override { return 9; }
    const std::map<QVMenuType, int>& GetAllMenusOnTray() const override { return menus; }
    game::QVPfMenuObjectBase* PopupRandomMenu() override { return nullptr; }
    bool PushForHereMenu(game::QVPfMenuObjectBase*, bool, bool) override { return true; }
    void PrepareForCustomerToEatOnTable() override {}
    void ReturnToPool() override { returned = true; }
    std::map<QVMenuType, int> menus;
    bool returned = false;
};

class TableTest : public MachineTest {
protected:
    void SetUp() override {
        MachineTest::SetUp();
        table = game::Managers::Instance()->ObjectPool()->PopupObject<game::QVPfTableBase>(
            game::QVObjectPoolItemType::QVPfTableTableAnd4Chair_1, nullptr);
        ASSERT_NE(table, nullptr);
        // The saved trash is looked up by this id, so the records built in the tests have to carry
        // 11 as well.
        table->SetID(11);
    }
    TrayStub* tray(std::map<QVMenuType, int> menus) {
        TrayStub* stub = nullptr;
        // The callback runs inside build, so stub is set by the time the menus are moved into it.
        build("Tray", [&](engine::GameObject& o) { stub = o.addComponent<TrayStub>(); });
        stub->menus = std::move(menus);
        return stub;
    }
    // A customer seated, its tray put down and turned into trash as it leaves.
    int leaveTrash(std::map<QVMenuType, int> menus, float tip) {
        // The order matters: the tray can only go to the chair the table chose, and the customer
        // leaves before the tray becomes trash. As customer is a local, it must also be off the
        // table before this returns.
        SeatedCustomer customer;
        int chair = -1;
        EXPECT_TRUE(table->TryOccupyTableForCustomer(&customer, chair));
        EXPECT_TRUE(table->PushTrayOn(tray(std::move(menus)), chair));
        table->UnOccupyCustomer(chair, &customer);
        EXPECT_TRUE(table->ChangeTrayToTrash(chair, tip, true));
        return chair;
    }
    game::QVPfTableBase* table = nullptr;
};

// Of four chairs one holds trash and two are taken, which leaves 1. Passing true counts the trash
// chair as well, which gives 2.
TEST_F(TableTest, AFourChairTableWithTwoSeatedAndOneTrashTrayOffersTheOneFreeChair) {
    ASSERT_EQ(table->GetChairCount(), 4);
    const int trashChair = leaveTrash({{QVMenuType::SideFrenchFries, 1}}, 1.0f);
    SeatedCustomer a;
    SeatedCustomer b;
    int chairA = -1;
    int chairB = -1;
    ASSERT_TRUE(table->TryOccupyTableForCustomer(&a, chairA));
    ASSERT_TRUE(table->TryOccupyTableForCustomer(&b, chairB));
    // A set drops duplicates, so a size of 3 proves that the three chairs differ.
    EXPECT_EQ(std::set<int>({trashChair, chairA, chairB}).size(), 3u);
    EXPECT_EQ(table->GetEmptyChairCountForCustomer(false), 1);
    EXPECT_EQ(table->GetEmptyChairCountForCustomer(true), 2);
    SeatedCustomer c;
    int chairC = -1;
    // The third customer gets the last clean chair and not the one with the trash, so all four
    // indices differ.
    ASSERT_TRUE(table->TryOccupyTableForCustomer(&c, chairC));
    EXPECT_EQ(std::set<int>({trashChair, chairA, chairB, chairC}).size(), 4u);
    SeatedCustomer d;
    // Starts at a value the table would not give, so the -1 below must have been written by the
    // refused call.
    int chairD = 7;
    EXPECT_FALSE(table->TryOccupyTableForCustomer(&d, chairD));
    EXPECT_EQ(chairD, -1);
}

TEST_F(TableTest, ATrashTrayShowsTheLeftoversAndTheSaveListsEveryMenuTypeOnTheTray) {
    struct Case {
        std::map<QVMenuType, int> menus;
        bool pizza;
        bool cup;
        std::vector<QVMenuType> saved;
    };
    // In the last case None is left out of the save, the cola with a count of 0 is kept, and the
    // two cheese sticks are listed once: the save holds types, not amounts.
    const Case cases[] = {
        {{{QVMenuType::PizzaCheese, 1}, {QVMenuType::DrinkLemonLime, 1}},
         true,
         true,
         {QVMenuType::PizzaCheese, QVMenuType::DrinkLemonLime}},
        {{{QVMenuType::SideFrenchFries, 1}}, false, false, {QVMenuType::SideFrenchFries}},
        // A drink already taken off counts for the save but leaves no cup.
        {{{QVMenuType::None, 1}, {QVMenuType::DrinkCola, 0}, {QVMenuType::SideCheeseSticks, 2}},
         false,
         false,
         {QVMenuType::DrinkCola, QVMenuType::SideCheeseSticks}},
    };
    for (const Case& c : cases) {
        // Clears the previous case's trash, so each case starts with free chairs.
        table->Cleanup();
        const int chair = leaveTrash(c.menus, 0.0f);
        game::QVPfCustomerTrayTrash* trash = table->PeekTrayTrash(chair);
        ASSERT_NE(trash, nullptr);
        EXPECT_EQ(trash->IsTrashPizzaShown(), c.pizza);
        EXPECT_EQ(trash->IsTrashSodaCupShown(), c.cup);
        EXPECT_FALSE(trash->IsCashShown()) << "no cash for a tip of 0";
        EXPECT_EQ(trash->ParentTable(), table);
        EXPECT_EQ(trash->ParentChairIndex(), chair);
        EXPECT_EQ(table->TrayAt(chair), nullptr);
        const auto* record = city->TrashInTable().TrashDataOfChair(11, chair);
        ASSERT_NE(record, nullptr);
        // Vectors are compared in order, so the save has to list the types in the same order as
        // the case does.
        EXPECT_EQ(record->Trashes, c.saved);
        EXPECT_EQ(record->TableID, 11u);
    }
    EXPECT_FALSE(table->ChangeTrayToTrash(0, 1.0f, true)) << "no tray on the chair";
}

TEST_F(TableTest, ARestoredTrashTrayShowsItsMealAndTipAndOnlyEmptyHandsCleanIt) {
    game::QVPfTableBase::TrashData record;
    record.TableID = 11;
    record.ChairIndex = 2;
    record.CashTip = 2.5f;
    record.Trashes = {QVMenuType::PizzaPepperoni, QVMenuType::DrinkCola};
    // Restoring needs neither a customer nor a tray on the chair; the record alone decides what is
    // shown.
    ASSERT_TRUE(table->CreateTrashTrayAt(2, &record));
    game::QVPfCustomerTrayTrash* trash = table->PeekTrayTrash(2);
    ASSERT_NE(trash, nullptr);
    EXPECT_TRUE(trash->IsTrashPizzaShown());
    EXPECT_TRUE(trash->IsTrashSodaCupShown());
    EXPECT_TRUE(trash->IsCashShown());
    EXPECT_FLOAT_EQ(trash->CashTip(), 2.5f);
    // A null target stands for empty hands, which may clean up. With any object in hand, here
    // simply the table, no action is offered.
    EXPECT_EQ(trash->GetInteractableActionsForTarget(nullptr),
              std::vector<Action>{Action::Trash_CleanUpTable});
    EXPECT_TRUE(trash->GetInteractableActionsForTarget(table).empty());

    EXPECT_FALSE(table->CreateTrashTrayAt(2, &record)) << "the chair holds a tray already";
    EXPECT_FALSE(table->CreateTrashTrayAt(9, &record)) << "no such chair";
    game::QVPfTableBase::TrashData empty;
    // Chair 1 is free, so the refusals come from the record: one lists no trash, the other is
    // null.
    EXPECT_FALSE(table->CreateTrashTrayAt(1, &empty));
    EXPECT_FALSE(table->CreateTrashTrayAt(1, nullptr));

    // The player's clean-up takes the tray off its chair.
    static_cast<game::IQVPfCustomerTrayTrash*>(trash)->RemoveFromParentTable();
    EXPECT_FALSE(table->HasTrayTrash(2));
    // The object goes back to the pool instead of being destroyed, so the pointer can still be
    // asked.
    EXPECT_TRUE(trash->IsObjectPooled());
}

TEST_F(TableTest, ABusserReservesPicksUpAndKeepsItsChairWhenItOccupiesTwice) {
    const int chair = leaveTrash({{QVMenuType::PizzaCheese, 1}}, 1.5f);
    EXPECT_EQ(table->GetChairIndexToClean(), chair);
    EXPECT_TRUE(table->ReserveTableToClean(chair));
    EXPECT_EQ(table->GetChairIndexToClean(), -1);
    // The modulo wraps around the four chairs, so chair 3 is followed by chair 0. A chair without
    // trash has nothing to reserve.
    EXPECT_FALSE(table->ReserveTableToClean((chair + 1) % 4)) << "no record there";

    testdoubles::NullStaff busser;
    testdoubles::NullStaff other;
    const int otherChair = (chair + 1) % 4;
    EXPECT_FALSE(table->Staff_Occupy(&busser, 9));
    EXPECT_TRUE(table->Staff_Occupy(&busser, chair));
    // Occupying again succeeds but does not move the busser. The next two checks show it: the
    // first chair is still blocked and the other one still free.
    EXPECT_TRUE(table->Staff_Occupy(&busser, otherChair)) << "already at the table";
    EXPECT_FALSE(table->Staff_CanOccupy(chair));
    EXPECT_TRUE(table->Staff_CanOccupy(otherChair)) << "its chair did not change";
    EXPECT_FALSE(table->Staff_Occupy(&other, chair));

    game::QVPfCustomerTrayTrash* trash = table->PopupTrayTrash(chair);
    ASSERT_NE(trash, nullptr);
    EXPECT_FALSE(table->HasTrayTrash(chair));
    // The first pop emptied the chair, so the second finds nothing and answers null.
    EXPECT_EQ(table->PopupTrayTrash(chair), nullptr);
    EXPECT_TRUE(table->Staff_Unoccupy(&busser));
    // Leaving works once; the second call finds that this busser is no longer there.
    EXPECT_FALSE(table->Staff_Unoccupy(&busser));
    EXPECT_FALSE(table->Staff_IsOccupying());
}

TEST_F(TableTest, BadChairIndicesAnswerTheTablesOwnPointAndNothingElse) {
    // The valid indices are 0 to 3, so -1 and 4 lie just outside on either side. Point lookups
    // answer with the table's own transform instead of null, which still gives the caller a place
    // to go.
    EXPECT_EQ(table->GetCustomerEnteringTablePoint(-1), &table->transform());
    EXPECT_EQ(table->GetCustomerSittingPoint(4), &table->transform());
    EXPECT_NE(table->GetCustomerEnteringTablePoint(0), &table->transform());
    EXPECT_EQ(table->GetChairAt(4), nullptr);
    EXPECT_FALSE(table->PushTrayOn(tray({}), 4));
    // Chair 0 exists but holds no tray, so this null comes from the empty chair and not from a bad
    // index.
    EXPECT_EQ(table->PopupMenuFromTray(0), nullptr);
    EXPECT_FALSE(table->Staff_CanOccupy(4));
}

} // namespace
} // namespace fryertest
