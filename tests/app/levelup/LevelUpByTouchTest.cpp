#include "app/DayDriver.h"
#include "engine/core/Engine.h"
#include "engine/ui/Text.h"
#include "game/archive/ArchiveCityDataWrapper.h"
#include "game/config/AfxNumberBalancing.h"
#include "game/tasksystem/QVTaskMyGameMain.h"
#include "game/ui/dialog/QVPfUICafeLevelUpgraded.h"
#include "game/ui/widgets/QVPfUIMoney.h"
#include "game/ui/widgets/QVPfUISimpleButton.h"
#include "tests/game/menu/MenuTestSupport.h"

#include <string>

namespace {

constexpr const char* kHud = "UI/MenuPlaying/LayoutTop/";

// The store's level-up dialog on the shipped play scene from a fresh save, closed by a tap at its OK
// button's screen point through the input feeder.
class LevelUpByTouchTest : public menutest::ShippedRunTest {
protected:
    void SetUp() override {
        ShippedRunTest::SetUp();
        StartToPlay();
        ASSERT_TRUE(pizzeria::DayDriver(*run).tapThroughFirstRunScreens());
        task = run->findFirstObjectOfType<game::QVTaskMyGameMain>();
        ASSERT_NE(task, nullptr);
        city = Archive().CurrentCityData();
        ASSERT_NE(city, nullptr);
    }

    game::QVPfUICafeLevelUpgraded* dialog() const {
        auto* shown = run->findFirstObjectOfType<game::QVPfUICafeLevelUpgraded>();
        return shown && shown->gameObject().activeInHierarchy() ? shown : nullptr;
    }
    // The engine button a finger lands on: the OK button's normal look.
    const engine::GameObject* okButton() const {
        game::QVPfUICafeLevelUpgraded* shown = dialog();
        if (!shown) return nullptr;
        for (auto* button : shown->getComponentsInChildren<game::QVPfUISimpleButton>())
            if (button->gameObject().name() == "ButtonOK" && button->ButtonNormal())
                return &button->ButtonNormal()->gameObject();
        return nullptr;
    }
    template <class T> T* hud(const std::string& path) const {
        engine::GameObject* object = run->find(kHud + path);
        return object ? object->getComponent<T>() : nullptr;
    }

    game::QVTaskMyGameMain* task = nullptr;
    game::ArchiveCityDataWrapper* city = nullptr;
};

// Five orders' experience in, the sixth served order levels the store up: the game opens the dialog with
// the reward already saved, and only its close tells the screens.
TEST_F(LevelUpByTouchTest, TheSixthOrderOpensItAndATapOnOkClosesItIntoTheNewLevel) {
    city->GlobalData().StoreLevel_SetCurrentExp(
        game::AfxNumberBalancing::StoreLevel_GetExpFromCheckoutCount(5), true);
    const float moneyBefore = Items().GetMoney();
    auto* money = hud<game::QVPfUIMoney>("Money");
    ASSERT_NE(money, nullptr);
    ASSERT_FLOAT_EQ(money->Money(), moneyBefore);

    task->AddStoreExpByServing(1);
    ASSERT_NE(dialog(), nullptr) << "the store level-up opens the shipped dialog";
    EXPECT_EQ(city->GlobalData().StoreLevel_GetCurrentLevel(), 2);
    const float reward = Items().GetMoney() - moneyBefore;
    EXPECT_GT(reward, 0.0f) << "the reward is saved at once";
    // It pops in before its button stays put.
    pizzeria::DayDriver driver(*run);
    driver.runFrames(60);
    EXPECT_FLOAT_EQ(money->Money(), moneyBefore) << "the screens hear of the reward only on the close";
    engine::Text* level = hud<engine::Text>("DayAndTimeHolder/DayAndTime/Pivot/StoreLevel");
    ASSERT_NE(level, nullptr);
    EXPECT_NE(level->text().find(">1"), std::string::npos) << level->text();

    const engine::GameObject* ok = okButton();
    ASSERT_NE(ok, nullptr);
    ASSERT_TRUE(driver.tapUi(*ok));
    driver.runFrames(30);

    EXPECT_EQ(dialog(), nullptr) << "closed by the tap";
    EXPECT_EQ(run->find("QVPfUICafeLevelUpgraded(Clone)"), nullptr) << "and destroyed, not parked";
    // The exit callback: the HUD counters take the saved holdings, the level line the new level.
    EXPECT_FLOAT_EQ(money->Money(), Items().GetMoney());
    auto* energy = hud<game::QVPfUIMoney>("Energy");
    ASSERT_NE(energy, nullptr);
    EXPECT_FLOAT_EQ(energy->Money(), static_cast<float>(Items().GetEnergy()));
    EXPECT_NE(level->text().find(">2"), std::string::npos) << level->text();
    EXPECT_EQ(run->time().timeScale, 1.0f) << "the game runs on";
}

} // namespace
