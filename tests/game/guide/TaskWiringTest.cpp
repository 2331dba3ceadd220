#include "game/map/interactable/ContainerBox/QVPfContainerBox.h"
#include "tests/game/guide/GuideTaskSupport.h"

using namespace guidetest;

namespace {

struct DropAccess : game::QVPfCharacterPlayer {
    static bool drop(game::QVPfCharacterPlayer& p) {
        return (p.*&DropAccess::_HandleInteractableActionCommonDrop)();
    }
};

class TaskWiringTest : public ShippedStoreTest {};

// The start-up's player works for the scene's task, and a box it drops goes back under the stock's root.
TEST_F(TaskWiringTest, TheScenesPlayerDropsABoxUnderTheStockRoot) {
    ASSERT_NE(player(), nullptr);
    EXPECT_EQ(player()->ParentTask(), task);
    game::QVPfContainerBox* box = deliverBox(QVType::Ingredient_Dough);
    ASSERT_NE(box, nullptr);
    PlayerAccess::hold(*player(), box);
    box->transform().setParent(&player()->transform(), true); // as in the player's hands

    ASSERT_TRUE(DropAccess::drop(*player()));
    EXPECT_EQ(box->transform().parent(), stock().RootInteractableObject());
}

} // namespace
