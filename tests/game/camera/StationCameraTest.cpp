/*
 * Plays the built store through simulated taps and checks what the main camera shows while the
 * player works at a station. SetUp starts the scene, builds the store and finds the player. Each
 * test then takes a facility by tapping it, compares the main camera with the facility's virtual
 * camera, checks that the parts to be tapped are on screen, and mostly leaves again to see the
 * player's view return. take and the leave helper let a second pass, since the view can only be
 * compared once the blend is over.
 */
#include "engine/camera/CameraBlender.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "game/archive/ArchiveCityDataWrapper.h"
#include "game/archive/ArchiveManager.h"
#include "game/managers/Managers.h"
#include "game/map/character/QVPfCharacterPlayer.h"
#include "game/map/interactable/Counter/QVPfCounterBase.h"
#include "game/map/interactable/Counter/QVPfPaymentMethod.h"
#include "game/map/interactable/Machine/QVPfMachinePizza.h"
#include "game/map/interactable/Machine/QVPfMachinePizzaOven.h"
#include "game/map/interactable/Machine/QVPfPrepTrayBase.h"
#include "game/map/interactable/QVPfStorageBase.h"
#include "game/map/interactable/ServeTable/QVPfMenuServeTable.h"
#include "game/map/interactable/ServeTable/QVPfMenuServeTableTray.h"
#include "game/map/npc/customer/QVPfNPCCustomer.h"
#include "game/map/store/QVPfCity.h"
#include "game/map/store/QVPfStore.h"
#include "game/ui/checkout/QVPfUICheckoutMethodBase.h"
#include "game/ui/dialog/QVPfUIQueryExitFacility.h"
#include "game/ui/servetable/QVPfUIMenuServeTableApp.h"
#include "tests/support/PlaySceneFixture.h"
#include "tests/support/PlayerTouch.h"

#include <glm/geometric.hpp>
#include <memory>
#include <string>
#include <vector>

