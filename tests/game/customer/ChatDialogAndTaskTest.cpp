/*
 * Tests the customer's chat bubble and single behaviour tree tasks on pooled customers. The bubble
 * tests call its Show methods and read back child objects, frame width, pivot scale and pool
 * state. The task tests load a one-node tree into a customer, start it and advance time, then look
 * at the animator value, the tree's result or what a table double recorded. Times are chosen just
 * before and just after an expected event, so changing a duration in the game code means moving
 * these steps too.
 */
#include "engine/anim/Animator.h"
#include "engine/behaviour/BehaviorTree.h"
#include "engine/behaviour/Registry.h"
#include "engine/behaviour/TreeDocument.h"
#include "engine/render/SpriteAssets.h"
#include "engine/ui/RectTransform.h"
#include "game/behaviourtree/customer/QVBTCustomerEatFoodOnTable.h"
#include "game/behaviourtree/customer/QVBTCustomerUnoccupyFromTable.h"
#include "game/map/gamemanager/StockKindServices.h"
#include "game/map/interactable/QVPfMenuObjectBase.h"
#include "game/map/npc/QVAnimCustomer.h"
#include "game/map/npc/customer/QVPfCustomerChatDialog.h"
#include "game/map/npc/customer/QVPfNPCCustomer.h"
#include "tests/game/counter/ServingTestSupport.h"

#include <set>

