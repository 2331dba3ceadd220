/*
 * Exercises the main scene by clicking its buttons and calling its handlers, then checks the
 * panels, the heart counter, the dialogs and the archive. Tests reach the scene through OpenMain,
 * which fills the shared scene and panels pointers; the popup test loads it by hand because its
 * archive flag has to be saved beforehand. Actions alternate with run->runFor or runFrames, since
 * slides and label updates need frames to progress. Archive() and Items() give the live save data
 * the game itself works on, so a value set there must be in place before the click that depends on
 * it.
 */
#include "engine/services/PublisherService.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/controller/ControllerGameMainScene.h"
#include "game/controller/ControllerUIMainScene.h"
#include "game/controller/QVSceneManager.h"
#include "game/effect/ui/QVPfUIConfirmCollect.h"
#include "game/framework/archivebase/ArchiveClock.h"
#include "game/ui/dialog/QVPfUISetting.h"
#include "game/ui/menu/MainScene/QVPfUIMainSceneBattle.h"
#include "game/ui/menu/MainScene/QVPfUIMainSceneCharacters.h"
#include "game/ui/menu/MainScene/QVPfUIMainSceneEquipment.h"
#include "game/ui/menu/MainScene/QVPfUIMainSceneShop.h"
#include "game/ui/menu/MainScene/QVPfUIUnlockSpecialItem.h"
#include "game/ui/tabmenu/QVPfUIMyGameTabMenuHandler.h"
#include "game/ui/widgets/QVPfUIMoney.h"
#include "game/ui/widgets/QVPfUISimpleButton.h"
#include "tests/game/menu/MenuTestSupport.h"

#include <algorithm>

namespace {

using Mode = game::ControllerUIMainScene::UIMode;
using Tab = game::QVTabMenuItemType;

class MainScenePanelsTest : public menutest::ShippedRunTest {
protected:
    // Returns void because gtest's fatal assertions cannot be used in a function that returns a
    // value. The half second lets the scene load and start before its controllers are looked up.
    void OpenMain() {
        StartToPlay();
        game::QVSceneManager::LoadMain();
        run->runFor(0.5);
        ASSERT_EQ(Scene(), "scene_main");
        scene = First<game::ControllerGameMainScene>();
        panels = First<game::ControllerUIMainScene>();
        ASSERT_NE(scene, nullptr);
        ASSERT_NE(panels, nullptr);
    }
    // The name is a child of the tab menu, so "Store" looks up "Store/Button". The temporary
    // string lives until Part returns, which keeps its c_str() valid for the lookup.
    void PressTab(const char* name) {
        auto* button =
            Part<game::QVPfUISimpleButton>(scene->TabMainMenu(), (std::string(name) + "/Button").c_str());
        ASSERT_NE(button, nullptr) << name;
        button->ButtonNormal()->click();
    }
    // The lookup result is dereferenced directly, so the part must name an existing child of the
    // energy widget that carries a Text.
    std::string HeartText(const char* part) const {
        return Part<engine::Text>(scene->UIEnergy(), part)->text();
    }
    // Adds each flag as 0 or 1. The search may also return dialogs that are hidden, hence the
    // check on activeInHierarchy.
    int ActiveCollectDialogs() const {
        int n = 0;
        for (auto* d : run->findObjectsOfType<game::QVPfUIConfirmCollect>())
            n += d->gameObject().activeInHierarchy();
        return n;
    }
    // An active dialog without a "Pivot/Title" text is skipped, so the list can be shorter than
    // ActiveCollectDialogs() reports.
    std::vector<std::string> CollectTitles() const {
        std::vector<std::string> titles;
        for (auto* d : run->findObjectsOfType<game::QVPfUIConfirmCollect>())
            if (d->gameObject().activeInHierarchy())
                if (auto* t = Part<engine::Text>(d, "Pivot/Title")) titles.push_back(t->text());
        return titles;
    }

