/*
 * Runs the pooled question dialogs through their life: popped by type, given texts or button
 * actions, shown with ShowDialogBox, then answered by a click or closed. Results are read from the
 * fixture's call log, from named nodes under the "(Clone)" object and from the pool's parked
 * count. The engine's time scale is shared state that some showings set to 0, so tests set it
 * beforehand and compare it afterwards. Frames are run by hand wherever an animation has to
 * advance. The last test looks only at types: what the pool hands out must be reachable through
 * its interface.
 */
#include "game/managers/locale/QVLocaleHandler.h"
#include "game/ui/dialog/QVPfUIAskYesNo.h"
#include "game/ui/dialog/QVPfUIGuideNotEnoughEnergy.h"
#include "game/ui/dialog/QVPfUIQueryCloseCafe.h"
#include "game/ui/dialog/QVPfUIQueryCollectTipBox.h"
#include "game/ui/dialog/QVPfUIQueryExitFacility.h"
#include "game/ui/dialog/QVPfUIQueryUnlockNewCounter.h"
#include "tests/game/dialog/DialogTestSupport.h"

#include <string>
#include <vector>

using game::QVObjectPoolItemType;
using RV = game::QVRewardElement::QVRewardADType;

namespace {

// Adds path lookup and a call log to the shipped-dialog fixture. GoogleTest builds a new fixture
// object for each test, so the log starts empty every time.
class QueryDialogTest : public dialogtest::ShippedDialogTest {
protected:
    void SetUp() override {
        // The base set-up goes first, before the locale handler is fetched and before a test body
        // pops a dialog.
        ShippedDialogTest::SetUp();
        game::QVLocaleHandler::Instance();
    }
    // A missing node is reported with its path but does not stop the test, since EXPECT is not
    // fatal; the caller then receives null.
    engine::GameObject* find(const std::string& path) {
        engine::GameObject* o = Find(path);
        EXPECT_NE(o, nullptr) << path;
        return o;
    }
    // Null when the node is missing or carries no such component.
    game::QVPfUISimpleButton* button(const std::string& path) {
        engine::GameObject* o = find(path);
        return o ? o->getComponent<game::QVPfUISimpleButton>() : nullptr;
    }
    // Takes the template name without the "(Clone)" suffix, which is added here. The node must
    // exist, and only x is read, so the scale is taken to be uniform.
    float panelScale(const std::string& root) {
        return find(root + "(Clone)/Pivot/RootScale")->transform().localScale().x;
    }
    // What the callbacks reported, in the order they ran. Comparing the whole vector checks order
    // and count together, so a callback that fires twice fails as well.
    std::vector<std::string> calls;
};

// Each dialog of the protocol: without an exit callback it shows nothing and goes straight back.
TEST_F(QueryDialogTest, WithoutAnExitCallbackEveryDialogGoesBackToThePoolUnshown) {
    auto* yesNo = Pop<game::QVPfUIAskYesNo>(QVObjectPoolItemType::QVPfUIAskYesNo);
    ASSERT_NE(yesNo, nullptr);
    yesNo->ShowDialogBox(true, nullptr);
    auto* guide = Pop<game::QVPfUIGuideNotEnoughEnergy>(QVObjectPoolItemType::QVPfUIGuideNotEnoughEnergy);
    ASSERT_NE(guide, nullptr);
    guide->ShowDialogBox(true, true, nullptr);
    auto* tip = Pop<game::QVPfUIQueryCollectTipBox>(QVObjectPoolItemType::QVPfUIQueryCollectTipBox);
    ASSERT_NE(tip, nullptr);
    tip->ShowDialogBox(1.0f, 5.0f, nullptr, true, true, nullptr);
    auto* unlock = Pop<game::QVPfUIQueryUnlockNewCounter>(QVObjectPoolItemType::QVPfUIQueryUnlockNewCounter);
    ASSERT_NE(unlock, nullptr);
    // The same type and flags pause the game in the pausing test below, where a callback is given.
    // Here only the null callback differs, so the time scale check at the end has something to
    // catch.
    unlock->ShowDialogBox(game::QVInteractableType::QVType::None, true, true, nullptr);
    auto* close = Pop<game::QVPfUIQueryCloseCafe>(QVObjectPoolItemType::QVPfUIQueryCloseCafe);
    ASSERT_NE(close, nullptr);
    close->ShowDialogBox(false, nullptr);
    auto* leave = Pop<game::QVPfUIQueryExitFacility>(QVObjectPoolItemType::QVPfUIQueryExitFacility);
    ASSERT_NE(leave, nullptr);
    leave->ShowDialogBox(game::QVInteractableType::QVInteractionType::Machine_Unoccupy, 7, nullptr);
    // One pop per type must leave one parked object per type. A dialog that stayed out would show
    // up as a lower count.
    for (auto type :
         {QVObjectPoolItemType::QVPfUIAskYesNo, QVObjectPoolItemType::QVPfUIGuideNotEnoughEnergy,
          QVObjectPoolItemType::QVPfUIQueryCollectTipBox, QVObjectPoolItemType::QVPfUIQueryUnlockNewCounter,
          QVObjectPoolItemType::QVPfUIQueryCloseCafe, QVObjectPoolItemType::QVPfUIQueryExitFacility})
        EXPECT_EQ(pool->ParkedCount(type), 1u) << static_cast<int>(type);
    EXPECT_EQ(engine().time().timeScale, 1.0f) << "nothing paused";
}

TEST_F(QueryDialogTest, TheYesNoDialogPopsInOnUnscaledTimeAnswersAndComesBackReset) {
    // With game time stopped, the pop-in can move only if it runs on unscaled time.
    engine().setTimeScale(0.0f);
    // The first pass shows without the effect and answers no through the border; the second shows
    // with the effect and answers yes through the button. Both passes take the dialog from the
    // pool, so the second also covers reuse.
    for (bool withEffect : {false, true}) {
        auto* dialog = Pop<game::QVPfUIAskYesNo>(QVObjectPoolItemType::QVPfUIAskYesNo);
        ASSERT_NE(dialog, nullptr);
        dialog->SetTitle("Title");
        dialog->SetButtonTextYes("Discard");
        dialog->ShowDialogBox(withEffect, [this](bool yes) { calls.push_back(yes ? "yes" : "no"); });
        // Read before a frame has run: the effect starts from scale 0, while a plain showing is at
        // full size at once.
        EXPECT_FLOAT_EQ(panelScale("QVPfUIAskYesNo"), withEffect ? 0.0f : 1.0f);
        // Checked part of the way through, after 15 frames, and again after 31 in total, when the
        // scale must have settled at exactly 1.
        engine().runFrames(15);
        if (withEffect) {
            EXPECT_GT(panelScale("QVPfUIAskYesNo"), 0.5f) << "moving at time scale 0";
        }
        engine().runFrames(16);
        EXPECT_FLOAT_EQ(panelScale("QVPfUIAskYesNo"), 1.0f);
        Click(button(withEffect ? "QVPfUIAskYesNo(Clone)/Pivot/RootScale/ButtonYes"
                                : "QVPfUIAskYesNo(Clone)/Pivot/ButtonBorder"));
    }
    EXPECT_EQ(calls, (std::vector<std::string>{"no", "yes"}));
    // The parked object can still be found by its path. Its "Discard" label is back to "YES" and
    // its title is empty, so the next opener does not inherit texts from the last one.
    EXPECT_EQ(button("QVPfUIAskYesNo(Clone)/Pivot/RootScale/ButtonYes")->MainTitle(), "YES");
    EXPECT_EQ(find("QVPfUIAskYesNo(Clone)/Pivot/RootScale/Title")->getComponent<engine::Text>()->text(), "");
}

TEST_F(QueryDialogTest, APausingShowingRestoresTheScaleOnAnswerAndWhenClosedFromOutside) {
    // Starts from 0.5 rather than 1, so a dialog that simply set the scale to 1 on closing would
    // fail; it has to put back the value it found.
    engine().setTimeScale(0.5f);
    auto* unlock = Pop<game::QVPfUIQueryUnlockNewCounter>(QVObjectPoolItemType::QVPfUIQueryUnlockNewCounter);
    ASSERT_NE(unlock, nullptr);
    unlock->SetOnButtonUnlock([this](game::IQVPfUIQueryUnlockNewCounter*) { calls.push_back("unlock"); });
    unlock->ShowDialogBox(game::QVInteractableType::QVType::None, true, true,
                          [this] { calls.push_back("exit"); });
    EXPECT_EQ(engine().time().timeScale, 0.0f);
    // One click runs two callbacks, the button's own action first and the exit callback second,
    // and the scale is back by the time the click returns.
    Click(button("QVPfUIQueryUnlockNewCounter(Clone)/Pivot/RootScale/ButtonUnlock"));
    EXPECT_EQ(calls, (std::vector<std::string>{"unlock", "exit"}));
    EXPECT_EQ(engine().time().timeScale, 0.5f);

    auto* tip = Pop<game::QVPfUIQueryCollectTipBox>(QVObjectPoolItemType::QVPfUIQueryCollectTipBox);
    ASSERT_NE(tip, nullptr);
    tip->ShowDialogBox(2.5f, 10.0f, nullptr, true, true,
                       [this](bool, engine::Component*) { calls.push_back("tip"); });
    EXPECT_EQ(engine().time().timeScale, 0.0f);
    // Closes the dialog without an answer. The pause must still be undone, or the game would stay
    // frozen, while the log keeps its two earlier entries.
    tip->DestroySelf();
    EXPECT_EQ(engine().time().timeScale, 0.5f);
    EXPECT_EQ(calls.size(), 2u) << "a close from outside never calls back";
}

TEST_F(QueryDialogTest, OnlyACompletedTipBoxVideoCollects) {
    auto* tip = Pop<game::QVPfUIQueryCollectTipBox>(QVObjectPoolItemType::QVPfUIQueryCollectTipBox);
    ASSERT_NE(tip, nullptr);
    std::vector<bool> answers;
    tip->ShowDialogBox(2.5f, 10.0f, nullptr, false, false,
                       [&](bool ok, engine::Component*) { answers.push_back(ok); });
    // Searches for the yellow amount inside the text, so the localized words around it may change
    // without breaking the test.
    EXPECT_NE(find("QVPfUIQueryCollectTipBox(Clone)/Pivot/RootScale/TotalTips")
                  ->getComponent<engine::Text>()
                  ->text()
                  .find("<#ffff00>$2.5</color>"),
              std::string::npos);
    // One result of a reward video, in the argument order of _OnRewardAD.
    struct Outcome {
        bool success, complete;
        RV type;
    };
    // Each outcome falls short of the full set: not successful, successful but not watched to the
    // end, and completed but for another reward type. The last one matters because a video started
    // elsewhere must not collect the tips.
    for (const Outcome o : {Outcome{false, false, RV::CollectTipBox}, Outcome{true, false, RV::CollectTipBox},
                            Outcome{true, true, RV::HireStaff}})
        tip->_OnRewardAD(o.success, o.complete, o.type, {});
    EXPECT_TRUE(answers.empty());
    // Success, completion and the matching type together give exactly one answer, true.
    tip->_OnRewardAD(true, true, RV::CollectTipBox, {});
    EXPECT_EQ(answers, std::vector<bool>{true});
}

TEST_F(QueryDialogTest, TheCloseStoreButtonSlidesOnGameTimeAndHidesAtOnceOffScreen) {
    auto* close = Pop<game::QVPfUIQueryCloseCafe>(QVObjectPoolItemType::QVPfUIQueryCloseCafe);
    ASSERT_NE(close, nullptr);
    engine::GameObject* buttonObject = find("QVPfUIQueryCloseCafe(Clone)/Pivot/RootScale/ButtonCloseStore");
    // Where the button comes to rest. It starts 512 units further right, so x goes from 1212 to
    // 700 as it slides in.
    const glm::vec3 rest{700.0f, -400.0f, 0.0f};
    close->SetOnButtonCloseStore([this] { calls.push_back("close"); });
    // The opposite of the yes/no dialog's pop-in: this slide follows game time. After 40 frames at
    // scale 0 the button is still at 1212, and it reaches 700 only in the 31 frames run at scale
    // 1.
    engine().setTimeScale(0.0f);
    close->ShowDialogBox(false, [](game::IQVPfUIQueryCloseCafe*) {});
    engine().runFrames(40);
    EXPECT_FLOAT_EQ(buttonObject->transform().localPosition().x, rest.x + 512.0f)
        << "stands still while paused";
    engine().setTimeScale(1.0f);
    engine().runFrames(31);
    EXPECT_FLOAT_EQ(buttonObject->transform().localPosition().x, rest.x);
    EXPECT_TRUE(close->HasTutorialPointer())
        << "the shipped tap pointer points at the button on its first showing";
    Click(button("QVPfUIQueryCloseCafe(Clone)/Pivot/RootScale/ButtonCloseStore"));
    EXPECT_EQ(calls, std::vector<std::string>{"close"});
    EXPECT_TRUE(close->gameObject().activeSelf()) << "the dialog stays open";

    // No frame is run after this call, so the checks below prove that the button jumps straight to
    // 1212 and is switched off without sliding out.
    close->HideCloseButton(false);
    EXPECT_FALSE(buttonObject->activeSelf());
    EXPECT_FLOAT_EQ(buttonObject->transform().localPosition().x, rest.x + 512.0f);
}

TEST_F(QueryDialogTest, TheLeaveButtonRunsItsActionThenTheExitCallbackThenGoesBack) {
    auto* leave = Pop<game::QVPfUIQueryExitFacility>(QVObjectPoolItemType::QVPfUIQueryExitFacility);
    ASSERT_NE(leave, nullptr);
    leave->SetOnButtonExitFacility(
        [this](game::QVInteractableType::QVInteractionType type, const std::any& param) {
            // The parameter travels as std::any and must come back as the int that was passed in;
            // any_cast throws on another type. With 42 the entry reads "action 12 42", where 12 is
            // the enum value of Machine_Unoccupy.
            calls.push_back("action " + std::to_string(static_cast<int>(type)) + " " +
                            std::to_string(std::any_cast<int>(param)));
        });
    leave->ShowDialogBox(game::QVInteractableType::QVInteractionType::Machine_Unoccupy, 42,
                         [this](game::IQVPfUIQueryExitFacility*) { calls.push_back("exit"); });
    // Lets the showing run for 31 frames before the button is pressed.
    engine().runFrames(31);
    Click(button("QVPfUIQueryExitFacility(Clone)/Pivot/RootScale/ButtonExitFacility"));
    EXPECT_EQ(calls, (std::vector<std::string>{"action 12 42", "exit"}));
    EXPECT_EQ(pool->ParkedCount(QVObjectPoolItemType::QVPfUIQueryExitFacility), 1u);
}

TEST_F(QueryDialogTest, TheGuideShowsItsModeAndAnswersTheBank) {
    auto* guide = Pop<game::QVPfUIGuideNotEnoughEnergy>(QVObjectPoolItemType::QVPfUIGuideNotEnoughEnergy);
    ASSERT_NE(guide, nullptr);
    guide->SetReasonText("why");
    // With false as the first argument the money node is shown and the energy node is hidden. The
    // callback's flag tells the bank button apart from a plain exit.
    guide->ShowDialogBox(false, true, [this](bool toBank) { calls.push_back(toBank ? "bank" : "exit"); });
    EXPECT_FALSE(find("QVPfUIGuideNotEnoughEnergy(Clone)/Pivot/RootScale/Energy")->activeSelf());
    EXPECT_TRUE(find("QVPfUIGuideNotEnoughEnergy(Clone)/Pivot/RootScale/Money")->activeSelf());
    EXPECT_EQ(find("QVPfUIGuideNotEnoughEnergy(Clone)/Pivot/RootScale/Reason")
                  ->getComponent<engine::Text>()
                  ->text(),
              "why");
    Click(button("QVPfUIGuideNotEnoughEnergy(Clone)/Pivot/RootScale/ButtonMoveToBank"));
    EXPECT_EQ(calls, std::vector<std::string>{"bank"});
}

} // namespace

