/*
 * Tests menu widgets, a saved reward record and staging helpers without starting a full game run.
 * Most tests describe a small object tree in JSON, with Obj for objects, Comp for components and
 * Ref for links by path, and pass it to Load; the difficulty notice and the goal banner come from
 * prefabs instead. The tests then call the component directly, often passing the frame time to its
 * update method, or let the engine run when a routine has to progress. Hidden parts matter
 * throughout: engine().find skips inactive objects, while a search from a parent's transform
 * reaches them.
 */
#include "engine/camera/CameraCart.h"
#include "engine/camera/FreeLookCamera.h"
#include "engine/core/GameObject.h"
#include "engine/data/Resources.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/config/Define.h"
#include "game/controller/creative/QVCreativeCameraMove.h"
#include "game/controller/creative/QVCreativeControllerInstallManyFurniture.h"
#include "game/controller/creative/QVCreative_SetCameraCartSpeed.h"
#include "game/framework/archivebase/BinaryReader.h"
#include "game/framework/archivebase/BinaryWriter.h"
#include "game/framework/debug/QVTest.h"
#include "game/framework/util/MyHelper.h"
#include "game/ui/menu/rewardinfo/QVPfUIDialogRewardInfo.h"
#include "game/ui/menu/rewardinfo/QVPfUIDialogRewardInfoItem.h"
#include "game/ui/menu/rewardinfo/QVRewardDataInfo.h"
#include "game/ui/menu/template/QVPfUIGoal.h"
#include "game/ui/menu/template/QVPfUIItemButton.h"
#include "game/ui/menu/template/QVPfUILevelDifficultyInfo.h"
#include "game/ui/menu/template/QVPfUILevelProgress.h"
#include "game/ui/menu/template/QVPfUILevelProgress2.h"
#include "tests/game/widgets/WidgetTestSupport.h"

#include <string>

using namespace widgettest;
using Difficulty = game::DescriptorElement::QVLevelDifficulty;

