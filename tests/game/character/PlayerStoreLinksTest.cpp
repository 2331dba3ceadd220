/*
 * Plays the built scene through simulated touches and checks that what the player does reaches the
 * gameplay task, the managers' registries and the saved city data. Most tests build the store
 * first, set up one situation, aim and tap, press a dialog's button where one opens, and then
 * compare the state kept in several places. The helpers stop at their first fatal failure, which
 * ends only the helper, so most calls to them are wrapped in ASSERT_NO_FATAL_FAILURE to end the
 * test too. Game time moves only when a test or helper runs it, so the waits between steps matter.
 */
#include "tests/support/PlaySceneFixture.h"
#include "tests/support/PlayerTouch.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/archive/ArchiveCityDataTrashInTable.h"
#include "game/archive/ArchiveCityDataWrapper.h"
#include "game/archive/ArchiveManager.h"
#include "game/datatype/QVDataTypeInteractableInfo.h"
#include "game/framework/base/ComponentProperty.h"
#include "game/managers/Managers.h"
#include "game/managers/ObjectPoolManager.h"
#include "game/map/character/QVPfCharacterPlayer.h"
#include "game/map/gamemanager/QVGameManager.h"
#include "game/map/gamemanager/QVGameManagerNPC.h"
#include "game/map/gamemanager/QVGameManagerStaff.h"
#include "game/map/gamemanager/QVGameManagerStock.h"
#include "game/map/interactable/ContainerBox/QVPfADContainerBox.h"
#include "game/map/interactable/ContainerBox/QVPfContainerBox.h"
#include "game/map/interactable/Counter/QVPfCounterBase.h"
#include "game/map/interactable/Counter/QVPfPaymentMethod.h"
#include "game/map/interactable/Machine/QVPfMachineBase.h"
#include "game/map/interactable/Machine/QVPfMachinePizza.h"
#include "game/map/interactable/Table/QVPfTableBase.h"
#include "game/map/npc/customer/QVPfNPCCustomer.h"
#include "game/map/npc/staff/QVPfNPCADBase.h"
#include "game/map/store/QVPfCity.h"
#include "game/map/store/QVPfStore.h"
#include "game/staticdata/QVStaticData.h"
#include "game/ui/dialog/QVPfUIQueryExitFacility.h"
#include "game/ui/dialog/QVPfUIQueryHireStaff.h"
#include "game/ui/dialog/QVPfUIQueryRecipePrice.h"
#include "game/ui/dialog/QVPfUIQueryStaffWorkstation.h"
#include "game/ui/dialog/QVPfUIWorkingStationForStaff.h"
#include "game/ui/orderapp/QVPfUIOrderAppPageStaffItem.h"
#include "game/ui/tutorial/QVTutorialID.h"
#include "game/ui/widgets/QVPfUISimpleButton.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <memory>
#include <string>
#include <vector>

