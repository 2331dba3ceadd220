/*
 * Drives pooled popups through their setters and checks what ends up on screen: label text, icons,
 * check marks, frame height and position. The fixture loads the data tables first, and the tests
 * then take a popup by its pool type. The chooser and the recipe checklist are fed through their
 * interfaces, while the assertions read rows and frame from the concrete class. Expected names
 * come from the locale handler rather than from literals, so they follow its current language. The
 * tests also cover reuse, that is, rows parked by a shorter list and labels reset by DestroySelf.
 */
#include "engine/tween/TweenManager.h"
#include "game/managers/locale/QVLocaleHandler.h"
#include "game/ui/popup/QVPfUIChooseMenuToCook.h"
#include "game/ui/popup/QVPfUIContainerBoxContents.h"
#include "game/ui/popup/QVPfUIContainerBoxItemCount.h"
#include "game/ui/popup/QVPfUICookingMenuRecipe.h"
#include "game/ui/popup/QVPfUITipBoxContents.h"
#include "tests/game/checkout/CheckoutTestSupport.h"

#include <vector>

using game::QVDataTypeIngredientType;
using Mark = game::QVPfUICookingMenuRecipeItem::_QVCheckMarkType;
using Menu = game::QVInteractableType::QVMenuType;
using QVType = game::QVInteractableType::QVType;
using Pool = game::QVObjectPoolItemType;

namespace {

class WorldPopupTest : public checkouttest::ShippedScreenTest {
protected:
    // The base set-up runs first, since the tables are loaded on top of what it prepares.
    void SetUp() override {
        ShippedScreenTest::SetUp();
        LoadTables();
        game::QVLocaleHandler::Instance();
    }
    // Keeps the order given, which matters because the checklist's rows and marks are compared by
    // index.
    static std::vector<QVDataTypeIngredientType> Ingredients(std::initializer_list<QVType> types) {
        std::vector<QVDataTypeIngredientType> out;
        for (QVType t : types)
            out.emplace_back(t);
        return out;
    }
    // The path is relative to the popup and has to lead to an object carrying a Text, as neither
    // lookup is checked for null.
    static std::string TextOf(engine::Component* popup, const std::string& path) {
        return popup->transform().find(path)->gameObject().getComponent<engine::Text>()->text();
    }
    static std::string Name(QVType type) { return game::QVLocaleHandler::Instance().NameOf(type); }
};

} // namespace

TEST_F(WorldPopupTest, TheChooserShowsOneRowPerRecipeSizedToItsRowsAndReportsTheMenu) {
    auto* chooser = Pop<game::QVPfUIChooseMenuToCook>(Pool::QVPfUIChooseMenuToCook);
    std::vector<Menu> pressed;
    game::IQVPfUIChooseMenuToCook* view = chooser;
    view->SetOnButtonClickMenuToCook([&](Menu menu) { pressed.push_back(menu); });
    // None sits in the middle on purpose: the rows after it must close up, so PizzaPepperoni,
    // third in this list, becomes row 1.
    view->SetAllPossibleMenuTypes(
        {Menu::PizzaCheese, Menu::None, Menu::PizzaPepperoni, Menu::PizzaVeggie, Menu::PizzaSupreme});
    // Asserted rather than expected, because the lines below index into the rows.
    ASSERT_EQ(chooser->Items().size(), 4u) << "None is skipped";
    EXPECT_FLOAT_EQ(chooser->Frame()->size().y, 296.0f) << "72 + 4 x 56";
    EXPECT_EQ(chooser->Items()[0]->TextMenuName()->text(),
              game::QVLocaleHandler::Instance().NameOf(Menu::PizzaCheese));
    EXPECT_NE(chooser->Items()[0]->IconMenu()->sprite, nullptr);
    EXPECT_EQ(view->GetTutorialHandPointFor(Menu::PizzaCheese),
              chooser->Items()[0]->transform().find("HandPoint"));
    // A menu that has no row gives null, not some other row's hand point.
    EXPECT_EQ(view->GetTutorialHandPointFor(Menu::PizzaBBQChicken), nullptr);

    view->ShowDialogBox(false);
    Click(chooser->Items()[1]->Button());
    EXPECT_EQ(pressed, (std::vector<Menu>{Menu::PizzaPepperoni}));

    // One menu after four leaves one row in use and three parked, and the frame shrinks to 72 + 1
    // x 56 = 128.
    view->SetAllPossibleMenuTypes({Menu::PizzaSteak});
    EXPECT_EQ(chooser->Items().size(), 1u);
    EXPECT_EQ(chooser->ParkedCount(), 3u) << "rows are parked and reused, not made again";
    EXPECT_FLOAT_EQ(chooser->Frame()->size().y, 128.0f);
}

