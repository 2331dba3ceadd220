/*
 * Plays the first day of the game from start to finish through simulated input. A fixed table of
 * steps runs in order, and each one starts from the state the step before it left, such as an
 * opened store or a pizza waiting at the oven. Steps look their objects up in the running scene,
 * act through the driver (walk, aim, tap, wait) and check the game's own state before they report
 * success. A step that takes a facility must also leave it, or the next one cannot walk. The first
 * failure stops the run, and its text is kept with the step's name.
 */
#include "app/FirstDay.h"

#include "app/DayDriver.h"
#include "engine/camera/CameraBlender.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "game/archive/ArchiveCityDataWrapper.h"
#include "game/archive/ArchiveManager.h"
#include "game/managers/ServiceAccess.h"
#include "game/map/character/QVPfCharacterPlayer.h"
#include "game/map/gamemanager/QVGameManager.h"
#include "game/map/gamemanager/QVGameManagerCustomer.h"
#include "game/map/gamemanager/QVGameManagerDayAndNight.h"
#include "game/map/gamemanager/QVGameManagerStock.h"
#include "game/map/interactable/ContainerBox/QVPfContainerBox.h"
#include "game/map/interactable/Counter/QVPfCounterBase.h"
#include "game/map/interactable/Counter/QVPfPaymentMethod.h"
#include "game/map/interactable/Machine/QVPfMachinePizza.h"
#include "game/map/interactable/Machine/QVPfMachinePizzaOven.h"
#include "game/map/interactable/Machine/QVPfMachinePizzaOvenOven.h"
#include "game/map/interactable/Machine/QVPfMachinePizzaOvenSliceDesk.h"
#include "game/map/interactable/QVPfInteractableObjectBase.h"
#include "game/map/interactable/QVPfSignBoardOpen.h"
#include "game/map/interactable/QVPfStaffOccupyFacilityBase.h"
#include "game/map/interactable/QVPfStoreConstructionSiteBuildSign.h"
#include "game/map/interactable/QVPfTrashCanBase.h"
#include "game/map/interactable/ServeTable/QVPfMenuServeTable.h"
#include "game/map/interactable/StaffOccupyFacility/QVPfPizzaWorkingBoard.h"
#include "game/map/npc/customer/QVPfNPCCustomer.h"
#include "game/map/store/QVPfCity.h"
#include "game/map/store/QVPfStore.h"
#include "game/tasksystem/QVTaskMyGameMain.h"
#include "game/ui/checkout/QVPfUICheckoutCard.h"
#include "game/ui/checkout/QVPfUICheckoutCardItem.h"
#include "game/ui/checkout/QVPfUICheckoutCash.h"
#include "game/ui/checkout/QVPfUICheckoutCashItem.h"
#include "game/ui/dialog/QVPfUIDailyReport.h"
#include "game/ui/dialog/QVPfUIQueryCloseCafe.h"
#include "game/ui/dialog/QVPfUIQueryExitFacility.h"
#include "game/ui/hud/QVPfUIInteractableActions.h"
#include "game/ui/popup/QVPfUIChooseMenuToCook.h"
#include "game/ui/popup/QVPfUIChooseMenuToCookItem.h"
#include "game/ui/servetable/QVPfUIMenuServeTableApp.h"
#include "game/ui/servetable/QVPfUIMenuServeTableAppItem.h"
#include "game/ui/tutorial/QVPfUIInitialIntroductionScreen.h"
#include "game/ui/tutorial/QVPfUIInitialIntroductionTaskScreen.h"
#include "game/ui/tutorial/QVPfUITutorialDialogBase.h"
#include "game/ui/widgets/QVPfUISimpleButton.h"
#include "game/ui/widgets/QVPfUISimpleContinuousButton.h"

