/*
 * Checks the player's guidance: the dialogs that teach looking and moving, the line that points to
 * a task's target, and the automatic turn to a trash can. Dialogs run as coroutines, so the tests
 * start one, feed it input or time, and count the dialogs on screen just before and just after the
 * expected end. The direction line follows task start and completion, and needs a registered
 * station as its target. The trash can turn also depends on which task the city archive holds as
 * current.
 */
#include "game/map/interactable/QVPfTrashCan.h"
#include "game/staticdata/QVStaticData.h"
#include "game/staticdata/QVStaticDataTaskInfo.h"
#include "game/ui/tutorial/QVPfUITutorialDialogBase.h"
#include "game/ui/tutorial/QVPfUITutorialDirectionToTarget.h"
#include "game/ui/tutorial/QVTutorialID.h"
#include "tests/game/playerwork/PlayerWorkSupport.h"

using namespace playerwork;

namespace {

using QVTask = game::QVTaskType::QVTask;

class PlayerTutorialTest : public PlayerWorkTest {
protected:
    // Counting instead of looking for one object also catches a dialog that was opened twice.
    template <class T> int Shown() { return static_cast<int>(engine().findObjectsOfType<T>().size()); }
    // Rows of the quest table a test hands to the player.
    game::QVStaticTaskInfoData Row(QVTask type, QVType target = QVType::None) {
        // Only the task type and the target are filled in; the remaining fields keep their
        // defaults. Without a target argument the row points at no interactable.
        game::QVStaticTaskInfoData row;
        row.TaskType = type;
        row.TargetInteractableType = target;
        return row;
    }
    // A registered pizza station with a raw dough tray that has room.
    void DoughStation() {
        // Machine and tray share one object, and the tray is entered as raw before the build is
        // finished. Registering with the stock comes last: the line's target is found among
        // registered objects, so without it a dough task would have nothing to point at.
        engine::GameObject* object = engine().createForBuild("Station");
        auto* machine = object->addComponent<testdoubles::FakeMachine>();
        machine->setType(QVType::PizzaMachine_PizzaMachine);
        machine->SetID(8001);
        auto* tray = object->addComponent<testdoubles::FakePrepTray>();
        tray->type = QVType::Ingredient_Dough;
        machine->trays.push_back({game::QVInteractableType::QVCookingStatus::Raw, tray});
        engine().finishBuild(*object);
        stock().AddOrUpdateInstallableInventoryItem(machine, true, false);
    }
};

} // namespace

TEST_F(PlayerTutorialTest, LookTutorialEndsAtEightyDegreesOrAfterFiveSeconds) {
    player->startRoutine(player->CoroutineTryToStartTutorialForTask(QVTask::Task_TutorialRotate));
    // No frame has run yet: starting the routine already carries it as far as opening the dialog.
    ASSERT_EQ(Shown<game::QVPfUITutorialInputControlRotate>(), 1) << "the shipped dialog";
    engine().runFrames(2);
    // A delta of 4.0 turns the view by 40 degrees, so one step stays below the limit of 80 and the
    // second reaches it. The frames after each step let the routine read the turn before the
    // dialog is counted.
    player->_OnRotatingDelta(4.0f, 0.0f); // 40 degrees
    engine().runFrames(2);
    EXPECT_EQ(Shown<game::QVPfUITutorialInputControlRotate>(), 1);
    player->_OnRotatingDelta(4.0f, 0.0f);
    engine().runFrames(2);
    EXPECT_EQ(Shown<game::QVPfUITutorialInputControlRotate>(), 0);

    // The second run gets no input, so only time can end it. The checks at 4.9 and 5.1 seconds
    // enclose the limit of five.
    player->startRoutine(player->CoroutineTryToStartTutorialForTask(QVTask::Task_TutorialRotate));
    engine().runFor(4.9);
    EXPECT_EQ(Shown<game::QVPfUITutorialInputControlRotate>(), 1);
    engine().runFor(0.2);
    EXPECT_EQ(Shown<game::QVPfUITutorialInputControlRotate>(), 0);
}

TEST_F(PlayerTutorialTest, MoveTutorialEndsAfterFortyFullFrames) {
    // The stick is pushed fully forward before the routine starts, so every frame counts. After 39
    // frames the dialog must still be there, and after 41 it must be gone.
    player->stick = {0.0f, 1.0f};
    player->startRoutine(player->CoroutineTryToStartTutorialForTask(QVTask::Task_TutorialMove));
    ASSERT_EQ(Shown<game::QVPfUITutorialInputControlMove>(), 1);
    EXPECT_EQ(Shown<game::QVPfUITutorialInputControlRotate>(), 0);
    engine().runFrames(39);
    EXPECT_EQ(Shown<game::QVPfUITutorialInputControlMove>(), 1);
    engine().runFrames(2);
    EXPECT_EQ(Shown<game::QVPfUITutorialInputControlMove>(), 0);
}

