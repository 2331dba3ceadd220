/*
 * Enters the framework's component classes in a registry, each under a string equal to its class
 * name.
 */
#include "game/framework/FrameworkComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "game/framework/base/ComponentProperty.h"
#include "game/framework/util/UtilCollisionDelegator.h"
#include "game/framework/util/UtilCollisionDetector.h"
#include "game/framework/util/UtilComponentFinder.h"
#include "game/framework/util/UtilScaleToMeter.h"
#include "game/framework/util/UtilSpriteButton.h"
#include "game/framework/util/UtilTransformSourceCode.h"

namespace game {

void registerFrameworkComponents(engine::ComponentRegistry& registry) {
    // The string is written separately from the type, so renaming a class leaves its registered
    // name as it was until the literal is changed too.
    registry.add<ComponentProperty>("ComponentProperty");
    registry.add<UtilComponentFinder>("UtilComponentFinder");
    registry.add<UtilCollisionDelegator>("UtilCollisionDelegator");
    registry.add<UtilCollisionDetector>("UtilCollisionDetector");
    // No include above bears this class's name; its declaration arrives through one of the other
    // headers.
    registry.add<UtilParticleCollisionDetector>("UtilParticleCollisionDetector");
    registry.add<UtilScaleToMeter>("UtilScaleToMeter");
    registry.add<UtilSpriteButton>("UtilSpriteButton");
    registry.add<UtilTransformSourceCode>("UtilTransformSourceCode");
}

} // namespace game
