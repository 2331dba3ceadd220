/*
 * Checks how pizzas, cooked pizzas, the working board and the customer cup place and give back
 * what they hold. Objects are built from inline JSON whose "ref" values are paths starting at the
 * object's own root name, then driven by their public calls and read back through local
 * transforms. CookedPizzaTest shares FoodTest's base and adds a ring of pieces, where the builder
 * and the offset helper must use the same angle and radius. After an animated call, a test has to
 * advance time with runSeconds before it reads the end position.
 */
#include "tests/game/stockobjects/StockObjectTestSupport.h"

#include "game/map/interactable/StaffOccupyFacility/QVPfCustomerCup.h"
#include "game/map/interactable/StaffOccupyFacility/QVPfPizza.h"
#include "game/map/interactable/StaffOccupyFacility/QVPfPizzaCooked.h"
#include "game/map/interactable/StaffOccupyFacility/QVPfPizzaWorkingBoard.h"

namespace stocktest {
namespace {

constexpr float kEps = 1e-4f;

class FoodTest : public StockObjectTest {
protected:
    // Each ingredient gets _interactableType 10301, which the tests read back as
    // Ingredient_Cheese, so only the height varies. std::to_string writes six decimals: 0.02f
    // becomes 0.020000, and a height below a millionth would be lost.
    game::QVPfCookableObjectBase* ingredient(float height) {
        auto* food = make<game::QVPfCookableObjectBase>(
            R"({"name": "I", "components": [{"type": "QVPfCookableObjectBase",
            "fields": {"_interactableType": 10301, "_meshHeight": )" +
            std::to_string(height) + "}}]}");
        return food;
    }
    game::QVPfPizza* pizza() {
        return make<game::QVPfPizza>(R"({"name": "P", "components": [{"type": "QVPfPizza"}]})");
    }
    float y(game::QVPfCookableObjectBase* food) { return food->transform().localPosition().y; }
};

TEST_F(FoodTest, IngredientsStackByHalfHeights) {
    auto* p = pizza();
    auto* a = ingredient(0.02f);
    auto* b = ingredient(0.01f);
    auto* c = ingredient(0.01f);
    for (auto* food : {a, b, c})
        ASSERT_TRUE(p->PushIngredient(food, false, 1.0f));
    // The first ingredient is centred on 0. Each later centre adds the half height below it and
    // its own: b is at 0.01 + 0.005 = 0.015, and c at 0.015 + 0.005 + 0.005 = 0.025. The next push
    // point is the top of c, 0.025 + 0.005 = 0.03.
    EXPECT_NEAR(y(a), 0.0f, kEps);
    EXPECT_NEAR(y(b), 0.015f, kEps);
    EXPECT_NEAR(y(c), 0.025f, kEps);
    EXPECT_NEAR(p->NextLocalPushPoint().y, 0.03f, kEps);
    EXPECT_EQ(p->GetPendingIngredientCount(QVType::Ingredient_Cheese), 3);
    // Popping takes the last one pushed, and the push point drops to the top of b, 0.015 + 0.005 =
    // 0.02. The two that remain then come out together in push order.
    EXPECT_EQ(p->PopupIngredient(nullptr), c);
    EXPECT_NEAR(p->NextLocalPushPoint().y, 0.02f, kEps);
    EXPECT_EQ(p->PopupAllIngredient(nullptr), (game::QVPfMenuObjectBase::IngredientList{a, b}));
    // The comparison is exact, so emptying the pizza has to restore the height to 0 with no
    // rounding remainder.
    EXPECT_EQ(p->NextLocalPushPoint().y, 0.0f);
    EXPECT_EQ(p->PeekLastIngredient(), QVType::None);
    EXPECT_FALSE(p->PushIngredient(nullptr, false, 1.0f));

    auto* q = pizza();
    // The last argument scales the half height that the push adds: 0.02 / 2 * 2.2 = 0.022.
    q->PushIngredient(ingredient(0.02f), false, 2.2f);
    EXPECT_NEAR(q->NextLocalPushPoint().y, 0.022f, kEps);
}

TEST_F(FoodTest, AnIngredientWithARootLandsThereAndItsSlicesGoToTheRootsChildren) {
    auto* p =
        make<game::QVPfPizza>(R"({"name": "P", "children": [{"name": "Cheese", "position": [0.1, 0.005, 0],
        "children": [{"name": "S0"}, {"name": "S1"}]}], "components": [{"type": "QVPfPizza", "fields":
        {"_ingredientSliceObjectPosInfo": [{"IngredientType": 10301, "RootParent": {"ref": "P/Cheese"}}]}}]})");
    auto* first = ingredient(0.02f);
    p->PushIngredient(first, false, 1.0f);
    EXPECT_NEAR(glm::distance(first->transform().localPosition(), glm::vec3(0.1f, 0.005f, 0.0f)), 0.0f, kEps);
    auto* second = ingredient(0.02f);
    p->PushIngredient(second, false, 1.0f);
    // The expected height is the root's 0.005 plus half of 0.02, so 0.015. Without a root, two
    // ingredients of this height would lie 0.02 apart.
    EXPECT_NEAR(y(second), 0.015f, kEps);
    ASSERT_NE(p->GetOverridableSliceObjectPositionsFor(QVType::Ingredient_Cheese), nullptr);
    // The slice positions are the root's children, S0 and S1. A type with no entry in the list
    // gives null, not an empty list.
    EXPECT_EQ(p->GetOverridableSliceObjectPositionsFor(QVType::Ingredient_Cheese)->size(), 2u);
    EXPECT_EQ(p->GetOverridableSliceObjectPositionsFor(QVType::Ingredient_Dough), nullptr);
}

