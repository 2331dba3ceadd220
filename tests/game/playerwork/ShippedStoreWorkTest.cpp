#include "tests/support/PlaySceneFixture.h"
#include "tests/support/PlayerTouch.h"

#include "engine/core/GameObject.h"
#include "engine/input/InputFeeder.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/render/Screen.h"
#include "game/archive/ArchiveCityDataStockGroupObjects.h"
#include "game/archive/ArchiveCityDataStockMachine.h"
#include "game/archive/ArchiveCityDataStocks.h"
#include "game/archive/ArchiveCityDataWrapper.h"
#include "game/archive/ArchiveManager.h"
#include "game/managers/Managers.h"
#include "game/managers/locale/QVLocaleHandler.h"
#include "game/map/character/QVPfCharacterPlayer.h"
#include "game/map/gamemanager/QVGameManager.h"
#include "game/map/gamemanager/QVGameManagerStock.h"
#include "game/map/interactable/QVPfInteractableObjectBase.h"
#include "game/ui/hud/QVPfUIInteractableActions.h"
#include "game/ui/hud/QVPfUIWhatToDo.h"

#include <glm/geometric.hpp>
#include <set>

namespace {

using QVType = game::QVInteractableType::QVType;
using QVInteractionType = game::QVInteractableType::QVInteractionType;

// Reaches the placement state the player keeps to itself.
struct PlayerAccess : game::QVPfCharacterPlayer {
    static bool attaches(const game::QVPfCharacterPlayer& p, game::QVPfInteractableObjectBase* f) {
        return (p.*&PlayerAccess::_IsFurnitureInAttachArea)(f);
    }
    static game::QVPfInteractableObjectBase* placing(const game::QVPfCharacterPlayer& p) {
        return (p.*&PlayerAccess::_currentInstallableFurniture).get();
    }
    static game::IQVPfFurnitureInstallableArea* area(const game::QVPfCharacterPlayer& p) {
        return p.*&PlayerAccess::_currentFurnitureInstallableArea;
    }
    static bool previewFits(const game::QVPfCharacterPlayer& p) {
        return (p.*&PlayerAccess::_IsFurnitureInstallable)(placing(p), area(p));
    }
    static void tap(game::QVPfCharacterPlayer& p, game::QVPfInteractableObjectBase* o) {
        (p.*&PlayerAccess::_OnTapObject)(o);
    }
};

// The shipped play scene after the real start-up with the store built the way the sign's tap builds it.
class ShippedStoreWorkTest : public testsupport::PlaySceneFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(PlaySceneFixture::SetUp());
        tapThroughFirstRunScreens();
        task->ConstructStore_Construct();
        run->runFor(3.0);
        // Building brings the store's introduction: tap it away too.
        tapThroughFirstRunScreens();
        player = dynamic_cast<game::QVPfCharacterPlayer*>(task->MainCharacter());
        ASSERT_NE(player, nullptr);
    }

    game::QVGameManagerStock& stock() { return *game::QVGameManager::Instance()->Stock(); }
    game::ArchiveCityDataWrapper& city() { return *game::Managers::Instance()->Archive()->CurrentCityData(); }
    glm::vec2 centre() const {
        const engine::Screen& screen = engine::Screen::of(*run);
        return glm::vec2(screen.width() * 0.5f, screen.height() * 0.5f);
    }

    // The player stands at `from`, turned to `target` and looking down at it, and lets the reticle settle.
    void aimFrom(glm::vec3 from, glm::vec3 target) { testsupport::PlayerTouch(*run, *player).aimFrom(from, target); }

    // A finger held on the reticle's object past the relocation hold.
    void holdAtCentre() {
        auto& feeder = engine::InputFeeder::of(*run);
        feeder.press(run->time().frameCount + 1, centre());
        run->runFor(2.4);
        feeder.release(run->time().frameCount + 1, centre());
        run->runFrames(3);
    }

    bool place() {
        auto* menu = player->gameObject().getComponentInChildren<game::QVPfUIInteractableActions>(true);
        if (!menu || !menu->OnInvokeInteractionType) return false;
        menu->OnInvokeInteractionType(QVInteractionType::PlaceFurniture_Place, std::any());
        run->runFrames(2);
        return PlayerAccess::placing(*player) == nullptr;
    }

    // Holds the aimed furniture, carries it over the floor at `to` and places it there.
    void relocate(game::QVPfInteractableObjectBase* furniture, glm::vec3 standAt, glm::vec3 to) {
        aimFrom(standAt, furniture->transform().position() + glm::vec3(0.0f, 0.7f, 0.0f));
        ASSERT_EQ(player->CurrentTargetInteractable(), furniture) << "the reticle is on it";
        holdAtCentre();
        ASSERT_EQ(PlayerAccess::placing(*player), furniture) << "the hold lifts it";
        aimFrom(standAt, to);
        ASSERT_NE(PlayerAccess::area(*player), nullptr) << "the reticle finds an area taking it";
        EXPECT_TRUE(PlayerAccess::previewFits(*player)) << "the preview shows it fits";
        ASSERT_TRUE(place());
        const glm::vec3 now = furniture->transform().position();
        EXPECT_LT(glm::distance(glm::vec2(now.x, now.z), glm::vec2(to.x, to.z)), 0.5f);
        const auto* record = city().StockEtc().StockOf(furniture->ID());
        ASSERT_NE(record, nullptr);
        EXPECT_LT(glm::distance(record->GetPosition(), now), 1e-3f) << "the save follows";
        EXPECT_FALSE(furniture->IsRelocating());
    }

    // Where the city save keeps a placed object: machines, the pizza group and the rest each in their part.
    glm::vec3 savedPosition(const game::QVPfInteractableObjectBase& object) {
        const QVType type = object.InteractableType();
        if (game::QVInteractableType::IsInteractableKindMachine(type)) {
            const auto* record = city().StockMachine().GetAllMachines(false).find(object.ID());
            return record ? (*record)->GetPosition() : glm::vec3(1e9f);
        }
        if (game::QVInteractableType::IsInteractableKindGroupObject(type)) {
            const auto* record = city().StockGroupObjects().GetAllGroupObjects().find(object.ID());
            return record ? (*record)->GetPosition() : glm::vec3(1e9f);
        }
        const auto* record = city().StockEtc().StockOf(object.ID());
        return record ? record->GetPosition() : glm::vec3(1e9f);
    }

    game::QVPfCharacterPlayer* player = nullptr;
};

} // namespace

