/*
 * Builds a sign and a menu tag from inline JSON, drives them through their public calls, and reads
 * the result back from the transforms, texts and archive they touch. The sign tests flip between
 * two child faces and let engine time run to see the turn half done and then finished. Tests that
 * need tutorial counts or menu prices call buildHolder first, because the archive is reached
 * through it. The tag tests change the archived price or ownership, ask the tag to refresh, and
 * compare its UI screen with its world screen.
 */
#include "tests/game/stockobjects/StockObjectTestSupport.h"

#include "engine/render/TextMesh.h"

#include "engine/ui/Text.h"
#include "game/archive/ArchiveManager.h"
#include "game/archive/ArchiveTutorial.h"
#include "game/framework/util/AfxGlobal.h"
#include "game/map/interactable/QVPfMenuTag.h"
#include "game/map/interactable/QVPfSignBoardOpen.h"
#include "game/ui/tutorial/QVPfUITutorialTap.h"
#include "tests/support/ShippedServicesTest.h"
#include <algorithm>
#include <cmath>

namespace stocktest {
namespace {

// References are paths that begin with the root's own name, so renaming the root means changing
// both face references too. The rigidbody is deliberately described as non-kinematic, so a
// kinematic body in the test can come only from the sign's own code.
constexpr const char* kSign = R"({"name": "Sign", "children": [{"name": "Opened"}, {"name": "Closed"}],
    "components": [{"type": "BoxCollider"}, {"type": "Rigidbody", "fields": {"isKinematic": false}},
    {"type": "Outline", "enabled": false}, {"type": "QVOutlineRendererBacked"}, {"type": "QVPfSignBoardOpen", "fields": {"_interactableType": 801, "_rootOpened": {"ref": "Sign/Opened"},
    "_rootClosed": {"ref": "Sign/Closed"}}}]})";

class SignTest : public StockObjectTest {
protected:
    // The result of find is dereferenced unchecked, so the name must be one of the two faces in
    // kSign.
    engine::Transform& face(game::QVPfSignBoardOpen* sign, const char* name) {
        return *sign->transform().find(name);
    }
    // Degrees between the face's rotation and facing front.
    float turned(engine::Transform& t) {
        // The w of a unit quaternion is the cosine of half the angle, so w = 0.7071 gives 90
        // degrees and w = 0 gives 180. The absolute value is taken because q and -q are the same
        // rotation, and the cap at 1 keeps a rounding error from turning acos into NaN.
        return glm::degrees(2.0f * std::acos(std::min(1.0f, std::fabs(t.localRotation().w))));
    }
};

TEST_F(SignTest, WakesTypedAsTheOpenSignShowingTheClosedFace) {
    auto* sign = make<game::QVPfSignBoardOpen>(kSign);
    EXPECT_EQ(sign->InteractableType(), QVType::SignBoard_Open);
    EXPECT_FALSE(sign->GetOpened());
    EXPECT_FALSE(face(sign, "Opened").gameObject().activeSelf());
    // The hidden face is inactive and also squashed to zero width, the pose from which a flip can
    // bring it in.
    EXPECT_EQ(face(sign, "Opened").localScale(), glm::vec3(0.0f, 1.0f, 1.0f));
    EXPECT_TRUE(face(sign, "Closed").gameObject().activeSelf());
    // The description asked for a non-kinematic body, so waking must have changed it. Asking for
    // gravity afterwards must not undo that.
    EXPECT_TRUE(sign->Rigid()->isKinematic());
    sign->EnableGravity(true);
    EXPECT_TRUE(sign->Rigid()->isKinematic());
    EXPECT_EQ(sign->GetGuidePathTargetPoint(), &sign->transform());
}

TEST_F(SignTest, AFlipTurnsTheShownFaceInAndDropsTheHiddenOneAfterHalfASecond) {
    auto* sign = make<game::QVPfSignBoardOpen>(kSign);
    engine::Transform& opened = face(sign, "Opened");
    engine::Transform& closed = face(sign, "Closed");
    sign->SetOpened(true, true);
    sign->SetOpened(true, true); // the same state: nothing restarts
    // A quarter second is halfway through the flip: both faces are active, the old one is already
    // flat at x = 0, and the new one has full size but is still turning.
    runSeconds(0.25);
    EXPECT_TRUE(opened.gameObject().activeSelf());
    EXPECT_TRUE(closed.gameObject().activeSelf());
    EXPECT_EQ(closed.localScale(), glm::vec3(0.0f, 1.0f, 1.0f));
    EXPECT_EQ(opened.localScale(), glm::vec3(1.0f));
    // The bounds exclude both ends of the turn, which shows that the face is in motion and was not
    // snapped into place.
    EXPECT_GT(turned(opened), 1.0f);
    EXPECT_LT(turned(opened), 179.0f);
    // The total is now 0.25 + 0.3 = 0.55 seconds, just past the half second. If the repeated
    // SetOpened had restarted the flip later than the first call, this margin would be used up.
    runSeconds(0.3);
    // The dot product with the identity is 1 or -1 when the face is back to front, since both
    // signs mean the same rotation.
    EXPECT_NEAR(glm::abs(glm::dot(opened.localRotation(), glm::quat(1, 0, 0, 0))), 1.0f, 1e-4f);
    EXPECT_TRUE(opened.gameObject().activeSelf());
    EXPECT_FALSE(closed.gameObject().activeSelf());
    EXPECT_TRUE(sign->GetOpened());
    EXPECT_EQ(sign->GetDescriptionWhatToDo(), "");
}

