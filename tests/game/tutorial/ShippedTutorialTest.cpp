/*
 * Takes tutorial overlays and the menu panel from the shipped object pool and follows them through
 * use to their end. Some return to the pool and can be popped again, which IsObjectPooled shows,
 * while a tap overlay is destroyed, which a Ref shows. The last test lets a machine open the menu
 * panel, receive its presses and close it, with the machine giving up its reference in the exit
 * callback.
 */
#include "engine/core/Engine.h"
#include "engine/data/Resources.h"
#include "game/controller/ControllerSplashLoading.h"
#include "game/managers/Managers.h"
#include "game/managers/ObjectPoolManager.h"
#include "game/ui/machinepanel/QVPfUIFillTrayByRV.h"
#include "game/ui/machinepanel/QVPfUIMenuInMachine.h"
#include "game/ui/tutorial/QVPfTargetIndicator.h"
#include "game/ui/tutorial/QVPfUIHandClick.h"
#include "game/ui/tutorial/QVPfUIInitialIntroductionScreen.h"
#include "game/ui/tutorial/QVPfUIInitialIntroductionTaskScreen.h"
#include "game/ui/tutorial/QVPfUITutorialTap.h"
#include "tests/game/tutorial/TutorialTestSupport.h"
#include "tests/support/ShippedServicesTest.h"

#include <algorithm>

using game::QVObjectPoolItemType;

namespace {

// The shipped service holder: its pool hands out the shipped templates.
using ShippedTutorialTest = testsupport::ShippedServicesTest<tutorialtest::TutorialTest>;

} // namespace

TEST_F(ShippedTutorialTest, EveryPooledTemplateComesWithItsComponent) {
    using T = QVObjectPoolItemType;
    // Written out by hand, so a new pooled overlay is covered only once its type is added here.
    const T types[] = {T::QVPfTargetIndicator,
                       T::QVPfUIHandClick,
                       T::QVPfUIInitialIntroductionScreen,
                       T::QVPfUIInitialIntroductionTaskScreen,
                       T::QVPfUIMenuInMachine,
                       T::QVPfUIFillTrayByRV,
                       T::QVPfUITutorialReverseMask,
                       T::QVPfUITutorialDrag,
                       T::QVPfUITutorialTap,
                       T::QVPfUITutorialInputControlRotate,
                       T::QVPfUITutorialInputControlMove,
                       T::QVPfUITutorialArrowIndicator,
                       T::QVPfUITutorialDirectionToTarget,
                       T::QVPfUITutorialCheckoutChatDialog,
                       T::QVPfUITutorialMenuButton};
    for (T type : types) {
        // Asking for the common base type lets one loop serve all templates. A missing one is
        // reported by name and the loop goes on to the rest.
        engine::Component* made = pool->CreateObject<engine::Component>(type, nullptr);
        EXPECT_NE(made, nullptr) << game::NameOfPoolItemType(type);
    }
    // Runs one frame with all the created objects alive, so they are updated as well as made.
    engine().runFrame();
}

TEST_F(ShippedTutorialTest, TheHandAndTheArrowGoBackToThePoolWhileATapOverlayIsDestroyed) {
    auto* hand = pool->PopupObject<game::QVPfUIHandClick>(QVObjectPoolItemType::QVPfUIHandClick, nullptr);
    auto* arrow =
        pool->PopupObject<game::QVPfTargetIndicator>(QVObjectPoolItemType::QVPfTargetIndicator, nullptr);
    auto* tap = pool->PopupObject<game::QVPfUITutorialTap>(QVObjectPoolItemType::QVPfUITutorialTap, nullptr);
    ASSERT_TRUE(hand && arrow && tap);
    // The tap overlay will be destroyed, so it is watched through a Ref. The hand and the arrow
    // live on in the pool and can still be asked through their plain pointers.
    engine::Ref<game::QVPfUITutorialTap> tapRef(tap);
    // The casts select DestroySelf as the interfaces declare it, the way a caller that holds only
    // the interface would reach it.
    static_cast<game::IQVPfUIHandClick*>(hand)->DestroySelf();
    static_cast<game::IQVPfTargetIndicator*>(arrow)->DestroySelf();
    tap->DestroySelf(0.0f, 0.0f);
    engine().runFrame();
    EXPECT_TRUE(hand->IsObjectPooled());
    EXPECT_TRUE(arrow->IsObjectPooled());
    EXPECT_FALSE(tapRef) << "a tutorial overlay never goes back to the pool";
    // Popping again must give back the very same hand, which shows that it was kept for reuse and
    // not replaced by a new one.
    EXPECT_EQ(pool->PopupObject<game::QVPfUIHandClick>(QVObjectPoolItemType::QVPfUIHandClick, nullptr), hand);
}