    // Both stay null until OpenMain runs and point at components of the loaded main scene, which
    // owns them.
    game::ControllerGameMainScene* scene = nullptr;
    game::ControllerUIMainScene* panels = nullptr;
};

TEST_F(MainScenePanelsTest, TheCurrentTabDoesNothingAndEachTabShowsItsPanel) {
    OpenMain();
    // The shop is current when the scene opens, so this press must start no switch and leave
    // nothing waiting to be hidden.
    PressTab("Store");
    EXPECT_EQ(panels->CurrentMode(), Mode::Shop);
    EXPECT_TRUE(panels->PendingHide().empty());
    // Starts away from Store and returns to it last, so each press picks a panel other than the
    // current one. The tab names differ from the modes: "Staff" opens Battle, for example.
    const std::pair<const char*, Mode> tabs[] = {{"Manage", Mode::Character},
                                                 {"Staff", Mode::Battle},
                                                 {"Bank", Mode::Equipment},
                                                 {"Service", Mode::Challenge},
                                                 {"Store", Mode::Shop}};
    for (const auto& [tab, mode] : tabs) {
        PressTab(tab);
        EXPECT_EQ(panels->CurrentMode(), mode) << tab;
        // Gives the slide time to finish, so the next press is not a quick second press as in the
        // test below.
        run->runFor(0.3);
    }
}

TEST_F(MainScenePanelsTest, ASecondQuickPressHidesTheFirstOutgoingPanelAtOnce) {
    OpenMain();
    PressTab("Manage");
    ASSERT_EQ(panels->PendingHide().size(), 1u);
    EXPECT_EQ(panels->PendingHide()[0], panels->MenuShop());
    // Two frames are too short for the slide, so the shop is still on its way out when Bank is
    // pressed.
    run->runFrames(2);
    PressTab("Bank");
    EXPECT_FALSE(panels->MenuShop()->IsUIVisibile()) << "hidden at once";
    // The list still has one entry, but a different one: the shop was dropped and the characters
    // panel took its place.
    ASSERT_EQ(panels->PendingHide().size(), 1u);
    EXPECT_EQ(panels->PendingHide()[0], panels->MenuCharacters()) << "sliding out";
    EXPECT_TRUE(panels->MenuEquipment()->IsUIVisibile());
    EXPECT_GT(panels->MenuEquipment()->Pivot()->anchoredPosition().x, 0.0f)
        << "moving right: in from the right";
    run->runFor(0.3);
    EXPECT_FALSE(panels->MenuCharacters()->IsUIVisibile());
    EXPECT_TRUE(panels->PendingHide().empty());
    EXPECT_EQ(panels->MenuEquipment()->Pivot()->anchoredPosition(), glm::vec2(0.0f));
}

TEST_F(MainScenePanelsTest, ASwitchWithoutEffectKeepsTheHiddenPanelPending) {
    OpenMain();
    // The false argument switches without the slide. The shop is hidden immediately, yet its entry
    // is still listed after a full second.
    scene->SetActiveTabMenu(Tab::Staff, false);
    EXPECT_EQ(panels->CurrentMode(), Mode::Battle);
    EXPECT_FALSE(panels->MenuShop()->IsUIVisibile());
    run->runFor(1.0);
    ASSERT_EQ(panels->PendingHide().size(), 1u);
    EXPECT_EQ(panels->PendingHide()[0], panels->MenuShop());
}

TEST_F(MainScenePanelsTest, HeartsReadFullOrCountDownToTheNextRefill) {
    OpenMain();
    EXPECT_EQ(HeartText("Text"), "30/30");
    EXPECT_EQ(HeartText("Custom"), "");
    game::ArchiveLifeHeart& hearts = Archive().LifeHeart();
    // One heart short of 30 makes the countdown appear. With 100 s already elapsed and 260 s left,
    // a refill takes 360 s; 260 s reads as 4 minutes and 20 seconds.
    hearts.SetRemainedHeart(29);
    hearts.SetLastHeartRefilled(game::ArchiveClock::UtcNow().addSeconds(-100.0));
    run->runFor(1.0);
    EXPECT_EQ(HeartText("Text"), "29/30");
    EXPECT_EQ(HeartText("Custom"), "04:20") << "260 s plus 0.99, whole seconds";
}

TEST_F(MainScenePanelsTest, TheSettingsButtonOpensOneDialogAtATime) {
    OpenMain();
    auto* button = run->find("UI/ButtonSetting")->getComponent<game::QVPfUISimpleButton>();
    button->ButtonNormal()->click();
    EXPECT_TRUE(scene->IsSettingOpen());
    // No frame runs between the clicks, so the second one arrives while the first dialog is open
    // and must not add another.
    button->ButtonNormal()->click();
    int open = 0;
    for (auto* d : run->findObjectsOfType<game::QVPfUISetting>())
        open += d->gameObject().activeInHierarchy();
    EXPECT_EQ(open, 1);
}

TEST_F(MainScenePanelsTest, TheSpecialItemPopupIsClearedAndSavedBeforeItShowsOnce) {
    StartToPlay();
    Archive().BoosterStatus().PendingShowUnlockSpecialItem =
        game::DescriptorElement::QVSpecialItemType::EmptyValetSpace;
    // Saved before the main scene loads, because the popup is raised from this flag while the
    // scene opens.
    Archive().BoosterStatus().Save();
    game::QVSceneManager::LoadMain();
    run->runFor(0.5);
    ASSERT_EQ(Scene(), "scene_main");
    auto* dialog = First<game::QVPfUIUnlockSpecialItem>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->SpecialItemType(), game::DescriptorElement::QVSpecialItemType::EmptyValetSpace);
    EXPECT_EQ(Part<engine::Text>(dialog, "Background/Window/Name")->text(), "EMPTY SPACE");
    EXPECT_EQ(Part<engine::Text>(dialog, "Background/Window/Count")->text(), "x3");
    // The flag is already back to None while the dialog is still on screen.
    EXPECT_EQ(Archive().BoosterStatus().PendingShowUnlockSpecialItem,
              game::DescriptorElement::QVSpecialItemType::None);
    // A new launch reads the archive from disk, so finding None there shows that the cleared value
    // was written, not just held in memory.
    quit();
    StartToPlay();
    EXPECT_EQ(Archive().BoosterStatus().PendingShowUnlockSpecialItem,
              game::DescriptorElement::QVSpecialItemType::None)
        << "saved before it showed";
    game::QVSceneManager::LoadMain();
    run->runFor(0.5);
    // First also finds inactive objects, so null means that no popup was created, not even a
    // hidden one.
    EXPECT_EQ(First<game::QVPfUIUnlockSpecialItem>(), nullptr);
}