namespace {

using QVType = game::QVInteractableType::QVType;
using QVMenuType = game::QVInteractableType::QVMenuType;
using Staff = game::DescriptorElement::QVStaffType;
using Hiring = game::QVHiringStatus;

// What the player has open, read on the player the play scene built.
struct PlayerAccess : game::QVPfCharacterPlayer {
    // Naming the field through the derived struct is allowed for a protected member and gives a
    // pointer to member of the base, so it can be applied to the scene's own player without
    // casting that object. The result is null when no dialog is held or it has another type, which
    // tests also use to see that a dialog has gone.
    template <class T> static T* hireDialog(game::QVPfCharacterPlayer& p) {
        return dynamic_cast<T*>((p.*&PlayerAccess::_dlgQueryHireStaff).get());
    }
    static game::QVPfUIQueryRecipePrice* priceDialog(game::QVPfCharacterPlayer& p) {
        return dynamic_cast<game::QVPfUIQueryRecipePrice*>((p.*&PlayerAccess::_dlgQueryRecipePrice).get());
    }
    static game::QVPfUIQueryStaffWorkstation* workstationDialog(game::QVPfCharacterPlayer& p) {
        return dynamic_cast<game::QVPfUIQueryStaffWorkstation*>(
            (p.*&PlayerAccess::_dlgQueryStaffWorkstation).get());
    }
};

// Reaches the running gameplay task by the same pointer-to-member route, here also to call one of
// its functions.
struct TaskAccess : game::QVTaskMyGameMain {
    static void showIndicator(game::QVTaskMyGameMain& t, int index) {
        (t.*&TaskAccess::_TryToShowCurrentTaskIndicator)(index);
    }
    // The list has three entries in a fixed order, and some may be null; the caller has to filter
    // them.
    static std::vector<engine::Component*> pointers(game::QVTaskMyGameMain& t) {
        return {(t.*&TaskAccess::_uiTargetIndicator).get(), (t.*&TaskAccess::_targetIndicator).get(),
                (t.*&TaskAccess::_guidePathToDestination).get()};
    }
};

glm::vec3 aimPointOf(const engine::Component& object) {
    // The centre of the collider's bounds is preferred because an object's origin may lie at its
    // foot or edge. Without a collider the aim goes 1.0 above the origin, so an object at (2, 0,
    // 3) is aimed at (2, 1, 3).
    const auto* collider = object.gameObject().getComponentInChildren<engine::Collider>();
    return collider ? collider->bounds().center : object.transform().position() + glm::vec3(0.0f, 1.0f, 0.0f);
}

// A push button of a screen, by the name its template gives it.
game::QVPfUISimpleButton* buttonNamed(const engine::Component* screen, const std::string& name) {
    // A missing screen gives the same null as a missing button, so a caller can pass on a failed
    // scene lookup without its own check.
    if (!screen) return nullptr;
    for (auto* button : screen->getComponentsInChildren<game::QVPfUISimpleButton>(true))
        if (button->gameObject().name() == name) return button;
    return nullptr;
}

// The shipped play scene after the real start-up on a fresh save; the player's taps, fed as touches at the
// reticle and at the dialogs' buttons, reach the gameplay task, the registries and the save.
class PlayerStoreLinksTest : public testsupport::PlaySceneFixture {
protected:
    void SetUp() override {
        // A fatal failure in the base set-up returns only from that function, so it is caught here
        // before the task and the run are used.
        ASSERT_NO_FATAL_FAILURE(PlaySceneFixture::SetUp());
        player = dynamic_cast<game::QVPfCharacterPlayer*>(task->MainCharacter());
        ASSERT_NE(player, nullptr);
        ASSERT_NE(city(), nullptr);
        // Both objects are dereferenced here, so this has to come after the null check on the
        // player.
        touch = std::make_unique<testsupport::PlayerTouch>(*run, *player);
        tapThroughFirstRunScreens();
    }

    // Builds the store the way the player does: a tap on the construction site's sign.
    void buildStore() {
        auto* sign = dynamic_cast<game::QVPfInteractableObjectBase*>(task->GetConstructSiteBuildSign());
        ASSERT_NE(sign, nullptr);
        // The player stands 2.5 back against the sign's forward direction: a sign at (0, 0, 10)
        // facing (0, 0, 1) puts it at (0, 0, 7.5).
        ASSERT_NO_FATAL_FAILURE(tapAt(*sign, sign->transform().position() - sign->transform().forward() * 2.5f));
        // The store is given three seconds of play to appear before its visibility is checked.
        run->runFor(3.0);
        ASSERT_TRUE(store() && store()->IsStoreVisible());
        tapThroughFirstRunScreens();
    }