TEST_F(WorldPopupTest, AFrameSlidesUpFromBelowAndHidesAtOnce) {
    auto* chooser = Pop<game::QVPfUIChooseMenuToCook>(Pool::QVPfUIChooseMenuToCook);
    engine::GameObject& root = chooser->transform().find("Pivot")->gameObject();
    EXPECT_FALSE(root.activeSelf());
    chooser->ShowDialogBox(true);
    EXPECT_TRUE(root.activeSelf());
    // Checked before any frame has run: showing puts the frame 512 below its resting place at
    // once, and the slide then brings it to zero within the 30 frames.
    EXPECT_EQ(chooser->Frame()->transform().localPosition(), glm::vec3(0, -512, 0));
    engine().runFrames(30);
    EXPECT_EQ(chooser->Frame()->transform().localPosition(), glm::vec3(0.0f));
    // Shown and hidden again with no frame in between, so the slide has only just begun. The frame
    // must still end at its resting position and not stay at -512.
    chooser->ShowDialogBox(true);
    chooser->HideDialogBox(true);
    EXPECT_FALSE(root.activeSelf());
    EXPECT_EQ(chooser->Frame()->transform().localPosition(), glm::vec3(0.0f));
}

TEST_F(WorldPopupTest, TheChecklistTicksPlacedTypesAndCrossesTheRestOnceEnoughArePlaced) {
    auto* recipe = Pop<game::QVPfUICookingMenuRecipe>(Pool::QVPfUICookingMenuRecipe);
    game::IQVPfUICookingMenuRecipe* view = recipe;
    view->SetAllIngredients(
        Menu::PizzaSupreme,
        Ingredients({QVType::Ingredient_Dough, QVType::Ingredient_TomatoSauce, QVType::Ingredient_Cheese,
                     QVType::Ingredient_Pepperoni, QVType::Ingredient_Mushroom}));
    ASSERT_EQ(recipe->Items().size(), 5u);
    EXPECT_FLOAT_EQ(recipe->Frame()->size().y, 72.0f + 5 * 56.0f);
    EXPECT_EQ(recipe->TextMenuName()->text(), game::QVLocaleHandler::Instance().NameOf(Menu::PizzaSupreme));
    EXPECT_EQ(recipe->Items()[2]->TextIngredient()->text(), Name(QVType::Ingredient_Cheese));
    // Reads the rows afresh at each call, so one lambda serves every update below.
    auto marks = [&] {
        std::vector<Mark> out;
        for (const auto& row : recipe->Items())
            out.push_back(row->CheckMarkType());
        return out;
    };
    using M = std::vector<Mark>;

    auto three =
        Ingredients({QVType::Ingredient_Dough, QVType::Ingredient_TomatoSauce, QVType::Ingredient_Cheese});
    // Three placed out of five is still short of the recipe's count, so the two missing types stay
    // unmarked instead of being crossed.
    view->UpdateCompleteIngredient(&three);
    EXPECT_EQ(marks(), (M{Mark::Check, Mark::Check, Mark::Check, Mark::None, Mark::None}));
    EXPECT_TRUE(recipe->Items()[0]->transform().find("Pivot/Check")->gameObject().activeSelf());

    // A wrong type counts towards the five but ticks nothing; the missing recipe type is crossed.
    auto five =
        Ingredients({QVType::Ingredient_Dough, QVType::Ingredient_TomatoSauce, QVType::Ingredient_Cheese,
                     QVType::Ingredient_Pepperoni, QVType::Ingredient_Steak});
    // Five placed reaches the count. Steak is not in the recipe and has no row, while Mushroom,
    // row 4, is the one still missing and gets the X.
    view->UpdateCompleteIngredient(&five);
    EXPECT_EQ(marks(), (M{Mark::Check, Mark::Check, Mark::Check, Mark::Check, Mark::X}));
    EXPECT_TRUE(recipe->Items()[4]->transform().find("Pivot/X")->gameObject().activeSelf());

    std::vector<QVDataTypeIngredientType> none;
    // Marks follow the list passed in and do not accumulate: an empty list clears the ticks and
    // the cross, and a null list gives the same result.
    view->UpdateCompleteIngredient(&none);
    EXPECT_EQ(marks(), (M(5, Mark::None)));
    view->UpdateCompleteIngredient(nullptr);
    EXPECT_EQ(marks(), (M(5, Mark::None)));
}

