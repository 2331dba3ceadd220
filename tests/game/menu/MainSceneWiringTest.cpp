/*
 * Checks that the play scene and the main scene come up with their controllers, menus and panels
 * connected, and that going Home leaves the save data alone. The tests start in the play scene and
 * reach the main scene as a player would, through the settings dialog and its Home button. The
 * save test compares the folder's files before Home and after quitting, then launches again to
 * confirm that the same values are read back.
 */
#include "engine/platform/Files.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/archive/ArchiveManager.h"
#include "game/controller/ControllerGame.h"
#include "game/controller/ControllerGameMainScene.h"
#include "game/controller/ControllerUI.h"
#include "game/controller/ControllerUIMainScene.h"
#include "game/managers/Managers.h"
#include "game/map/gamemanager/QVGameManager.h"
#include "game/map/gamemanager/QVGameManagerDayAndNight.h"
#include "game/ui/dialog/QVPfUISetting.h"
#include "game/ui/menu/MainScene/QVPfUIMainSceneBattle.h"
#include "game/ui/menu/MainScene/QVPfUIMainSceneCharacters.h"
#include "game/ui/menu/MainScene/QVPfUIMainSceneShop.h"
#include "game/ui/menu/QVPfUIMenuMain.h"
#include "game/ui/widgets/QVPfUIMoney.h"
#include "game/ui/widgets/QVPfUISimpleButton.h"
#include "tests/game/menu/MenuTestSupport.h"

#include <map>

namespace {

// Maps each file name to its full contents, for the top level of the folder only. The read result
// is dereferenced unchecked, so each entry must be a readable file.
std::map<std::string, std::string> SnapshotFolder(const std::filesystem::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        files[entry.path().filename().string()] = *engine::Files::readAllText(entry.path().string());
    return files;
}

class MainSceneWiringTest : public menutest::ShippedRunTest {
protected:
    // Gives null both for a missing path and for an object without the component, so callers
    // assert on the result before using it.
    template <class T> T* On(const char* path) const {
        engine::GameObject* found = run->find(path);
        return found ? found->getComponent<T>() : nullptr;
    }

    // The settings dialog of the play controller, then its Home button.
    void PressHome() {
        auto* controller = run->findFirstObjectOfType<game::ControllerGame>();
        ASSERT_NE(controller, nullptr);
        controller->OnButtonSettingFromPlay();
        // The dialog needs frames to open before its button can be found; the longer wait after
        // the click covers the change to the main scene.
        run->runFor(0.5);
        auto* dialog = run->findFirstObjectOfType<game::QVPfUISetting>();
        ASSERT_NE(dialog, nullptr);
        engine::Transform* button = dialog->transform().find("Pivot/PivotScale/MainMode/ButtonHome");
        ASSERT_NE(button, nullptr);
        auto* home = button->gameObject().getComponent<game::QVPfUISimpleButton>();
        ASSERT_NE(home, nullptr);
        home->ButtonNormal()->click();
        run->runFor(1.0);
    }
};

TEST_F(MainSceneWiringTest, ThePlaySceneWiresItsStartMenuAndResultScreens) {
    StartToPlay();
    auto* ui = run->findFirstObjectOfType<game::ControllerUI>();
    ASSERT_NE(ui, nullptr);
    ASSERT_NE(ui->MenuMain(), nullptr);
    EXPECT_NE(ui->MenuPlayResultSuccess(), nullptr);
    EXPECT_NE(ui->MenuPlayResultFail(), nullptr);
    // The controller holds the menu as a more general type, so the cast also proves that the
    // concrete start menu was wired in.
    auto* menu = dynamic_cast<game::QVPfUIMenuMain*>(ui->MenuMain());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->Controller(), run->findFirstObjectOfType<game::ControllerGame>());
    EXPECT_EQ(menu->LevelMode(), game::VirtualLevels::LevelType::LevelNormal);
    EXPECT_FALSE(menu->gameObject().activeSelf()) << "the start routine switched to Playing";
    // Found through the menu's own transform, since the menu is inactive by now.
    engine::Transform* label = menu->transform().find("Level");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->gameObject().getComponent<engine::Text>()->text(), "1");
}

