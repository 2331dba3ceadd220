/*
 * Gives world object tests a fresh engine, ways to build objects in it and a journal of the calls
 * they receive. SetUp starts an engine on its own save folder; build() and buildHolder() then add
 * objects, and runSeconds() moves time on by whole frames. RecordingInteractable writes its calls
 * to the journal held in the current engine's store, so the order of a reset can be compared as a
 * list of strings.
 */
#pragma once

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/data/Documents.h"
#include "engine/physics/BoxCollider.h"
#include "engine/services/MainThreadDispatcher.h"
#include "engine/tween/TweenManager.h"
#include "game/archive/ArchiveManager.h"
#include "game/managers/ADManagerBREVIK.h"
#include "game/managers/AnimationCurveManager.h"
#include "game/managers/AudioManager.h"
#include "game/managers/ColorManager.h"
#include "game/managers/HapticManager.h"
#include "game/managers/LevelDataAssetManager.h"
#include "game/managers/LevelManager.h"
#include "game/managers/Managers.h"
#include "game/managers/MaterialManager.h"
#include "game/managers/ObjectPoolManager.h"
#include "game/managers/PrefabManager.h"
#include "game/managers/SpriteManager.h"
#include "game/map/interactable/QVPfInteractableObjectBase.h"
#include "game/registry/GameBoot.h"
#include "tests/support/EngineTest.h"
#include "tests/support/ServiceHolderBuilder.h"
#include "tests/support/TestFolders.h"

#include <filesystem>
#include <string>
#include <vector>

namespace worldtest {

// What the test objects saw, per run.
struct Journal {
    // Entries stand in call order, such as "outline:on" or "gravity:off".
    std::vector<std::string> calls;
};

// Needs a running engine, since the journal is looked up in the store of the current one.
inline Journal& journal() {
    return engine::Engine::current().store<Journal>();
}

// A concrete interactable that records the steps of its reset.
class RecordingInteractable : public game::QVPfInteractableObjectBase {
public:
    static void describe(engine::FieldList<RecordingInteractable>& fields) {
        fields.inherit<game::QVPfInteractableObjectBase>();
    }
    // The two action queries return empty lists, so this object offers no interaction of its own.
    std::vector<QVInteractionType> GetInteractableActionsForHolding(QVPfInteractableObjectBase*) override {
        return {};
    }
    std::vector<QVInteractionType> GetInteractableActionsForTarget(QVPfInteractableObjectBase*) override {
        return {};
    }
    // The entry is written before the base method runs, so any recorded call the base makes in
    // turn appears after it. The other overrides that forward keep the same order.
    void ShowOutline(bool show, bool force) override {
        record(show ? "outline:on" : "outline:off");
        QVPfInteractableObjectBase::ShowOutline(show, force);
    }
    void SetInteractable(bool on) override {
        record(on ? "interactable:on" : "interactable:off");
        QVPfInteractableObjectBase::SetInteractable(on);
    }
    void EnableGravity(bool on) override {
        record(on ? "gravity:on" : "gravity:off");
        QVPfInteractableObjectBase::EnableGravity(on);
    }
    // Records only and does not forward to the base, unlike the overrides around it.
    void ShowAllStorages(bool) override { record("storages"); }
    void RevertRendererMaterialToOriginal() override {
        record("revert");
        QVPfInteractableObjectBase::RevertRendererMaterialToOriginal();
    }
    void _KillTween() override {
        record("kill");
        QVPfInteractableObjectBase::_KillTween();
    }

    // Test access to protected set-up.
    void setType(QVType type) { _interactableType = type; }
    void setInteractableAtAwake(bool v) { _setInteractableAtAwake = v; }
    void setShowOutlineAtAiming(bool v) { _showOutlineAtAiming = v; }
    void setObstacleRoot(engine::Transform* t) { _rootNavMeshObstacles = t; }
    void setRecording(bool on) { recording = on; }

private:
    void record(const std::string& call) {
        if (recording) journal().calls.push_back(call);
    }
    // Off by default, so calls made while the object is being set up stay out of the journal
    // unless a test switches recording on earlier.
    bool recording = false;
};

// A fresh engine per test on the shipped data, with a save folder of its own.
class WorldObjectTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        m_saves = testsupport::freshTestFolder("pizzeria_world_");
        engine::EngineSettings settings = defaultSettings();
        // The save path has to be in the settings before startEngine() receives them.
        settings.persistentDataPath = m_saves.string();
        startEngine(settings);
    }
    void TearDown() override {
        // The engine goes first, so nothing of it is still running on the save folder when that is
        // deleted.
        m_engine.reset();
        std::filesystem::remove_all(m_saves);
    }

    // An object built whole before it wakes: `fill` adds components and children.
    template <class Fill> engine::GameObject* build(const std::string& name, Fill fill) {
        engine::GameObject* object = engine().createForBuild(name);
        fill(*object);
        engine().finishBuild(*object);
        return object;
    }

    // The service holder with its object pool, built in code.
    game::Managers* buildHolder() {
        // The modules are added between createForBuild and finishBuild, so the holder wakes with
        // them in place and Instance() is read only afterwards.
        engine::GameObject* object = engine().createForBuild("Managers");
        testsupport::addServiceModules(*object);
        engine().finishBuild(*object);
        return game::Managers::Instance();
    }

    // Adding 0.5 rounds to the nearest frame before the cast cuts off the fraction: 0.15 s gives
    // 9.5 and so 9 frames, even if the product comes out slightly below 9.
    void runSeconds(double seconds) { engine().runFrames(static_cast<int>(seconds * 60.0 + 0.5)); }
    engine::TweenManager& tweens() { return engine::TweenManager::of(engine()); }

    std::filesystem::path m_saves;
};

} // namespace worldtest