class CookedPizzaTest : public FoodTest {
protected:
    // Six pieces around the centre, 60 degrees apart.
    game::QVPfPizzaCooked* cooked(int pieces = 6) {
        nlohmann::json children = nlohmann::json::array(), refs = nlohmann::json::array();
        for (int i = 0; i < pieces; ++i) {
            // Piece 0 at 30 degrees lies towards +x and +z, piece 3 at 210 degrees towards -x and
            // -z. The offset helper repeats this formula, so both must change together.
            const float a = glm::radians(30.0f + 60.0f * i);
            children.push_back({{"name", "P" + std::to_string(i)},
                                {"position", {0.1f * std::cos(a), 0.0f, 0.1f * std::sin(a)}},
                                {"components", {{{"type", "QVPfPizzaCookedPiece"}}}}});
            refs.push_back({{"ref", "C/Root/P" + std::to_string(i)}});
        }
        // In nlohmann's brace syntax a list of string-keyed pairs becomes an object, and one more
        // pair of braces makes an array of it. Dropping a pair here would turn "children" or
        // "components" into an object.
        nlohmann::json root = {
            {"name", "C"},
            {"children", {{{"name", "Root"}, {"children", children}}}},
            {"components",
             {{{"type", "QVPfPizzaCooked"},
               {"fields", {{"_rootPizzaPiece", {{"ref", "C/Root"}}}, {"_pizzaPieces", refs}}}}}}};
        return make<game::QVPfPizzaCooked>(root.dump());
    }
    // Gives the piece's shift from its resting place, in Root's space. The piece is looked up by
    // path, so it must be a child of Root when this is called.
    glm::vec3 offset(game::QVPfPizzaCooked* c, int i, int pieces = 6) {
        const float a = glm::radians(30.0f + 60.0f * i);
        (void)pieces;
        return c->transform().find("Root/P" + std::to_string(i))->localPosition() -
               glm::vec3(0.1f * std::cos(a), 0.0f, 0.1f * std::sin(a));
    }
};

