/*
 * Checks the playing HUD from the shipped scene: counters that read the save, events that pulse
 * them, floating earning texts, button callbacks, the move count and the sliding layouts. Loading
 * the HUD is not enough to make it work; SetController fills the counters and binds the buttons.
 * Events arrive through the Messenger while the amounts live in the archive items, so a test
 * writes the save first and broadcasts afterwards. The last fixture swaps the scene for a small
 * document in which some of the HUD's references are left out.
 */
#include "tests/game/hud/HudTestSupport.h"

#include "game/controller/ControllerGame.h"
#include "game/effect/ui/QVPfUIEffectMoneyEarningText.h"
#include "game/framework/eventsystem/GameEvent.h"
#include "game/framework/eventsystem/Messenger.h"
#include "game/ui/hud/QVPfUICurrentOrder.h"
#include "game/ui/hud/QVPfUIMoveCount.h"
#include "game/ui/widgets/QVPfUIMoney.h"

#include <glm/gtc/epsilon.hpp>

namespace {

using game::GameEvent;
using game::Messenger;
using widgettest::Comp;
using widgettest::Obj;
using widgettest::Rect;
using widgettest::Ref;

// Paths begin with the scene's root object, because find() uses the first segment to choose the
// root and hands the rest to the transform.
const std::string kTop = "UI/MenuPlaying/LayoutTop";

class MenuPlayingTest : public hudtest::HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        // loadHud brings in just the UI root of the scene, so the controller gets an object of its
        // own here.
        controllerObject = engine().createForBuild("Controller");
        controller = controllerObject->addComponent<game::ControllerGame>();
        engine().finishBuild(*controllerObject);
    }

    game::ArchiveItems& items() { return game::Managers::Instance()->Archive()->Items(); }
    game::QVPfUIMoney* counter(const std::string& name) { return part<game::QVPfUIMoney>(kTop + "/" + name); }
    std::string counterText(const std::string& name) {
        return find(kTop + "/" + name + "/Text")->getComponent<engine::Text>()->text();
    }
    float iconScale(const std::string& name) {
        return find(kTop + "/" + name + "/Icon")->transform().localScale().x;
    }

    struct Floated {
        std::string text;
        glm::vec4 colour;
        glm::vec3 position;
    };
    // The running earning texts, after the frame that places them.
    std::vector<Floated> floated() {
        // Each call moves the engine on by one frame, so a call also uses up a little of the
        // effect's running time.
        engine().runFrames(1);
        std::vector<Floated> out;
        for (auto* effect : engine().findObjectsOfType<game::QVPfUIEffectMoneyEarningText>()) {
            auto* text = effect->gameObject().getComponentInChildren<engine::Text>();
            // An effect whose object is switched off counts as finished, even if the search still
            // returns it.
            if (!text || !effect->gameObject().activeSelf()) continue;
            out.push_back({text->text(), text->color, text->transform().position()});
        }
        return out;
    }

    engine::GameObject* controllerObject = nullptr;
    game::ControllerGame* controller = nullptr;
};

TEST_F(MenuPlayingTest, EnablingHidesTheLayoutsAndTheControllerFillsTheCountersFromTheSave) {
    items().SetMoney(1234.0f);
    items().SetEnergy(7);
    items().SetGem(3);
    game::QVPfUIMenuPlaying* hud = loadHud();
    ASSERT_NE(hud, nullptr);
    // loadHud has already activated the HUD object, yet its four layouts stay hidden until
    // ShowAllUI. find() reaches inactive objects too, which this check relies on.
    for (const char* layout : {"LayoutTop", "LayoutLeft", "LayoutRight", "LayoutBottom"})
        EXPECT_FALSE(find(std::string("UI/MenuPlaying/") + layout)->activeSelf()) << layout;
    EXPECT_EQ(find(kTop + "/TextLevel")->getComponent<engine::Text>()->text(), "LEVEL 1");
    EXPECT_EQ(find(kTop + "/MoveCount/Count")->getComponent<engine::Text>()->text(), "0");

    // The amounts were written to the save before this call, so the counters show them without a
    // change event.
    hud->SetController(controller);
    EXPECT_FLOAT_EQ(counter("Money")->Money(), 1234.0f);
    EXPECT_FLOAT_EQ(counter("Energy")->Money(), 7.0f);
    EXPECT_FLOAT_EQ(counter("Gem")->Money(), 3.0f);
    hud->ShowAllUI(true);
    EXPECT_TRUE(find(kTop)->activeSelf());
    // The widgets the gameplay task and the level map reach.
    EXPECT_NE(hud->PhoneForOrderButton(), nullptr);
    EXPECT_NE(hud->NextTask(), nullptr);
    EXPECT_NE(hud->DayAndTime(), nullptr);
    EXPECT_NE(hud->PendingCustomerOrder(), nullptr);
    EXPECT_NE(hud->CurrentOrder(), nullptr);
    EXPECT_EQ(hud->Money(), counter("Money"));
    EXPECT_EQ(hud->Energy(), counter("Energy"));
}

