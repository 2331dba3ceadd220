/*
 * Checks text lookup by language, the saved order and progress of levels, and the level data
 * assets. The locale handler is a singleton that reads its language files when first used, so a
 * test that needs its own texts sets the data path before touching it. The level tests write or
 * read save files around building the holder, because the managers load those files as they start.
 * The last fixture works on a level sequence directly and imitates relaunches by making a new one
 * over the same files.
 */
#include "tests/game/managers/ManagersTestSupport.h"

#include "engine/platform/Files.h"
#include "game/managers/VirtualLevels.h"
#include "game/managers/locale/QVLocaleHandler.h"
#include "tests/support/SaveFileTesting.h"

#include <filesystem>
#include <fstream>
#include <limits>

namespace managerstest {
namespace {

using game::QVLocaleHandler;
using IT = game::QVInteractableType;
using Desc = game::DescriptorElement;

class LocaleTest : public ManagersTest {
protected:
    QVLocaleHandler& locale() { return QVLocaleHandler::Instance(); }
};

TEST_F(LocaleTest, HandlerIsCreatedOnFirstUseAndSurvivesSceneLoads) {
    // Has to come before any call to locale(), which would create the handler.
    EXPECT_FALSE(QVLocaleHandler::HasInstance());
    QVLocaleHandler& handler = locale();
    EXPECT_TRUE(QVLocaleHandler::HasInstance());
    EXPECT_EQ(handler.gameObject().name(), "[QVLocaleObject]");
    EXPECT_TRUE(engine().survivesSceneLoad(handler.gameObject()));
    EXPECT_EQ(&locale(), &handler);
    EXPECT_EQ(handler.CurrentLocale(), 0);
    // The key constants look up the shipped texts.
    EXPECT_NE(handler.GetLocalizedString(QVLocaleHandler::MessageObtainedCashFormat),
              QVLocaleHandler::MessageObtainedCashFormat);
}

TEST_F(LocaleTest, SwitchingAmongSeveralLanguagesChangesEveryLaterLookup) {
    const auto data = std::filesystem::temp_directory_path() / "pizzeria_locale_three_languages";
    // Clears what an earlier run may have left if it stopped before the removal at the end.
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data / "locale");
    // The position in this list is the locale index: en is 0, de is 1 and fr is 2.
    std::ofstream(data / "locale" / "languages.json") << R"(["en", "de", "fr"])";
    std::ofstream(data / "locale" / "en.json") << R"({"TextYES": "Yes"})";
    std::ofstream(data / "locale" / "de.json") << R"({"TextYES": "Ja"})";
    std::ofstream(data / "locale" / "fr.json") << R"({"TextYES": "Oui", "TextNO": ""})";
    // Must be set before the handler is created on the next line, or it would start with the
    // shipped languages.
    engine().app().dataPath = data.string();

    QVLocaleHandler& handler = locale();
    ASSERT_EQ(handler.AllLanguages(), (std::vector<std::string>{"en", "de", "fr"}));
    EXPECT_EQ(handler.CurrentLocale(), 0);
    EXPECT_EQ(handler.GetLocalizedString(QVLocaleHandler::TextYES), "Yes");

    // A direct change switches the texts but leaves the index to the loop.
    EXPECT_TRUE(handler.ChangeLocale(2));
    EXPECT_EQ(handler.GetLocalizedString(QVLocaleHandler::TextYES), "Oui");
    EXPECT_EQ(handler.GetLocalizedString(QVLocaleHandler::TextNO), "TextNO") << "empty shows the key";
    EXPECT_EQ(handler.CurrentLocale(), 0);
    // Valid indices run from 0 to 2 here. A refused change returns false.
    EXPECT_FALSE(handler.ChangeLocale(3));
    EXPECT_FALSE(handler.ChangeLocale(-1));