TEST_F(CookedPizzaTest, CutsMoveThePiecesApartByTheTable) {
    auto* c = cooked();
    const float d = 0.005f;
    struct Row {
        int cuts;
        std::vector<glm::vec3> offsets;
    };
    // One cut moves pieces 0 to 2 to -x and 3 to 5 to +x. Two cuts keep those x shifts and add one
    // along z, so piece 0 ends at (-0.005, 0, -0.005).
    const std::vector<Row> rows = {
        {0, std::vector<glm::vec3>(6, glm::vec3(0.0f))},
        {1, {{-d, 0, 0}, {-d, 0, 0}, {-d, 0, 0}, {d, 0, 0}, {d, 0, 0}, {d, 0, 0}}},
        {2, {{-d, 0, -d}, {-d, 0, d}, {-d, 0, d}, {d, 0, d}, {d, 0, -d}, {d, 0, -d}}},
    };
    // The same pizza goes through all the rows, so a shift must be measured from the resting
    // place. If shifts added up, piece 0 would be at x = -0.01 after the second cut.
    for (const Row& row : rows) {
        c->SetSliceCount(row.cuts, false);
        for (int i = 0; i < 6; ++i)
            EXPECT_NEAR(glm::distance(offset(c, i), row.offsets[i]), 0.0f, kEps)
                << row.cuts << " cuts, piece " << i;
    }
    // From three cuts on, only the distance from rest is checked, 0.01 for each piece. The
    // direction is left open.
    for (int cuts : {3, 5}) {
        c->SetSliceCount(cuts, false);
        for (int i = 0; i < 6; ++i)
            EXPECT_NEAR(glm::length(offset(c, i)), 0.01f, kEps) << cuts;
    }
    // The animated form has to reach the same place as the immediate one within 0.25 seconds.
    c->SetSliceCount(1, true);
    runSeconds(0.25);
    EXPECT_NEAR(glm::distance(offset(c, 0), glm::vec3(-d, 0, 0)), 0.0f, kEps);
}

TEST_F(CookedPizzaTest, FourPiecesIgnoreTheEntriesForFourAndFive) {
    auto* c = cooked(4);
    c->SetSliceCount(2, false);
    // Piece 3 gets the two-cut entry (d, 0, d) just as in a pizza of six. Entries 4 and 5 have no
    // piece here and must be passed over.
    EXPECT_NEAR(glm::distance(offset(c, 3), glm::vec3(0.005f, 0, 0.005f)), 0.0f, kEps);
}

TEST_F(CookedPizzaTest, APieceLeavesAndComesBackOnce) {
    auto* c = cooked();
    engine::GameObject* hand = engine().createObject("Hand");
    game::QVPfPizzaCookedPiece* piece = c->PopupPizzaPiece(0, &hand->transform());
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->PieceIndex, 0);
    EXPECT_EQ(piece->transform().parent(), &hand->transform());
    EXPECT_EQ(c->PopupPizzaPiece(0, nullptr), nullptr);
    auto* other = c->transform().find("Root/P1")->gameObject().getComponent<game::QVPfPizzaCookedPiece>();
    c->PushPizzaPiece(1, other, false); // still on the pizza
    // Moves the piece well away in the hand's space, so that the final check shows the push really
    // brought it back.
    piece->transform().setLocalPosition(glm::vec3(1.0f));
    c->PushPizzaPiece(0, piece, true);
    // The place counts as taken as soon as the push is made, before the piece has arrived. No cut
    // was set, so its target is an offset of zero.
    EXPECT_TRUE(c->HasPieceOnPizza(0));
    runSeconds(0.55);
    EXPECT_NEAR(glm::length(offset(c, 0)), 0.0f, kEps);
}