namespace {

using game::QVPfCustomerChatDialog;
using game::QVPfNPCCustomer;
using QVMenuType = game::QVInteractableType::QVMenuType;
using Emotion = game::DescriptorElement::QVNPCEmotionType;

class ChatDialogTest : public servingtest::ServingTest {
protected:
    // Each call takes a bubble from the object pool, so a test that needs two takes the second
    // after the first has returned or works with separate instances.
    QVPfCustomerChatDialog* bubble() {
        auto* b = game::Managers::Instance()->ObjectPool()->PopupObject<QVPfCustomerChatDialog>(
            game::QVObjectPoolItemType::QVPfCustomerChatDialog, nullptr);
        EXPECT_NE(b, nullptr);
        return b;
    }
    // The path is relative to the bubble's root and must name an existing child, because the
    // lookup result is dereferenced at once.
    static engine::GameObject& child(QVPfCustomerChatDialog* b, const char* path) {
        return b->transform().find(path)->gameObject();
    }
    static float frameWidth(QVPfCustomerChatDialog* b) {
        return b->transform()
            .find("Pivot/Canvas/OrderMenu")
            ->gameObject()
            .getComponent<engine::RectTransform>()
            ->size()
            .x;
    }
};

TEST_F(ChatDialogTest, TheOrderFrameGrowsWithTheIconsShown) {
    auto* b = bubble();
    // The width is read before anything is shown, so the expectations depend on the prefab's own
    // one-icon width and not on a fixed number.
    const float stored = frameWidth(b);
    b->ShowChatDialogMenu({QVMenuType::PizzaCheese, QVMenuType::PizzaCheese, QVMenuType::PizzaCheese},
                          nullptr, 3.0f);
    EXPECT_TRUE(child(b, "Pivot/Canvas/OrderMenu/Icon2").activeSelf());
    EXPECT_FALSE(child(b, "Pivot/Canvas/OrderMenu/Icon3").activeSelf()) << "a slot beyond the order";
    EXPECT_FALSE(child(b, "Pivot/Canvas/Talk").activeSelf());
    // The stored width already holds one icon, so three icons add two steps: 2 * 112 = 224.
    EXPECT_FLOAT_EQ(frameWidth(b), stored + 2.0f * 112.0f);

    // This reuses the bubble that has just shown three icons. The slots and the width must be
    // worked out afresh from the stored width; widening or narrowing from the current one could
    // leave the frame 224 too wide.
    b->ShowChatDialogEmoji(static_cast<Emotion>(7), nullptr, 0.0f);
    EXPECT_TRUE(child(b, "Pivot/Canvas/OrderMenu/Icon0").activeSelf());
    EXPECT_FALSE(child(b, "Pivot/Canvas/OrderMenu/Icon1").activeSelf());
    EXPECT_EQ(child(b, "Pivot/Canvas/OrderMenu/Icon0").getComponent<engine::Image>()->sprite, nullptr)
        << "no picture for an unknown emotion";
    EXPECT_FLOAT_EQ(frameWidth(b), stored) << "laid out for one icon";
}

TEST_F(ChatDialogTest, ATalkLinePicksItsLayoutByTheEmoji) {
    auto* b = bubble();
    b->ShowChatDialogTalk("Too busy!", nullptr, nullptr, 3.0f);
    EXPECT_TRUE(child(b, "Pivot/Canvas/Talk").activeSelf());
    EXPECT_FALSE(child(b, "Pivot/Canvas/OrderMenu").activeSelf());
    EXPECT_TRUE(child(b, "Pivot/Canvas/Talk/NoEmoji").activeSelf());
    EXPECT_FALSE(child(b, "Pivot/Canvas/Talk/WithEmoji").activeSelf());
    EXPECT_EQ(child(b, "Pivot/Canvas/Talk/NoEmoji/Text").getComponent<engine::Text>()->text(), "Too busy!");

    // An empty sprite object is enough here: the layout is chosen by whether the pointer is null,
    // and the later check compares the pointer itself. Using the same bubble also proves that the
    // earlier layout is switched off.
    auto sprite = std::make_shared<engine::Sprite>();
    b->ShowChatDialogTalk("Again", sprite, nullptr, 3.0f);
    EXPECT_TRUE(child(b, "Pivot/Canvas/Talk/WithEmoji").activeSelf());
    EXPECT_FALSE(child(b, "Pivot/Canvas/Talk/NoEmoji").activeSelf());
    EXPECT_EQ(child(b, "Pivot/Canvas/Talk/WithEmoji/Emoji").getComponent<engine::Image>()->sprite, sprite);
    EXPECT_EQ(child(b, "Pivot/Canvas/Talk/WithEmoji/Text").getComponent<engine::Text>()->text(), "Again");
}

TEST_F(ChatDialogTest, ATimedBubbleHidesItselfOnceAndAnUntimedOneStays) {
    auto* timed = bubble();
    int exits = 0;
    timed->ShowChatDialogMenu(
        {QVMenuType::PizzaCheese}, [&exits] { ++exits; }, 3.0f);
    // The bubble is due at 3 s. The checks at 2.9 s and 3.1 s enclose that moment, and the further
    // 3 s would reveal a timer that fires again.
    runSeconds(2.9);
    EXPECT_EQ(exits, 0);
    EXPECT_FALSE(timed->IsObjectPooled());
    runSeconds(0.2);
    EXPECT_EQ(exits, 1);
    EXPECT_TRUE(timed->IsObjectPooled()) << "back in the pool";
    runSeconds(3.0);
    EXPECT_EQ(exits, 1) << "called once";

    auto* untimed = bubble();
    untimed->ShowChatDialogMenu(
        {QVMenuType::PizzaCheese}, [&exits] { ++exits; }, 0.0f);
    // With a duration of zero no countdown starts, so the callback is not called and the shared
    // counter stays at the 1 left by the timed bubble.
    runSeconds(5.0);
    EXPECT_FALSE(untimed->IsObjectPooled());
    EXPECT_EQ(exits, 1);
}

TEST_F(ChatDialogTest, AnotherFaceRestartsThePopInAndACountdownWithAPositiveDuration) {
    auto* b = bubble();
    engine::Transform* pivot = b->transform().find("Pivot");
    int first = 0, second = 0;
    // Timeline: the menu would end at 3 s, but the talk line shown at 1 s replaces it and moves
    // the end to 4 s. The check at 3.5 s lies past the old end and before the new one.
    b->ShowChatDialogMenu(
        {QVMenuType::PizzaCheese}, [&first] { ++first; }, 3.0f);
    runSeconds(1.0);
    EXPECT_FLOAT_EQ(pivot->localScale().x, 1.0f) << "popped in";
    b->ShowChatDialogTalk(
        "Hi", nullptr, [&second] { ++second; }, 3.0f);
    EXPECT_FLOAT_EQ(pivot->localScale().x, 0.0f) << "from zero again";
    runSeconds(2.5);
    EXPECT_FALSE(b->IsObjectPooled()) << "the countdown restarted";
    // Shown at 3.5 s with no duration and no callback, this changes the face only. The running
    // countdown still ends at 4 s, before the check at 4.1 s, and calls the second callback. The
    // first was replaced and is not called at all.
    b->ShowChatDialogTalk("Still", nullptr, nullptr, 0.0f);
    runSeconds(0.6);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1) << "a zero duration keeps the timer and the callback";
}

