/*
 * Checks the two panels a machine opens, the tray filler and the menu: how they slide, when they
 * report a press and how they go away. A test component plays the machine, and the callbacks that
 * Show registers count presses and exits on it. A slide takes 45 frames (0.75 s), and the tests
 * place clicks, hides and reuse before, during and after it. The last test also sets up static
 * data and the localisation handler, which supply an ingredient's name and icon.
 */
#include "engine/ui/Text.h"
#include "game/managers/locale/QVLocaleHandler.h"
#include "game/staticdata/QVStaticData.h"
#include "game/staticdata/QVStaticDataInventoryItemInfoWrapper.h"
#include "game/ui/machinepanel/QVPfUIFillTrayByRV.h"
#include "game/ui/machinepanel/QVPfUIMenuInMachine.h"
#include "tests/game/tutorial/TutorialTestSupport.h"

using game::QVPfUIFillTrayByRV;
using game::QVPfUIMenuInMachine;
using QVType = game::QVInteractableType::QVType;

namespace {

// What a machine sees of its panel: the presses and the exits.
class MachineDouble : public engine::Component {
public:
    int presses = 0;
    int exits = 0;
    // The machine handed to the press callback, kept to check that the panel passes on the one it
    // was shown for.
    engine::Component* pressedFor = nullptr;
};

class MachinePanelTest : public tutorialtest::TutorialTest {
protected:
    void SetUp() override {
        TutorialTest::SetUp();
        machine = engine().createObject("Machine")->addComponent<MachineDouble>();
    }
    QVPfUIFillTrayByRV* Fill() { return Make<QVPfUIFillTrayByRV>("Prefabs/UI/QVPfUIFillTrayByRV"); }
    // The press callback is set before the dialog opens, so presses count from the first moment.
    // Both callbacks use the fixture's machine, which therefore has to exist while the panel can
    // still call them.
    void Show(game::IQVPfUIFillTrayByRV* panel) {
        panel->SetOnButtonFillTrayByRV([this](auto*, engine::Component* m, auto*) {
            ++machine->presses;
            machine->pressedFor = m;
        });
        panel->ShowDialog(machine, [this](auto*, engine::Component*) { ++machine->exits; });
    }
    // Show is the root that is switched on and off, and Move below it is the part that slides.
    // Both helpers need these paths to exist in the prefab.
    static engine::Transform& Move(engine::Component* panel) { return *panel->transform().find("Show/Move"); }
    static bool Shown(engine::Component* panel) {
        return panel->transform().find("Show")->gameObject().activeSelf();
    }

    MachineDouble* machine = nullptr;
};

} // namespace

TEST_F(MachinePanelTest, APanelSlidesInFromTheRightAndReportsPressesOnlyWhileShowing) {
    QVPfUIFillTrayByRV* panel = Fill();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(Shown(panel)) << "a fresh panel starts hidden";
    // A click on a panel that was never shown has to pass without effect.
    panel->ButtonFillTray()->ButtonNormal()->click();
    // Read before showing, because ShowDialog shifts the position by 1080 at once.
    const glm::vec3 rest = Move(panel).localPosition();

    Show(panel);
    EXPECT_EQ(Move(panel).localPosition(), rest + glm::vec3(1080, 0, 0)) << "the start applied at once";
    // The slide has only begun, yet the press already counts: the panel is showing from the call
    // on, not from the end of the slide.
    panel->ButtonFillTray()->ButtonNormal()->click();
    EXPECT_EQ(machine->presses, 1);
    EXPECT_EQ(machine->pressedFor, machine);
    engine().runFrames(45);
    EXPECT_EQ(Move(panel).localPosition(), rest);

    // This call passes no exit. The machine's exit still runs on hiding, so the ignored call did
    // not replace the callback either.
    panel->ShowDialog(engine().createObject("Other")->addComponent<MachineDouble>(), nullptr);
    EXPECT_EQ(panel->ConnectedMachine(), machine) << "a second show is ignored";

    panel->HideDialog();
    EXPECT_EQ(machine->exits, 1) << "the exit runs as the slide starts";
    panel->ButtonFillTray()->ButtonNormal()->click();
    EXPECT_EQ(machine->presses, 1) << "ignored while not showing";
    engine::Ref<QVPfUIFillTrayByRV> ref(panel);
    // 45 frames for the slide and one more for the removal to show.
    engine().runFrames(46);
    EXPECT_FALSE(ref) << "removed at the end of the slide";
}