TEST_F(FoodTest, TheWrapperHoldsOneFoodAndItsLidUsesItsOwnDurations) {
    auto* w = make<game::QVPfPizzaWorkingBoard>(R"({"name": "W", "children": [{"name": "Base"},
        {"name": "Lid", "components": [{"type": "QVRotatingDoor", "fields": {"_angleOpened": [90, 0, 0], "_durationOpen": 0.2}}]}],
        "components": [{"type": "QVPfPizzaWorkingBoard", "fields": {"_interactableType": 72,
        "_basePoint": {"ref": "W/Base"}, "_door": {"ref": "W/Lid"}}}]})");
    auto* p = pizza();
    // A successful push returns 0.5, while a push onto an occupied board returns 0 and leaves the
    // first pizza in place.
    EXPECT_EQ(w->PushFood(p, true), 0.5f);
    EXPECT_EQ(w->PushFood(pizza(), true), 0.0f);
    EXPECT_EQ(w->PeekFood(), p);
    EXPECT_TRUE(w->PushIngredient(ingredient(0.01f), false, 1.0f));
    EXPECT_EQ(w->GetAllIngredientCount(), 1);
    EXPECT_EQ(w->DurationOpen(), 0.2f);
    auto* lid = w->transform().find("Lid")->gameObject().getComponent<game::QVRotatingDoor>();
    // The 0.3 passed in must give way to the door's own 0.2. Running 0.25 seconds tells them
    // apart: a 0.2 second swing has ended by then, a 0.3 second one has not.
    w->OpenLid(0.3f);
    EXPECT_TRUE(lid->IsAnimating());
    runSeconds(0.25);
    EXPECT_FALSE(lid->IsAnimating());
    w->CloseLid(0.0f);
    EXPECT_FALSE(lid->IsOpened());
    // No time runs between the two readings, so they can be compared exactly: leaving the board
    // without a new parent must keep the world position. The ingredient count then reads 0 because
    // the board no longer holds a food.
    const glm::vec3 where = p->transform().position();
    EXPECT_EQ(w->PopupFood(nullptr), p);
    EXPECT_EQ(w->PeekFood(), nullptr);
    EXPECT_EQ(p->transform().position(), where);
    EXPECT_EQ(w->GetAllIngredientCount(), 0);
}

TEST_F(FoodTest, TheCupSurfaceWidensAndRisesWithTheFill) {
    auto* cup =
        make<game::QVPfCustomerCup>(R"({"name": "Cup", "children": [{"name": "Lid", "scale": [2, 2, 2]},
        {"name": "Cola"}, {"name": "Lemon"}], "components": [{"type": "QVPfCustomerCup", "fields": {"_interactableType": 71,
        "_lid": {"ref": "Cup/Lid"}, "_coffeeSurfaces": [{"Recipe": 2001, "Sufface": {"ref": "Cup/Cola"}},
        {"Recipe": 2002, "Sufface": {"ref": "Cup/Lemon"}}]}}]})");
    engine::Transform& lid = *cup->transform().find("Lid");
    engine::Transform& cola = *cup->transform().find("Cola");
    EXPECT_FALSE(lid.gameObject().activeSelf());
    cup->NotifyMenu(QVMenuType::DrinkCola);
    EXPECT_TRUE(cola.gameObject().activeSelf());
    EXPECT_FALSE(cup->transform().find("Lemon")->gameObject().activeSelf());
    struct Row {
        float fill;
        glm::vec3 scale;
        float height;
    };
    // Width is 1 + 0.48 * fill and height 0.09 * fill, so 0.5 gives 1.24 and 0.045. A fill of 0 is
    // a special case that scales the surface to nothing instead of to 1. A fill of 2 is held at 1,
    // giving 1.48 and not 1.96.
    for (const Row& row : {Row{0.5f, {1.24f, 1, 1.24f}, 0.045f}, Row{0.0f, glm::vec3(0.0f), 0.0f},
                           Row{2.0f, {1.48f, 1, 1.48f}, 0.09f}}) {
        cup->SetFillAmount(row.fill);
        EXPECT_NEAR(glm::distance(cola.localScale(), row.scale), 0.0f, kEps) << row.fill;
        EXPECT_NEAR(cola.localPosition().y, row.height, kEps) << row.fill;
    }
    // A menu that matches none of the cup's recipes hides the surface that was showing.
    cup->NotifyMenu(QVMenuType::SideFrenchFries);
    EXPECT_FALSE(cola.gameObject().activeSelf());
    // The lid appears at once and must end at its authored scale of 2, not at 1.
    cup->CloseLid(0.2f);
    EXPECT_TRUE(lid.gameObject().activeSelf());
    runSeconds(0.25);
    EXPECT_EQ(lid.localScale(), glm::vec3(2.0f));
}

} // namespace
} // namespace stocktest