TEST_F(WorldPopupTest, TheBoxLabelsShowCountsVolumesAndAnEmptyBox) {
    auto* contents = Pop<game::QVPfUIContainerBoxContents>(Pool::QVPfUIContainerBoxContents);
    // Drinks are labelled by volume, other ingredients by number: 5 units read 1.5 L, which is 0.3
    // L a unit.
    contents->SetItemContents(QVType::Ingredient_Cola, 5);
    EXPECT_EQ(TextOf(contents, "Panel/Name"), Name(QVType::Ingredient_Cola));
    EXPECT_EQ(TextOf(contents, "Panel/Count"), "Volume: 1.5 L");
    contents->SetItemContents(QVType::Ingredient_Cheese, 12);
    EXPECT_EQ(TextOf(contents, "Panel/Count"), "Quantity: 12");
    auto* icon = contents->transform().find("Panel/Icon")->gameObject().getComponent<engine::Image>();
    EXPECT_TRUE(icon->enabled());
    EXPECT_NE(icon->sprite, nullptr);
    // The type is still Cheese here, so it is the zero count alone that turns the icon off.
    contents->SetItemContents(QVType::Ingredient_Cheese, 0);
    EXPECT_FALSE(icon->enabled()) << "no icon for an empty box";
    contents->DestroySelf();
    // The popup is still readable after DestroySelf, which blanks its text so that the next user
    // does not start with the old contents.
    EXPECT_EQ(TextOf(contents, "Panel/Name"), "") << "reset on return";

    auto* count = Pop<game::QVPfUIContainerBoxItemCount>(Pool::QVPfUIContainerBoxItemCount);
    count->SetContentCount(QVType::Ingredient_Pepperoni, 7);
    EXPECT_EQ(TextOf(count, "Panel/Contents"), Name(QVType::Ingredient_Pepperoni) + ": 7 items");
    count->SetContentCount(QVType::Ingredient_LemonLime, 5);
    EXPECT_EQ(TextOf(count, "Panel/Contents"), Name(QVType::Ingredient_LemonLime) + ": 1.5 L");
    count->SetContentCount(QVType::Ingredient_Pepperoni, 0);
    EXPECT_EQ(TextOf(count, "Panel/Contents"), "Empty");
    // No type at all must be accepted too, and it leaves the icon off.
    count->SetContentCount(QVType::None, 0);
    EXPECT_FALSE(
        count->transform().find("Panel/Icon")->gameObject().getComponent<engine::Image>()->enabled());
}

TEST_F(WorldPopupTest, TheTipLabelShowsThePriceWithThousandsCommas) {
    auto* tip = Pop<game::QVPfUITipBoxContents>(Pool::QVPfUITipBoxContents);
    tip->ShowDialog(12.5f);
    EXPECT_EQ(TextOf(tip, "Panel/Amount"), "$12.5");
    // 12.5 is too short for a comma, 1234.5 needs one, and both keep a single decimal.
    tip->ShowDialog(1234.5f);
    EXPECT_EQ(TextOf(tip, "Panel/Amount"), "$1,234.5");
    tip->DestroySelf();
    // This label resets to a formatted zero amount, unlike the box label, which resets to empty
    // text.
    EXPECT_EQ(TextOf(tip, "Panel/Amount"), "$0.0");
}