// A single-task tree run on a shipped customer.
class CustomerTaskTest : public servingtest::ServingTest {
protected:
    // The caller passes just the root node, which is wrapped here into a full document and
    // resolved through the engine's task registry. The document has to be set before the tree
    // starts. No time passes in here, so a test can still fill in task variables before its first
    // runSeconds.
    QVPfNPCCustomer* customerRunning(const nlohmann::json& root) {
        auto* c = game::Managers::Instance()->ObjectPool()->PopupCustomer<QVPfNPCCustomer>(
            game::DescriptorElement::QVCustomerType::Customer1, nullptr);
        EXPECT_NE(c, nullptr);
        auto loaded = engine::bt::TreeDocument::fromJson(nlohmann::json{{"root", root}}, "test",
                                                         engine().store<engine::bt::Registry>());
        EXPECT_TRUE(loaded) << loaded.error;
        c->BehaviourTree()->setDocument(loaded.document);
        c->BehaviourTree()->startTree();
        return c;
    }
    // Animations are recognised by the integer the customer writes to the AnimValue parameter, so
    // the tests need not look at clips or animator states.
    static int animValue(QVPfNPCCustomer* c) {
        return c->Anim()->Controller()->getInteger(engine::Animator::stringToHash("AnimValue"));
    }
};

TEST_F(CustomerTaskTest, WaitingForTheMenuPlaysEveryWaitingAnimationBeforeARepeat) {
    QVPfNPCCustomer* c = customerRunning({{"type", "QVBTCustomerCheckMenuPrepared"}});
    const game::QVAnimCustomer& anim = *c->Anim();
    const std::set<int> waiting = {anim._valWaitMenuIdle1, anim._valWaitMenuIdle2, anim._valWaitMenuIdle3,
                                   anim._valWaitMenuIdle4};
    const int idle = animValue(c);
    // The normal idle holds for 3 s, so at 2.9 s the value is unchanged and at 3.1 s the first
    // waiting animation has replaced it.
    runSeconds(2.9);
    EXPECT_EQ(animValue(c), idle) << "the normal idle first";
    runSeconds(0.2);
    std::vector<int> played{animValue(c)};
    EXPECT_TRUE(waiting.count(played.back())) << "the first waiting animation at 3 s";
    // The value is polled every half second and recorded only when it changes. Four recorded
    // values that together equal the waiting set mean that none came twice. This needs each
    // animation to last longer than one polling step, or a change could be missed.
    while (played.size() < 4) {
        runSeconds(0.5);
        if (animValue(c) != played.back()) played.push_back(animValue(c));
    }
    EXPECT_EQ(std::set<int>(played.begin(), played.end()), waiting) << "all four before a repeat";
    EXPECT_TRUE(c->BehaviourTree()->isRunning()) << "no order on the table: still waiting";
}

TEST_F(CustomerTaskTest, APausedWaitDoesNotAdvanceTheAnimations) {
    QVPfNPCCustomer* c = customerRunning({{"type", "QVBTCustomerCheckMenuPrepared"}});
    const int idle = animValue(c);
    // The wait counts 1 s before the pause and 1.5 s after it, 2.5 s in all and short of the 3 s
    // limit. If the 10 s pause counted, the animation would already have changed. Another 0.6 s
    // brings it to 3.1 s.
    runSeconds(1.0);
    c->EnableBehaviourTree(false);
    runSeconds(10.0);
    c->EnableBehaviourTree(true);
    runSeconds(1.5);
    EXPECT_EQ(animValue(c), idle) << "2.5 s of unpaused time";
    runSeconds(0.6);
    EXPECT_NE(animValue(c), idle);
}

TEST_F(CustomerTaskTest, ShouldGoOutFailsOnceThePaymentWasAskedFor) {
    QVPfNPCCustomer* c = customerRunning({{"type", "QVBTCustomerShouldGoOutStore"}});
    runSeconds(0.1);
    EXPECT_EQ(c->BehaviourTree()->tree()->result(), engine::bt::TaskStatus::Success)
        << "store closed and not asked to pay";
    c->RequestPayment(10.0f, nullptr, true);
    // The first run has finished with its result, so the tree is stopped and started again to make
    // the task judge the customer's new state.
    c->BehaviourTree()->stopTree();
    c->BehaviourTree()->startTree();
    runSeconds(0.1);
    EXPECT_EQ(c->BehaviourTree()->tree()->result(), engine::bt::TaskStatus::Failure) << "asked to pay: stays";
}

} // namespace