// The default furniture stands where the store ships it and each piece fits its install areas there: the
// pizza group between the kitchen areas, the drink machine, both tables and the box shelf.
TEST_F(ShippedStoreWorkTest, EveryShippedFurnitureAttachesWhereItStands) {
    std::set<QVType> checked;
    for (std::uint64_t id : stock().InteractableIDs()) {
        game::QVPfInteractableObjectBase* object = stock()._GetInteractableItemOf(id);
        if (!object || object->ParentGroupObjectRef() ||
            !game::QVInteractableType::CanInstallInteractableTypeAtPlace(object->InteractableType()))
            continue;
        checked.insert(object->InteractableType());
        EXPECT_FALSE(object->GetRaycastEdgeForInstall().empty()) << object->gameObject().name();
        EXPECT_TRUE(PlayerAccess::attaches(*player, object)) << object->gameObject().name();
    }
    const std::set<QVType> shipped{QVType::InteractableGroup_PizzaMachine, QVType::DrinkMachine_Drink,
                                   QVType::Table_TableAnd4Chair_1, QVType::Table_TableAnd2Chair_1,
                                   QVType::StorageContainerBox_Box};
    EXPECT_EQ(checked, shipped);
}

TEST_F(ShippedStoreWorkTest, ATableIsRelocatedByHoldAndPlace) {
    auto* table = stock()._GetInteractableItemOf(11);
    ASSERT_NE(table, nullptr);
    // Table A from (-9, -5.2) to the free floor west of it, seen past the chairs along the diagonal.
    ASSERT_NO_FATAL_FAILURE(relocate(table, glm::vec3(-7.8f, 0.0f, -4.0f), glm::vec3(-10.4f, 0.0f, -3.4f)));
}

