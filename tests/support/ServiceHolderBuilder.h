#pragma once

// The persistent service holder with every module, built in code for tests that do not load
// Services/Managers.json. The caller finishes the build (which wakes it) when it is ready.

#include "engine/core/Engine.h"
#include "engine/services/MainThreadDispatcher.h"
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

namespace testsupport {

// Adds the holder and its modules, in the order the shipped holder lists them, to an object being built.
inline void addServiceModules(engine::GameObject& object, bool withDispatcher = true) {
    object.addComponent<game::Managers>();
    object.addComponent<game::LevelManager>();
    object.addComponent<game::LevelDataAssetManager>();
    object.addComponent<game::ArchiveManager>();
    object.addComponent<game::MaterialManager>();
    object.addComponent<game::SpriteManager>();
    object.addComponent<game::ColorManager>();
    object.addComponent<game::PrefabManager>();
    object.addComponent<game::AnimationCurveManager>();
    object.addComponent<game::ADManagerBREVIK>();
    object.addComponent<game::AudioManager>();
    object.addComponent<game::HapticManager>();
    object.addComponent<game::ObjectPoolManager>();
    if (withDispatcher) object.addComponent<engine::MainThreadDispatcher>();
}

} // namespace testsupport