    // Objects and staff are kept under separate getters, so both are compared. The staff pointer
    // is an interface whose address may differ from the component's, hence the cast across before
    // the comparison.
    bool aimedAt(const engine::Component& target) const {
        return player->CurrentTargetInteractable() == &target ||
               dynamic_cast<const engine::Component*>(player->CurrentTargetStaff()) == &target;
    }
    std::string aimedName() const {
        if (auto* object = player->CurrentTargetInteractable()) return object->gameObject().name();
        if (auto* staff = dynamic_cast<const engine::Component*>(player->CurrentTargetStaff()))
            return staff->gameObject().name();
        return "nothing";
    }
    // The player stands at `standAt` with the reticle on `target` and taps the screen there.
    void tapAt(const engine::Component& target, glm::vec3 standAt) {
        // Any height in the given point is dropped, so callers can work it out from a sign or tag
        // that hangs overhead.
        standAt.y = 0.0f;
        touch->aimFrom(standAt, aimPointOf(target));
        // The aim is checked before the tap, so a blocked view fails here with the name of what
        // was hit, and not later as a dialog that did not open.
        ASSERT_TRUE(aimedAt(target)) << "the reticle is on " << target.gameObject().name() << ", not on "
                                     << aimedName();
        touch->tapReticle();
    }
    // The same from `distance` in front of a character, on its side towards `from`; one that walks is
    // aimed at again where it has got to.
    void tapCharacter(const engine::Component& who, const glm::vec3& from, float distance = 1.6f) {
        // Each pass reads the position again, up to five times, and stops once the reticle is on
        // the character. If it already is on entry, the player stays where it stands and the
        // distance is not applied.
        for (int attempt = 0; attempt < 5 && !aimedAt(who); ++attempt) {
            const glm::vec3 at = who.transform().position();
            glm::vec3 away = from - at;
            away.y = 0.0f;
            // Normalising a vector of almost no length gives no usable direction, so a start point
            // on top of the character falls back to the -z side.
            if (glm::length(away) < 0.1f) away = glm::vec3(0.0f, 0.0f, -1.0f);
            // For a character at (2, 0, 3) approached from (2, 0, 8), the flattened direction is
            // (0, 0, 1), and a distance of 1.6 puts the player at (2, 0, 4.6).
            touch->aimFrom(at + glm::normalize(away) * distance, aimPointOf(who));
        }
        ASSERT_TRUE(aimedAt(who)) << "the reticle is on " << who.gameObject().name() << ", not on "
                                  << aimedName();
        touch->tapReticle();
    }
    // A dialog's button is tapped once the dialog has slid in.
    void tapButton(const game::QVPfUISimpleButton* button) {
        run->runFor(1.0);
        ASSERT_TRUE(touch->tapButton(button)) << "the button is shown";
        run->runFrames(2);
    }
    // Counters and machines are left by the exit button.
    void leaveByExitButton() {
        auto* exit = run->findFirstObjectOfType<game::QVPfUIQueryExitFacility>();
        ASSERT_NO_FATAL_FAILURE(tapButton(buttonNamed(exit, "ButtonExitFacility")));
        run->runFor(1.0);
        // Asks the player's own state, so an exit button that was pressed but left the facility
        // held fails here and not in the calling test.
        ASSERT_FALSE(player->IsOccupyingSomething());
    }

    game::ArchiveManager& archive() { return *game::Managers::Instance()->Archive(); }
    // This may be null before a city is loaded; SetUp asserts it once so that the tests can
    // dereference it freely.
    game::ArchiveCityDataWrapper* city() { return archive().CurrentCityData(); }
    game::QVGameManager& manager() { return *game::QVGameManager::Instance(); }
    game::QVPfCity* cityObject() { return dynamic_cast<game::QVPfCity*>(task->City()); }
    // Looked up afresh on each call and null while there is no city object, so buildStore can test
    // it for success.
    game::QVPfStore* store() { return cityObject() ? cityObject()->GetStore() : nullptr; }
    const game::QVStaticData& tables() { return *game::QVStaticData::Instance(); }

    // The job seekers the staff pack brings into the store.
    std::vector<game::IQVPfNPCStaffBase*> jobSeekers() {
        std::vector<game::IQVPfNPCStaffBase*> out;
        // Walks the numbers 101 to 305 as staff types. Numbers with nobody present give null and
        // are skipped, so gaps do no harm. The result is in type order, and its front is the
        // seeker with the lowest number.
        for (int type = 101; type <= 305; ++type)
            if (game::IQVPfNPCStaffBase* staff = manager().Staff()->FindStaff(static_cast<Staff>(type)))
                if (staff->HiringStatus() == Hiring::JobSeeking) out.push_back(staff);
        return out;
    }
    void bringJobSeekers() {
        ASSERT_NO_FATAL_FAILURE(buildStore());
        // The first stock clerks join at store levels 3 and 4.
        city()->GlobalData().StoreLevel_SetCurrentLevel(4, true);
        city()->ExpansionPack().PurchaseExpansionPack(
            game::DescriptorElement::QVOrderAppServiceType::StaffPack, true);
        // The store level and the staff pack are set before this request, so it already finds both
        // in place.
        task->TryToLoadJobSeekerStaff();
        run->runFor(4.0);
    }
    // A tap on the staff member opens its hire dialog.
    game::QVPfUIQueryHireStaff* tapToHire(game::IQVPfNPCStaffBase* staff) {
        auto* who = dynamic_cast<engine::Component*>(staff);
        // The fatal ASSERT macros need a function returning void, so this one records the failure
        // with EXPECT and returns null, and callers assert on the result.
        EXPECT_NE(who, nullptr);
        if (!who) return nullptr;
        // Passing the player's present position makes it approach from the side it is already on.
        tapCharacter(*who, player->GetPosition());
        run->runFrames(2);
        return PlayerAccess::hireDialog<game::QVPfUIQueryHireStaff>(*player);
    }

