/*
 * Checks when three dialogs put up a tutorial tap pointer, how they set it up and what makes it go
 * away. A fake pointer is parked in the object pool, so the dialog under test receives it on its
 * next request and the test reads the recorded settings. The returned reference turns false once
 * the pointer's object is destroyed, which is how a test sees its end. The archive keeps a show
 * count for each tutorial id, and that count decides whether the close-store pointer appears
 * again.
 */
#include "game/controller/InStoreScreenServices.h"
#include "game/ui/dialog/QVPfUIDailyReport.h"
#include "game/ui/dialog/QVPfUIQueryCloseCafe.h"
#include "game/ui/dialog/QVPfUIQueryExitFacility.h"
#include "tests/game/dialog/DialogTestSupport.h"

using game::QVObjectPoolItemType;

namespace {

// A tap pointer parked in the pool, recording how its opener set it up.
class FakeTap : public game::QVObjectPoolItemBase, public game::IQVPfUITutorialTap {
public:
    void InitializeObjectPool() override {}
    void CleanupObjectPool() override {}
    void SetDestroyOnMouseTouch(bool destroy) override { destroyOnTouch = destroy; }
    void SetIsTargetInWorld(bool inWorld) override { targetInWorld = inWorld; }
    void SetTapTarget(engine::Transform* t) override { target = t; }
    void SetCanvasSortOrder(int order) override { sortOrder = order; }
    void StartTutorial(float delay) override { startedWith = delay; }
    using QVObjectPoolItemBase::DestroySelf;
    // Destroys the object instead of returning it to the pool, so its removal by a dialog shows up
    // as a false reference.
    void DestroySelf() override { engine().destroy(&gameObject()); }

    bool destroyOnTouch = true;
    // Starts opposite to the value the tests expect, so reading false proves that the dialog
    // called the setter.
    bool targetInWorld = true;
    engine::Transform* target = nullptr;
    int sortOrder = 0;
    // Negative means that StartTutorial has not been called; 0 could not serve here because it is
    // a delay the dialogs really pass.
    float startedWith = -1.0f;
};

class TutorialPointerTest : public dialogtest::ShippedDialogTest {
protected:
    // Parks one pointer in the pool, where the next request for 58003 finds it.
    engine::Ref<FakeTap> parkPointer() {
        engine::GameObject* object = engine().createForBuild("Tap");
        auto* tap = object->addComponent<FakeTap>();
        engine().finishBuild(*object);
        // ReturnObject receives nothing but the object, so the type has to be set first for the
        // pointer to be found under it.
        tap->SetObjectItemType(QVObjectPoolItemType::QVPfUITutorialTap);
        pool->ReturnObject(tap);
        return engine::Ref<FakeTap>(tap);
    }
    int shownCount(int id) { return archive->Tutorial().GetTutorialShowCountForTutorialID(id); }
};

TEST_F(TutorialPointerTest, TheCloseStorePointerShowsOnTheFirstShowingOnlyAndGoesWithThePress) {
    engine::Ref<FakeTap> tap = parkPointer();
    auto* close = Pop<game::QVPfUIQueryCloseCafe>(QVObjectPoolItemType::QVPfUIQueryCloseCafe);
    ASSERT_NE(close, nullptr);
    close->ShowDialogBox(false, [](game::IQVPfUIQueryCloseCafe*) {});
    ASSERT_TRUE(close->HasTutorialPointer());
    EXPECT_FALSE(tap->destroyOnTouch) << "stays until the player acts";
    EXPECT_FALSE(tap->targetInWorld);
    EXPECT_EQ(tap->sortOrder, 299);
    EXPECT_EQ(tap->startedWith, 0.0f);
    EXPECT_EQ(tap->target,
              Part<game::QVPfUISimpleButton>("QVPfUIQueryCloseCafe(Clone)/Pivot/RootScale/ButtonCloseStore")
                  ->GetCenterPoint());
    EXPECT_EQ(shownCount(1001), 1);
    engine().runFrames(31);
    Click(Part<game::QVPfUISimpleButton>("QVPfUIQueryCloseCafe(Clone)/Pivot/RootScale/ButtonCloseStore"));
    // Gives the engine a frame to carry out the destruction before the reference is tested.
    engine().runFrames(1);
    EXPECT_FALSE(tap) << "destroyed, not parked";
    close->DestroySelf();

    // With another pointer waiting in the pool, its absence on the second showing comes from the
    // stored count and not from an empty pool.
    engine::Ref<FakeTap> second = parkPointer();
    close = Pop<game::QVPfUIQueryCloseCafe>(QVObjectPoolItemType::QVPfUIQueryCloseCafe);
    close->ShowDialogBox(false, [](game::IQVPfUIQueryCloseCafe*) {});
    EXPECT_FALSE(close->HasTutorialPointer()) << "the tutorial was shown once";
    EXPECT_EQ(shownCount(1001), 1);
}

TEST_F(TutorialPointerTest, TheLeavePointerComesOnlyOnRequestUncountedAndGoesWithTheCleanup) {
    engine::Ref<FakeTap> tap = parkPointer();
    auto* leave = Pop<game::QVPfUIQueryExitFacility>(QVObjectPoolItemType::QVPfUIQueryExitFacility);
    ASSERT_NE(leave, nullptr);
    leave->ShowDialogBox(game::QVInteractableType::QVInteractionType::Counter_StopCheckout, 11,
                         [](game::IQVPfUIQueryExitFacility*) {});
    // A pointer is parked and the dialog is open, yet nothing has been taken: this dialog waits
    // for an explicit request.
    EXPECT_FALSE(leave->HasTutorialPointer());
    EXPECT_TRUE(leave->TryToShowTutorialHandClick());
    EXPECT_FALSE(leave->TryToShowTutorialHandClick()) << "one pointer at a time";
    // No button is pressed here, so it is the dialog's own cleanup that has to remove the pointer.
    leave->DestroySelf();
    engine().runFrames(1);
    EXPECT_FALSE(tap);
}

TEST_F(TutorialPointerTest, TheReportPointsAtItsNextDayButtonOncePerSaveEndingOnATouch) {
    loadTables();
    engine::Ref<FakeTap> tap = parkPointer();
    auto* report = Pop<game::QVPfUIDailyReport>(QVObjectPoolItemType::QVPfUIDailyReport);
    ASSERT_NE(report, nullptr);
    report->ShowDialogBox(false, true, nullptr, [](game::IQVPfUIDailyReport*) {});
    EXPECT_EQ(tap->startedWith, -1.0f) << "not before the rating sequence ends";
    // 400 frames are about 6.7 s at 60 fps, long enough for the rating sequence to end and the
    // pointer to start.
    engine().runFrames(400);
    EXPECT_EQ(tap->startedWith, 0.0f);
    // Unlike the close-store pointer, this one ends on a touch. The fake starts with true, so the
    // check shows that the report did not leave it switched off.
    EXPECT_TRUE(tap->destroyOnTouch);
    EXPECT_FALSE(tap->targetInWorld);
    EXPECT_EQ(shownCount(1002), 1);
}

} // namespace