TEST_F(MainSceneWiringTest, HomeOpensTheMainSceneWithItsControllersWiredAndTheShopCurrent) {
    StartToPlay();
    PressHome();
    ASSERT_EQ(Scene(), "scene_main");
    auto* scene = On<game::ControllerGameMainScene>("Main");
    auto* panels = On<game::ControllerUIMainScene>("Main");
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(panels, nullptr);
    EXPECT_EQ(scene->UI(), panels);
    EXPECT_EQ(panels->CurrentMode(), game::ControllerUIMainScene::UIMode::Shop);
    ASSERT_NE(panels->MenuShop(), nullptr);
    EXPECT_TRUE(panels->MenuShop()->IsUIVisibile());
    EXPECT_EQ(panels->MenuShop()->Controller(), scene);
    // Battle is visible although the current mode is Shop, so visibility alone does not tell which
    // panel is current.
    ASSERT_NE(panels->MenuBattle(), nullptr);
    EXPECT_TRUE(panels->MenuBattle()->IsUIVisibile()) << "shown at start without being made current";
    EXPECT_FALSE(panels->MenuCharacters()->IsUIVisibile());
    EXPECT_EQ(On<engine::Text>("UI/Hearts/Text")->text(), "30/30");
    EXPECT_EQ(On<engine::Text>("UI/Hearts/Custom")->text(), "");
    auto* items = &game::Managers::Instance()->Archive()->Items();
    EXPECT_FLOAT_EQ(scene->UIMoney()->Money(), items->GetMoney());
    // Stays long enough for a delayed scene change to show itself.
    run->runFor(3.0);
    EXPECT_EQ(Scene(), "scene_main") << "nothing in the main scene loads the play scene again";
}

TEST_F(MainSceneWiringTest, HomeLeavesEverySaveFileUnchangedAndAFreshStartReopensTheSameStore) {
    StartToPlay();
    // Read before Home, as the reference for the value loaded by the second launch.
    const float money = game::Managers::Instance()->Archive()->Items().GetMoney();
    // The running store clock saves itself every second; stopped, what is on disk is what Home must keep.
    auto* clock = game::QVGameManager::Instance()->DayAndNight();
    ASSERT_NE(clock, nullptr);
    clock->Pause();
    run->runFor(0.5);
    // Taken after the clock stops and before Home is pressed, so a later difference comes from
    // going Home, staying in the main scene or quitting.
    const auto beforeHome = SnapshotFolder(saves);
    PressHome();
    ASSERT_EQ(Scene(), "scene_main");
    run->runFor(2.0);
    // Quitting comes before the second snapshot, so anything written on shutdown is compared as
    // well.
    quit();
    for (const auto& [name, bytes] : SnapshotFolder(saves)) {
        // The application-info file and the map's last active time are stamped by every launch; the hearts
        // file restamps its refill time whenever a full stock is recounted (its count is checked below).
        if (name == "vexdata_appinfo" || name == "vexdata_maps_1" || name == "vexdata_lh") continue;
        // Must precede the comparison, because at() throws when the name is missing; the fatal
        // assertion ends the test first and names the new file.
        ASSERT_TRUE(beforeHome.contains(name)) << name << " is new";
        EXPECT_EQ(bytes, beforeHome.at(name)) << name << " was changed";
    }

    StartToPlay();
    EXPECT_FLOAT_EQ(game::Managers::Instance()->Archive()->Items().GetMoney(), money);
    EXPECT_EQ(game::Managers::Instance()->Archive()->LevelClearStatus().GetUnlockedLevelCount(), 1);
    // Covers the hearts file that the comparison skipped: its refill time may differ, but the
    // count must still be 30.
    EXPECT_EQ(game::Managers::Instance()->Archive()->LifeHeart().GetRemainedHeartCount(false), 30);
}

} // namespace