namespace {

using Facility = game::QVPfStaffOccupyFacilityBase;

// The centre of the collider is preferred, because an object's origin may lie at its edge or base
// where a tap would miss. Objects without a collider fall back to their position.
glm::vec3 aimPointOf(const engine::Component& object) {
    const auto* collider = object.gameObject().getComponent<engine::Collider>();
    return collider ? collider->bounds().center : object.transform().position();
}

// A push button of a screen, by the name its template gives it.
game::QVPfUISimpleButton* buttonNamed(const engine::Component* screen, const std::string& name) {
    // Callers pass the result of a search straight in, so a screen that was not found arrives as
    // null and gives no button.
    if (!screen) return nullptr;
    for (auto* button : screen->getComponentsInChildren<game::QVPfUISimpleButton>(true))
        if (button->gameObject().name() == name) return button;
    return nullptr;
}

// The shipped store built on a fresh save after the real start-up; the player takes its counters,
// machines and pick-up tables by tapping them and leaves by the on-screen buttons.
class StationCameraTest : public testsupport::PlaySceneFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(PlaySceneFixture::SetUp());
        tapThroughFirstRunScreens();
        task->ConstructStore_Construct();
        // Gives the construction time to finish. First-run screens are then tapped away a second
        // time, as new ones may have come up and would catch the taps meant for the store.
        run->runFor(3.0);
        tapThroughFirstRunScreens();
        player = dynamic_cast<game::QVPfCharacterPlayer*>(task->MainCharacter());
        ASSERT_NE(player, nullptr);
        // Comes last because it needs a valid player. It keeps working on the same run and player
        // for the whole test.
        touch = std::make_unique<testsupport::PlayerTouch>(*run, *player);
    }

    // Relies on the city being a QVPfCity. The cast result is used unchecked, so call this only
    // after SetUp has succeeded.
    game::QVPfStore* store() { return dynamic_cast<game::QVPfCity*>(task->City())->GetStore(); }

    // The main camera stands where `camera` asks and looks the way it asks.
    void expectViewOf(const engine::Component* camera, const std::string& what) {
        // A null camera and one of another type both end here, with the name of the place in the
        // message.
        const auto* wanted = dynamic_cast<const engine::VirtualCamera*>(camera);
        ASSERT_NE(wanted, nullptr) << what << " has no camera";
        engine::Camera* main = engine::Camera::main(*run);
        ASSERT_NE(main, nullptr);
        const auto* blender = main->getComponent<engine::CameraBlender>();
        ASSERT_NE(blender, nullptr);
        EXPECT_EQ(blender->activeVirtualCamera(), wanted) << what;
        // During a blend the main camera stands between two views, so the comparison of position
        // and rotation below holds only once the blend has ended.
        EXPECT_FALSE(blender->isBlending()) << what;
        const engine::CameraState state = wanted->state();
        EXPECT_LT(glm::distance(main->transform().position(), state.position), 1e-3f) << what;
        // A quaternion and its negative are the same rotation, hence the absolute value. 0.9999
        // allows a difference of about 1.6 degrees.
        EXPECT_GT(std::abs(glm::dot(main->transform().rotation(), state.rotation)), 0.9999f) << what;
    }

    // The player stands at the facility's working point facing it and taps it; the view blends over.
    void take(Facility& facility) {
        const glm::vec3 stand = facility.GetStaffWorkingPosition();
        // Only x and z come from the working point. The height is set to 0 so that the player
        // stands on the floor.
        touch->aimFrom(glm::vec3(stand.x, 0.0f, stand.z), aimPointOf(facility));
        // Checked before the tap, so that a blocked or missed aim is reported as such and not as a
        // facility that refused to be taken.
        ASSERT_EQ(player->CurrentTargetInteractable(), &facility) << facility.gameObject().name();
        touch->tapReticle();
        // One second for the game to react and for the view to blend over. expectViewOf relies on
        // it.
        run->runFor(1.0);
        ASSERT_TRUE(player->IsOccupyingSomething()) << "the tap takes " << facility.gameObject().name();
    }
    // Counters and machines are left by the exit button.
    void leaveByExitButton() {
        // This screen belongs to counters and machines. The pick-up table is left through its own
        // app, so its test does not use this helper.
        auto* exit = run->findFirstObjectOfType<game::QVPfUIQueryExitFacility>();
        ASSERT_TRUE(touch->tapButton(buttonNamed(exit, "ButtonExitFacility")));
        run->runFor(1.0);
        ASSERT_FALSE(player->IsOccupyingSomething());
    }
    void expectOnScreen(const std::vector<engine::Component*>& work, const std::string& what) {
        // An empty list would pass the loop without checking anything, so finding no parts counts
        // as a failure.
        ASSERT_FALSE(work.empty()) << what;
        for (const engine::Component* part : work)
            EXPECT_TRUE(touch->onScreen(aimPointOf(*part), 0.05f)) << what << ": " << part->gameObject().name();
    }
    // Collects the parts as plain components, so that lists of different part types can be joined
    // and handed to expectOnScreen.
    template <class Part> static std::vector<engine::Component*> partsOf(const engine::Component& whole) {
        std::vector<engine::Component*> out;
        for (Part* part : whole.getComponentsInChildren<Part>()) out.push_back(part);
        return out;
    }

    game::QVPfCharacterPlayer* player = nullptr;
    std::unique_ptr<testsupport::PlayerTouch> touch;
};

} // namespace

// At the front desk the view moves to the desk's camera, which shows the customer's payment: a tap where it
// shows opens the checkout screen. Leaving by the exit button brings the player's own view back.
TEST_F(StationCameraTest, TheFrontDeskIsWorkedThroughItsCameraAndThePaymentIsTappedThere) {
    auto* sign = dynamic_cast<game::QVPfInteractableObjectBase*>(store()->OpenSign());
    ASSERT_NE(sign, nullptr);
    // The sign is no facility to be taken, so the player is placed by hand at a spot from which it
    // can be aimed at.
    touch->aimFrom(glm::vec3(-1.5f, 0.0f, -5.8f), aimPointOf(*sign));
    touch->tapReticle();
    // The store must be open before the wait for a customer starts, otherwise a missed tap on the
    // sign would only show up as a long wait with nobody paying.
    ASSERT_TRUE(game::Managers::Instance()->Archive()->CurrentCityData()->GlobalData().IsStoreOpened());

    auto* desk = dynamic_cast<game::QVPfCounterBase*>(store()->CounterFront1());
    ASSERT_NE(desk, nullptr);
    // A failed assertion inside take only leaves take. The wrapper ends the test too, here and at
    // the other calls.
    ASSERT_NO_FATAL_FAILURE(take(*desk));
    ASSERT_TRUE(player->IsOccupyingCashierDesk());
    expectViewOf(desk->GetVirtualCameraForPlayer(), "the front desk");

    game::QVPfNPCCustomer* customer = nullptr;
    // Waits up to 7200 frames, two minutes at 60 frames a second, and stops as soon as a customer
    // is found. Going one frame at a time catches the moment the checkout status changes.
    for (int frame = 0; frame < 60 * 120 && !customer; ++frame) {
        run->runFrames(1);
        // The pending customer is only of interest once the desk waits for the payment. If the
        // cast gives null, the loop just goes on.
        if (player->PlayerCheckoutStatus() == game::QVPlayerCheckoutStatus::Checkout_WaitPayFromCustomer)
            customer = dynamic_cast<game::QVPfNPCCustomer*>(desk->PendingCustomer());
    }
    ASSERT_NE(customer, nullptr) << "no customer was asked to pay at the desk";
    // Leaves time for the payment to be held out before its place on screen is checked.
    run->runFor(1.0);
    game::QVPfPaymentMethod* payment = customer->PaymentMethod();
    ASSERT_NE(payment, nullptr);
    ASSERT_TRUE(touch->onScreen(aimPointOf(*payment), 0.05f)) << "the desk's camera shows the payment";
    // Taps the world point through the current view, so this works only while the desk's camera
    // shows the payment.
    ASSERT_TRUE(touch->tapWorld(aimPointOf(*payment)));
    // A few frames for the tap to be handled and the checkout screen to be created.
    run->runFrames(3);
    EXPECT_NE(run->findFirstObjectOfType<game::QVPfUICheckoutMethodBase>(), nullptr)
        << "the tap where the payment shows opens the checkout screen";
}

