/*
 * Runs hired chefs frame by frame in a started store and checks how a pizza gets from raw trays to
 * a box, and what a chef does with its machine at closing. The fixture takes the machine group
 * from the pool, files the station and the oven in the save and the stock registry, stocks the raw
 * trays and licenses the cheese pizza. Each test then hires its chefs, tying every chef to a
 * machine ID before the chef object is created. Progress is polled with a frame limit, so a chef
 * that stalls ends in a failed assertion and not in an endless loop.
 */
#include "game/archive/ArchiveCityDataStockMachine.h"
#include "game/map/interactable/Machine/QVPfMachinePizza.h"
#include "game/map/interactable/Machine/QVPfMachinePizzaOven.h"
#include "game/map/interactable/QVPfInteractableObjectGroup.h"
#include "game/map/npc/staff/QVPfNPCStaffChef.h"
#include "tests/game/staff/StaffTestSupport.h"

namespace {

using namespace stafftest;
using QVType = game::QVInteractableType::QVType;
using QVMenuType = game::QVInteractableType::QVMenuType;
using QVCookingStatus = game::QVInteractableType::QVCookingStatus;
using Cooking = game::QVPfNPCStaffChef::_QVCookingStatus;

// The same number goes into the machine object, its saved record and the chef's assignment, and
// that is what ties the three together. The two values must stay different.
constexpr std::uint64_t StationID = 2;
constexpr std::uint64_t OvenID = 3;

// The shipped pizza group filed in the save and the stock registry, with its trays full.
class ChefTest : public StaffTest {
protected:
    void SetUp() override {
        StaffTest::SetUp();
        auto* group =
            game::Managers::Instance()->ObjectPool()->PopupObject<game::QVPfInteractableObjectGroup>(
                game::QVObjectPoolItemType::QVPfPizzaMachineGroup, nullptr);
        // A fatal assertion returns from SetUp, so a null group is not dereferenced below, and the
        // test body is then skipped.
        ASSERT_NE(group, nullptr);
        station = group->FindObjectForType<game::QVPfMachinePizza>();
        oven = group->FindObjectForType<game::QVPfMachinePizzaOven>();
        ASSERT_TRUE(station && oven);
        file(*station, StationID);
        file(*oven, OvenID);
        // Both pointers are cast to the shared base because a braced list in a range loop needs
        // one element type.
        for (auto* machine :
             {static_cast<game::QVPfMachineBase*>(station), static_cast<game::QVPfMachineBase*>(oven)})
            machine->SetPossibleMenu({QVMenuType::PizzaCheese});
        for (QVType type :
             {QVType::Ingredient_Dough, QVType::Ingredient_TomatoSauce, QVType::Ingredient_Cheese})
            if (game::QVPfPrepTrayBase* tray = station->PrepTray_Find(QVCookingStatus::Raw, type))
                station->_FillTray(&city(), tray, false);
        city().MenuPrice().AcquireMenu(QVMenuType::PizzaCheese, false);
    }

    // Returns void because ASSERT_TRUE can only be used in a void function. The ID is set first,
    // since the record must carry the same number and the registry is handed the machine itself.
    void file(game::QVPfMachineBase& machine, std::uint64_t id) {
        machine.SetID(id);
        auto record = std::make_shared<game::QVArchiveTypeMachineData>();
        record->ID = id;
        record->SelfType = machine.InteractableType();
        ASSERT_TRUE(city().StockMachine().AddMachine(record, false));
        game::QVGameManager::Instance()->Stock()->AddOrUpdateInstallableInventoryItem(&machine, true, false);
    }

    // Keeps a fixed order: the hire and the machine assignment go into the city data before the
    // chef object exists, then work starts, then the status is set. Returns null when no chef
    // comes back, so callers must assert the result.
    game::QVPfNPCStaffChef* hireChef(QVStaffType type, std::uint64_t machine, const glm::vec3& spawn) {
        city().Staff().HireStaffPermanantly(type, false);
        city().Staff().Chef_SetWorkingMachine(type, machine, false);
        auto* chef = dynamic_cast<game::QVPfNPCStaffChef*>(
            game::QVGameManager::Instance()->Staff()->CreateStaffAt(type, point(spawn), nullptr));
        if (!chef) return nullptr;
        chef->StartWork();
        chef->SetHiringStatus(QVHiringStatus::HiredPermanantly);
        return chef;
    }

