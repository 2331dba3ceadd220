#pragma once

#include "engine/behaviour/BehaviorTree.h"
#include "engine/behaviour/Registry.h"
#include "engine/behaviour/SharedTypes.h"
#include "engine/behaviour/TreeDocument.h"
#include "engine/core/Engine.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/NavMeshWalkable.h"
#include "game/behaviourtree/BehaviourTreeServices.h"
#include "game/behaviourtree/QVSharedTypes.h"
#include "game/map/gamemanager/QVGameManager.h"
#include "game/map/interactable/QVPfInteractableObjectBase.h"
#include "game/map/npc/NPCServices.h"
#include "game/map/npc/QVCustomerWaitLine.h"
#include "game/map/npc/QVPfNPCBase.h"
#include "tests/support/EngineTest.h"
#include "tests/support/NeighbourDoubles.h"
#include "tests/support/StockKindDoubles.h"

#include <string>
#include <vector>

namespace treetest {

using engine::bt::TaskStatus;

// A character that records the animations it is asked for.
class RecordingNPC : public game::QVPfNPCBase {
public:
    std::vector<game::QVNPCAnimType> anims;
    void InvokeAnim(game::QVNPCAnimType type) override { anims.push_back(type); }
};

// A plain interactable of a given type, optionally with a wait line on its object.
using TestInteractable = testdoubles::FakePlaced;

// The customer a tree's owner carries, reduced to what the shared tasks read.
class CustomerDouble : public engine::Component, public testdoubles::NullCustomer {
public:
    CustomerDouble() : NullCustomer(0) {}
    game::QVPfInteractableObjectBase* TargetCounter() const override { return counter; }

    game::QVPfInteractableObjectBase* counter = nullptr;
};

class TreeTest : public testsupport::EngineTest {
protected:
    static std::string treePath(const std::string& name) {
        return std::string(PIZZERIA_SOURCE_DIR) + "/tests/game/behaviourtree/trees/" + name;
    }
    // The tree document of the test data folder, through the registry the game's boot filled.
    std::shared_ptr<const engine::bt::TreeDocument> document(const std::string& name) {
        auto loaded =
            engine::bt::TreeDocument::fromFile(treePath(name), engine().store<engine::bt::Registry>());
        EXPECT_TRUE(loaded) << loaded.error;
        return loaded.document;
    }
    // A character at `position` with its tree loaded, not yet started.
    engine::bt::BehaviorTree* character(const std::string& tree, const glm::vec3& position = glm::vec3(0.0f),
                                        bool withAgent = true) {
        engine::GameObject* go = engine().createForBuild("Character");
        go->transform().setPosition(position);
        if (withAgent) go->addComponent<engine::NavMeshAgent>();
        go->addComponent<RecordingNPC>();
        auto* bt = go->addComponent<engine::bt::BehaviorTree>();
        bt->setDocument(document(tree));
        engine().finishBuild(*go);
        EXPECT_TRUE(bt->loadTree());
        return bt;
    }
    // A 30 x 20 floor around the origin.
    void makeFloor() {
        engine::GameObject* store = engine().createObject("Store");
        store->addComponent<engine::NavMeshSurface>();
        engine().createObject("Floor", &store->transform())->addComponent<engine::NavMeshWalkable>()->size = {
            30.0f, 0.0f, 20.0f};
    }
    engine::Transform* point(const glm::vec3& position, float yawDegrees = 0.0f) {
        engine::Transform& t = engine().createObject("Point")->transform();
        t.setPosition(position);
        t.setEulerAngles({0.0f, yawDegrees, 0.0f});
        return &t;
    }
    template <class V> static std::shared_ptr<V> var(engine::bt::BehaviorTree* bt, const char* name) {
        return bt->tree()->variable<V>(name);
    }
    static void setPoint(engine::bt::BehaviorTree* bt, const char* name, engine::Transform* t) {
        var<engine::bt::SharedTransform>(bt, name)->setValue(engine::Ref<engine::Transform>(t));
    }
    void makeGameManager() { engine().createObject("GameManager")->addComponent<game::QVGameManager>(); }
    // Frames until the tree's root finishes; the frame count, or -1 after `maxFrames`.
    int runUntilDone(engine::bt::BehaviorTree* bt, int maxFrames) {
        for (int i = 1; i <= maxFrames; ++i) {
            engine().runFrame();
            if (!bt->isRunning()) return i;
        }
        return -1;
    }
};

} // namespace treetest
