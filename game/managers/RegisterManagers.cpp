/*
 * Fills the component registry passed in with the service holder and its modules, one entry per
 * concrete class, each tying a type to a name. The function keeps no state of its own. The headers
 * are included in full because each type is a template argument here.
 */
#include "game/managers/RegisterManagers.h"

#include "engine/data/ComponentRegistry.h"
#include "game/archive/ArchiveManager.h"
#include "game/framework/analytics/AnalyticsAdapters.h"
#include "game/framework/analytics/AnalyticsWrapper.h"
#include "game/managers/ADManagerBREVIK.h"
#include "game/managers/ADManagerMediation.h"
#include "game/managers/ADManagerStubs.h"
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

namespace game {

void registerManagersComponents(engine::ComponentRegistry& registry) {
    // The name is a plain string that the compiler does not compare with the type, so renaming a
    // class leaves its entry under the old name until the string is changed too.
    registry.add<Managers>("Managers");
    registry.add<LevelManager>("LevelManager");
    registry.add<LevelDataAssetManager>("LevelDataAssetManager");
    // The save-file module has no area registration of its own yet.
    registry.add<ArchiveManager>("ArchiveManager");
    registry.add<MaterialManager>("MaterialManager");
    registry.add<SpriteManager>("SpriteManager");
    registry.add<ColorManager>("ColorManager");
    // PrefabManager adds no members to its base, yet it is a type of its own and so has its own
    // entry.
    registry.add<PrefabManager>("PrefabManager");
    registry.add<AnimationCurveManager>("AnimationCurveManager");
    // Each ad manager class is listed separately; an entry for one does not cover the others.
    registry.add<ADManagerBREVIK>("ADManagerBREVIK");
    registry.add<ADManagerMediation>("ADManagerMediation");
    registry.add<ADManagerAdNetwork>("ADManagerAdNetwork");
    registry.add<ADManagerPalvo>("ADManagerPalvo");
    registry.add<ADManagerKetrelSDK>("ADManagerKetrelSDK");
    registry.add<AudioManager>("AudioManager");
    registry.add<HapticManager>("HapticManager");
    registry.add<ObjectPoolManager>("ObjectPoolManager");
    registry.add<AnalyticsWrapper>("AnalyticsWrapper");
    registry.add<QVPfSocialHost>("QVPfSocialHost");
    registry.add<QVPfLocalNotification>("QVPfLocalNotification");
    registry.add<QVPfTrackingConsentRequest>("QVPfTrackingConsentRequest");
}

} // namespace game