TEST_F(MenuPlayingTest, ChangeEventsRereadTheSaveAndAlwaysPulse) {
    game::QVPfUIMenuPlaying* hud = loadHud();
    hud->SetController(controller);
    hud->ShowAllUI(true);
    engine().runFrames(30);
    items().SetMoney(50.0f);
    // The save holds 50 and the event carries 999, which tells a reread of the save from a use of
    // the payload.
    Messenger::Broadcast<float>(GameEvent::EVENT_MONEY_CHANGED, 999.0f);
    EXPECT_FLOAT_EQ(counter("Money")->Money(), 50.0f) << "the payload is not used";
    // Five frames land inside the pulse, where the icon is larger than 1; thirty more are enough
    // for it to settle at exactly 1.
    engine().runFrames(5);
    EXPECT_GT(iconScale("Money"), 1.0f);
    engine().runFrames(30);
    EXPECT_FLOAT_EQ(iconScale("Money"), 1.0f);
    // The same amount again still pulses.
    Messenger::Broadcast<float>(GameEvent::EVENT_MONEY_CHANGED, 50.0f);
    engine().runFrames(5);
    EXPECT_GT(iconScale("Money"), 1.0f);
    items().SetEnergy(12);
    // For energy too the event is just a signal: it carries 0, and the counter shows the 12 from
    // the save.
    Messenger::Broadcast<int>(GameEvent::EVENT_ENERGY_CHANGED, 0);
    EXPECT_FLOAT_EQ(counter("Energy")->Money(), 12.0f);
    // Disabled, the HUD hears nothing.
    find("UI/MenuPlaying")->setActive(false);
    // The save changes to 80 while the HUD is off, so a counter that still reads 50 shows that the
    // event did not reach it.
    items().SetMoney(80.0f);
    Messenger::Broadcast<float>(GameEvent::EVENT_MONEY_CHANGED, 80.0f);
    EXPECT_FLOAT_EQ(counter("Money")->Money(), 50.0f);
}

TEST_F(MenuPlayingTest, EarningTextsFloatFromTheCountersInTheirColourAndDirection) {
    game::QVPfUIMenuPlaying* hud = loadHud();
    hud->SetController(controller);
    hud->ShowAllUI(true);
    // The anchors are read once, before the first effect; the vertical offset in each case is
    // measured from them.
    const glm::vec3 moneyAt = counter("Money")->GetMoneyTextPosition();
    const glm::vec3 energyAt = counter("Energy")->GetMoneyTextPosition();
    const glm::vec4 green(0.0f, 1.0f, 0.0f, 1.0f), red(1.0f, 0.0f, 0.0f, 1.0f);
    struct Case {
        bool money;
        float amount;
        std::string text;
        glm::vec4 colour;
        float dy;
    };
    // The sign decides prefix, colour and direction: a gain rises by 8 in green, a loss sinks by 8
    // in red. Zero money still floats, in green and without a plus. Money has one decimal and a
    // thousands separator, so -1234.5 becomes -$1,234.5, while energy is a plain whole number.
    const std::vector<Case> cases = {{true, 0.0f, "$0.0", green, 8.0f},
                                     {true, 12.5f, "+$12.5", green, 8.0f},
                                     {true, -1234.5f, "-$1,234.5", red, -8.0f},
                                     {false, 5.0f, "+5", green, 8.0f},
                                     {false, -5.0f, "-5", red, -8.0f}};
    for (const Case& c : cases) {
        if (c.money)
            Messenger::Broadcast<float>(GameEvent::EVENT_MONEY_EARNING_EFFECT, c.amount);
        else
            Messenger::Broadcast<int>(GameEvent::EVENT_ENERGY_EARNING_EFFECT, static_cast<int>(c.amount));
        const auto shown = floated();
        // Exactly one text may run here, which holds because each round waits for its own text to
        // finish.
        ASSERT_EQ(shown.size(), 1u) << c.text;
        EXPECT_EQ(shown[0].text, c.text);
        EXPECT_EQ(shown[0].colour, c.colour) << c.text;
        const glm::vec3 anchor = c.money ? moneyAt : energyAt;
        EXPECT_NEAR(shown[0].position.y - anchor.y, c.dy, 0.01f) << c.text;
        // Ninety frames are one and a half seconds, longer than the text floats, so the next case
        // starts with none running.
        engine().runFrames(90);
        EXPECT_TRUE(floated().empty()) << "back in the pool";
    }
    // No text for no energy, nor for a hidden counter.
    Messenger::Broadcast<int>(GameEvent::EVENT_ENERGY_EARNING_EFFECT, 0);
    EXPECT_TRUE(floated().empty());
    counter("Money")->gameObject().setActive(false);
    // An amount of 3 would float from a visible counter, so the hidden counter object is what
    // holds it back.
    Messenger::Broadcast<float>(GameEvent::EVENT_MONEY_EARNING_EFFECT, 3.0f);
    EXPECT_TRUE(floated().empty());
}