TEST_F(PlayerTutorialTest, RotateByAxesEndsAfterFiveSecondsWithoutInput) {
    // This routine is started directly and not through a task. With no axis input it falls back on
    // the same five seconds, checked from both sides.
    player->startRoutine(player->_CoroutineTutorialRotateByAxes());
    ASSERT_EQ(Shown<game::QVPfUITutorialInputControlRotate>(), 1);
    engine().runFor(4.9);
    EXPECT_EQ(Shown<game::QVPfUITutorialInputControlRotate>(), 1);
    engine().runFor(0.2);
    EXPECT_EQ(Shown<game::QVPfUITutorialInputControlRotate>(), 0);
}

TEST_F(PlayerTutorialTest, DirectionLineIsOfferedForThreeTasksOnly) {
    DoughStation();
    const game::QVStaticTaskInfoData row = Row(QVTask::Task_PlaceStockOnShelf, QVType::Ingredient_Dough);
    // The same row is used under four task numbers, so only the count of showings can make the
    // fourth differ. Completing the task takes the line away each time, which lets the next start
    // show a new one.
    for (int task = 0; task < 4; ++task) {
        SCOPED_TRACE(task);
        player->NotifyUserTaskStart(task, &row);
        EXPECT_EQ(player->TutorialDirectionLine() != nullptr, task < 3);
        player->NotifyUserTaskComplete(task, &row);
        EXPECT_EQ(player->TutorialDirectionLine(), nullptr);
    }
    const game::QVStaticTaskInfoData other = Row(QVTask::Task_OpenStore);
    // The loop has used up the allowed showings. Taking ten off the count makes room again, so a
    // missing line can only be due to the kind of task.
    game::Managers::Instance()->Archive()->Tutorial().AddTutorialShowCountForTutorialID(
        game::QVTutorialID::AimDirectionLineToTarget, -10, false);
    player->NotifyUserTaskStart(9, &other);
    EXPECT_EQ(player->TutorialDirectionLine(), nullptr) << "not a task with a line";
}

TEST_F(PlayerTutorialTest, ThePlayerDrivesTheDirectionLineThroughItsInterface) {
    DoughStation();
    const game::QVStaticTaskInfoData row = Row(QVTask::Task_PlaceStockOnShelf, QVType::Ingredient_Dough);
    player->NotifyUserTaskStart(0, &row);
    auto* line = dynamic_cast<game::QVPfUITutorialDirectionToTarget*>(player->TutorialDirectionLine());
    ASSERT_NE(line, nullptr);
    // The accessor returns a plain component, so this cast goes sideways to the interface and
    // works only if the object really implements it. The comparison then confirms that both casts
    // reached the same object.
    auto* asInterface =
        dynamic_cast<game::IQVPfUITutorialDirectionToTarget*>(player->TutorialDirectionLine());
    ASSERT_EQ(asInterface, line);
    game::QVPfInteractableObjectBase* station = asInterface->TargetInteractableObject();
    ASSERT_NE(station, nullptr);
    EXPECT_EQ(station->ID(), 8001u);

    EXPECT_TRUE(line->CanShow());
    player->_OnEnterInteractable(station);
    EXPECT_FALSE(line->CanShow()) << "aiming at the target hides the line";

    // The player's clean-up returns the line to the pool.
    player->Cleanup();
    // The player lets go of its reference, but the object lives on inactive in the pool, so the
    // local pointer can still be asked for its state.
    EXPECT_EQ(player->TutorialDirectionLine(), nullptr);
    EXPECT_FALSE(line->gameObject().activeSelf());
}

TEST_F(PlayerTutorialTest, TurnsTowardTheNearestPlayerTrashCanOnlyDuringTheTrashTask) {
    engine::GameObject* object = engine().createObject("Can");
    object->setActive(false);
    // The player stands at the origin, so a can at x = 5 lies straight along +x, the direction
    // checked at the end.
    object->transform().setPosition({5.0f, 0.0f, 0.0f});
    auto* can = object->addComponent<game::QVPfTrashCanBase>();
    object->setActive(true);
    stock().RegisterTrashCanForPlayer(can);

    player->startRoutine(player->_CoroutineTurnToNearestTrashCanForTask());
    EXPECT_FALSE(player->IsSimulatingInput()) << "another task is current";

    const auto& rows = game::QVStaticData::Instance()->TaskInfo;
    int index = 0;
    // The search stops at the wanted row or at the first missing one. The assertion below tells
    // the two apart, so a table without this task fails here and does not go on with a wrong
    // index.
    while (rows->TaskOf(index) && rows->TaskOf(index)->TaskType != QVTask::Task_TrashEmptyContainerBox)
        ++index;
    ASSERT_NE(rows->TaskOf(index), nullptr);
    // Tasks are completed one after another until the trash task is current; the loop relies on
    // each call moving the index on.
    while (city().Task().GetCurrentWorkingTaskIndex() < index)
        city().Task().SetCurrentTaskComplete(false);
    player->startRoutine(player->_CoroutineTurnToNearestTrashCanForTask());
    EXPECT_TRUE(player->IsSimulatingInput());
    // Two seconds are enough for the turn to finish, after which control must be back with the
    // user.
    engine().runFor(2.0);
    EXPECT_FALSE(player->IsSimulatingInput());
    EXPECT_NEAR(player->transform().forward().x, 1.0f, 1e-3f) << "facing the can at +x";
}
