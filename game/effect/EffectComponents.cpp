/*
 * Registers the effect classes with the component registry, each under a string equal to its class
 * name. The registry is filled in a single pass, and nothing here creates an effect. The includes
 * are needed in full because add is a template that is given the class itself. A new effect needs
 * both its include and its line below.
 */
#include "game/effect/EffectComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "game/effect/fly/QVPfUIEffectCoinCollectedBend.h"
#include "game/effect/fly/QVPfUIEffectCoinCollectedCircle.h"
#include "game/effect/fly/QVPfUIEffectEnergyCollected.h"
#include "game/effect/fly/QVPfUIEffectGemCollected.h"
#include "game/effect/kitchen/QVPfVisualEffectPizzaKnife.h"
#include "game/effect/kitchen/QVPfVisualEffectSaucePouring.h"
#include "game/effect/object/QVAutoDestroy.h"
#include "game/effect/object/QVFunActionShakeUpDown.h"
#include "game/effect/object/QVHitEffectByMaterial.h"
#include "game/effect/object/QVRigidExplosion.h"
#include "game/effect/particle/QVPfEffectBulletHit.h"
#include "game/effect/particle/QVPfEffectLiquidDrip.h"
#include "game/effect/particle/QVPfEffectParticleAutoDestroy.h"
#include "game/effect/particle/QVPfEffectVehicleParticle.h"
#include "game/effect/particle/QVPfUIEffectParticleAutoDestroy.h"
#include "game/effect/transform/ObstacleColorChange.h"
#include "game/effect/transform/ObstacleMoveBetweenTwoPoint.h"
#include "game/effect/transform/ObstacleMoveByOffset.h"
#include "game/effect/transform/ObstacleRotationByOffset.h"
#include "game/effect/transform/ObstacleScaleByOffset.h"
#include "game/effect/transform/QVVerticalLineShake.h"
#include "game/effect/ui/QVPfUIConfirmCollect.h"
#include "game/effect/ui/QVPfUIEffectChatDialog.h"
#include "game/effect/ui/QVPfUIEffectEmoji.h"
#include "game/effect/ui/QVPfUIEffectInformMessage.h"
#include "game/effect/ui/QVPfUIEffectLifeDecreased.h"
#include "game/effect/ui/QVPfUIEffectMoneyEarningText.h"
#include "game/effect/ui/QVPfUIEffectTextCount.h"
#include "game/effect/ui/QVPfUIEffectToastMessage.h"
#include "game/effect/ui/QVPfUIEffectUIParticleAutoDestroy.h"
#include "game/effect/ui/QVUICircleEffect.h"

namespace game {

// The strings are what documents refer to, so they are part of the data format. If a class is
// renamed, changing its string as well breaks the documents that still use the old name. Nothing
// ties string and type together at compile time, so a mismatched pair would still build.
void registerEffectComponents(engine::ComponentRegistry& registry) {
    registry.add<ObstacleMoveBetweenTwoPoint>("ObstacleMoveBetweenTwoPoint");
    registry.add<ObstacleMoveByOffset>("ObstacleMoveByOffset");
    registry.add<ObstacleScaleByOffset>("ObstacleScaleByOffset");
    registry.add<ObstacleColorChange>("ObstacleColorChange");
    registry.add<ObstacleRotationByOffset>("ObstacleRotationByOffset");
    registry.add<QVVerticalLineShake>("QVVerticalLineShake");
    registry.add<QVPfVisualEffectPizzaKnife>("QVPfVisualEffectPizzaKnife");
    registry.add<QVPfVisualEffectSaucePouring>("QVPfVisualEffectSaucePouring");
    // This name and the next differ only by UI, and a third, QVPfUIEffectUIParticleAutoDestroy, is
    // registered at the end. They are three separate classes, so check the full name when editing
    // one.
    registry.add<QVPfEffectParticleAutoDestroy>("QVPfEffectParticleAutoDestroy");
    registry.add<QVPfUIEffectParticleAutoDestroy>("QVPfUIEffectParticleAutoDestroy");
    registry.add<QVPfEffectBulletHit>("QVPfEffectBulletHit");
    // The exhaust and hit effects are two classes with no include named after either, so searching
    // the include list for their names finds nothing.
    registry.add<QVPfEffectVehicleExhaust>("QVPfEffectVehicleExhaust");
    registry.add<QVPfEffectVehicleHit>("QVPfEffectVehicleHit");
    registry.add<QVPfEffectLiquidDrip>("QVPfEffectLiquidDrip");
    registry.add<QVPfUIEffectCoinCollectedBend>("QVPfUIEffectCoinCollectedBend");
    registry.add<QVPfUIEffectCoinCollectedCircle>("QVPfUIEffectCoinCollectedCircle");
    registry.add<QVPfUIEffectGemCollected>("QVPfUIEffectGemCollected");
    // This is a class of its own beside the Bend and Circle variants, and likewise has no include
    // of the same name.
    registry.add<QVPfUIEffectCoinCollected>("QVPfUIEffectCoinCollected");
    registry.add<QVPfUIEffectEnergyCollected>("QVPfUIEffectEnergyCollected");
    registry.add<QVPfUIEffectInformMessage>("QVPfUIEffectInformMessage");
    registry.add<QVAutoDestroy>("QVAutoDestroy");
    registry.add<QVFunActionShakeUpDown>("QVFunActionShakeUpDown");
    registry.add<QVHitEffectByMaterial>("QVHitEffectByMaterial");
    registry.add<QVRigidExplosion>("QVRigidExplosion");
    registry.add<QVPfUIConfirmCollect>("QVPfUIConfirmCollect");
    registry.add<QVPfUIEffectChatDialog>("QVPfUIEffectChatDialog");
    registry.add<QVPfUIEffectMoneyEarningText>("QVPfUIEffectMoneyEarningText");
    registry.add<QVPfUIEffectTextCount>("QVPfUIEffectTextCount");
    registry.add<QVPfUIEffectEmoji>("QVPfUIEffectEmoji");
    registry.add<QVPfUIEffectLifeDecreased>("QVPfUIEffectLifeDecreased");
    registry.add<QVUICircleEffect>("QVUICircleEffect");
    registry.add<QVPfUIEffectToastMessage>("QVPfUIEffectToastMessage");
    // The second UI in the name sets this apart from QVPfUIEffectParticleAutoDestroy above; both
    // registrations are needed.
    registry.add<QVPfUIEffectUIParticleAutoDestroy>("QVPfUIEffectUIParticleAutoDestroy");
}

} // namespace game
