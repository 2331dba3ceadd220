/*
 * Drives the mode list and the stacked-object list of a UI controller through a small subclass and
 * checks which objects end up active. The subclass answers the mode lookup from a map, so a test
 * decides which modes have an object and which give null. SetUp hands the controller three hidden
 * panels before a test pushes, replaces or pops modes. No frame is run here: the effects are
 * checked straight after the calls.
 */
#include "game/controller/ControllerUIBase.h"
#include "engine/core/GameObject.h"
#include "tests/support/EngineTest.h"

#include <map>

namespace {

// Modes 0..2 own an object each; any other mode has none.
class ModeStack : public game::ControllerUIBase {
public:
    std::map<int, engine::GameObject*> objects;
    using ControllerUIBase::_PopupStackedUI;
    using ControllerUIBase::_PuchStackedUI;

protected:
    engine::GameObject* _ObjectOfMode(int mode) override {
        auto it = objects.find(mode);
        return it == objects.end() ? nullptr : it->second;
    }
};

class ControllerUIBaseTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ui = engine().createObject("UI")->addComponent<ModeStack>();
        for (int mode = 0; mode < 3; ++mode) {
            panels[mode] = engine().createObject("Panel");
            // Hidden at the start, so a panel found active later was shown by the controller.
            panels[mode]->setActive(false);
            ui->objects[mode] = panels[mode];
        }
        stackA = engine().createObject("StackA");
        stackB = engine().createObject("StackB");
    }

    ModeStack* ui = nullptr;
    engine::GameObject* panels[3] = {};
    engine::GameObject* stackA = nullptr;
    engine::GameObject* stackB = nullptr;
};

TEST_F(ControllerUIBaseTest, SetModeReplacesShownAndStackedObjects) {
    ui->PushUIMode(0);
    ui->PushUIMode(1);
    ui->_PuchStackedUI(stackA);
    // Two modes and one stacked object are in place by now; the change must leave a single mode in
    // the list, not three.
    ui->SetUIMode(2, true, 0.3f);

    EXPECT_EQ(ui->GetCurrentUIMode(), 2);
    EXPECT_EQ(ui->UIModes().size(), 1u);
    EXPECT_FALSE(panels[0]->activeSelf());
    EXPECT_FALSE(panels[1]->activeSelf());
    EXPECT_TRUE(panels[2]->activeSelf());
    EXPECT_FALSE(stackA->activeSelf());
    EXPECT_TRUE(ui->Stacked().empty());
}

TEST_F(ControllerUIBaseTest, ModeWithoutObjectChangesNothingAndNegativeHidesAll) {
    ui->SetUIMode(1);
    // Mode 7 is not in the map, so the lookup gives null and mode 1 must stay with its panel
    // shown.
    ui->SetUIMode(7);
    EXPECT_EQ(ui->GetCurrentUIMode(), 1);
    EXPECT_TRUE(panels[1]->activeSelf());
    EXPECT_EQ(ui->PushUIMode(7), nullptr);

    ui->SetUIMode(-1);
    EXPECT_FALSE(panels[1]->activeSelf());
    EXPECT_TRUE(ui->CurrentShowing().empty());
    // Hiding everything leaves the mode list alone.
    EXPECT_EQ(ui->GetCurrentUIMode(), 1);
}

TEST_F(ControllerUIBaseTest, PushAndPopKeepModesAndObjectsInStep) {
    EXPECT_EQ(ui->GetCurrentUIMode(), -1);
    EXPECT_EQ(ui->PushUIMode(0), panels[0]);
    EXPECT_EQ(ui->PushUIMode(1), panels[1]);
    ui->PopupUIMode();
    EXPECT_EQ(ui->GetCurrentUIMode(), 0);
    EXPECT_FALSE(panels[1]->activeSelf());
    EXPECT_TRUE(panels[0]->activeSelf());
    ui->PopupUIMode();
    // Only two modes were pushed, so this third pop meets an empty list and must leave the mode at
    // -1.
    ui->PopupUIMode();
    EXPECT_EQ(ui->GetCurrentUIMode(), -1);
}

TEST_F(ControllerUIBaseTest, StackedObjectsShowOnlyTheTop) {
    ui->_PuchStackedUI(stackA);
    ui->_PuchStackedUI(stackB);
    EXPECT_FALSE(stackA->activeSelf());
    EXPECT_TRUE(stackB->activeSelf());
    ui->_PopupStackedUI();
    EXPECT_TRUE(stackA->activeSelf());
    EXPECT_FALSE(stackB->activeSelf());
    ui->_PopupStackedUI();
    ui->_PopupStackedUI();
    EXPECT_TRUE(ui->Stacked().empty());
}

TEST_F(ControllerUIBaseTest, DestroyedShownObjectIsSkipped) {
    ui->PushUIMode(0);
    ui->PushUIMode(1);
    // The top panel is gone before its pop. Mode 1 must still leave the list, and panel 0 must
    // still be hidden by the -1 below.
    engine().destroyImmediate(panels[1]);
    ui->PopupUIMode();
    EXPECT_EQ(ui->GetCurrentUIMode(), 0);
    ui->SetUIMode(-1);
    EXPECT_FALSE(panels[0]->activeSelf());
}

} // namespace