    // The loop steps on from its own index, still 0 after the direct change to French, so German
    // comes first and then French, and the third step wraps to English.
    const char* const expected[] = {"Ja", "Oui", "Yes"};
    for (const char* text : expected) {
        handler.LoopLocale();
        EXPECT_EQ(handler.GetLocalizedString(QVLocaleHandler::TextYES), text);
    }
    EXPECT_EQ(handler.CurrentLocale(), 0) << "the loop wraps after the last language";
    std::filesystem::remove_all(data);
}

// An ordinary lookup without a text shows the key, which makes the gap visible on screen. Action
// names and level themes give an empty string instead, so callers must expect one.
TEST_F(LocaleTest, FallbacksGiveTheKeyExceptForActionsAndLevelThemes) {
    EXPECT_EQ(locale().GetLocalizedString(""), "");
    EXPECT_EQ(locale().GetLocalizedString("TextPaymentNotEnough"), "TextPaymentNotEnough");
    EXPECT_EQ(locale().GetInteractableActionName(IT::QVInteractionType::CommonPickUp), "Pick up");
    EXPECT_EQ(locale().GetInteractableActionName(IT::QVInteractionType::CommonDrop), "");
    EXPECT_EQ(locale().GetInteractableActionName(IT::QVInteractionType::BoxOpen), "");
    EXPECT_EQ(locale().GetLocalizedLevelThemeName(1), "Downtown");
    EXPECT_EQ(locale().GetLocalizedLevelThemeName(2), "");
}

// Several values may share one text, as the two front desks do, and a value without a key of its
// own gives an empty string.
TEST_F(LocaleTest, EnumerationMapsChooseTheirKeys) {
    EXPECT_EQ(locale().NameOf(IT::QVType::Counter_FrontDesk2),
              locale().NameOf(IT::QVType::Counter_FrontDesk1));
    EXPECT_EQ(locale().NameOf(IT::QVType::Storage_Pizza),
              locale().NameOf(IT::QVType::StorageRackPizza_Pizza));
    EXPECT_EQ(locale().NameOf(IT::QVType::Storage_Pizza), "Pizza rack");
    // The same value is given to two lookups: the one for counters does not know it and answers
    // "None", the one for serve tables finds its name.
    EXPECT_EQ(locale().NameOfCounter(IT::QVType::MenuServeTable_DriveThru), "None");
    EXPECT_EQ(locale().NameOfMenuServeTable(IT::QVType::MenuServeTable_DriveThru), "Drive-thru");
    EXPECT_EQ(locale().StaffNameOf(Desc::QVStaffType::ADStaff_PRStaff), "");
    EXPECT_EQ(locale().StaffRoleOf(Desc::QVStaffType::ADStaff_Investor), "");
    EXPECT_EQ(locale().StaffRoleOf(Desc::QVStaffType::Cashier3), "Cashier");
    EXPECT_EQ(QVLocaleHandler::KeyOfStaffName(Desc::QVStaffType::StockClerk5), "StaffName_StockClerk5");
    EXPECT_EQ(locale().DescriptionOfTask(game::QVTaskType::QVTask::Task_SetPriceOfMenuInApp),
              "Set a menu price");
    EXPECT_EQ(locale().DescriptionOfTask(game::QVTaskType::QVTask::Task_SetPriceOfMenuInStore),
              "Set a menu price");
    EXPECT_EQ(QVLocaleHandler::KeyOfTask(game::QVTaskType::QVTask::Task_OpenDelivery), "Task_OpenDelivery");
    EXPECT_EQ(locale().CustomerTalkOf(static_cast<Desc::QVCustomerTalkType>(0)), "");
    EXPECT_EQ(locale().CustomerTalkOf(static_cast<Desc::QVCustomerTalkType>(11)), "");
    // Talk values 1 to 10 have keys, and this one has no text, so the key itself is shown. The
    // values 0 and 11 above lie outside the range and give an empty string.
    EXPECT_EQ(locale().CustomerTalkOf(static_cast<Desc::QVCustomerTalkType>(10)),
              "Talk_NoAvailableCounter10");
    EXPECT_EQ(QVLocaleHandler::KeyOfObject(IT::QVType::Ingredient_CheeseStick), "IngredientCheeseStick");
    EXPECT_EQ(QVLocaleHandler::KeyOfObject(IT::QVType::Ingredient_Drink_Begin), "");
    EXPECT_EQ(QVLocaleHandler::KeyOfObject(static_cast<IT::QVType>(50203)), "DecoPictureSmall3");
    EXPECT_EQ(QVLocaleHandler::KeyOfTab(game::QVTabMenuItemType::Bank_Bank), "UIBank");
    EXPECT_EQ(QVLocaleHandler::KeyOfTab(game::QVTabMenuItemType::OrderAppMain), "");
    EXPECT_EQ(locale().NameOfStoreSection(3), "SECTION 3");
}

// Which line of a set is returned is not fixed, so the test accepts any of them and asks ten
// times. A low score must draw from the first set and a high score from the last.
TEST_F(LocaleTest, DailyReportLineComesFromTheScoresSet) {
    for (int i = 0; i < 10; ++i) {
        const std::string low = locale().DailyReportCharacterChatOf(-3);
        const std::string high = locale().DailyReportCharacterChatOf(9);
        EXPECT_NE(std::string("abcde").find(low), std::string::npos) << low;
        EXPECT_NE(std::string("vwxyz").find(high), std::string::npos) << high;
    }
}

// Only one language is shipped, so index 0 alone is valid and the loop wraps from it straight back
// to itself.
TEST_F(LocaleTest, LanguageChangesAreRangeChecked) {
    EXPECT_FALSE(locale().ChangeLocale(-1));
    EXPECT_FALSE(locale().ChangeLocale(1));
    EXPECT_TRUE(locale().ChangeLocale(0));
    locale().LoopLocale();
    EXPECT_EQ(locale().CurrentLocale(), 0);
}

using testing_support::Bytes;
using testing_support::hexBytes;

class LevelTest : public ManagersTest {
protected:
    // A file that cannot be read gives empty bytes, so a missing save shows up as a failed
    // comparison.
    Bytes fileBytes(const char* name) {
        auto bytes = engine::Files::readAllBytes((m_saves / name).string());
        return bytes ? *bytes : Bytes{};
    }
};

TEST_F(LevelTest, FirstLaunchWritesBothFilesAndPointsAtTheFirstLevel) {
    buildHolder();
    game::LevelManager* level = game::Managers::Instance()->Level();
    const auto type = game::LevelManager::QVVirtualLevelType::MainPlay;
    EXPECT_EQ(level->GetPathOfCurrentPlayingLevel(type), "Levels/Level1");
    EXPECT_EQ(level->GetCurrentRealLevelIndex(type), 0);
    // Compares the whole file byte by byte. A change to the order or width of the saved fields
    // fails here, and would also make saves already on players' devices unreadable.
    EXPECT_EQ(fileBytes("vexdata_vl01"), hexBytes("3ACA2948 01000000 01000000 01000000 00000000"));
    EXPECT_EQ(fileBytes("vexdata_vl02"), hexBytes("F1E49D32 01000000 FFFFFFFF FFFFFFFF 00000000"
                                                  "FFFFFFFF 00000000 00000000 00000000 00000000"));
    const std::size_t objects = engine().objectCount();
    // The level has no component of this type, so the call returns null, and the equal object
    // count shows that the instance made for the search is not left in the scene.
    EXPECT_EQ(level->LoadCurrentLevelAndInstall<TestInformMessage>(type, nullptr), nullptr);
    EXPECT_EQ(engine().objectCount(), objects);
    auto* installed = level->LoadCurrentLevelAndInstall<TestPooledItem>(type, nullptr);
    ASSERT_NE(installed, nullptr);
    EXPECT_EQ(installed->gameObject().name(), "Level1(Clone)");

    // Clearing it and moving on rebuilds the order from the level after it; there is none, so once every
    // level was cleared the order starts again at the excluded count (0).
    level->NotifyCurrentLevelCleared(type);
    level->MoveToNextVirtualLevel(type);
    // The virtual index counts levels played and moves on to 1, while the path stays the same
    // because there is only one real level to repeat.
    EXPECT_EQ(level->GetCurrentVirtualLevelIndex(type), 1);
    EXPECT_EQ(level->GetPathOfCurrentPlayingLevel(type), "Levels/Level1");
    EXPECT_EQ(fileBytes("vexdata_vl02"), hexBytes("F1E49D32 01000000 00000000 00000000 00000000"
                                                  "FFFFFFFF 01000000 00000000 00000000 00000000"));
}

TEST_F(LevelTest, ForeignFilesLoadAsClearedAndTemplateCountsAssumeNoGaps) {
    ASSERT_TRUE(
        engine::Files::writeAllBytesAtomic((m_saves / "vexdata_vl02").string(), hexBytes("01020304")));
    // The holder is built only after the foreign file is in place, since the managers read it as
    // they start. Its content is not recognised, so progress starts with no level cleared (-1).
    buildHolder();
    EXPECT_EQ(game::Managers::Instance()->Level()->MainSequence().Status().lastClearedRealLevelIndex, -1);
    const std::set<int> present{1, 2, 3, 4, 5, 6, 7, 9};
    // Bisection relies on templates being numbered from 1 without a gap. With 8 missing the count
    // is 7, and template 9 is never reached. New levels must therefore continue the numbering.
    EXPECT_EQ(game::VirtualLevels::CountByBisection([&](int n) { return present.count(n) > 0; }), 7);
    EXPECT_EQ(game::VirtualLevels::CountByBisection([](int) { return false; }), 0);
}

TEST_F(LevelTest, LevelDataAssetsByRealAndVirtualIndex) {
    buildHolder();
    game::LevelDataAssetManager* data = game::Managers::Instance()->LevelDataAsset();
    const auto normal = Desc::QVGameMode::Normal;
    // Counts asset files, not usable ones: the third is included here although loading it gives
    // null below.
    EXPECT_EQ(data->GetTotalLevelAssetCount(normal), 3);
    EXPECT_EQ(data->GetTotalLevelAssetCount(Desc::QVGameMode::None), 0);
    auto first = data->GetLevelDataAssetByRealLevelIndex(normal, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->LevelDifficulty, Desc::QVLevelDifficulty::Hard);
    auto seventh = data->GetLevelDataAssetByVirtualLevelIndex(normal, 7);
    ASSERT_NE(seventh, nullptr);
    // Virtual indices go round the three real levels: 7 % 3 is 1, and so is 4 % 3 in the last
    // check.
    EXPECT_EQ(seventh->GetRealLevelIndex(), 1);
    EXPECT_EQ(seventh->LevelDifficulty, Desc::QVLevelDifficulty::Easy);
    EXPECT_EQ(data->GetLevelDataAssetByRealLevelIndex(normal, 2), nullptr); // not JSON
    // A negative virtual index gives null and is not wrapped to a real level.
    EXPECT_EQ(data->GetLevelDataAssetByVirtualLevelIndex(normal, -1), nullptr);
    EXPECT_EQ(data->VirtualLevelIndexToRealLevelIndex(normal, 4), 1);
}

TEST_F(LevelTest, LevelFilesHoldingTheLargestIndexCountOnWithoutWrapping) {
    // A well-formed order of one level numbered 2147483647, and a status with every index at that.
    ASSERT_TRUE(engine::Files::writeAllBytesAtomic((m_saves / "vexdata_vl01").string(),
                                                   hexBytes("3ACA2948 01000000 01000000 01000000 FFFFFF7F")));
    ASSERT_TRUE(engine::Files::writeAllBytesAtomic(
        (m_saves / "vexdata_vl02").string(),
        hexBytes(
            "F1E49D32 01000000 FFFFFF7F FFFFFF7F FFFFFF7F FFFFFF7F FFFFFF7F 00000000 00000000 00000000")));
    buildHolder();
    game::LevelManager* level = game::Managers::Instance()->Level();
    const auto type = game::LevelManager::QVVirtualLevelType::MainPlay;
    constexpr int largest = std::numeric_limits<int>::max();
    // The index stays at the largest int. Adding one would overflow, which is undefined for signed
    // integers and in practice turns negative, giving an invalid level index.
    EXPECT_EQ(level->GetCurrentVirtualLevelIndex(type), largest);
    EXPECT_GE(level->GetCurrentVirtualLevelIndexOfNormal(type), 0);
    EXPECT_GE(level->GetCurrentVirtualLevelIndexOfBonus(type), 0);
    EXPECT_FALSE(level->GetPathOfCurrentPlayingLevel(type).empty());
    // The second round starts from the state the first one left behind, so values that only reach
    // the limit after one step are tested too.
    for (int round = 0; round < 2; ++round) {
        level->NotifyCurrentLevelCleared(type);
        level->MoveToNextVirtualLevel(type);
        EXPECT_EQ(level->GetCurrentVirtualLevelIndex(type), largest);
        EXPECT_GE(level->MainSequence().Status().levelClearCountAfterLastBonusLevel, 0);
        EXPECT_FALSE(level->GetPathOfCurrentPlayingLevel(type).empty());
    }
}

} // namespace
} // namespace managerstest

