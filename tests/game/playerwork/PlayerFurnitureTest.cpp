/*
 * Checks where furniture may stand, what placing it writes to the city's stock record, and when
 * holding a piece starts a relocation. A floor area is built from a small JSON template, while the
 * furniture is either a simple double or the shipped table with its real install edges. The
 * placement check looks at the accepted type, the support under the edges and other interactables
 * in the way, so the first test changes one of these at a time. The later tests follow a table
 * from hold to placed record.
 */
#include "engine/data/Documents.h"
#include "engine/data/Resources.h"
#include "engine/math/MathUtil.h"
#include "engine/physics/BoxCollider.h"
#include "game/archive/ArchiveCityDataStocks.h"
#include "game/datatype/QVDataTypeInteractableInfo.h"
#include "game/map/store/QVPfFurnitureInstallableArea.h"
#include "tests/game/playerwork/PlayerWorkSupport.h"

#include <nlohmann/json.hpp>

using namespace playerwork;

namespace {

// A piece of furniture without install edges, with a fixed install box above it.
class Furniture : public testdoubles::FakePlaced {
public:
    // The offset is added to the position alone, so moving the piece moves the box, while turning
    // it does not.
    engine::Bounds GetInstallAreaBounds() const override {
        return engine::Bounds(transform().position() + glm::vec3(0.0f, 0.6f, 0.0f), glm::vec3(0.8f));
    }
};

// A table whose chairs are taken, and one a busser works at.
class BusyTable : public testdoubles::FakeTable {
public:
    bool HasSeatedCustomer() const override { return seated_; }
    bool IsBusserWorking() const override { return busser; }
    bool seated_ = false;
    bool busser = false;
};

class PlayerFurnitureTest : public PlayerWorkTest {
protected:
    // A floor install area at the origin accepting one type, its top at y 0.05.
    game::QVPfFurnitureInstallableArea* Floor(QVType accepted) {
        // The collider measures 6 by 0.1 by 6 around the origin, so the floor runs from -3 to 3 in
        // x and z. The accepted type is written as its enum number into the list the area reads.
        const std::string doc = R"({"name": "Floor", "components": [
            {"type": "BoxCollider", "fields": {"size": [6, 0.1, 6]}},
            {"type": "QVPfFurnitureInstallableArea", "fields": {"_accetableTypes": [)" +
                                std::to_string(static_cast<int>(accepted)) + "]}}]}";
        auto t = std::make_shared<engine::Template>("Tests/Floor", nlohmann::json::parse(doc));
        // The fixture holds on to the template, so it stays alive after this function returns.
        templates.push_back(t);
        engine::GameObject* o = engine::Resources::of(engine()).instantiate(*t);
        return o ? o->getComponent<game::QVPfFurnitureInstallableArea>() : nullptr;
    }
    // Type and id are set between createForBuild and finishBuild, so the piece already has both
    // when it is finished. T defaults to the edgeless Furniture; another double must offer the
    // same setType and SetID.
    template <class T = Furniture> T* Placed(QVType type, std::uint64_t id, glm::vec3 at) {
        engine::GameObject* o = engine().createForBuild("Furniture" + std::to_string(id));
        o->transform().setPosition(at);
        auto* f = o->addComponent<T>();
        f->setType(type);
        f->SetID(id);
        engine().finishBuild(*o);
        return f;
    }
    // The shipped two-chair table, placed with its own install edges.
    game::QVPfInteractableObjectBase* ShippedTable(std::uint64_t id, glm::vec3 at) {
        // Gives null when the prefab cannot be instantiated, which is why the tests assert the
        // result before using it.
        engine::GameObject* o =
            engine::Resources::of(engine()).instantiate("Prefabs/Element/QVPfTableTableAnd2Chair_1");
        if (!o) return nullptr;
        o->transform().setPosition(at);
        auto* table = o->getComponent<game::QVPfInteractableObjectBase>();
        table->SetID(id);
        return table;
    }
    std::vector<std::shared_ptr<const engine::Template>> templates;
};

} // namespace

TEST_F(PlayerFurnitureTest, FitsOnTheAreaUntilAnotherObjectIsInTheWay) {
    game::QVPfFurnitureInstallableArea* floor = Floor(QVType::Table_TableAnd2Chair_1);
    ASSERT_NE(floor, nullptr);
    Furniture* shelf = Placed(QVType::Table_TableAnd2Chair_1, 3001, glm::vec3(0.0f));
    EXPECT_FALSE(player->IsInstallable(shelf, floor)) << "no edges: nothing holds it";
    // The edgeless piece stands at the origin, where the table is tried next; left active, it
    // could count as an object in the way.
    shelf->gameObject().setActive(false);

    game::QVPfInteractableObjectBase* table = ShippedTable(3002, glm::vec3(0.0f));
    ASSERT_NE(table, nullptr);
    EXPECT_TRUE(player->IsInstallable(table, floor)) << "the template's own edges stand on the floor";
    // The floor ends at x = 3, so only 0.2 is left beside the table's centre and its outer edge
    // has nothing below it. The table then goes back to the origin for the next cases.
    table->transform().setPosition({2.8f, 0.0f, 0.0f});
    EXPECT_FALSE(player->IsInstallable(table, floor)) << "an edge hangs over the floor's end";
    table->transform().setPosition(glm::vec3(0.0f));

    // Both areas lie at the origin. Only one is active at a time, so the table cannot find its
    // support on the wrong one.
    floor->gameObject().setActive(false);
    game::QVPfFurnitureInstallableArea* shelves = Floor(QVType::DecorationShelf_Book);
    ASSERT_NE(shelves, nullptr);
    EXPECT_FALSE(player->IsInstallable(table, shelves)) << "the floor does not take tables";
    shelves->gameObject().setActive(false);
    floor->gameObject().setActive(true);

    Furniture* other = Placed(QVType::DecorationShelf_Book, 3003, glm::vec3(0.5f, 0.0f, 0.0f));
    other->gameObject().addComponent<engine::BoxCollider>()->setSize(glm::vec3(0.5f));
    // At this height the 0.5 collider spans y 0.35 to 0.85, clear of the floor's top at 0.05. What
    // it meets is therefore the table's space and not the floor.
    other->transform().setPosition({0.5f, 0.6f, 0.0f});
    EXPECT_FALSE(player->IsInstallable(table, floor)) << "touching another interactable";
}

TEST_F(PlayerFurnitureTest, PlacingWritesTheWorldRecord) {
    game::QVPfFurnitureInstallableArea* floor = Floor(QVType::Table_TableAnd2Chair_1);
    game::QVPfInteractableObjectBase* table = ShippedTable(3011, glm::vec3(1.0f, 0.0f, 2.0f));
    ASSERT_NE(table, nullptr);
    // The table is marked as relocating, as it would be after a hold, so the check below can show
    // that placing clears the mark.
    table->SetIsRelocating(true);
    player->PlaceFurniture(table, floor);
    EXPECT_TRUE(player->Place());
    // The record is looked up by the id given to the table, and its type and position must match
    // the placed object. The second Place fails because the first one ended the placement.
    const game::QVDataTypeInteractableInfo* record = city().StockEtc().StockOf(3011);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->SelfType, QVType::Table_TableAnd2Chair_1);
    EXPECT_FALSE(record->IsPlacedOnExtensionWall);
    EXPECT_NEAR(record->GetPosition().x, 1.0f, 1e-4f);
    EXPECT_FALSE(table->IsRelocating());
    EXPECT_FALSE(player->Place()) << "nothing is being placed any more";
}

TEST_F(PlayerFurnitureTest, HoldRelocatesOnlyWhatIsFree) {
    auto* table = Placed<BusyTable>(QVType::Table_TableAnd2Chair_1, 3021, glm::vec3(0.0f));
    // One obstacle is set at a time, and each has its own message. That matters because Informed
    // searches the messages present, so a shared text could be satisfied by an earlier refusal.
    table->seated_ = true;
    player->Aim(table);
    player->HoldEnd(table, true);
    EXPECT_TRUE(Informed("MessageCantReplaceTableDueToCustomer"));
    EXPECT_EQ(player->FurnitureBeingPlaced(), nullptr);
    table->seated_ = false;
    table->busser = true;
    player->HoldEnd(table, true);
    EXPECT_TRUE(Informed("MessageCantReplaceTableDueToBusser"));
    EXPECT_EQ(player->FurnitureBeingPlaced(), nullptr);

    engine::GameObject* o = engine().createObject("Fryer");
    // The object stays inactive until Setup has given it a type and id, so activation finds them
    // already set.
    o->setActive(false);
    auto* fryer = o->addComponent<playertest::FacilityDouble>();
    fryer->Setup(QVType::FryerMachine_Fryer, 3022, nullptr);
    o->setActive(true);
    auto* chef = engine().createObject("Chef")->addComponent<playertest::YieldingStaff>();
    // The staff member occupying the fryer is the reason for the refusal that follows, so the
    // occupation itself must succeed first.
    ASSERT_TRUE(fryer->Occupy(static_cast<game::IQVPfNPCStaffBase*>(chef)));
    player->Aim(fryer);
    player->HoldEnd(fryer, true);
    EXPECT_TRUE(Informed("MessageCantReplaceBeverageMachine"));
    EXPECT_EQ(player->FurnitureBeingPlaced(), nullptr);

    // Now neither a customer nor a busser blocks the table. The first call reports a hold that was
    // let go too early and must change nothing; only the completed hold picks the table up.
    table->busser = false;
    player->Aim(table);
    player->HoldEnd(table, false);
    EXPECT_EQ(player->FurnitureBeingPlaced(), nullptr) << "released before the hold completed";
    player->HoldEnd(table, true);
    EXPECT_EQ(player->FurnitureBeingPlaced(), table);
    EXPECT_TRUE(table->IsRelocating());
}