namespace pizzeria {

namespace {

using QVType = game::QVInteractableType::QVType;
using QVMenuType = game::QVInteractableType::QVMenuType;

// How long a step may take in game seconds before the script gives it up.
constexpr double kSceneSeconds = 30.0;
constexpr double kStepSeconds = 20.0;
// The distance asked of a walk before most taps. It must stay above the 1.2 that reach steps back
// to, or stepping back would put the target out of range.
constexpr float kReach = 1.6f;
// Standing nearer than this makes reach step back to 1.2 times the value, so that small errors in
// the walk still end at about this distance or beyond.
constexpr float kMinReach = 1.0f;
// Bounds the placing loop in stockDough, so a box that never empties ends in a failure and not in
// an endless run of taps.
constexpr int kMaxPlacingTaps = 60;
// The share of the screen's size kept clear at its edges when tapping the world, and how near the
// view's centre a look brings a point before a tap.
constexpr float kScreenMargin = 0.15f;
constexpr float kLookTolerance = 60.0f;
constexpr double kCustomerSeconds = 120.0;
constexpr double kBakeSeconds = 60.0;
// A day of the store clock at its shipped pace, with room to spare.
constexpr double kDaySeconds = 1200.0;
constexpr double kEmptySeconds = 180.0;
// Each attempt runs one second of frames and waits up to two more for the report, so twenty
// attempts last about a minute, besides the taps themselves.
constexpr int kCloseAttempts = 20;

// Null means there is no such object, which the steps also use to test whether a screen is up.
// Waiting lambdas call it again on every check and keep no pointer, because screens come and go
// during the wait.
template <class T> T* first(engine::Engine& e) {
    return e.findFirstObjectOfType<T>();
}

// Null while there is no game manager, so callers must check before use.
game::QVGameManagerStock* stock() {
    game::QVGameManager* manager = game::services::GameManager();
    return manager ? manager->Stock() : nullptr;
}

// Gives -1 while there is no city data. Only the progress line logged by play uses it.
int taskIndex() {
    game::ArchiveCityDataWrapper* c = game::services::CityData();
    return c ? c->Task().GetCurrentWorkingTaskIndex() : -1;
}

// Goes from a button widget to the object of its inner normal button, the one that gets tapped.
// Null at either level gives null, which tapButton reports as a failure, so callers can pass the
// result straight on.
template <class Button> const engine::GameObject* objectOf(const Button* button) {
    return button && button->ButtonNormal() ? &button->ButtonNormal()->gameObject() : nullptr;
}

// A push button of a screen by its object's name, as the screen's template names it.
const engine::GameObject* buttonNamed(const engine::Component* screen, const std::string& name) {
    // Lets callers pass the result of first directly, even when the screen is not there.
    if (!screen) return nullptr;
    // The name is compared with the widget's own object, but the object returned is that of its
    // inner button. The first match wins.
    for (auto* button : screen->getComponentsInChildren<game::QVPfUISimpleButton>(true))
        if (button->gameObject().name() == name) return objectOf(button);
    return nullptr;
}

// Null when there is no manager, no city, or a city of another class, so one check of the result
// covers the whole chain.
game::QVPfStore* store() {
    game::QVGameManager* manager = game::services::GameManager();
    auto* c = manager ? dynamic_cast<game::QVPfCity*>(manager->City()) : nullptr;
    return c ? c->GetStore() : nullptr;
}

// Gives 0 without a clock, which can never pass for the day 2 that closeDay waits for.
int dayOfStore() {
    game::QVGameManager* manager = game::services::GameManager();
    game::QVGameManagerDayAndNight* clock = manager ? manager->DayAndNight() : nullptr;
    return clock ? clock->GetCurrentDay() : 0;
}

// Missing city data counts as closed, so a wait on this simply goes on.
bool storeOpened() {
    game::ArchiveCityDataWrapper* c = game::services::CityData();
    return c && c->GlobalData().IsStoreOpened();
}

// The main camera shows its live camera, not a blend towards it.
bool viewSettled(engine::Engine& run) {
    // A missing camera or blender counts as settled: with nothing to blend, a wait on this ends at
    // once.
    const engine::Camera* camera = engine::Camera::main(run);
    const auto* blender = camera ? camera->getComponent<engine::CameraBlender>() : nullptr;
    return !blender || !blender->isBlending();
}

// The move to the next day writes its day and its fresh report at once.
bool nextDaySaved() {
    // Reads the saved data, whereas dayOfStore asks the running clock. Day, empty report and
    // closed store must all hold in the same check. The fixed 2 ties this to a run that begins on
    // day 1.
    game::ArchiveCityDataWrapper* c = game::services::CityData();
    return c && c->DayAndNight().GetCurrentDay() == 2 && c->DailyReport().GetCustomerCount() == 0 &&
           !c->GlobalData().IsStoreOpened();
}

} // namespace

FirstDay::FirstDay(DayDriver& driver) : m_driver(driver) {
}

// Returns true only when every step has succeeded. Otherwise the remaining steps are skipped and
// m_failure tells which step stopped and why.
bool FirstDay::play() {
    // Drops the text of an earlier run, since the loop below takes any text it finds as the
    // current step's reason.
    m_failure.clear();
    // The order is part of the script: the dough must be in the station before a pizza can be
    // made, and the store must be open before a customer is waited for. The names are used in the
    // log and in failure texts.
    const std::pair<const char*, bool (FirstDay::*)()> steps[] = {
        {"reach the store", &FirstDay::reachPlay},
        {"input tutorials", &FirstDay::playTutorials},
        {"build the store", &FirstDay::buildStore},
        {"stock the dough", &FirstDay::stockDough},
        {"open the store", &FirstDay::openStore},
        {"check out the first customer", &FirstDay::checkOutCustomer},
        {"make the cheese pizza", &FirstDay::cookPizza},
        {"bake and slice it", &FirstDay::bakePizza},
        {"serve it", &FirstDay::servePizza},
        {"close the day", &FirstDay::closeDay},
        {"end on the next day", &FirstDay::endOnNextDay},
    };
    for (const auto& [name, run] : steps) {
        m_step = name;
        m_driver.engine().log().info("first day: {} (frame {}, task {})", name, m_driver.frame(),
                                     taskIndex());
        if (!(this->*run)()) {
            // Covers a step that returns false without a reason, as checkOutCustomer does when the
            // customer has no payment item to tap.
            if (m_failure.empty()) m_failure = "failed";
            // Puts the step in front of the reason, for example "build the store: no build sign".
            m_failure = m_step + ": " + m_failure;
            return false;
        }
    }
    return true;
}

// Returns false every time, so a step can write "return fail(...)" or "wait || fail(...)". A later
// call replaces the text of an earlier one: pay uses this to put its own reason over the one
// tapButton left.
bool FirstDay::fail(const std::string& why) {
    m_failure = why;
    return false;
}

// Looked up on each call and not stored, because closeDay goes on asking for it while the play
// scene is reloaded.
game::QVTaskMyGameMain* FirstDay::task() const {
    return first<game::QVTaskMyGameMain>(m_driver.engine());
}

// Also waits for a player to exist. The result is dropped on purpose of the flow: after ten
// seconds the caller goes on, and its own walk or tap decides whether the step fails.
void FirstDay::waitForOwnTurn() {
    m_driver.waitUntil([&] { return m_driver.player() && !m_driver.player()->IsSimulatingInput(); }, 10.0);
}

// Brings the player to where the target can be aimed at. A facility with a working point is
// approached at that point, and the distance argument is then ignored. Anything else is approached
// to the given distance, followed by a step back if the player ends up too close.
bool FirstDay::reach(game::QVPfInteractableObjectBase& target, float distance) {
    // While the game turns the view to a new task's target, the stick and the view do nothing.
    waitForOwnTurn();
    const glm::vec3 point = DayDriver::aimPointOf(target);
    // Where a worker stands at a facility is on the walkable floor in front of it.
    auto* facility = dynamic_cast<game::QVPfStaffOccupyFacilityBase*>(&target);
    // A facility without a working point gives null here and falls through to the ordinary
    // approach.
    if (engine::Transform* stand = facility ? facility->GetStaffWorkingPoint() : nullptr)
        return m_driver.walkTo(stand->position(), 0.3f, kStepSeconds);
    if (!m_driver.walkTo(point, distance, kStepSeconds)) return false;
    // Right against it the reticle cannot tilt down far enough: step back to arm's length.
    game::QVPfCharacterPlayer* p = m_driver.player();
    // Points from the target to the player, so the step back keeps to the side the player came
    // from.
    glm::vec3 away = p ? p->GetPosition() - point : glm::vec3(0.0f);
    // Only the distance along the floor counts. A player 0.6 away from a point 1.5 higher up is
    // about 1.6 away in a straight line, which would wrongly pass the check below.
    away.y = 0.0f;
    if (glm::length(away) >= kMinReach) return true;
    // Within 5 cm the direction is mostly noise, and a zero vector cannot be normalized, so the
    // target's backward direction is used.
    away = glm::length(away) > 0.05f ? glm::normalize(away) : -target.transform().forward();
    // From 0.6 away, for example, the player is sent to a spot 1.2 from the point, with 0.2 of
    // leeway.
    return m_driver.walkTo(point + away * kMinReach * 1.2f, 0.2f, kStepSeconds);
}

// Walks to the target, then tries up to three times to aim at it and tap it. True means that a tap
// was made, not that the game reacted to it: callers wait for the effect themselves.
bool FirstDay::reachAndTap(game::QVPfInteractableObjectBase& target, float distance, bool farSideFirst) {
    // The target can disappear while the player walks or taps. The reference is therefore tested
    // before each later use, where the plain reference parameter would tell nothing.
    engine::Ref<game::QVPfInteractableObjectBase> ref(&target);
    if (!reach(target, distance)) {
        // Both positions are read after the failed walk, so the message shows where the player got
        // stuck. Height is left out, as the walk is across the floor.
        const glm::vec3 me = m_driver.player() ? m_driver.player()->GetPosition() : glm::vec3(0.0f);
        const glm::vec3 at = DayDriver::aimPointOf(target);
        return fail("cannot walk to " + target.gameObject().name() + " from (" + std::to_string(me.x) + ", " +
                    std::to_string(me.z) + ") to (" + std::to_string(at.x) + ", " + std::to_string(at.z) +
                    ")");
    }
    // Stops early when the target disappears, which the next check reports separately from a
    // failed aim.
    for (int attempt = 0; attempt < 3 && ref; ++attempt)
        if (m_driver.tapObject(*ref, farSideFirst)) return true;
    if (!ref) return fail("the target went away");
    // The message names what the player is aiming at, which shows whether another object is in the
    // way or nothing was hit at all.
    game::QVPfCharacterPlayer* p = m_driver.player();
    const glm::vec3 at = DayDriver::aimPointOf(*ref);
    const glm::vec3 me = p ? p->GetPosition() : glm::vec3(0.0f);
    game::QVPfInteractableObjectBase* aimed = p ? p->CurrentTargetInteractable() : nullptr;
    return fail("cannot aim at " + ref->gameObject().name() + " at " + std::to_string(glm::distance(at, me)) +
                " m (aimed: " + (aimed ? aimed->gameObject().name() : std::string("nothing")) + ")");
}

// Waits until the button is active along with all its parents, then taps it. A null button fails
// at once, so lookups can be passed in unchecked.
bool FirstDay::tapButton(const engine::GameObject* button, double seconds) {
    if (!button) return fail("no button");
    // The lookups hand out const objects while the reference type wants a mutable one. Nothing
    // here changes the object itself.
    engine::Ref<engine::GameObject> ref(const_cast<engine::GameObject*>(button));
    if (!m_driver.waitUntil([&] { return !ref || ref->activeInHierarchy(); }, seconds) || !ref)
        return fail("button " + button->name() + " never shows");
    return m_driver.tapUi(*ref) || fail("button " + ref->name() + " cannot be tapped");
}

// ---- the steps

bool FirstDay::reachPlay() {
    engine::Engine& e = m_driver.engine();
    // A new store opens on the first task's introduction, which holds the game until it is tapped away.
    auto shown = [&] { return first<game::QVPfUIInitialIntroductionTaskScreen>(e) != nullptr; };
    // Uses the longer scene limit, since the play scene may still be loading at this point.
    if (!m_driver.waitUntil(shown, kSceneSeconds)) return fail("the play scene never shows the first task");
    if (!m_driver.tapAwayWhile(shown, kStepSeconds)) return fail("the task introduction does not close");
    return true;
}

// Each tutorial is waited for, given the input it asks for, and then has to disappear within two
// seconds. Its disappearance is the proof that the input counted.
bool FirstDay::playTutorials() {
    engine::Engine& e = m_driver.engine();
    if (!m_driver.waitUntil([&] { return first<game::QVPfUITutorialInputControlMove>(e) != nullptr; },
                            kStepSeconds))
        return fail("no move tutorial");
    // The stick held forward until the tutorial has counted its frames.
    m_driver.holdStick({0.0f, 1.0f}, 50);
    if (!m_driver.waitUntil([&] { return first<game::QVPfUITutorialInputControlMove>(e) == nullptr; }, 2.0))
        return fail("the move tutorial stays");
    if (!m_driver.waitUntil([&] { return first<game::QVPfUITutorialInputControlRotate>(e) != nullptr; },
                            kStepSeconds))
        return fail("no look tutorial");
    // Up to four swipes of 30% of the screen's width each, so 1200 pixels in all on a screen 1000
    // wide. The loop ends as soon as the tutorial is gone.
    for (int swipe = 0; swipe < 4 && first<game::QVPfUITutorialInputControlRotate>(e); ++swipe)
        m_driver.swipe({m_driver.screenSize().x * 0.3f, 0.0f});
    if (!m_driver.waitUntil([&] { return first<game::QVPfUITutorialInputControlRotate>(e) == nullptr; }, 2.0))
        return fail("the look tutorial stays");
    return true;
}

bool FirstDay::buildStore() {
    engine::Engine& e = m_driver.engine();
    game::QVTaskMyGameMain* t = task();
    if (!t) return fail("no gameplay task");
    // The view is turned to the site first; the player's own turn must end before the driver looks.
    waitForOwnTurn();
    // The cast gives null both for a missing sign and for one of another class, so one check
    // covers both.
    auto* sign = dynamic_cast<game::QVPfStoreConstructionSiteBuildSign*>(t->GetConstructSiteBuildSign());
    if (!sign) return fail("no build sign");
    if (!reachAndTap(*sign, 2.5f)) return false;
    // The store's introduction comes a moment after the store shows up.
    auto shown = [&] { return first<game::QVPfUIInitialIntroductionScreen>(e) != nullptr; };
    if (!m_driver.waitUntil(shown, 5.0)) return fail("the store's introduction never shows");
    if (!m_driver.tapAwayWhile(shown, kStepSeconds)) return fail("the introduction does not close");
    // Leaves the next step with a player that answers to input, in case the game is turning the
    // view again.
    waitForOwnTurn();
    return true;
}

// Carries one box through its whole use: pick it up, open it, empty it into the pizza station and
// throw it away. Each stage is confirmed by the state of the player or the box before the next one
// starts, and the step ends with empty hands.
bool FirstDay::stockDough() {
    game::QVGameManagerStock* s = stock();
    game::QVPfCharacterPlayer* player = m_driver.player();
    if (!s || !player) return fail("no stock registry or player");
    game::QVPfContainerBox* box = s->FindContainerBoxWith(QVType::Ingredient_Dough);
    if (!box) return fail("no dough box");
    // Tells later whether the box still exists, as it is picked up, carried and emptied in
    // between.
    engine::Ref<game::QVPfContainerBox> boxRef(box);
    if (!reachAndTap(*box, kReach)) return false;
    if (!m_driver.waitUntil([&] { return player->GetHoldingContainerBox() != nullptr; }, 2.0))
        return fail("the box is not picked up");
    auto* menu = dynamic_cast<game::QVPfUIInteractableActions*>(
        first<game::QVPfUIInteractableActions>(m_driver.engine()));
    if (!menu) return fail("no action menu");
    if (!tapButton(objectOf(menu->ButtonOpenClose()))) return false;
    if (!m_driver.waitUntil([&] { return boxRef && boxRef->IsBoxOpened(); }, 2.0))
        return fail("the box does not open");

    auto* station = first<game::QVPfMachinePizza>(m_driver.engine());
    if (!station) return fail("no pizza station");
    // Each tap on the station puts one unit of the box into its tray.
    if (!reachAndTap(*station, kReach)) return false;
    // The tap that reached the station has already placed a unit, so a box of 20 needs 19 more
    // here. The player stays where it is, so each round only aims and taps.
    for (int tap = 0; tap < kMaxPlacingTaps && boxRef && !boxRef->IsEmptyBox(); ++tap)
        if (!m_driver.tapObject(*station)) return fail("lost the aim at the station");
    // The loop also ends when the cap is reached or the box is gone, and neither proves that the
    // dough was placed.
    if (!boxRef || !boxRef->IsEmptyBox()) return fail("the dough is not all placed");

    // Searched from where the player stands now, at the station, and not from where the box was
    // picked up.
    game::QVPfTrashCanBase* can = s->FindNearestTrashCan(player->GetPosition(), true, false);
    if (!can) return fail("no trash can");
    if (!reachAndTap(*can, kReach)) return false;
    // Empty hands are the sign that the can took the box.
    if (!m_driver.waitUntil([&] { return player->GetHoldingContainerBox() == nullptr; }, 3.0))
        return fail("the empty box is not thrown away");
    return true;
}

// Counterpart of occupy for the front desk, the pizza station and the oven. Success means the
// player is free again, which the walk of the next step relies on.
bool FirstDay::leaveFacility() {
    game::QVPfCharacterPlayer* player = m_driver.player();
    auto* exit = first<game::QVPfUIQueryExitFacility>(m_driver.engine());
    if (!tapButton(buttonNamed(exit, "ButtonExitFacility"))) return false;
    return m_driver.waitUntil([&] { return player && !player->IsOccupyingSomething(); }, 3.0) ||
           fail("the player stays at the facility");
}

// Walks to the facility, taps it, and returns only once the player has taken it and the camera has
// come to rest. Every successful call must be followed by a way out, by leaveFacility or by the
// facility's own screen.
bool FirstDay::occupy(game::QVPfInteractableObjectBase& facility) {
    game::QVPfCharacterPlayer* player = m_driver.player();
    if (!reachAndTap(facility, kReach, true)) return false;
    if (!m_driver.waitUntil([&] { return player && player->IsOccupyingSomething(); }, 3.0))
        return fail("cannot take " + facility.gameObject().name());
    // The view blends over to the facility's own camera; what the work taps is where it shows once settled.
    return m_driver.waitUntil([&] { return viewSettled(m_driver.engine()); }, 3.0) || fail("the view does not settle at " +
                                                          facility.gameObject().name());
}

// Taps the place on the screen where the object shows, without walking to it or aiming the reticle
// as reachAndTap does.
bool FirstDay::tapInWorld(const game::QVPfInteractableObjectBase& object) {
    const glm::vec3 point = DayDriver::aimPointOf(object);
    // Off the screen or near its edge, the view turns to it first.
    game::QVPfCharacterPlayer* player = m_driver.player();
    // At a facility the view is left alone, so the object must already be in the picture there.
    if (player && !player->IsOccupyingSomething() && !m_driver.onScreen(point, kScreenMargin))
        m_driver.lookAt(point, kLookTolerance);
    return m_driver.tapWorld(point) || fail(object.gameObject().name() + " is not on the screen");
}

bool FirstDay::openStore() {
    game::QVPfStore* s = store();
    auto* sign = s ? dynamic_cast<game::QVPfSignBoardOpen*>(s->OpenSign()) : nullptr;
    if (!sign) return fail("no open sign");
    if (!reachAndTap(*sign, 2.0f)) return false;
    // Success is read from the saved store state and not from the tap, which may have landed
    // without effect.
    return m_driver.waitUntil(storeOpened, 2.0) || fail("the store stays closed");
}

bool FirstDay::checkOutCustomer() {
    game::QVPfStore* s = store();
    auto* counter = s ? dynamic_cast<game::QVPfCounterBase*>(s->CounterFront1()) : nullptr;
    game::QVPfCharacterPlayer* player = m_driver.player();
    if (!counter || !player) return fail("no front desk");
    // The customer is waited for before the desk is taken, so the player is not tied to it in the
    // meantime.
    if (!m_driver.waitUntil([&] { return counter->PendingCustomer() != nullptr; }, kCustomerSeconds))
        return fail("no customer comes to the front desk");
    if (!occupy(*counter)) return false;
    // The customer may leave the scene during the waits below, so it is tested again before its
    // payment item is asked for.
    engine::Ref<game::QVPfNPCCustomer> customer(
        dynamic_cast<game::QVPfNPCCustomer*>(counter->PendingCustomer()));
    using Status = game::QVPlayerCheckoutStatus;
    if (!customer ||
        !m_driver.waitUntil(
            [&] { return player->PlayerCheckoutStatus() == Status::Checkout_WaitPayFromCustomer; },
            kStepSeconds))
        return fail("the customer does not ask to pay");
    // The customer holds out a card or a bill: a tap on it opens the checkout screen.
    auto screenShown = [&] {
        auto* cash = first<game::QVPfUICheckoutCash>(m_driver.engine());
        auto* card = first<game::QVPfUICheckoutCard>(m_driver.engine());
        return cash || card;
    };
    // The item is fetched again for each try. A tap that does not open the screen within a second
    // is repeated, five tries at most.
    for (int attempt = 0; attempt < 5 && !screenShown(); ++attempt) {
        game::QVPfPaymentMethod* item = customer ? customer->PaymentMethod() : nullptr;
        // The result is ignored: if the item is still hidden after three seconds the tap is tried
        // anyway, and the loop decides.
        m_driver.waitUntil([&] { return item && item->gameObject().activeInHierarchy(); }, 3.0);
        if (!item || !tapInWorld(*item)) return false;
        m_driver.waitUntil(screenShown, 1.0);
    }
    if (!screenShown()) return fail("the checkout screen does not open");
    // It slides in before its buttons stay put.
    m_driver.runFrames(m_driver.engine().settings().fps);
    if (!pay()) return false;
    // The status returning to waiting for a customer shows that the amount was accepted, which the
    // confirm tap alone does not.
    if (!m_driver.waitUntil([&] { return player->PlayerCheckoutStatus() == Status::Checkout_WaitCustomer; },
                            5.0))
        return fail("the payment is not accepted");
    return leaveFacility();
}

// Handles whichever checkout screen is open. Both ways ask the screen's own class for the entries
// to tap, tap them in that order, then confirm. The caller must have made sure that a screen is
// open and has stopped moving.
bool FirstDay::pay() {
    if (auto* cash = first<game::QVPfUICheckoutCash>(m_driver.engine())) {
        // The change, largest denomination first.
        for (auto type : game::QVPfUICheckoutCash::_CalculateTutorialCheckoutOrder(cash->TotalPrice(),
                                                                                   cash->SubmittedCash())) {
            // Each entry is one tap, so a denomination needed twice has to appear twice in the
            // list.
            game::QVPfUICheckoutCashItem* item = cash->_FindCardButtonOf(type);
            if (!item || !tapButton(objectOf(item->Button()))) return fail("no cash button for the change");
        }
        return tapButton(objectOf(cash->ButtonConfirm()));
    }
    auto* card = first<game::QVPfUICheckoutCard>(m_driver.engine());
    if (!card) return fail("no checkout screen");
    // The total, typed on the keypad.
    for (auto key : game::QVPfUICheckoutCard::_CalculateTutorialCheckoutOrder(card->TotalPrice())) {
        game::QVPfUICheckoutCardItem* item = card->_FindCardButtonOf(key);
        if (!item || !tapButton(objectOf(item->Button()))) return fail("no key for the total");
    }
    return tapButton(objectOf(card->ButtonConfirm()));
}

// Takes the station, chooses the cheese pizza, and puts in its ingredients. The station's current
// pizza type marks progress: it becomes the cheese pizza once chosen and returns to none once the
// finished pizza is accepted.
bool FirstDay::cookPizza() {
    auto* station = first<game::QVPfMachinePizza>(m_driver.engine());
    if (!station) return fail("no pizza station");
    if (!occupy(*station)) return false;
    // Filled in by the waiting lambda below, and still null if the wait runs out.
    game::QVPfUIChooseMenuToCookItem* cheese = nullptr;
    m_driver.waitUntil(
        [&] {
            auto* chooser = first<game::QVPfUIChooseMenuToCook>(m_driver.engine());
            if (!chooser) return false;
            for (const auto& row : chooser->Items())
                if (row && row->MenuType() == QVMenuType::PizzaCheese &&
                    row->gameObject().activeInHierarchy())
                    cheese = row.get();
            return cheese != nullptr;
        },
        3.0);
    if (!cheese) return fail("the chooser offers no cheese pizza");
    m_driver.runFrames(m_driver.engine().settings().fps);
    if (!tapButton(objectOf(cheese->Button()))) return false;
    if (!m_driver.waitUntil([&] { return station->CookingPizzaType() == QVMenuType::PizzaCheese; }, 2.0))
        return fail("the cheese pizza is not chosen");
    m_driver.runFrames(m_driver.engine().settings().fps / 2);
    // The recipe's units in its order: dough, sauce, then the toppings, one tap on the tray each.
    const auto units = station->IngredientAnswer();
    for (const auto& unit : units) {
        game::QVPfPrepTrayBase* tray = station->PrepTray_Find(unit.CookingStatus, unit.IngredientType);
        if (!tray) return fail("no tray for an ingredient");
        // Taps once per unit, so a count of 3 gives three taps. A count of 0 still gives one.
        for (int i = 0; i < std::max(1, int(unit.IngredientCount)); ++i) {
            if (!tapInWorld(*tray)) return false;
            m_driver.runFrames(6);
        }
    }
    if (!m_driver.waitUntil([&] { return station->CookingPizzaType() == QVMenuType::None; }, 5.0))
        return fail("the pizza is not accepted");
    return leaveFacility();
}

// Follows the pizza through the oven: from the rack into the oven, out to the slice desk, then
// cut. Each tap waits until the pizza has arrived at the place before it.
bool FirstDay::bakePizza() {
    auto* oven = first<game::QVPfMachinePizzaOven>(m_driver.engine());
    // Both parts are checked here because they are dereferenced further down without another test.
    if (!oven || !oven->OvenOven() || !oven->PizzaSliceDesk()) return fail("no pizza oven");
    if (!occupy(*oven)) return false;
    game::QVPfPizzaWorkingBoard* board = nullptr;
    m_driver.waitUntil(
        [&] {
            // A board counts only if the oven finds it in its storage. The rack and slot found are
            // not needed, and if several boards match, the last one is taken.
            for (auto* candidate : m_driver.engine().findObjectsOfType<game::QVPfPizzaWorkingBoard>()) {
                int rack = -1, slot = -1;
                if (oven->ReadyToCookMenuStorage_FindStoragePosition(candidate, rack, slot))
                    board = candidate;
            }
            return board != nullptr;
        },
        3.0);
    if (!board) return fail("no pizza waits at the oven");
    m_driver.runFrames(m_driver.engine().settings().fps / 2);
    if (!tapInWorld(*board)) return false;
    game::QVPfMachinePizzaOvenOven& inside = *oven->OvenOven();
    if (!m_driver.waitUntil([&] { return inside.GetCookingCompleteIngredientCount() > 0; }, kBakeSeconds))
        return fail("the pizza does not bake");
    if (!tapInWorld(inside)) return false;
    game::QVPfMachinePizzaOvenSliceDesk& desk = *oven->PizzaSliceDesk();
    if (!m_driver.waitUntil([&] { return desk.HasPizzaToSlice(); }, 3.0))
        return fail("the pizza does not reach the slice desk");
    m_driver.runFrames(m_driver.engine().settings().fps / 2);
    // The limit of twice the slice count leaves room for taps that do not cut. The loop normally
    // ends when the desk has no pizza left to slice.
    for (int cut = 0; cut < 2 * game::QVPfMachinePizzaOvenSliceDesk::MaxSliceCount && desk.HasPizzaToSlice();
         ++cut) {
        if (!tapInWorld(desk)) return false;
        m_driver.runFrames(10);
    }
    if (desk.HasPizzaToSlice()) return fail("the pizza is not sliced");
    return leaveFacility();
}

// Takes the front pick-up table, serves an order whose items are all there, and checks that this
// very order has left the list.
bool FirstDay::servePizza() {
    game::QVPfStore* s = store();
    auto* table = s ? dynamic_cast<game::QVPfMenuServeTable*>(s->MenuServeTableFront()) : nullptr;
    if (!table) return fail("no front pick-up table");
    if (!occupy(*table)) return false;
    game::QVPfUIMenuServeTableAppItem* row = nullptr;
    m_driver.waitUntil(
        [&] {
            // Of several complete orders the last one found is served.
            for (auto* candidate : m_driver.engine().findObjectsOfType<game::QVPfUIMenuServeTableAppItem>())
                if (candidate->HasAllMenu()) row = candidate;
            return row != nullptr;
        },
        5.0);
    if (!row) return fail("no complete order at the pick-up table");
    m_driver.runFrames(m_driver.engine().settings().fps);
    // Copied before the tap, because the row may be gone once the order is served. The check below
    // compares ids and never touches the old row.
    const std::uint64_t order = row->OrderID();
    if (!tapButton(buttonNamed(row, "ButtonServe"))) return false;
    const bool served = m_driver.waitUntil(
        [&] {
            for (auto* candidate : m_driver.engine().findObjectsOfType<game::QVPfUIMenuServeTableAppItem>())
                if (candidate->OrderID() == order) return false;
            return true;
        },
        3.0);
    if (!served) return fail("the order stays on the list");
    auto* app = first<game::QVPfUIMenuServeTableApp>(m_driver.engine());
    game::QVPfCharacterPlayer* player = m_driver.player();
    // This table is left by the button on its own screen, so leaveFacility is not used here.
    if (!tapButton(buttonNamed(app, "ButtonExit"))) return false;
    return m_driver.waitUntil([&] { return player && !player->IsOccupyingSomething(); }, 3.0) ||
           fail("the player stays at the pick-up table");
}

// Waits for closing time and an empty store, closes it, and goes on from the daily report. It
// succeeds when the reloaded scene has a started task and the clock shows day 2.
bool FirstDay::closeDay() {
    engine::Engine& e = m_driver.engine();
    if (!m_driver.waitUntil([&] { return first<game::QVPfUIQueryCloseCafe>(e) != nullptr; }, kDaySeconds))
        return fail("closing time never comes");
    game::QVGameManager* manager = game::services::GameManager();
    game::QVGameManagerCustomer* customers = manager ? manager->Customer() : nullptr;
    if (!customers) return fail("no customer manager");
    // The last customers finish and walk out first; the store refuses to close while one is inside.
    if (!m_driver.waitUntil(
            [&] {
                // Both counts must be zero in the same check, so an order still waiting for food
                // holds up the closing too.
                return customers->GetCustomerCountInStore() == 0 &&
                       customers->GetCustomerCountWaitingMenu() == 0;
            },
            kEmptySeconds))
        return fail("the store does not empty: " + std::to_string(customers->GetCustomerCountInStore()) +
                    " inside, " + std::to_string(customers->GetCustomerCountWaitingMenu()) +
                    " waiting for food");
    // The close tap may be refused, so it is repeated until the report shows. The question screen
    // is looked up each time, and if it is missing the step fails with "no button".
    for (int attempt = 0; attempt < kCloseAttempts && !first<game::QVPfUIDailyReport>(e); ++attempt) {
        m_driver.runFrames(e.settings().fps);
        if (!tapButton(buttonNamed(first<game::QVPfUIQueryCloseCafe>(e), "ButtonCloseStore"))) return false;
        m_driver.waitUntil([&] { return first<game::QVPfUIDailyReport>(e) != nullptr; }, 2.0);
    }
    if (!first<game::QVPfUIDailyReport>(e)) return fail("no daily report");
    m_driver.runFrames(e.settings().fps * 2);
    if (!tapButton(buttonNamed(first<game::QVPfUIDailyReport>(e), "ButtonStartNextDay"))) return false;
    // The next day reloads the play scene with the store closed.
    return m_driver.waitUntil([&] { return task() && task()->IsTaskStarted() && dayOfStore() == 2; },
                              kSceneSeconds) ||
           fail("the next day does not start");
}

// A replay runs until a second after its last event, and the report's close is its last tap while the next
// day is still loading: one more tap, once the next day is saved and where nothing takes it, carries a plain
// replay of the day into the next morning.
bool FirstDay::endOnNextDay() {
    // closeDay has seen day 2 on the running clock. This waits for the same change in the saved
    // data, so the last tap comes after the save.
    if (!m_driver.waitUntil(nextDaySaved, kStepSeconds)) return fail("the next day is not saved");
    return m_driver.tapWhereNothingAnswers() || fail("no point on the screen where a tap changes nothing");
}

} // namespace pizzeria