namespace {

// A level sequence over level templates the test writes into a data folder of its own, so it can add
// levels between two launches as an update of the game would.
class LevelSequenceTest : public managerstest::ManagersTest {
protected:
    void SetUp() override {
        ManagersTest::SetUp();
        m_dataPath = (m_saves / "data").string();
        // The templates are written before the run starts, and two of each kind are enough to see
        // the order repeat.
        addLevels("Stage", 1, 2);
        addLevels("Bonus", 1, 2);
        startRun();
    }

    // Adds levels first to last, both included, and may be called again later with higher numbers.
    // The numbers should go on without a gap, because counting stops at the first missing one.
    void addLevels(const std::string& folder, int first, int last) {
        const auto dir = m_saves / "data" / "resources" / folder;
        std::filesystem::create_directories(dir);
        for (int n = first; n <= last; ++n) {
            std::ofstream(dir / ("L" + std::to_string(n) + ".json"))
                << R"({"objects":[{"name":"L)" << n << R"("}]})";
        }
    }

    // A launch: a fresh sequence reading the files the last one saved.
    std::unique_ptr<game::VirtualLevels> launch(bool bonus) {
        auto levels = std::make_unique<game::VirtualLevels>();
        // The same two save names are used at every launch, which is what lets a new sequence
        // continue where the last one stopped.
        levels->SetFileNameInfo({"order_test", "status_test", "Stage", "Bonus", "L"});
        levels->_UseBonusLevel = bonus;
        // Comes after the names and the bonus setting, because it loads the files and prepares the
        // order from them.
        levels->Initialize();
        return levels;
    }