    game::QVPfCharacterPlayer* player = nullptr;
    std::unique_ptr<testsupport::PlayerTouch> touch;
};

// A job seeker hired in the store's own dialog starts work the way one hired in the order app does; so
// does one hired for the day after a video.
TEST_F(PlayerStoreLinksTest, AJobSeekerHiredThroughTheDialogStartsWork) {
    ASSERT_NO_FATAL_FAILURE(bringJobSeekers());
    std::vector<game::IQVPfNPCStaffBase*> seekers = jobSeekers();
    ASSERT_FALSE(seekers.empty()) << "the staff pack brings a job seeker";
    game::IQVPfNPCStaffBase* seeker = seekers.front();
    // The save is asked by staff type while the character carries its own status, so the type is
    // kept for checking both.
    const Staff type = seeker->StaffType();
    // Set high beforehand so that a shortage of energy cannot be what stops the hire.
    archive().Items().SetEnergy(10000);

    game::QVPfUIQueryHireStaff* dialog = tapToHire(seeker);
    ASSERT_NE(dialog, nullptr);
    ASSERT_NO_FATAL_FAILURE(tapButton(dialog->StaffItem()->ButtonHirePermanantly()));
    // One hire has to show in the save's record, in the character's status and in the closed
    // dialog; each is checked, as one could change without the others.
    EXPECT_TRUE(city()->Staff().IsStaffHiredPermanantly(type));
    EXPECT_EQ(seeker->HiringStatus(), Hiring::HiredPermanantly);
    EXPECT_TRUE(seeker->IsStaffHired());
    EXPECT_EQ(PlayerAccess::hireDialog<game::QVPfUIQueryHireStaff>(*player), nullptr);

    // The next seeker, hired for the day after a video, works temporarily.
    task->TryToLoadJobSeekerStaff();
    run->runFor(4.0);
    // The earlier list is a snapshot that still holds the seeker just hired, so it is built again
    // to find one still looking for work.
    seekers = jobSeekers();
    if (seekers.empty()) GTEST_SKIP() << "no second seeker at this store level";
    seeker = seekers.front();
    // One ticket is at hand in case the tap below goes to the video button.
    archive().Items().SetVideoTicket(1);
    dialog = tapToHire(seeker);
    ASSERT_NE(dialog, nullptr);
    // The day's first hire of a role is free; later ones come after a video.
    game::QVPfUISimpleButton* free = dialog->StaffItem()->ButtonHireForFree();
    // The null test comes first, so an absent free button is not dereferenced; an absent or hidden
    // one sends the tap to the video button.
    ASSERT_NO_FATAL_FAILURE(tapButton(free && free->gameObject().activeInHierarchy()
                                          ? free
                                          : dialog->StaffItem()->ButtonHireTemporarilyByAD()));
    run->runFor(1.0);
    EXPECT_EQ(seeker->HiringStatus(), Hiring::HiredTemporary);
    EXPECT_TRUE(city()->Staff().IsStaffHired(seeker->StaffType()));
}

// The investor hired by its video pays once and stops offering itself; the promoter is marked hired.
TEST_F(PlayerStoreLinksTest, AdvertCharactersHiredByVideoAreMarkedHired) {
    ASSERT_TRUE(task->TryToCreateADInvestor());
    auto* investor =
        dynamic_cast<game::QVPfNPCADBase*>(manager().NPC()->GetCurrentADStaff(Staff::ADStaff_Investor));
    ASSERT_NE(investor, nullptr);
    ASSERT_TRUE(investor->CanInteractWithPlayer());
    // With a known balance of 5, any payout shows as more than 5, and the test does not depend on
    // its size.
    archive().Items().SetMoney(5.0f);
    archive().Items().SetVideoTicket(1);
    game::QVPfUIQueryHireStaff* dialog = tapToHire(investor);
    ASSERT_NE(dialog, nullptr);
    ASSERT_NO_FATAL_FAILURE(tapButton(dialog->ButtonGetInvestment()));
    EXPECT_GT(archive().Items().GetMoney(), 5.0f);
    EXPECT_TRUE(investor->IsHired()) << "paid out: it goes home";
    EXPECT_FALSE(investor->CanInteractWithPlayer()) << "no second offer, no second payout";

    game::IQVPfNPCADBase* promoter = task->TryToCreateADPRStaff();
    // The skip comes after the investor's checks, so those still count when no promoter turns up.
    if (!promoter) GTEST_SKIP() << "no promoter offer in this store";
    auto* pr = dynamic_cast<game::QVPfNPCADBase*>(promoter);
    ASSERT_NE(pr, nullptr);
    dialog = tapToHire(pr);
    ASSERT_NE(dialog, nullptr);
    ASSERT_NO_FATAL_FAILURE(tapButton(dialog->ButtonHirePRStaff()));
    run->runFor(12.0);
    EXPECT_TRUE(pr->IsHired());
    // Day 0 is accepted as a start day, so the check is for a value that is not negative.
    EXPECT_GE(city()->GlobalData().PRStaff_GetHiredStartDay(), 0);
}

// A licence bought at a menu tag reaches the customers' menu list, the machines and the quest's check as
// one bought in the order app does.
TEST_F(PlayerStoreLinksTest, ALicenceBoughtAtAMenuTagReachesTheStore) {
    ASSERT_NO_FATAL_FAILURE(buildStore());
    QVMenuType menu = QVMenuType::None;
    game::IQVPfMenuTag* tag = nullptr;
    for (QVMenuType candidate : game::QVInteractableType::GetAllMenuTypes()) {
        // The first pizza that is not yet licensed and has a tag in the store is used, so the test
        // does not rely on one particular recipe.
        if (!game::QVInteractableType::IsMenuTypePizza(candidate) ||
            city()->MenuPrice().IsMenuAcquired(candidate))
            continue;
        // The assignment in the condition is intended. If no candidate has a tag, the pointer ends
        // up null and the assertion after the loop catches it.
        if ((tag = store()->MenuTag_FindMenuTag(candidate))) {
            menu = candidate;
            break;
        }
    }
    ASSERT_NE(tag, nullptr) << "the store shows a tag of a pizza still to license";
    // Bound by reference, so the count after the purchase reads the manager's current list; a copy
    // would still give 0.
    const auto& pizzas = manager().Stock()->AvailableMenuPizza();
    ASSERT_EQ(std::count(pizzas.begin(), pizzas.end(), menu), 0);
    archive().Items().SetMoney(100000.0f);

    auto* tagObject = dynamic_cast<game::QVPfInteractableObjectBase*>(tag);
    ASSERT_NE(tagObject, nullptr);
    // The tags hang over the counters, facing the kitchen side.
    ASSERT_NO_FATAL_FAILURE(tapAt(*tagObject, tagObject->transform().position() -
                                                  tagObject->transform().forward() * 1.6f));
    run->runFrames(2);
    game::QVPfUIQueryRecipePrice* dialog = PlayerAccess::priceDialog(*player);
    ASSERT_NE(dialog, nullptr);
    // The dialog is expected to stay open after the purchase, as the same pointer is asked again
    // below and must then show the recipe unlocked.
    ASSERT_TRUE(dialog->ShowsLocked());
    ASSERT_NO_FATAL_FAILURE(tapButton(dialog->ButtonAcquire()));
    EXPECT_TRUE(city()->MenuPrice().IsMenuAcquired(menu));
    EXPECT_FALSE(dialog->ShowsLocked());
    // The count goes from 0 to exactly 1, so a menu entered twice fails as well as a missing one.
    EXPECT_EQ(std::count(pizzas.begin(), pizzas.end(), menu), 1) << "customers may order it now";
    bool machineMakesIt = false;
    for (auto* machine : run->findObjectsOfType<game::QVPfMachineBase>()) {
        const auto& menus = machine->PossibleMenus();

        auto it = menus.find(menu);
        // An entry counts only if its value is true, not merely because the menu is listed. Once
        // one machine qualifies, the flag stays set whatever later machines hold.
        machineMakesIt = machineMakesIt || (it != menus.end() && it->second);
    }
    EXPECT_TRUE(machineMakesIt) << "the pizza station's menus were refreshed";
}

// A cashier's workstation chosen in the store's dialog is the one the staff record keeps.
TEST_F(PlayerStoreLinksTest, TheWorkstationDialogsChoiceAssignsTheCashier) {
    ASSERT_NO_FATAL_FAILURE(buildStore());
    // Both front desks are opened so that the cashier has another counter to be moved to.
    city()->GlobalData().Counter_SetOpened(QVType::Counter_FrontDesk1, true);
    city()->GlobalData().Counter_SetOpened(QVType::Counter_FrontDesk2, true);
    city()->Staff().HireStaffPermanantly(Staff::Cashier1, true);
    // The hire is recorded in the save first and the task is told second; the cashier must be
    // findable straight after.
    task->NotifyStaffHiredPermanantly(Staff::Cashier1);
    game::IQVPfNPCStaffBase* cashier = manager().Staff()->FindStaff(Staff::Cashier1);
    ASSERT_NE(cashier, nullptr);
    const QVType before = city()->Staff().Cashier_GetWorkingCounter(Staff::Cashier1);
    auto* counter = dynamic_cast<game::QVPfStaffOccupyFacilityBase*>(manager().Stock()->Counter_Get(before));
    ASSERT_NE(counter, nullptr);
    // Checks once per second of play for up to 60 seconds and ends as soon as the cashier has
    // taken the counter, so a quick arrival costs no extra time.
    for (int second = 0; second < 60 && !counter->IsOccupiedByStaff(); ++second) run->runFor(1.0);
    ASSERT_TRUE(counter->IsOccupiedByStaff()) << "the cashier takes its counter";

    // The approach point lies 3 along +z from the working position, which sets the side and not
    // the distance: with the cashier at (4, 0, 6) it is (4, 0, 9), and the default 1.6 puts the
    // player at (4, 0, 7.6).
    ASSERT_NO_FATAL_FAILURE(tapCharacter(*dynamic_cast<engine::Component*>(cashier),
                                         counter->GetStaffWorkingPosition() + glm::vec3(0.0f, 0.0f, 3.0f)));
    run->runFrames(2);
    game::QVPfUIQueryStaffWorkstation* dialog = PlayerAccess::workstationDialog(*player);
    ASSERT_NE(dialog, nullptr);
    auto* panel = dialog->StaffItem();
    // The choice must differ from the present counter, or the final check would pass without any
    // change: FrontDesk2 leads to FrontDesk1, and anything else to FrontDesk2.
    const QVType wanted =
        before == QVType::Counter_FrontDesk2 ? QVType::Counter_FrontDesk1 : QVType::Counter_FrontDesk2;
    for (engine::ListItemView* view : panel->ListView()->shownItems()) {
        auto* row = view->gameObject().getComponent<game::QVPfUIWorkingStationForStaff>();
        // Disabled and already checked rows are passed over. The rows are not matched to a counter
        // here; after each tap the panel is asked what is chosen, and the loop ends at the wanted
        // one.
        if (row && row->IsEnabled() && !row->IsChecked()) {
            ASSERT_NO_FATAL_FAILURE(tapButton(row->Button()));
            if (panel->CurrentCounterToWork() == wanted) break;
        }
    }
    ASSERT_EQ(panel->CurrentCounterToWork(), wanted);
    ASSERT_NO_FATAL_FAILURE(tapButton(panel->ButtonConfirm()));
    // The staff record is read only after the confirm button, since the panel's own choice does
    // not prove that anything was saved.
    EXPECT_EQ(city()->Staff().Cashier_GetWorkingCounter(Staff::Cashier1), wanted);
    EXPECT_EQ(PlayerAccess::workstationDialog(*player), nullptr);
}

// The quest's pointers stand down while the player works a machine and come back when it leaves.
TEST_F(PlayerStoreLinksTest, QuestPointersHideWhileAMachineIsWorked) {
    auto visible = [this] {
        std::vector<bool> out;
        // Pointers that are null or have no visibility property are left out, so the result can
        // hold fewer than three values.
        for (engine::Component* pointer : TaskAccess::pointers(*task))
            if (auto* shown = dynamic_cast<game::ComponentProperty*>(pointer))
                out.push_back(shown->IsVisible());
        return out;
    };
    ASSERT_NO_FATAL_FAILURE(buildStore());
    // Shows the pointers of the save's current task directly, so the test need not wait for the
    // task to do it.
    TaskAccess::showIndicator(*task, city()->Task().GetCurrentWorkingTaskIndex());
    const std::vector<bool> before = visible();
    // Both all_of and none_of are true for an empty list, so without this check the test would
    // pass with no pointer at all.
    ASSERT_FALSE(before.empty()) << "the task shows its pointers";
    ASSERT_TRUE(std::all_of(before.begin(), before.end(), [](bool v) { return v; }));
    auto* station = run->findFirstObjectOfType<game::QVPfMachinePizza>();
    ASSERT_NE(station, nullptr);
    ASSERT_NO_FATAL_FAILURE(tapAt(*station, station->GetStaffWorkingPosition()));
    run->runFor(1.0);
    ASSERT_TRUE(player->IsOccupyingSomething()) << "the tap takes the station";
    const std::vector<bool> working = visible();
    EXPECT_TRUE(std::none_of(working.begin(), working.end(), [](bool v) { return v; }));
    ASSERT_NO_FATAL_FAILURE(leaveByExitButton());
    // The whole list is compared, so the same number of pointers must be found again and each must
    // be visible as before.
    EXPECT_EQ(visible(), before);
}

// Cleaning a dirty tray pays its tip and counts as the table-cleaning the quest chain looks for.
TEST_F(PlayerStoreLinksTest, CleaningADirtyTrayCountsForTheQuestChain) {
    ASSERT_NO_FATAL_FAILURE(buildStore());
    // A customer has eaten at the shipped table A and left a tray.
    auto* table = dynamic_cast<game::QVPfTableBase*>(manager().Stock()->Table_Get(11));
    ASSERT_NE(table, nullptr);
    const std::uint64_t tableID = 11;
    auto trash = std::make_shared<game::ArchiveCityDataTrashInTable::ArchiveCityDataTrashData>();
    trash->TableID = tableID;
    trash->ChairIndex = 0;
    trash->CashTip = 2.5f;
    trash->Trashes = {QVMenuType::PizzaCheese};
    // The save and the tray on the table are filled from the same record, so table, chair and tip
    // agree on both sides when the tray is cleaned.
    city()->TrashInTable().SetTrashInfo(tableID, 0, trash, true);
    ASSERT_TRUE(table->CreateTrashTrayAt(0, trash.get()));
    game::QVPfInteractableObjectBase* tray = table->PeekTrayTrash(0);
    ASSERT_NE(tray, nullptr);
    // Taken before the tap because the tutorial may already have been counted; only the rise by
    // one matters.
    const int counted =
        archive().Tutorial().GetTutorialShowCountForTutorialID(game::QVTutorialID::TrashCleanUpTable);
    archive().Items().SetMoney(10.0f);

    // The player stands beyond the tray's chair, far enough to look down at the tray.
    glm::vec3 toTray = tray->transform().position() - table->transform().position();
    toTray.y = 0.0f;
    // The direction from the table out to the tray is carried on 1.6 past the tray. With the table
    // at the origin and the tray at (0, 1, 0.5), the player stands at z 0.5 + 1.6 = 2.1, and tapAt
    // puts it on the floor.
    ASSERT_NO_FATAL_FAILURE(tapAt(*tray, tray->transform().position() + glm::normalize(toTray) * 1.6f));
    EXPECT_FALSE(table->HasTrayTrash(0));
    // The 10.0 set above plus the tip of 2.5 gives 12.5; a tip paid twice would give 15.0.
    EXPECT_FLOAT_EQ(archive().Items().GetMoney(), 12.5f);
    EXPECT_EQ(archive().Tutorial().GetTutorialShowCountForTutorialID(game::QVTutorialID::TrashCleanUpTable),
              counted + 1);
}

// Leaving the counter withdraws the waiting customer's payment item: no outline, no tap.
TEST_F(PlayerStoreLinksTest, LeavingTheCounterWithdrawsThePaymentItem) {
    ASSERT_NO_FATAL_FAILURE(buildStore());
    auto* counter =
        dynamic_cast<game::QVPfCounterBase*>(manager().Stock()->Counter_Get(QVType::Counter_FrontDesk1));
    ASSERT_NE(counter, nullptr);
    // The customer is taken straight from the pool, so the test need not wait for one to walk in.
    auto* customer = game::Managers::Instance()->ObjectPool()->PopupObject<game::QVPfNPCCustomer>(
        game::QVObjectPoolItemType::QVPfNPCCustomer1, nullptr);
    ASSERT_NE(customer, nullptr);
    ASSERT_TRUE(counter->PendingOrder_RegisterCustomer(customer));
    // The payment is requested after the customer is registered and before the player arrives, so
    // the player takes over a counter where a payment is already pending.
    customer->RequestPayment(12.0f, counter, false);
    ASSERT_NE(counter->PendingPaymentType(), game::DescriptorElement::QVPaymentType::None);

    ASSERT_NO_FATAL_FAILURE(tapAt(*counter, counter->GetStaffWorkingPosition()));
    run->runFor(1.0);
    ASSERT_TRUE(player->IsOccupyingCashierDesk()) << "the tap takes the counter";
    game::QVPfPaymentMethod* item = customer->PaymentMethod();
    ASSERT_NE(item, nullptr);
    auto* collider = item->gameObject().getComponentInChildren<engine::Collider>(true);
    ASSERT_NE(collider, nullptr);
    // The collider must be on at this point, or finding it off after leaving would prove nothing.
    ASSERT_TRUE(collider->enabled()) << "offered while the player works the counter";
    ASSERT_NO_FATAL_FAILURE(leaveByExitButton());
    EXPECT_FALSE(collider->enabled());
    EXPECT_FALSE(item->IsOutlingShowing());
}

// The gift box stands where it can be aimed at and tapped; its countdown stops for the video, and the
// video leaves a full box of its product in its place.
TEST_F(PlayerStoreLinksTest, TheGiftBoxIsTappedAndLeavesAFullStockBox) {
    engine::Transform* spawn = cityObject() ? cityObject()->GetADContainerBoxSpawnPoint() : nullptr;
    ASSERT_NE(spawn, nullptr);
    game::QVGameManagerStock& stock = *manager().Stock();
    stock.CreateNewADContainerBoxAt(QVType::Ingredient_Cheese, 1, spawn, 60.0f);
    game::QVPfADContainerBox* gift = nullptr;
    // Only a box active in the scene is taken; should there be several, the last one found is
    // used.
    for (auto* box : run->findObjectsOfType<game::QVPfADContainerBox>())
        if (box->gameObject().activeInHierarchy()) gift = box;
    ASSERT_NE(gift, nullptr);
    auto* collider = gift->gameObject().getComponent<engine::Collider>();
    ASSERT_NE(collider, nullptr);
    EXPECT_TRUE(collider->enabled()) << "the reticle and a tap can reach it";
    run->runFor(2.0);
    // Two seconds have run since the box was made with 60, so this value is already lower and
    // serves as the mark for the pause check.
    const int counting = gift->RemainedSecond();
    EXPECT_LT(counting, 60);

    // The live registry and the save are counted separately, as the new box must be added to both.
    const std::size_t boxes = stock.ContainerBoxCount();
    const std::size_t savedBoxes = city()->StockContainerBox().GetAllBoxes().size();
    archive().Items().SetVideoTicket(0);
    ASSERT_NO_FATAL_FAILURE(tapCharacter(*gift, glm::vec3(0.0f), 1.8f));
    run->runFor(3.0);
    // The box may already have been replaced within these three seconds, and then there is no
    // countdown left to compare.
    if (stock.HasADContainerBoxInMap()) {
        EXPECT_EQ(gift->RemainedSecond(), counting) << "paused for the video";
    }
    run->runFor(15.0);
    EXPECT_FALSE(stock.HasADContainerBoxInMap());
    // Fatal, because the search for the newest box below makes sense only if exactly one was
    // added.
    ASSERT_EQ(stock.ContainerBoxCount(), boxes + 1);
    EXPECT_EQ(city()->StockContainerBox().GetAllBoxes().size(), savedBoxes + 1);
    game::QVPfContainerBox* newest = nullptr;
    // Ids that do not belong to a container box give null and are skipped. The last match is taken
    // as the newest, which relies on the registry listing new objects after older ones.
    for (std::uint64_t id : stock.InteractableIDs())
        if (auto* box = stock.FindContainerBoxFor(id)) newest = box;
    ASSERT_NE(newest, nullptr);
    EXPECT_EQ(newest->GetCurrentContainingItemType(), QVType::Ingredient_Cheese);
}

} // namespace
