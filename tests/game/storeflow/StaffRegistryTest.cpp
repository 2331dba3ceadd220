/*
 * Tests how the managers keep track of staff and advert characters, and how stock clerks share out
 * the boxes to fetch. The first group creates recording doubles through the staff and advert
 * managers, then compares the doubles' fields with the city's hiring records and the managers'
 * lookups. The second group creates real container boxes and registers clerks under item types to
 * see which box is preferred. Both groups start the store in SetUp, before any manager is used.
 */
#include "game/datatype/QVArchiveTypeContainerBox.h"
#include "game/map/gamemanager/QVGameManagerNPC.h"
#include "game/map/gamemanager/QVGameManagerStaff.h"
#include "game/map/interactable/ContainerBox/QVPfContainerBox.h"
#include "tests/game/storeflow/StoreFlowTestSupport.h"
#include "tests/support/NeighbourDoubles.h"

#include <vector>

namespace {

using game::DescriptorElement;
using game::QVHiringStatus;
using game::QVStaffStatus;
using storeflowtest::FakeStaffCharacter;
using storeflowtest::QVType;
using StaffType = DescriptorElement::QVStaffType;

class StaffRegistryTest : public storeflowtest::StoreFlowTest {
protected:
    void SetUp() override {
        StoreFlowTest::SetUp();
        startStore();
        spawn = point("Spawn", glm::vec3(1.0f, 0.0f, 2.0f));
        ready = {point("Ready1"), point("Ready2")};
    }

    game::QVGameManagerStaff& staff() { return *manager().Staff(); }
    game::QVGameManagerNPC& npc() { return *manager().NPC(); }
    // A refused creation comes back as null, and so would a character of another class, which is
    // why the tests check the result before they read its fields.
    FakeStaffCharacter* create(StaffType type, const std::vector<engine::Transform*>* points) {
        return dynamic_cast<FakeStaffCharacter*>(staff().CreateStaffAt(type, spawn, points));
    }