    game::QVPfMachinePizza* station = nullptr;
    game::QVPfMachinePizzaOven* oven = nullptr;
};

TEST_F(ChefTest, TwoChefsMakeBakeAndSliceTheWantedCheesePizzaIntoABox) {
    // The order is waiting before either chef is hired, so the maker can already find it when it
    // first chooses a pizza.
    city().CustomerWaitingMenu().AddCustomerWaitingMenu(QVType::MenuServeTable_Front, 77, 5,
                                                        game::DescriptorElement::QVCustomerType::Customer1,
                                                        10.0f, 0.0f, 0.0f, {QVMenuType::PizzaCheese}, false);
    game::QVPfNPCStaffChef* maker = hireChef(QVStaffType::Chef1, StationID, {4.0f, 0.0f, 4.0f});
    game::QVPfNPCStaffChef* baker = hireChef(QVStaffType::Chef2, OvenID, {-4.0f, 0.0f, 4.0f});
    ASSERT_TRUE(maker && baker) << "the shipped chef templates";

    // The limit is 60 * 20 = 1200 frames, which is 20 seconds at 60 fps.
    ASSERT_GT(framesUntil([&] { return maker->CookingMenu() == QVMenuType::PizzaCheese; }, 60 * 20), 0)
        << "the wanted pizza is chosen";
    EXPECT_TRUE(station->IsOccupiedByStaff());
    // The cheese pizza's recipe holds cheese twice: one tap per unit arms the station's check.
    ASSERT_GT(
        framesUntil([&] { return city().CompletedMenu_GetCount(QVMenuType::PizzaCheese) >= 1; }, 60 * 180), 0)
        << "made, baked, sliced and boxed";
}

TEST_F(ChefTest, AtClosingAChefReleasesItsMachineAtOnceAndWalksHome) {
    game::QVPfNPCStaffChef* maker = hireChef(QVStaffType::Chef1, StationID, {4.0f, 0.0f, 4.0f});
    ASSERT_NE(maker, nullptr);
    ASSERT_GT(framesUntil([&] { return station->IsOccupiedByStaff(); }, 60 * 20), 0);
    // Moves the clock ten seconds past closing. With a closing hour of 22 that is 22 * 3600 + 10 =
    // 79210 seconds.
    clock().ResetElapsedSecondsWith(
        static_cast<float>(game::QVStaticData::Instance()->StoreOption->ClosingHour * 3600 + 10));
    // One frame is the whole allowance: the release and the turn for home must both happen in it.
    engine().runFrame();
    EXPECT_FALSE(station->IsOccupiedByStaff());
    EXPECT_EQ(maker->ChefStatus(), game::QVPfNPCStaffChef::_QVChefStatus::Common_GoBackToHome);
}

TEST_F(ChefTest, WithNoOrderTheStationChefMakesRandomLicensedPizzasAndTheOvenChefDecidesEveryFrame) {
    game::QVPfNPCStaffChef* maker = hireChef(QVStaffType::Chef1, StationID, {4.0f, 0.0f, 4.0f});
    ASSERT_NE(maker, nullptr);
    ASSERT_GT(framesUntil([&] { return maker->CookingMenu() == QVMenuType::PizzaCheese; }, 60 * 20), 0)
        << "the one licensed pizza below five finished";
    // The oven chef is hired after the maker has chosen, so the choice above is made with no
    // second chef in the store.
    game::QVPfNPCStaffChef* baker = hireChef(QVStaffType::Chef2, OvenID, {5.0f, 0.0f, 4.0f});
    ASSERT_GT(
        framesUntil([&] { return baker->CookingStatus() == Cooking::PizzaOven_WaitChooseWhatToDo; }, 60 * 20),
        0);
    // Idle at the oven, it keeps deciding without waiting: the state never leaves the choice.
    for (int i = 0; i < 10 && oven->ReadyToCookMenuStorage_GetAllReadyToCooklMenus() == std::nullopt; ++i) {
        // The loop condition is tested before each frame, so this runs at most ten times and stops
        // early once the oven lists a menu ready to cook.
        engine().runFrame();
        EXPECT_EQ(baker->CookingStatus(), Cooking::PizzaOven_WaitChooseWhatToDo);
    }
}

} // namespace