TEST_F(SignTest, TheTutorialPointerShowsWhileAimedAndGoesWithTheFirstFlip) {
    game::ArchiveTutorial& tutorials = buildHolder()->Archive()->Tutorial();
    auto* sign = make<game::QVPfSignBoardOpen>(kSign);
    sign->TryToShowTutorialHandForClick();
    // The show is counted as soon as the pointer is requested, before it is visible.
    EXPECT_EQ(tutorials.GetTutorialShowCountForTutorialID(401), 1);
    engine::GameObject* pointer = sign->TutorialTapPointer();
    ASSERT_NE(pointer, nullptr);
    EXPECT_NE(pointer->getComponent<game::QVPfUITutorialTap>(), nullptr) << "the pool's tap pointer";
    engine().runFrame();
    // The pointer exists but stays hidden while the sign is not aimed at. It appears after the
    // outline is shown and a frame has run.
    EXPECT_FALSE(pointer->activeSelf());
    sign->ShowOutline(true, true);
    engine().runFrame();
    EXPECT_TRUE(sign->IsOutlingShowing());
    EXPECT_TRUE(pointer->activeSelf());
    sign->SetOpened(true, false);
    EXPECT_EQ(sign->TutorialTapPointer(), nullptr);
    // The count for 401 is already 1, so a second request creates no pointer.
    sign->TryToShowTutorialHandForClick(); // shown once already
    EXPECT_EQ(sign->TutorialTapPointer(), nullptr);
}

class MenuTagTest : public StockObjectTest {
protected:
    game::QVPfMenuTag* tag() {
        // The middle entry of _menuScreen is null, so the tag has to skip gaps in that list. The
        // UI screen fills Text fields and has lock roots, while the world screen fills the 3D
        // TextMesh fields and has no lock roots.
        return make<game::QVPfMenuTag>(R"({"name": "Tag", "components": [{"type": "BoxCollider"},
            {"type": "Rigidbody"}, {"type": "QVPfMenuTag", "fields": {"_interactableType": 1101,
            "_menuType": 1001, "_menuScreen": [{"ref": "Tag/UI"}, null, {"ref": "Tag/World"}]}}],
            "children": [
              {"name": "UI", "children": [{"name": "Name", "components": [{"type": "Text"}]},
                 {"name": "Price", "components": [{"type": "Text"}]}, {"name": "Locked"}, {"name": "Unlocked"}],
               "components": [{"type": "QVPfMenuTagScreen", "fields": {"_textMenuName": {"ref": "Tag/UI/Name"},
                 "_textPrice": {"ref": "Tag/UI/Price"}, "_rootLocked": {"ref": "Tag/UI/Locked"},
                 "_rootUnlocked": {"ref": "Tag/UI/Unlocked"}}}]},
              {"name": "World", "children": [{"name": "Name", "components": [{"type": "TextMesh"}]},
                 {"name": "Price", "components": [{"type": "TextMesh"}]}],
               "components": [{"type": "QVPfMenuTagScreen", "fields": {"_textMenuName3D": {"ref": "Tag/World/Name"},
                 "_textPrice3D": {"ref": "Tag/World/Price"}}}]}]})");
    }
    std::string uiPrice(game::QVPfMenuTag* t) {
        return t->transform().find("UI/Price")->gameObject().getComponent<engine::Text>()->text();
    }
    std::string worldPrice(game::QVPfMenuTag* t) {
        return t->transform().find("World/Price")->gameObject().getComponent<engine::TextMesh>()->text;
    }
};

TEST_F(MenuTagTest, BothScreensShowTheNameLockAndPriceAndFollowPriceChanges) {
    buildHolder();
    // A fatal assertion inside a helper ends only that helper, so the macro is needed to stop the
    // test too.
    ASSERT_NO_FATAL_FAILURE(testsupport::loadShippedTables(engine()));
    game::ArchiveCityDataWrapper* city = game::Managers::Instance()->Archive()->CurrentCityData();
    ASSERT_NE(city, nullptr);
    auto* t = tag();
    engine().runFrame();
    // The shipped cheese pizza: one dough (0.5), one sauce (0.3) and two cheese (0.4 each) at the market
    // multiplier of 2.
    const std::string defaultPrice = "$3.2";
    // The cost is 0.5 + 0.3 + 0.8 = 1.6, which doubles to 3.2 and is printed without a second
    // decimal.
    EXPECT_EQ(uiPrice(t), defaultPrice);
    EXPECT_EQ(worldPrice(t), defaultPrice);
    EXPECT_EQ(t->transform().find("World/Name")->gameObject().getComponent<engine::TextMesh>()->text,
              t->transform().find("UI/Name")->gameObject().getComponent<engine::Text>()->text());
    // Ownership is read from the archive, so the lock check holds whether or not the menu starts
    // out acquired.
    const bool owned = city->MenuPrice().IsMenuAcquired(QVMenuType::PizzaCheese);
    EXPECT_EQ(t->transform().find("UI/Locked")->gameObject().activeSelf(), !owned);
    city->MenuPrice().AcquireMenu(QVMenuType::PizzaCheese, false);
    t->RefreshUnlockStatus();
    EXPECT_FALSE(t->transform().find("UI/Locked")->gameObject().activeSelf());
    EXPECT_TRUE(t->transform().find("UI/Unlocked")->gameObject().activeSelf());

    // The two prices cover both ends of the formatting: 1500 gets a thousands separator and no
    // decimals, while zero keeps one decimal.
    for (const auto& [price, text] :
         std::vector<std::pair<float, std::string>>{{1500.0f, "$1,500"}, {0.0f, "$0.0"}}) {
        city->MenuPrice().SetPriceOf(QVMenuType::PizzaCheese, price, false);
        t->RefreshPrice();
        EXPECT_EQ(uiPrice(t), text);
        EXPECT_EQ(worldPrice(t), text);
    }
    EXPECT_TRUE(t->GetInteractableActionsForTarget(nullptr).empty());
}

} // namespace
} // namespace stocktest