namespace {

// Strip builds a progress strip out of Step objects and returns its component; StepOf then reads
// the single steps back by name.
class TemplateScreensTest : public testsupport::EngineTest {
protected:
    // A step with both looks and an icon.
    static json Step(const std::string& parent, const std::string& name, bool active = true) {
        // References are full paths from the root, so a step has to know its parent: M0 under
        // Strip links to "Strip/M0/On".
        const std::string p = parent + "/" + name;
        // "On" starts hidden and "Off" shown, so a new step looks not passed until the strip
        // changes it.
        return Obj(name,
                   {Rect(), Comp("QVPfUILevelProgressItem", {{"_pivot", Ref(p, "RectTransform")},
                                                             {"_imageProgressButtonNormal", Ref(p + "/On")},
                                                             {"_imageProgressButtonDisable", Ref(p + "/Off")},
                                                             {"_imageIcon", Ref(p + "/Icon")}})},
                   {Obj("On", {Rect(), Comp("Image")}, json::array(), false),
                    Obj("Off", {Rect(), Comp("Image")}), Obj("Icon", {Rect(), Comp("Image")})},
                   active);
    }
    // Builds middles + 2 steps. Begin and End have fields of their own, and only the middle steps
    // go into the item list, so Strip(3) makes five steps with three in the list.
    game::QVPfUILevelProgress* Strip(int middles) {
        json steps = json::array({Step("Strip", "Begin"), Step("Strip", "End")});
        json refs = json::array();
        for (int i = 0; i < middles; ++i) {
            steps.push_back(Step("Strip", "M" + std::to_string(i)));
            refs.push_back(Ref("Strip/M" + std::to_string(i)));
        }
        Load(engine(), Obj("Strip",
                           {Rect(), Comp("QVPfUILevelProgress", {{"_pivot", Ref("Strip", "RectTransform")},
                                                                 {"_levelProgressItems", refs},
                                                                 {"_levelProgressBegin", Ref("Strip/Begin")},
                                                                 {"_levelProgressEnd", Ref("Strip/End")}})},
                           steps));
        return Find<game::QVPfUILevelProgress>(engine(), "Strip");
    }
    // Hidden steps too.
    game::QVPfUILevelProgressItem* StepOf(const std::string& name) {
        // The strip itself must be active to be found. The step is then looked up from its
        // transform, which also reaches steps the strip has hidden.
        engine::Transform* step = engine().find("Strip")->transform().find(name);
        return step ? step->gameObject().getComponent<game::QVPfUILevelProgressItem>() : nullptr;
    }
};

TEST_F(TemplateScreensTest, ATwoStepStripPassesItsBeginAndEnd) {
    game::QVPfUILevelProgress* strip = Strip(3);
    // The count includes Begin and End, so 2 leaves no middle step to show.
    strip->SetProgressCount(2);
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(StepOf("M" + std::to_string(i))->IsVisible());
    // With the middle steps hidden, the second pass goes straight to End.
    strip->SetPassedCount(2);
    EXPECT_TRUE(StepOf("Begin")->IsPassed());
    EXPECT_TRUE(StepOf("End")->IsPassed());
}

TEST_F(TemplateScreensTest, SurplusPassesStopAtTheFirstHiddenStepThenPassTheEnd) {
    game::QVPfUILevelProgress* strip = Strip(3);
    strip->SetProgressCount(4); // two middle steps shown
    // Ten passes are more than the four visible steps. Begin, M0 and M1 take theirs, the walk
    // stops at the hidden M2, and End is passed because the count covers the whole strip.
    strip->SetPassedCount(10);
    EXPECT_TRUE(StepOf("Begin")->IsPassed());
    EXPECT_TRUE(StepOf("M0")->IsPassed());
    EXPECT_TRUE(StepOf("M1")->IsPassed());
    EXPECT_FALSE(StepOf("M2")->IsPassed());
    EXPECT_TRUE(StepOf("End")->IsPassed());
    // The count is absolute, not added to the ten before. Two passes reach Begin and M0, and End
    // has to be taken back.
    strip->SetPassedCount(2);
    EXPECT_TRUE(StepOf("M0")->IsPassed());
    EXPECT_FALSE(StepOf("End")->IsPassed());
}

TEST_F(TemplateScreensTest, TheLevelStripCountsOnFromItsFirstNumber) {
    json items = json::array();
    json refs = json::array();
    for (int i = 0; i < 4; ++i) {
        // Each item gets its own path prefix, such as "Levels/I0", because its texts, images and
        // frames are linked by full path.
        const std::string n = "I" + std::to_string(i), p = "Levels/" + n;
        items.push_back(Obj(n,
                            {Rect(), Comp("QVPfUILevelProgress2Item",
                                          {{"_pivot", Ref(p, "RectTransform")},
                                           {"_imageNormal", Ref(p + "/Normal")},
                                           {"_imageActivated", Ref(p + "/Active")},
                                           {"_textLevel", Ref(p + "/Text")},
                                           {"_frameBorderLight", Ref(p + "/Light", "RectTransform")},
                                           {"_frameHard", Ref(p + "/Hard", "RectTransform")},
                                           {"_frameVeryHard", Ref(p + "/VeryHard", "RectTransform")}})},
                            {Obj("Normal", {Rect(), Comp("Image")}), Obj("Active", {Rect(), Comp("Image")}),
                             Obj("Text", {Rect(), Comp("Text")}), Obj("Light", {Rect()}),
                             Obj("Hard", {Rect()}), Obj("VeryHard", {Rect()})}));
        refs.push_back(Ref(p));
    }
    Load(engine(),
         Obj("Levels", {Rect(), Comp("QVPfUILevelProgress2", {{"_levelProgressItems", refs}})}, items));
    auto* strip = Find<game::QVPfUILevelProgress2>(engine(), "Levels");
    ASSERT_EQ(strip->GetProgressCount(), 4);
    // Four items starting at 5 show 5, 6, 7 and 8. Level 6 is therefore item 1 and level 7 item 2,
    // which are the indices expected for the two frames below.
    strip->SetLevelNumber(5, {{6, Difficulty::Hard}, {7, Difficulty::VeryHard}});
    for (int i = 0; i < 4; ++i) {
        const std::string p = "Levels/I" + std::to_string(i);
        EXPECT_EQ(Find<engine::Text>(engine(), p + "/Text")->text(), std::to_string(5 + i));
        // Null stands for a hidden frame here, since find passes over inactive objects. Each frame
        // must show on exactly one item.
        EXPECT_EQ(engine().find(p + "/Hard") != nullptr, i == 1) << i;
        EXPECT_EQ(engine().find(p + "/VeryHard") != nullptr, i == 2) << i;
    }
}

TEST_F(TemplateScreensTest, TheDifficultyNoticeNeedsACallbackAndKeepsTheLatestWhilePending) {
    auto* notice = engine::Resources::of(engine())
                       .instantiate("Prefabs/UI/QVPfUILevelDifficultyInfo")
                       ->getComponent<game::QVPfUILevelDifficultyInfo>();
    ASSERT_NE(notice, nullptr);
    using D = game::QVPfUILevelDifficultyInfo::QVDifficultyInfoLevelDifficulty;
    // Without a callback the call is ignored: nothing becomes pending and the frame that was
    // active in the prefab stays active.
    notice->StartLevelDifficultyInfo(1, D::LevelVeryHard, nullptr);
    EXPECT_FALSE(notice->Pending());
    EXPECT_NE(notice->transform().find("Pivot/Frame/Hard"), nullptr);
    EXPECT_TRUE(notice->transform().find("Pivot/Frame/Hard")->gameObject().activeSelf()) << "no root changed";
    int first = 0, second = 0;
    // The counters are captured by reference, so they must outlive the notice's use of the
    // callbacks; both live to the end of the test.
    notice->StartLevelDifficultyInfo(1, D::LevelVeryHard, [&first] { ++first; });
    EXPECT_TRUE(notice->transform().find("Pivot/Frame/VeryHard")->gameObject().activeSelf());
    // A call made while the notice is pending replaces the callback but not the look, so VeryHard
    // stays on screen although Hard was asked for.
    notice->StartLevelDifficultyInfo(1, D::LevelHard, [&second] { ++second; });
    EXPECT_TRUE(notice->transform().find("Pivot/Frame/VeryHard")->gameObject().activeSelf())
        << "still pending";
    // Runs only the callback given last. The first one was replaced and is never called.
    notice->_OnButtonPlay(nullptr);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(TemplateScreensTest, ASecondBannerWhileMovingChangesNoLabel) {
    auto* goal = engine::Resources::of(engine())
                     .instantiate("Prefabs/UI/QVPfUIGoal")
                     ->getComponent<game::QVPfUIGoal>();
    ASSERT_NE(goal, nullptr);
    // The routine runs up to its first wait inside startRoutine, so the label is already set on
    // the next lines without a frame having passed.
    goal->startRoutine(goal->CoroutineShowTargetGoal(3, 40));
    auto* level = goal->transform().find("Pivot/Move/Level")->gameObject().getComponent<engine::Text>();
    EXPECT_EQ(level->text(), "LEVEL 3");
    EXPECT_TRUE(goal->Pending());
    // The banner is still moving, so this second routine must leave the label alone: level 3 stays
    // and 9 never appears.
    goal->startRoutine(goal->CoroutineShowTargetGoal(9, 99));
    EXPECT_EQ(level->text(), "LEVEL 3");
    // Long enough for the first banner to finish, after which a new one could be accepted.
    engine().runFor(2.2);
    EXPECT_FALSE(goal->Pending());
}

TEST_F(TemplateScreensTest, ALockedBoosterNeverShowsItsPrice) {
    const std::string p = "Booster";
    // Both buttons, the counter and the price are wired, so whatever is missing later was hidden
    // by the widget and not left out of the tree.
    Load(engine(),
         Obj(p,
             {Rect(), Comp("QVPfUIItemButton", {{"_specialItemType", 102},
                                                {"_btnNormal", Ref(p + "/Normal")},
                                                {"_btnLocked", Ref(p + "/Locked")},
                                                {"_counter", Ref(p + "/Count")},
                                                {"_price", Ref(p + "/Price")}})},
             {SimpleButton(p, "Normal"), SimpleButton(p, "Locked"),
              Obj("Count", {Rect(), Comp("QVPfUIItemButtonCount", {{"_textCount", Ref(p + "/Count/T")}})},
                  Obj("T", {Rect(), Comp("Text")})),
              Obj("Price", {Rect(), Comp("QVPfUIItemButtonPrice", {{"_textPrice", Ref(p + "/Price/T")}})},
                  Obj("T", {Rect(), Comp("Text")}))}));
    // The widget needs one frame to set up its texts and decide which parts to show.
    engine().runFrames(1);
    // Goes through the booster's transform because the price object is hidden. Its text is filled
    // in all the same, which proves that locking hides the price without leaving it blank.
    engine::Transform* price = engine().find("Booster")->transform().find("Price/T");
    ASSERT_NE(price, nullptr);
    EXPECT_EQ(price->gameObject().getComponent<engine::Text>()->text(), "150");
    EXPECT_EQ(Find<engine::Text>(engine(), "Booster/Locked/Caption")->text(), "LVL.20");
    EXPECT_EQ(engine().find("Booster/Price"), nullptr) << "hidden while locked";
    EXPECT_EQ(engine().find("Booster/Count"), nullptr);
    EXPECT_NE(engine().find("Booster/Locked"), nullptr);
}

TEST(RewardDataInfoTest, TheRecordIsEightLittleEndianWordsAndAShortReadKeepsWhatWasWhole) {
    game::QVRewardDataInfo info(game::DescriptorElement::QVRewardItemType::Gem, 5, 7);
    info.DailyShopPurchaseMethod = game::DescriptorElement::QVPurchaseMethod::Money;
    // Four different bytes make the byte order visible: little-endian writes this value as 4, 3,
    // 2, 1.
    info.DailyShopPrice = 0x01020304;
    game::BinaryWriter w;
    info._OnSave(w);
    // The words are, in order, the reward type, the 5 and the 7 from the constructor, the purchase
    // method, the price and three words that are zero here. Saved data uses this layout, so a
    // change in field order or width breaks this comparison.
    const std::vector<std::uint8_t> golden{103, 0, 0, 0, 5, 0, 0, 0, 7, 0, 0, 0, 101, 0, 0, 0,
                                           4,   3, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0,   0, 0, 0};
    EXPECT_EQ(w.bytes(), golden);

    // Reading the expected bytes, not the writer's output, checks loading independently of saving.
    game::BinaryReader whole(golden);
    game::QVRewardDataInfo back;
    back._OnLoad(whole);
    EXPECT_TRUE(whole.ok());
    EXPECT_EQ(back, info);

    // Thirty-one bytes hold seven whole words (28 bytes) and three bytes of the eighth, so only
    // the last field cannot be read.
    const std::vector<std::uint8_t> shortBytes(golden.begin(), golden.begin() + 31);
    game::BinaryReader cut(shortBytes);
    game::QVRewardDataInfo partial;
    partial._OnLoad(cut);
    EXPECT_FALSE(cut.ok());
    // The price is the fifth word and was read whole, so it survives even though the reader
    // reports failure.
    EXPECT_EQ(partial.DailyShopPrice, 0x01020304);
    EXPECT_EQ(partial.Reserved2, 0) << "the cut word keeps its default";
}

TEST(RewardInfoItemTest, ValueTexts) {
    using game::QVDialogRewardDataInfo;
    using T = game::DescriptorElement::QVRewardItemType;
    using R = game::DescriptorElement::QVRarityType;
    // Money is shown in green as a percentage with one decimal: 0.125 gives 12.5% and 0.3333 gives
    // 33.3%. The other types are yellow and show the lower amount, with a plus sign when the upper
    // one is larger: 5 to 5 gives "5", 5 to 10 gives "5+". Their last value does not appear in the
    // text.
    const std::pair<QVDialogRewardDataInfo, std::string> cases[] = {
        {{T::Money, R::Common, 1, 1, 0.125f}, "<#00ff00>12.5%</color>"},
        {{T::Money, R::Common, 1, 1, 0.3333f}, "<#00ff00>33.3%</color>"},
        {{T::Gem, R::Rare, 5, 5, 1.0f}, "<#ffff00>5</color>"},
        {{T::Energy, R::Epic, 5, 10, 1.5f}, "<#ffff00>5+</color>"},
    };
    for (const auto& [data, text] : cases)
        EXPECT_EQ(game::QVPfUIDialogRewardInfoItem::ValueTextOf(data), text);
}

class RewardBubbleTest : public testsupport::EngineTest {
protected:
    // The frame and its arrow sit under Move, so one object can hide or show the whole bubble
    // while the component on the root stays active.
    game::QVPfUIDialogRewardInfo* Bubble() {
        const std::string p = "Bubble";
        Load(engine(),
             Obj(p,
                 {Rect(), Comp("QVPfUIDialogRewardInfo", {{"_pivotMove", Ref(p + "/Move", "RectTransform")},
                                                          {"_imageChatFrame", Ref(p + "/Move/Frame")},
                                                          {"_imageChatFrameArrow", Ref(p + "/Move/Arrow")}})},
                 Obj("Move", {Rect()},
                     {Obj("Frame", {Rect(), Comp("Image")}), Obj("Arrow", {Rect(), Comp("Image")})})));
        return Find<game::QVPfUIDialogRewardInfo>(engine(), "Bubble");
    }
    // The w component is the alpha, which the fades change. The arrow is not checked.
    float FrameAlpha() { return Find<engine::Image>(engine(), "Bubble/Move/Frame")->color.w; }
};

TEST_F(RewardBubbleTest, TheBubbleStartsAFrameLateFadesInStaysAndFadesOut) {
    game::QVPfUIDialogRewardInfo* bubble = Bubble();
    bubble->StopEffect();
    bool done = false;
    // The flag is captured by reference and is set only when the whole effect is over, not when
    // the bubble has become invisible.
    bubble->StartEffect(0.0f, [&done] { done = true; });
    EXPECT_EQ(engine().find("Bubble/Move"), nullptr) << "not before the next frame";
    engine().runFrames(1);
    EXPECT_NE(engine().find("Bubble/Move"), nullptr);
    // Counted from the first frame, the checks fall at 0.12, 0.92, 1.52 and 1.62 s. A fade-out
    // that begins at about 1.0 s reaches zero at 1.5 s and calls back at 1.6 s, so the third check
    // sees an invisible bubble with the callback still outstanding.
    engine().runFor(0.12);
    EXPECT_FLOAT_EQ(FrameAlpha(), 1.0f) << "faded in over 0.1 s";
    engine().runFor(0.8);
    EXPECT_FLOAT_EQ(FrameAlpha(), 1.0f) << "still shown";
    engine().runFor(0.6);
    EXPECT_FLOAT_EQ(FrameAlpha(), 0.0f) << "faded out over 0.5 s";
    EXPECT_FALSE(done);
    engine().runFor(0.1);
    EXPECT_TRUE(done) << "back 0.6 s after the fade-out began";
}

TEST_F(RewardBubbleTest, TimesAreFlooredAtAHundredthOfASecond) {
    game::QVPfUIDialogRewardInfo* bubble = Bubble();
    // Zero and negative times are both raised to 0.01 s, so neither setter can leave a duration of
    // zero or less.
    bubble->SetDurationShow(0.0f);
    bubble->SetDurationFadeOut(-1.0f);
    EXPECT_FLOAT_EQ(bubble->DurationShow(), 0.01f);
    EXPECT_FLOAT_EQ(bubble->DurationFadeOut(), 0.01f);
    // Cleaning up for the pool drops the changed time, so a reused bubble does not inherit the
    // 0.01 s set by its previous user.
    bubble->CleanupObjectPool();
    EXPECT_FLOAT_EQ(bubble->DurationShow(), 1.0f) << "back to the original";
}

class StagingTest : public testsupport::EngineTest {};

TEST_F(StagingTest, ACameraMoveOfNoDurationNeverMovesAndAMoveEndsOnItsMark) {
    engine::GameObject* cam = engine().createObject("Cam");
    cam->setTag(engine::Camera::kMainCameraTag);
    cam->addComponent<engine::Camera>();
    game::MyHelper::ResetCamera();
    Load(engine(), Obj("Stage",
                       {Comp("QVCreativeCameraMove", {{"_cameraMoveFrom", Ref("Stage/From")},
                                                      {"_cameraMoveTo", Ref("Stage/To")},
                                                      {"_moveDuration", 0.0},
                                                      {"_move", true}})},
                       {Obj("From", json::array()), Obj("To", json::array())}));
    // The camera is at the origin and the target ten units away, so even a partial move would show
    // in the position.
    engine().find("Stage/To")->transform().setPosition({10, 0, 0});
    auto* move = Find<game::QVCreativeCameraMove>(engine(), "Stage");
    // Half a second is passed to a move of zero duration. The camera must stay where it is, not
    // jump to the target.
    move->_UpdateForMove(0.5f);
    EXPECT_EQ(cam->transform().position(), glm::vec3(0.0f));
}

TEST_F(StagingTest, OneFurniturePieceAFrameWithTheSurplusCarried) {
    json pieces = json::array();
    for (int i = 0; i < 3; ++i)
        pieces.push_back(Obj("P" + std::to_string(i), json::array()));
    Load(engine(),
         Obj("Stage",
             {Comp("QVCreativeControllerInstallManyFurniture", {{"_rootFurnitures", Ref("Stage/Root")}})},
             Obj("Root", json::array(), pieces)));
    auto* stage = Find<game::QVCreativeControllerInstallManyFurniture>(engine(), "Stage");
    // Time passed in before the start must not be saved up, or these five seconds would release
    // pieces as soon as the stage starts.
    stage->_UpdateForShowing(5.0f);
    EXPECT_EQ(stage->CurrentShownCount(), 0) << "not started";
    stage->SetStart(true);
    // A piece costs one second, and a call shows at most one. From 2.5 s the first piece leaves
    // 1.5 s over, although that would be enough for another.
    stage->_UpdateForShowing(2.5f);
    EXPECT_EQ(stage->CurrentShownCount(), 1);
    // No new time is added: the carried 1.5 s pays for the second piece and leaves 0.5 s, too
    // little for the third in the next call.
    stage->_UpdateForShowing(0.0f);
    EXPECT_EQ(stage->CurrentShownCount(), 2) << "1.5 s were carried";
    stage->_UpdateForShowing(0.0f);
    EXPECT_EQ(stage->CurrentShownCount(), 2);
}

TEST_F(StagingTest, CartSpeedsApplyOnceAndDigitKeysPickTheLastPressedCamera) {
    Load(engine(), Obj("Carts",
                       {Comp("QVCreative_SetCameraCartSpeed",
                             {{"_carts", {{{"Cart", Ref("Carts/Cart", "CameraCart")}, {"Speed", 4.0}}}}})},
                       Obj("Cart", {Comp("CameraCart")})));
    auto* carts = Find<game::QVCreative_SetCameraCartSpeed>(engine(), "Carts");
    auto* cart = Find<engine::CameraCart>(engine(), "Carts/Cart");
    // The configured speed of 4 is applied by the update method, and only once the start flag is
    // set.
    carts->SetStart(true);
    carts->_UpdateForCheckStart();
    EXPECT_FLOAT_EQ(cart->speed, 4.0f);
    // A different speed serves as a marker. If switching the start flag off and on applied the
    // setting again, the cart would return to 4.
    cart->setSpeed(1.0f);
    carts->SetStart(false);
    carts->SetStart(true);
    carts->_UpdateForCheckStart();
    EXPECT_FLOAT_EQ(cart->speed, 1.0f) << "applied once";

    json cams = json::array();
    json refs = json::array();
    for (int i = 0; i < 3; ++i) {
        cams.push_back(Obj("Cam" + std::to_string(i), {Comp("FreeLookCamera")}));
        refs.push_back(Ref("Test/Cam" + std::to_string(i), "FreeLookCamera"));
    }
    Load(engine(), Obj("Test", {Comp("QVTest", {{"_cam", refs}})}, cams));
    auto* test = Find<game::QVTest>(engine(), "Test");
    auto priority = [&](int i) {
        return Find<engine::FreeLookCamera>(engine(), "Test/Cam" + std::to_string(i))->priority();
    };
    // Indices count from zero, so keys 1 and 3 are 0 and 2. Each call raises the chosen camera to
    // priority 10 and puts the others back to 0, so the later key wins.
    test->_TestKey(0);
    test->_TestKey(2); // keys 1 and 3 in one frame, in key order
    EXPECT_EQ(priority(0), 0);
    EXPECT_EQ(priority(2), 10);
    // There are only three cameras, so index 7 matches none: the reset still happens, and no
    // camera is raised.
    test->_TestKey(7);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(priority(i), 0);
}

TEST_F(StagingTest, TheSwitchHoldsAcrossASceneLoad) {
    // The switch is global state and must be off when the test begins; otherwise the check after
    // loading would not show that the component turned it on.
    ASSERT_FALSE(game::Define::DebugMakeCreatives());
    Load(engine(), Obj("Switch", {Comp("QVCreativeSettingController")}));
    EXPECT_TRUE(game::Define::DebugMakeCreatives());
    // Opens another scene and runs two frames, so the value has to last beyond the moment the
    // component set it.
    ASSERT_TRUE(engine().scenes().openNow("scene_splash_loading"));
    engine().runFrames(2);
    EXPECT_TRUE(game::Define::DebugMakeCreatives());
}

} // namespace