TEST_F(MachinePanelTest, HidingAPanelWhoseRootIsAlreadyOffDoesNothing) {
    QVPfUIFillTrayByRV* panel = Fill();
    Show(panel);
    // With the root already off, HideDialog returns without running the exit, and the panel still
    // counts as showing.
    panel->transform().find("Show")->gameObject().setActive(false);
    panel->HideDialog();
    EXPECT_EQ(machine->exits, 0);
    EXPECT_TRUE(panel->IsShowing());
}

TEST_F(MachinePanelTest, AReusedPanelIsNeverHiddenByItsOldSlide) {
    QVPfUIMenuInMachine* panel = Make<QVPfUIMenuInMachine>("Prefabs/UI/QVPfUIMenuInMachine");
    ASSERT_NE(panel, nullptr);
    game::IQVPfUIMenuInMachine* view = panel;
    view->ShowDialog(machine, nullptr);
    engine().runFrames(45);
    view->HideDialog();
    // 20 of the 45 frames of the slide out have passed, so its end would fall 25 frames later,
    // into the second showing.
    engine().runFrames(20);
    // The machine takes it back mid-slide and a machine pops it again at once.
    panel->CleanupObjectPool();
    view->ShowDialog(machine, nullptr);
    engine::Ref<QVPfUIMenuInMachine> ref(panel);
    // Outlasts both the rest of the old slide and the whole new one, so a late hide by either
    // would be seen.
    engine().runFrames(60);
    ASSERT_TRUE(ref);
    EXPECT_TRUE(panel->IsShowing());
    EXPECT_TRUE(Shown(panel));
}

TEST_F(MachinePanelTest, TheMenuPanelReportsAlsoWhileSlidingOut) {
    QVPfUIMenuInMachine* panel = Make<QVPfUIMenuInMachine>("Prefabs/UI/QVPfUIMenuInMachine");
    int clears = 0;
    panel->SetOnButtonClearSelectedMenu([&](auto*, auto*, auto*) { ++clears; });
    panel->ShowDialog(machine, nullptr);
    // Hidden straight after being shown. Unlike the tray panel, which ignores presses once it is
    // hiding, this one still passes them on.
    panel->HideDialog();
    ASSERT_FALSE(panel->IsShowing());
    panel->ButtonClearSelectedMenu()->ButtonNormal()->click();
    EXPECT_EQ(clears, 1);
    panel->ButtonRefreshMakingMenu()->ButtonNormal()->click(); // no callback set: nothing
}

TEST_F(MachinePanelTest, TheIngredientRefreshesTheIconAndNameOnlyWhenItChangesToAKnownOne) {
    // As the splash scene holds the tables: both components in place before the holder wakes.
    engine::GameObject* data = engine().createObject("StaticData");
    data->setActive(false);
    data->addComponent<game::QVStaticData>();
    data->addComponent<game::QVStaticDataInventoryItemInfoWrapper>();
    data->setActive(true);
    ASSERT_TRUE(game::QVStaticData::HasInstance());
    // The handler has to be in place before an ingredient is set, as the expected name is read
    // from it.
    game::QVLocaleHandler::Instance();
    QVPfUIFillTrayByRV* panel = Fill();
    auto* name = panel->transform().find("Show/Move/Name")->gameObject().getComponent<engine::Text>();
    auto* icon = panel->transform().find("Show/Move/Icon")->gameObject().getComponent<engine::Image>();

    panel->SetIngredientTypeToFill(QVType::Ingredient_Dough);
    const std::string dough = game::QVLocaleHandler::Instance().NameOf(QVType::Ingredient_Dough);
    EXPECT_EQ(name->text(), dough);
    const auto doughIcon = icon->sprite;

    // A marker text: if the panel wrote the name again, the marker would be lost.
    name->setText("changed");
    panel->SetIngredientTypeToFill(QVType::Ingredient_Dough);
    EXPECT_EQ(name->text(), "changed") << "the same ingredient again refreshes nothing";

    // A type without a row in the tables is still stored as the current ingredient, but name and
    // icon stay as they were.
    panel->SetIngredientTypeToFill(static_cast<QVType>(10999));
    EXPECT_EQ(panel->IngredientTypeToFill(), static_cast<QVType>(10999));
    EXPECT_EQ(name->text(), "changed") << "no row: the old name stays";
    EXPECT_EQ(icon->sprite, doughIcon);
}