    engine::Transform* spawn = nullptr;
    std::vector<engine::Transform*> ready;
};

TEST_F(StaffRegistryTest, CreatesOneCharacterPerTypeAtItsPointsWithoutStartingIt) {
    // Hired before the character exists, since creation looks up the city's record to choose the
    // first status: a hired clerk walks to its ready point, while the cashier further down, not
    // hired, is simply ready.
    city().Staff().HireStaffPermanantly(StaffType::StockClerk1, false);
    FakeStaffCharacter* clerk = create(StaffType::StockClerk1, &ready);
    ASSERT_NE(clerk, nullptr);
    EXPECT_EQ(clerk->position, glm::vec3(1.0f, 0.0f, 2.0f));
    EXPECT_EQ(clerk->spawnPoint, spawn);
    EXPECT_EQ(clerk->readyPoints, ready);
    EXPECT_GE(clerk->priority, game::QVGameManager::AvoidancePriorityFirst);
    EXPECT_EQ(clerk->status, QVStaffStatus::Common_MoveToReadyPoint) << "hired";
    EXPECT_FLOAT_EQ(clerk->speed,
                    game::QVStaticData::Instance()->StaffInfo->GetActionSpeedOf(
                        StaffType::StockClerk1, city().Staff().GetStaffLevel(StaffType::StockClerk1)));
    EXPECT_EQ(clerk->started, 0) << "the caller starts it";
    EXPECT_EQ(staff().FindStaff(StaffType::StockClerk1), clerk);

    // The second request must leave the first clerk alone: it is neither destroyed nor replaced in
    // the lookup.
    EXPECT_EQ(create(StaffType::StockClerk1, &ready), nullptr) << "one per type";
    EXPECT_EQ(clerk->destroyed, 0);
    EXPECT_EQ(staff().FindStaff(StaffType::StockClerk1), clerk);

    FakeStaffCharacter* seeker = create(StaffType::Cashier1, nullptr);
    ASSERT_NE(seeker, nullptr);
    EXPECT_EQ(seeker->status, QVStaffStatus::Common_Ready) << "not hired";
}

TEST_F(StaffRegistryTest, ReadyPointsAreNeededByEveryTypeButCashiersAndChefs) {
    // One null entry makes the whole list unusable for a stock clerk, although the other point is
    // valid. The chef accepts the same list.
    const std::vector<engine::Transform*> holed{ready[0], nullptr};
    EXPECT_EQ(create(StaffType::StockClerk1, nullptr), nullptr);
    EXPECT_EQ(create(StaffType::StockClerk1, &holed), nullptr);
    EXPECT_EQ(create(StaffType::Busser1, nullptr), nullptr);
    EXPECT_NE(create(StaffType::Cashier1, nullptr), nullptr);
    EXPECT_NE(create(StaffType::Chef1, &holed), nullptr);
    // Calls the manager directly because create() always passes the fixture's spawn point.
    EXPECT_EQ(staff().CreateStaffAt(StaffType::StockClerk2, nullptr, &ready), nullptr) << "no spawn point";
    // Cashiers need no ready points, as Cashier1 shows above, so the refusal here comes from the
    // missing template.
    EXPECT_EQ(create(StaffType::Cashier2, nullptr), nullptr) << "no template";
}

TEST_F(StaffRegistryTest, AddRemoveJobSeekersAndCleanup) {
    FakeStaffCharacter* clerk = create(StaffType::StockClerk1, &ready);
    FakeStaffCharacter* cashier = create(StaffType::Cashier1, nullptr);
    // The job seeker queries look at the status held by the character, so it is written straight
    // into the doubles without touching the city's hiring records.
    clerk->hiring = QVHiringStatus::JobSeeking;
    cashier->hiring = QVHiringStatus::HiredPermanantly;
    EXPECT_TRUE(staff().IsJobSeekerStockClerkInMap());
    EXPECT_FALSE(staff().IsJobSeekerCashierInMap());
    EXPECT_FALSE(staff().IsJobSeekerBusserInMap());

    EXPECT_FALSE(staff().AddStaff(clerk)) << "its type is registered";
    staff().RemoveStaff(clerk);
    EXPECT_EQ(clerk->destroyed, 1);
    EXPECT_EQ(staff().FindStaff(StaffType::StockClerk1), nullptr);
    EXPECT_FALSE(staff().IsJobSeekerStockClerkInMap());
    // The clerk goes back in with no frame run since its removal. Its type is free again, so the
    // same call that was refused above now succeeds, and unlike CreateStaffAt it also starts the
    // work.
    EXPECT_TRUE(staff().AddStaff(clerk));
    EXPECT_EQ(clerk->started, 1) << "adding starts its work";

    // The clerk's count reaches 2, one from RemoveStaff and one from this cleanup, while the
    // cashier is destroyed here for the first time.
    manager().Cleanup();
    EXPECT_EQ(clerk->destroyed, 2);
    EXPECT_EQ(cashier->destroyed, 1);
    EXPECT_EQ(staff().FindStaff(StaffType::Cashier1), nullptr);
}

TEST_F(StaffRegistryTest, ATemporaryHireEndsWhenItsWorkingTimeIsUsedOnlyWithItsCharacter) {
    // Set before the hires below, because a hire takes its duration at the moment of hiring; the
    // second half of the test depends on that as well.
    game::QVStaticData::Instance()->StaffInfo->_hiringDurationOnRewardAD = 0.0f;
    city().Staff().HireStaffTemporarily(StaffType::Cashier1, false, true);
    city().Staff().HireStaffTemporarily(StaffType::Chef1, false, true);
    FakeStaffCharacter* cashier = create(StaffType::Cashier1, nullptr);
    cashier->hiring = QVHiringStatus::HiredTemporary;
    // The two runs stop at 0.9 s and 1.1 s, on either side of the check at one second.
    runSeconds(0.9);
    EXPECT_EQ(cashier->hiring, QVHiringStatus::HiredTemporary) << "checked once a second";
    runSeconds(0.2);
    EXPECT_EQ(cashier->hiring, QVHiringStatus::HiredTerminated) << "a duration of 0 ends at the first check";
    EXPECT_FALSE(city().Staff().IsStaffHired(StaffType::Cashier1));
    EXPECT_TRUE(city().Staff().GetAllHiredStaff(false, true).has_value()) << "the chef has no character";

    game::QVStaticData::Instance()->StaffInfo->_hiringDurationOnRewardAD = 120.0f; // two store minutes
    city().Staff().HireStaffTemporarily(StaffType::Cashier2, false, true);
    // Back to 0 after the hire on purpose. If the duration were read at each check, Cashier2 would
    // be terminated at the first one instead of working its two minutes.
    game::QVStaticData::Instance()->StaffInfo->_hiringDurationOnRewardAD = 0.0f;
    city().Staff().HireStaffPermanantly(StaffType::Chef1, false);
    // There is no template for Cashier2, so the character is put together by hand and registered
    // through AddStaff.
    auto* character = engine().createObject("Cashier2")->addComponent<FakeStaffCharacter>();
    // Has to be set before AddStaff, which files the character under its type.
    character->staffType = static_cast<int>(StaffType::Cashier2);
    ASSERT_TRUE(staff().AddStaff(character));
    // One check has passed after 1.05 s and one of the two store minutes is used. Another 2 s
    // bring the total to 3.05 s, past the second minute.
    runSeconds(1.05);
    EXPECT_NE(character->hiring, QVHiringStatus::HiredTerminated) << "one store minute worked";
    runSeconds(2.0);
    EXPECT_EQ(character->hiring, QVHiringStatus::HiredTerminated);
}

TEST_F(StaffRegistryTest, AdvertCharacters) {
    engine::Transform* readyPoint = point("ADReady");
    EXPECT_EQ(npc().CreatePRStaff(nullptr, readyPoint), nullptr);
    EXPECT_EQ(npc().CreatePRStaff(spawn, nullptr), nullptr);
    auto* promoter = dynamic_cast<FakeStaffCharacter*>(npc().CreatePRStaff(spawn, readyPoint));
    ASSERT_NE(promoter, nullptr);
    // Advert characters are started by their creation, whereas CreateStaffAt leaves the start to
    // its caller.
    EXPECT_EQ(promoter->started, 1);
    EXPECT_EQ(promoter->readyPoints, std::vector<engine::Transform*>{readyPoint});
    EXPECT_EQ(promoter->status, QVStaffStatus::Common_Ready);
    EXPECT_EQ(promoter->speed, 1.0f);
    EXPECT_EQ(npc().CreatePRStaff(spawn, readyPoint), nullptr) << "already there";
    EXPECT_TRUE(npc().HasADStaffInMap(StaffType::ADStaff_PRStaff));
    EXPECT_FALSE(npc().HasADStaffInMap(StaffType::ADStaff_Investor));
    EXPECT_EQ(npc().GetCurrentADStaff(StaffType::ADStaff_PRStaff), promoter);
    // A type that is not an advert type gives null, even while a promoter is present.
    EXPECT_EQ(npc().GetCurrentADStaff(StaffType::Cashier1), nullptr);

    auto* investor = dynamic_cast<FakeStaffCharacter*>(npc().CreateInvestor(spawn, readyPoint));
    ASSERT_NE(investor, nullptr);
    EXPECT_EQ(npc().GetCurrentADStaff(StaffType::ADStaff_Investor), investor);
    // Destroys the object behind the manager's back, without DestroySelf or a removal call. The
    // manager has to notice by itself that its investor is gone.
    engine().destroy(&investor->gameObject());
    engine().runFrame();
    EXPECT_FALSE(npc().HasADStaffInMap(StaffType::ADStaff_Investor)) << "destroyed on its way home";

    manager().Cleanup();
    EXPECT_EQ(promoter->destroyed, 1);
    EXPECT_FALSE(npc().HasADStaffInMap(StaffType::ADStaff_PRStaff));
}

// The clerk coordination over shipped stock boxes.
class ClerkCoordinationTest : public storeflowtest::StoreFlowTest {
protected:
    ClerkCoordinationTest() : StoreFlowTest("data") {}
    void SetUp() override {
        StoreFlowTest::SetUp();
        startStore();
    }