TEST_F(StationCameraTest, LeavingTheFrontDeskBringsThePlayersOwnViewBack) {
    auto* desk = dynamic_cast<game::QVPfCounterBase*>(store()->CounterFront1());
    ASSERT_NE(desk, nullptr);
    ASSERT_NO_FATAL_FAILURE(take(*desk));
    expectViewOf(desk->GetVirtualCameraForPlayer(), "the front desk");
    ASSERT_NO_FATAL_FAILURE(leaveByExitButton());
    // Compares with the player's own camera, so a view that stays at the desk after leaving fails
    // here.
    expectViewOf(player->VirtualCamera(), "the player after leaving");
}

// At the pizza station and the oven the view shows every tray, rack and desk the work there taps; leaving
// brings the player's view back each time.
TEST_F(StationCameraTest, TheKitchenMachinesShowTheirWorkThroughTheirCameras) {
    auto* station = run->findFirstObjectOfType<game::QVPfMachinePizza>();
    ASSERT_NE(station, nullptr);
    ASSERT_NO_FATAL_FAILURE(take(*station));
    expectViewOf(station->GetVirtualCameraForPlayer(), "the pizza station");
    // The trays are looked up below the station itself, so trays of other objects do not count.
    expectOnScreen(partsOf<game::QVPfPrepTrayBase>(*station), "the pizza station");
    // The station has to be left before the oven can be taken, since the player works at one
    // facility at a time here.
    ASSERT_NO_FATAL_FAILURE(leaveByExitButton());
    expectViewOf(player->VirtualCamera(), "the player after the station");

    auto* oven = run->findFirstObjectOfType<game::QVPfMachinePizzaOven>();
    ASSERT_NE(oven, nullptr);
    ASSERT_NO_FATAL_FAILURE(take(*oven));
    expectViewOf(oven->GetVirtualCameraForPlayer(), "the oven");
    std::vector<engine::Component*> work = partsOf<game::QVPfStorageBase>(*oven);
    // The oven and the slicing desk are added by hand to the storage parts found below the
    // machine, so all the places tapped in this work are checked together.
    work.push_back(oven->OvenOven());
    work.push_back(oven->PizzaSliceDesk());
    expectOnScreen(work, "the oven");
    ASSERT_NO_FATAL_FAILURE(leaveByExitButton());
    expectViewOf(player->VirtualCamera(), "the player after the oven");
}

// The pick-up table's view shows its trays; closing its app brings the player's view back.
TEST_F(StationCameraTest, ThePickUpTableIsWorkedThroughItsCamera) {
    auto* table = dynamic_cast<game::QVPfMenuServeTable*>(store()->MenuServeTableFront());
    ASSERT_NE(table, nullptr);
    ASSERT_NO_FATAL_FAILURE(take(*table));
    expectViewOf(table->GetVirtualCameraForPlayer(), "the pick-up table");
    expectOnScreen(partsOf<game::QVPfMenuServeTableTray>(*table), "the pick-up table");
    // The app is searched for only after the table was taken. Its own exit button ends the work
    // here.
    auto* app = run->findFirstObjectOfType<game::QVPfUIMenuServeTableApp>();
    ASSERT_TRUE(touch->tapButton(buttonNamed(app, "ButtonExit")));
    run->runFor(1.0);
    // Closing the app must also free the player from the table, not just hide the screen.
    ASSERT_FALSE(player->IsOccupyingSomething());
    expectViewOf(player->VirtualCamera(), "the player after the pick-up table");
}