namespace {

// The openers take the dialogs from the pool as pool items and reach them through their interfaces.
TEST_F(QueryDialogTest, EveryShippedTemplateAnswersItsOpenersInterface) {
    // Pops through the common base class, so each dynamic_cast below is a cross-cast from the pool
    // item to the interface. A null pop also casts to null, so a missing template and a missing
    // interface both fail the check.
    auto item = [&](QVObjectPoolItemType type) {
        return pool->PopupObject<game::QVObjectPoolItemBase>(type, nullptr);
    };
    EXPECT_NE(dynamic_cast<game::IQVPfUISetting*>(item(QVObjectPoolItemType::QVPfUISetting)), nullptr);
    EXPECT_NE(dynamic_cast<game::IQVPfUIAskYesNo*>(item(QVObjectPoolItemType::QVPfUIAskYesNo)), nullptr);
    EXPECT_NE(dynamic_cast<game::IQVPfUIGuideNotEnoughEnergy*>(
                  item(QVObjectPoolItemType::QVPfUIGuideNotEnoughEnergy)),
              nullptr);
    EXPECT_NE(
        dynamic_cast<game::IQVPfUIQueryCollectTipBox*>(item(QVObjectPoolItemType::QVPfUIQueryCollectTipBox)),
        nullptr);
    EXPECT_NE(dynamic_cast<game::IQVPfUIQueryUnlockNewCounter*>(
                  item(QVObjectPoolItemType::QVPfUIQueryUnlockNewCounter)),
              nullptr);
    EXPECT_NE(dynamic_cast<game::IQVPfUIQueryCloseCafe*>(item(QVObjectPoolItemType::QVPfUIQueryCloseCafe)),
              nullptr);
    EXPECT_NE(
        dynamic_cast<game::IQVPfUIQueryExitFacility*>(item(QVObjectPoolItemType::QVPfUIQueryExitFacility)),
        nullptr);
    EXPECT_NE(dynamic_cast<game::IQVPfUIDailyReport*>(item(QVObjectPoolItemType::QVPfUIDailyReport)),
              nullptr);
    EXPECT_NE(
        dynamic_cast<game::IQVPfUICafeLevelUpgraded*>(item(QVObjectPoolItemType::QVPfUICafeLevelUpgraded)),
        nullptr);
    EXPECT_NE(dynamic_cast<game::IQVPfUITutorialTap*>(item(QVObjectPoolItemType::QVPfUITutorialTap)), nullptr)
        << "the dialogs' tap pointer is the tutorials' own";
}

} // namespace