TEST_F(MainScenePanelsTest, ShopTilesGrantWithATicketThenWaitAnHourEach) {
    OpenMain();
    game::QVPfUIMainSceneShop* shop = panels->MenuShop();
    // Each grant costs one ticket: 3 becomes 2 with the money pack, stays 2 during its cooldown
    // and becomes 1 with the energy pack.
    Items().SetVideoTicket(3);
    const int gems = Items().GetGem();
    const float money = Items().GetMoney();
    shop->_OnShopItemRVClicked(game::DescriptorElement::QVShopItem::MoneyPackRV);
    EXPECT_EQ(Items().GetGem(), gems + 20) << "the money pack credits gems";
    EXPECT_EQ(Items().GetVideoTicket(), 2);
    EXPECT_EQ(CollectTitles(), std::vector<std::string>{"20 GOLDS"});
    // Allows one second less than the full hour for time that passes between the grant and this
    // check.
    EXPECT_GE(Archive().RVStatus().NextRewardGoldInShop, game::ArchiveClock::UtcNow().addSeconds(3599.0));

    shop->_OnShopItemRVClicked(game::DescriptorElement::QVShopItem::MoneyPackRV);
    EXPECT_EQ(Items().GetGem(), gems + 20) << "cooling down";
    EXPECT_EQ(Items().GetVideoTicket(), 2) << "no ticket spent during the cooldown";

    // Granted while the money pack is cooling down, which shows that the two tiles keep separate
    // waits.
    shop->_OnShopItemRVClicked(game::DescriptorElement::QVShopItem::EnergyPackRV);
    EXPECT_FLOAT_EQ(Items().GetMoney(), money + 10.0f) << "the energy pack credits money";
    EXPECT_EQ(Items().GetVideoTicket(), 1);
    const auto titles = CollectTitles();
    // Searches the list instead of comparing it whole, because the gem dialog from the first grant
    // may still be open.
    EXPECT_NE(std::ranges::find(titles, "10 COINS"), titles.end());
}

TEST_F(MainScenePanelsTest, AFailedVideoChangesNothing) {
    OpenMain();
    // Must be scripted before the click, so that the handler finds no rewarded video ready.
    engine::PublisherService::of(*run).script().set("rewardedReady", engine::ServiceBehaviour::fail());
    const int gems = Items().GetGem();
    panels->MenuShop()->_OnShopItemRVClicked(game::DescriptorElement::QVShopItem::MoneyPackRV);
    EXPECT_EQ(Items().GetGem(), gems);
    // A next-reward time that is not in the future means the failed attempt started no cooldown.
    EXPECT_EQ(Archive().RVStatus().NextRewardGoldInShop.ticks() > game::ArchiveClock::UtcNow().ticks(),
              false);
    EXPECT_EQ(ActiveCollectDialogs(), 0);
}

} // namespace