// Each movable piece the store ships is lifted by a hold and placed back where it stood: the reticle on its
// own spot fits it again, Place takes it, and its saved record keeps the spot. The pizza group is lifted by
// a hold on its station.
TEST_F(ShippedStoreWorkTest, EveryShippedFurnitureIsLiftedAndPlacedBackWhereItStood) {
    struct Case {
        const char* what;
        std::uint64_t heldID;
        std::uint64_t movedID;
        glm::vec3 standAt;
    };
    const Case cases[] = {
        {"the drink machine", 4, 4, {3.4f, 0.0f, -1.2f}},
        {"the pizza group", 2, 1, {-1.1f, 0.0f, 4.6f}},
        {"table A", 11, 11, {-7.8f, 0.0f, -4.0f}},
        {"table B", 12, 12, {-7.4f, 0.0f, -0.2f}},
        {"the box shelf", 21, 21, {-9.6f, 0.0f, 5.4f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game::QVPfInteractableObjectBase* held = stock()._GetInteractableItemOf(c.heldID);
        game::QVPfInteractableObjectBase* moved = stock()._GetInteractableItemOf(c.movedID);
        ASSERT_NE(held, nullptr);
        ASSERT_NE(moved, nullptr);
        const glm::vec3 home = moved->transform().position();
        const glm::quat turn = moved->transform().rotation();
        aimFrom(c.standAt, held->transform().position() + glm::vec3(0.0f, 0.7f, 0.0f));
        ASSERT_EQ(player->CurrentTargetInteractable(), held) << "the reticle is on it";
        holdAtCentre();
        ASSERT_EQ(PlayerAccess::placing(*player), moved) << "the hold lifts it";
        aimFrom(c.standAt, home);
        ASSERT_NE(PlayerAccess::area(*player), nullptr) << "the reticle finds an area taking it";
        EXPECT_TRUE(PlayerAccess::previewFits(*player)) << "the preview shows it fits";
        ASSERT_TRUE(place());
        const glm::vec3 now = moved->transform().position();
        EXPECT_LT(glm::distance(now, home), 0.1f);
        EXPECT_GT(std::abs(glm::dot(moved->transform().rotation(), turn)), 0.9999f);
        EXPECT_TRUE(PlayerAccess::attaches(*player, moved)) << "it still attaches where it stands";
        EXPECT_FALSE(moved->IsRelocating());
        EXPECT_LT(glm::distance(savedPosition(*moved), now), 1e-3f) << "the save follows";
    }
}

// The hint line of the play scene answers the player: the aimed table's name, then a tap on an object that
// is not under the reticle tells where to tap.
TEST_F(ShippedStoreWorkTest, TheHintLineNamesTheAimedObjectAndWhereToTap) {
    ASSERT_TRUE(game::QVPfUIWhatToDo::HasInstance());
    const engine::Text* line = game::QVPfUIWhatToDo::Instance()->MessageText();
    ASSERT_NE(line, nullptr);
    auto* table = stock()._GetInteractableItemOf(11);
    ASSERT_NE(table, nullptr);
    aimFrom(glm::vec3(-7.8f, 0.0f, -4.0f), table->transform().position() + glm::vec3(0.0f, 0.7f, 0.0f));
    ASSERT_EQ(player->CurrentTargetInteractable(), table);
    EXPECT_TRUE(game::QVPfUIWhatToDo::Instance()->IsShowing());
    EXPECT_FALSE(line->text().empty());

    PlayerAccess::tap(*player, stock()._GetInteractableItemOf(12));
    EXPECT_EQ(line->text(), game::QVLocaleHandler::Instance().GetLocalizedString(
                                game::QVLocaleHandler::MessageCanTapObjectInCenter));

    // A gift box that arrives is announced in green.
    stock().CreateNewADContainerBoxAt(QVType::Ingredient_Dough, 9, &player->transform(), 30.0f);
    ASSERT_TRUE(stock().HasADContainerBoxInMap());
    EXPECT_EQ(line->text(), "<#00ff00>" +
                                game::QVLocaleHandler::Instance().GetLocalizedString(
                                    game::QVLocaleHandler::TextNewGiftArrived) +
                                "</color>");
}