    static std::string clearAndMove(game::VirtualLevels& levels) {
        // The path is read first, since moving on changes the current level. Clearing must come
        // before moving, so that the move already counts this level as done.
        const std::string played = levels.GetPathOfCurrentPlayingLevel();
        levels.NotifyCurrentLevelCleared();
        levels.MoveToNextVirtualLevel();
        return played;
    }
};

} // namespace

TEST_F(LevelSequenceTest, LevelsAddedAfterEverythingWasClearedComeNextThenTheOrderStartsAgain) {
    auto levels = launch(false);
    EXPECT_EQ(clearAndMove(*levels), "Stage/L1");
    EXPECT_EQ(clearAndMove(*levels), "Stage/L2");
    EXPECT_EQ(levels->GetPathOfCurrentPlayingLevel(), "Stage/L1") << "all cleared: the order starts again";

    // An update ships two more levels: the next launch plays them first, in order, then starts over.
    addLevels("Stage", 3, 4);
    // The new sequence is initialized before the assignment destroys the old one, so it sees only
    // what clearing and moving have already saved, and nothing may be left for a destructor to
    // write.
    levels = launch(false);
    // The virtual index is still 2, as before the update, but it now leads to L3 and no longer to
    // L1: the order was rebuilt when the launch found more templates.
    EXPECT_EQ(levels->GetCurrentVirtualLevelIndex(), 2);
    EXPECT_EQ(clearAndMove(*levels), "Stage/L3");
    EXPECT_EQ(clearAndMove(*levels), "Stage/L4");
    EXPECT_EQ(levels->Order().totalUsedRealLevelCount, 4);
    EXPECT_EQ(clearAndMove(*levels), "Stage/L1");
    // Holds the highest real index cleared so far, not the latest: L1, index 0, was cleared just
    // before, yet L4's index 3 remains.
    EXPECT_EQ(levels->GetLastClearedRealLevelIndex(), 3);
}

TEST_F(LevelSequenceTest, EveryFifthLevelIsABonusLevelAndBonusLevelsTakeTurns) {
    auto levels = launch(true);
    std::vector<std::string> played;
    for (int i = 0; i < 10; ++i) {
        // Four normal levels come before each bonus level, so indices 4 and 9 are the bonus ones.
        EXPECT_EQ(levels->IsCurrentLevelBonus(), i % 5 == 4) << "virtual level " << i;
        played.push_back(clearAndMove(*levels));
        // Two normal levels, 5 and 6, have been cleared since the last bonus level. If the launch
        // lost that count, the next bonus level would come at 11 and not at 9.
        if (i == 6) levels = launch(true); // a relaunch keeps the count towards the next bonus level
    }
    // Normal levels continue their own rotation across a bonus level: L2 at index 3 is followed by
    // L1 at index 5. The second bonus turn takes Bonus/L2, so its position also survives the
    // relaunch.
    EXPECT_EQ(played, (std::vector<std::string>{"Stage/L1", "Stage/L2", "Stage/L1", "Stage/L2", "Bonus/L1",
                                                "Stage/L1", "Stage/L2", "Stage/L1", "Stage/L2", "Bonus/L2"}));
}