TEST_F(ShippedTutorialTest, TheLoadingSceneWarmsUpOneTargetArrow) {
    const auto list = game::ControllerSplashLoading::PrewarmList();
    // One entry for the arrow is enough; its place in the list and the other entries do not
    // matter.
    EXPECT_TRUE(std::any_of(list.begin(), list.end(), [](const auto& entry) {
        return entry.item == QVObjectPoolItemType::QVPfTargetIndicator;
    }));
}

namespace {

// A machine that keeps its panel as the machines do: the only reference, forgotten in the exit callback.
class MachineDouble : public engine::Component {
public:
    // Set by Open and emptied by the exit callback. After that the machine no longer knows the
    // panel, even though the panel is still sliding out.
    engine::Ref<game::QVPfUIMenuInMachine> panel;
    int clears = 0;
    int refreshes = 0;
    int exits = 0;

    // Registers both button callbacks before ShowDialog, so no press can come too early. All three
    // callbacks capture this machine, which has to outlive their use.
    void Open(game::ObjectPoolManager& pool) {
        panel = engine::Ref<game::QVPfUIMenuInMachine>(pool.PopupObject<game::QVPfUIMenuInMachine>(
            game::QVObjectPoolItemType::QVPfUIMenuInMachine, &transform()));
        // The setters and ShowDialog are called through the interface, so the callbacks receive
        // their arguments as the interface declares them.
        game::IQVPfUIMenuInMachine* view = panel.get();
        view->SetOnButtonClearSelectedMenu([this](auto*, engine::Component* machine, auto*) {
            EXPECT_EQ(machine, this);
            ++clears;
        });
        view->SetOnButtonRefreshMakingMenu([this](auto*, engine::Component*, auto*) { ++refreshes; });
        // Runs while the panel is inside HideDialog, so hiding must not rely on the machine still
        // holding its reference.
        view->ShowDialog(this, [this](auto*, engine::Component*) {
            ++exits;
            panel = engine::Ref<game::QVPfUIMenuInMachine>();
        });
    }
};

} // namespace

TEST_F(ShippedTutorialTest, APizzaMachineDrivesTheShippedMenuPanel) {
    auto* machine = engine().createObject("Machine")->addComponent<MachineDouble>();
    machine->Open(*pool);
    // A plain pointer of the test's own, needed because the machine's reference is empty after the
    // exit. It remains usable, as the panel goes back to the pool instead of being destroyed.
    game::QVPfUIMenuInMachine* panel = machine->panel.get();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->IsShowing());

    panel->ButtonClearSelectedMenu()->ButtonNormal()->click();
    panel->ButtonRefreshMakingMenu()->ButtonNormal()->click();
    EXPECT_EQ(machine->clears, 1);
    EXPECT_EQ(machine->refreshes, 1);

    // The callback stays registered, so only the disabled button can hold the count at 1.
    panel->EnableButton_RefreshMakingMenu(false);
    panel->ButtonRefreshMakingMenu()->ButtonNormal()->click();
    EXPECT_EQ(machine->refreshes, 1) << "a disabled button reports nothing";

    // The exit has already run when this returns, long before the panel is back in the pool.
    panel->HideDialog();
    EXPECT_EQ(machine->exits, 1);
    EXPECT_EQ(machine->panel.get(), nullptr);
    // The slide takes 45 frames: after 44 the panel is still out, and two more carry it past the
    // end.
    engine().runFrames(44);
    EXPECT_FALSE(panel->IsObjectPooled()) << "still sliding out";
    engine().runFrames(2);
    EXPECT_TRUE(panel->IsObjectPooled()) << "back 0.75 s later";
}