namespace {

// A dining table that hands out one menu object and takes it back.
class TableDouble : public game::QVPfInteractableObjectBase,
                    public game::IQVPfTableBase,
                    public game::IQVPfTableForCustomer {
public:
    std::vector<QVInteractionType>
    GetInteractableActionsForHolding(game::QVPfInteractableObjectBase*) override {
        return {};
    }
    std::vector<QVInteractionType>
    GetInteractableActionsForTarget(game::QVPfInteractableObjectBase*) override {
        return {};
    }
    bool TryOccupyTableForCustomer(game::IQVPfNPCCustomer*, int& chair) override {
        chair = 0;
        return true;
    }
    void UnOccupyCustomer(int, game::IQVPfNPCCustomer*) override {}
    int GetEmptyChairCountForCustomer(bool) const override { return 1; }
    int GetChairIndexToClean() const override { return -1; }
    bool Staff_CanOccupy(int) const override { return false; }
    engine::Transform* GetCustomerEnteringTablePoint(int) override { return &transform(); }
    bool PushTrayOn(game::IQVPfMenuServeTableTray*, int) override { return true; }
    // Taking the food empties the tray, as the menu object has one holder at a time. The counter
    // goes up on every call, even when the tray is empty, so it counts attempts and not portions.
    game::QVPfMenuObjectBase* PopupMenuFromTray(int) override {
        ++bites;
        game::QVPfMenuObjectBase* food = onTray;
        onTray = nullptr;
        return food;
    }
    bool PushMenuIntoTray(int, game::QVPfMenuObjectBase* menu) override {
        onTray = menu;
        return true;
    }
    // Records the arguments for the leaving test and reports success. The initial -1 and 0 show
    // that no call has come yet.
    bool ChangeTrayToTrash(int chair, float tip, bool) override {
        trashChair = chair;
        trashTip = tip;
        return true;
    }

    game::QVPfMenuObjectBase* onTray = nullptr;
    int bites = 0;
    int trashChair = -1;
    float trashTip = 0.0f;
};

TEST_F(CustomerTaskTest, EatingForFiveSecondsTakesOneBiteAndPutsItBack) {
    auto* table = engine().createObject("Table")->addComponent<TableDouble>();
    auto* cup = game::Managers::Instance()->ObjectPool()->PopupObject<game::QVPfMenuObjectBase>(
        game::QVObjectPoolItemType::QVPfCustomerCup, nullptr);
    ASSERT_NE(cup, nullptr);
    cup->SetMenuType(QVMenuType::DrinkCola);
    table->onTray = cup;
    QVPfNPCCustomer* c = customerRunning(
        {{"type", "QVBTCustomerEatFoodOnTable"},
         {"params", {{"DurationEat", 5.0f}, {"CurrentChairIndex", 0}, {"CurrentTable", nullptr}}}});
    // The table reaches the task through the customer's property in the shipped tree; here by its variable.
    auto* task = dynamic_cast<game::QVBTCustomerEatFoodOnTable*>(&c->BehaviourTree()->tree()->root());
    // The cast checks that the document really produced the expected task as its root before its
    // fields are written.
    ASSERT_NE(task, nullptr);
    task->CurrentTable = game::QVSharedTable::from(engine::Ref<game::QVPfInteractableObjectBase>(table));
    // The meal lasts 5 s and the checks fall at 0.9, 1.1, 4.9 and 5.1 s: before and after the
    // first bite at 1 s, then before and after the end.
    runSeconds(0.9);
    EXPECT_EQ(table->bites, 0);
    runSeconds(0.2);
    EXPECT_EQ(table->bites, 1) << "the first bite at 1 s";
    EXPECT_EQ(c->CurrentEatingFood(), cup);
    // A period of at least 6 s is longer than the whole 5 s meal, so no second bite fits in.
    EXPECT_GE(task->EatingPeriod(), 6.0f);
    runSeconds(3.8);
    EXPECT_EQ(c->CurrentEatingFood(), cup) << "still eating at 4.9 s";
    runSeconds(0.2);
    EXPECT_EQ(c->CurrentEatingFood(), nullptr);
    // The cup must be the same object the table gave out. Finishing the meal hands it back and
    // clears the customer's hold on it, so it is not left with two holders.
    EXPECT_EQ(table->onTray, cup) << "back on the tray when the time is up";
    EXPECT_FALSE(c->BehaviourTree()->isRunning());
}

TEST_F(CustomerTaskTest, LeavingTheTableTurnsTheTrayIntoTrashWithTheTableTip) {
    auto* table = engine().createObject("Table")->addComponent<TableDouble>();
    QVPfNPCCustomer* c =
        customerRunning({{"type", "QVBTCustomerUnoccupyFromTable"},
                         {"params", {{"OccupyingTableChairIndex", 1}, {"TipOnTable", 2.3f}}}});
    auto* task = dynamic_cast<game::QVBTCustomerUnoccupyFromTable*>(&c->BehaviourTree()->tree()->root());
    ASSERT_NE(task, nullptr);
    // The table is assigned after the tree starts but before time advances. Chair 1 and tip 2.3
    // come from the document's parameters and must reach the table unchanged.
    task->OccupyingTable = game::QVSharedTable::from(engine::Ref<game::QVPfInteractableObjectBase>(table));
    runSeconds(0.1);
    EXPECT_EQ(table->trashChair, 1);
    EXPECT_FLOAT_EQ(table->trashTip, 2.3f);
}

} // namespace