TEST_F(MenuPlayingTest, ButtonsRaiseTheirActionsOnlyOnceAControllerIsSet) {
    game::QVPfUIMenuPlaying* hud = loadHud();
    std::vector<std::string> calls;
    // The callbacks write to one shared list, so the comparison at the end checks their order as
    // well as how often each one ran.
    hud->SetOnButtonLaunchOrderApp([&] { calls.push_back("order app"); });
    hud->SetOnButtonAddMoney([&] { calls.push_back("add money"); });
    hud->SetOnButtonAddEnergy([&] { calls.push_back("add energy"); });
    hud->SetOnShowGuideForNotEnoughEnergy([&](game::QVNotEnoughEnergyReason r) {
        calls.push_back("guide " + std::to_string(static_cast<int>(r)));
    });
    hud->ShowAllUI(true);
    auto* phone = part<game::QVPfUISimpleButton>("UI/MenuPlaying/LayoutRight/ButtonPhoneForOrder");
    click(phone);
    EXPECT_TRUE(calls.empty()) << "no controller yet";
    hud->SetController(controller);
    click(phone);
    click(part<game::QVPfUISimpleButton>(kTop + "/Money/ButtonAdd"));
    click(part<game::QVPfUISimpleButton>(kTop + "/Energy/ButtonAdd"));
    // No callback belongs to the gem button, so this click must leave the list unchanged.
    click(part<game::QVPfUISimpleButton>(kTop + "/Gem/ButtonAdd"));
    // The order panel passes its request on through the HUD's guide callback, where SpeedUpOrder
    // arrives with the numeric value 101.
    hud->UICurrentOrder()->OnShowGuideForNotEnoughEnergy(
        game::DescriptorElement::QVReasonNotEnoughEnergy::SpeedUpOrder);
    EXPECT_EQ(calls, (std::vector<std::string>{"order app", "add money", "add energy", "guide 101"}));
    EXPECT_EQ(hud->OrderApp_GetButtonPos(), phone->GetCenterPosition());
}

TEST_F(MenuPlayingTest, MoveCountShowsWhatIsLeftNeverBelowZero) {
    game::QVPfUIMenuPlaying* hud = loadHud();
    // The first number is the moves used and the second the moves allowed: 5 - 7 would be -2 and
    // is held at 0, while 5 - 2 gives 3.
    hud->MoveCount_SetCount(7, 5, true);
    EXPECT_EQ(find(kTop + "/MoveCount/Count")->getComponent<engine::Text>()->text(), "0");
    hud->MoveCount_SetCount(2, 5, false);
    EXPECT_EQ(find(kTop + "/MoveCount/Count")->getComponent<engine::Text>()->text(), "3");
}