    // Builds a box from an archive record, with stock ids derived from the box id: box 5001 with
    // two items holds 500101 and 500102. Ids of neighbouring boxes stay apart up to 100 items
    // each.
    game::QVPfContainerBox* box(QVType boxType, QVType item, int count, std::uint64_t id) {
        game::QVArchiveTypeContainerBox record;
        record.ID = id;
        record.SelfType = boxType;
        record.StockType = item;
        for (int i = 0; i < count; ++i)
            record.PushStock(id * 100 + static_cast<std::uint64_t>(i) + 1);
        return manager().Stock()->CreateNewContainerBoxAt(&record, glm::vec3(0.0f), glm::quat(1, 0, 0, 0),
                                                          id);
    }
    game::QVGameManagerStaff& staff() { return *manager().Staff(); }

    // Serve purely as three distinct clerks to register; the coordination tests never look at
    // their state.
    testdoubles::NullStaff a, b, c;
};

TEST_F(ClerkCoordinationTest, ThePriorityBoxIsTheTypeFewestClerksFetch) {
    game::QVPfContainerBox* cheese = box(QVType::ContainerBox_Cheese, QVType::Ingredient_Cheese, 2, 5001);
    game::QVPfContainerBox* dough = box(QVType::ContainerBox_PizzaDough, QVType::Ingredient_Dough, 2, 5002);
    game::QVPfContainerBox* empty = box(QVType::ContainerBox_Cheese, QVType::Ingredient_Cheese, 0, 5003);
    ASSERT_NE(cheese, nullptr);
    ASSERT_NE(dough, nullptr);
    ASSERT_NE(empty, nullptr);
    // Nobody is registered yet, so both types count 0 and the first box in the list wins.
    EXPECT_EQ(staff().StockClerkBoxToFill_GetHighPriority({cheese, dough}), cheese)
        << "equal counts keep order";

    staff().StockClerkBoxToFill_Register(&a, QVType::Ingredient_Cheese);
    staff().StockClerkBoxToFill_Register(&b, QVType::Ingredient_Cheese);
    // Cheese now has two clerks and dough none, so dough wins although it comes second.
    EXPECT_EQ(staff().StockClerkBoxToFill_GetHighPriority({cheese, dough}), dough);

    EXPECT_EQ(staff().StockClerkBoxToFill_GetHighPriority({}), nullptr);
    // The empty box was made as a cheese box but holds no stock, so it has no item type to compare
    // and is returned only as the fallback.
    EXPECT_EQ(staff().StockClerkBoxToFill_GetHighPriority({empty, nullptr}), empty)
        << "none typed: the first";
    EXPECT_EQ(staff().StockClerkBoxToFill_GetHighPriority({nullptr, cheese}), cheese);
}

TEST_F(ClerkCoordinationTest, AClerkIsCountedOnceAndUnregistersOnlyUnderItsType) {
    game::QVPfContainerBox* cheese = box(QVType::ContainerBox_Cheese, QVType::Ingredient_Cheese, 2, 5001);
    game::QVPfContainerBox* dough = box(QVType::ContainerBox_PizzaDough, QVType::Ingredient_Dough, 2, 5002);
    staff().StockClerkBoxToFill_Register(&a, QVType::Ingredient_Cheese);
    staff().StockClerkBoxToFill_Register(&a, QVType::Ingredient_Cheese);
    staff().StockClerkBoxToFill_Register(&b, QVType::Ingredient_Dough);
    // A clerk counted twice would make it cheese 2 against dough 1 and dough would win. With one
    // each, the first in the list is taken.
    EXPECT_EQ(staff().StockClerkBoxToFill_GetHighPriority({cheese, dough}), cheese) << "one each";

    staff().StockClerkBoxToFill_Unregister(&a, QVType::Ingredient_Dough);
    staff().StockClerkBoxToFill_Register(&a, QVType::Ingredient_Dough);
    // Dough is listed first this time. Had the clerk been added to it, dough would have 2 clerks
    // against at most 1 for cheese, and cheese would win instead.
    EXPECT_EQ(staff().StockClerkBoxToFill_GetHighPriority({dough, cheese}), dough)
        << "still holding under cheese, so not registered again under dough";

    staff().StockClerkBoxToFill_Unregister(&a, QVType::Ingredient_Cheese);
    // Registering under None adds nobody to either type, so cheese has 0 clerks and dough still
    // has b.
    staff().StockClerkBoxToFill_Register(&c, QVType::None);
    EXPECT_EQ(staff().StockClerkBoxToFill_GetHighPriority({dough, cheese}), cheese) << "cheese is free again";
    staff().StockClerkBoxToFill_Register(&a, QVType::Ingredient_Dough);
    staff().StockClerkBoxToFill_Register(&c, QVType::Ingredient_Cheese);
    // Dough is held by b and a, cheese by c alone, so the second box in the list wins on its lower
    // count.
    EXPECT_EQ(staff().StockClerkBoxToFill_GetHighPriority({dough, cheese}), cheese) << "dough 2, cheese 1";
}

} // namespace