TEST_F(MenuPlayingTest, SpecialItemSlidesEveryLayoutOutAndBack) {
    game::QVPfUIMenuPlaying* hud = loadHud();
    auto* left = find("UI/MenuPlaying/LayoutLeft")->getComponent<engine::RectTransform>();
    auto* top = find(kTop)->getComponent<engine::RectTransform>();
    const glm::vec2 leftHome = left->anchoredPosition(), topHome = top->anchoredPosition();
    // Half a second is thirty frames, so after forty the slide is over and the positions can be
    // compared exactly.
    hud->ShowUIForSpecialItem(true, 0.5f);
    engine().runFrames(40);
    // Each layout leaves over its own edge: the left one moves 512 to the left, the top one 512
    // upwards. Both are measured from the home positions read before the slide.
    EXPECT_EQ(left->anchoredPosition(), leftHome + glm::vec2(-512.0f, 0.0f));
    EXPECT_EQ(top->anchoredPosition(), topHome + glm::vec2(0.0f, 512.0f));
    hud->ShowUIForSpecialItem(false, 0.5f);
    engine().runFrames(40);
    EXPECT_EQ(left->anchoredPosition(), leftHome);
}

// Small documents for the wiring order: a HUD missing a piece.
class MenuPlayingWiringTest : public MenuPlayingTest {
protected:
    static widgettest::json Layout(const std::string& name) { return Obj(name, {Rect()}); }

    // Builds a HUD under the root H with a money counter, a settings button and a phone button.
    // The flags decide which references the HUD receives, not which objects exist, so a button the
    // HUD does not know can still be found by its path.
    game::QVPfUIMenuPlaying* loadPartial(bool withLayouts, bool withPhone) {
        widgettest::json fields = {{"_btnSettings", Ref("H/ButtonSettings")}, {"_uiMoney", Ref("H/Money")}};
        if (withLayouts)
            for (const char* l : {"_layoutTop", "_layoutLeft", "_layoutRight", "_layoutBottom"})
                fields[l] = Ref(std::string("H/") + (l + 1));
        if (withPhone) fields["_btnPhoneForOrder"] = Ref("H/ButtonPhone");
        const widgettest::json money =
            Obj("Money",
                {Rect(), Comp("QVPfUIMoney", {{"_textMoney", Ref("H/Money/Text")},
                                              {"_imgMoneyIcon", Ref("H/Money/Icon")},
                                              {"_buttonAdd", Ref("H/Money/ButtonAdd")}})},
                {Obj("Text", {Rect(), Comp("Text")}), Obj("Icon", {Rect(), Comp("Image")}),
                 widgettest::SimpleButton("H/Money", "ButtonAdd")});
        engine::GameObject* root = widgettest::Load(
            engine(), Obj("H", {Rect(), Comp("QVPfUIMenuPlaying", fields)},
                          {Layout("layoutTop"), Layout("layoutLeft"), Layout("layoutRight"),
                           Layout("layoutBottom"), widgettest::SimpleButton("H", "ButtonSettings"),
                           widgettest::SimpleButton("H", "ButtonPhone"), money}));
        return root ? root->getComponent<game::QVPfUIMenuPlaying>() : nullptr;
    }
};

TEST_F(MenuPlayingWiringTest, WiringStopsAtTheFirstMissingPiece) {
    int launches = 0, adds = 0;
    // Without a layout nothing is bound: not even the settings button.
    game::QVPfUIMenuPlaying* bare = loadPartial(false, true);
    ASSERT_NE(bare, nullptr);
    bare->SetController(controller);
    bare->SetOnButtonLaunchOrderApp([&] { ++launches; });
    // This HUD does have its phone reference, so the silent click comes from the missing layouts
    // alone.
    click(part<game::QVPfUISimpleButton>("H/ButtonPhone"));
    EXPECT_EQ(launches, 0);
    // The next HUD has the same root name, and find() looks roots up by name. The first one must
    // therefore be gone at once, or the paths below could lead to its buttons.
    engine().destroyImmediate(&bare->gameObject());

    // Without a phone button: the settings button works, the add buttons stay unbound.
    game::QVPfUIMenuPlaying* noPhone = loadPartial(true, false);
    noPhone->SetController(controller);
    noPhone->SetOnButtonAddMoney([&] { ++adds; });
    // Together the two halves give the order of the wiring: layouts, settings button, phone
    // button, add buttons. The add button's own reference is set here, but the missing phone ends
    // the wiring before its turn.
    click(part<game::QVPfUISimpleButton>("H/Money/ButtonAdd"));
    EXPECT_EQ(adds, 0);
    EXPECT_TRUE(part<game::QVPfUISimpleButton>("H/ButtonSettings")->OnButtonClicked != nullptr);
}

} // namespace
