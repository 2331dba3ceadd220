#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Material.h"
#include "game/framework/ads/QVRewardElement.h"

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace game {

class ArchiveManager;
class IGameManager;
class LevelManager;
class LevelDataAssetManager;
class MaterialManager;
class SpriteManager;
class ColorManager;
class PrefabManager;
class AnimationCurveManager;
class ADManagerBase;
class AudioManager;
class HapticManager;
class ObjectPoolManager;
class ControllerGame;

// The completion of a rewarded video: success, complete, and the caller's type and value handed back.
using RewardADCallback =
    std::function<void(bool success, bool complete, QVRewardElement::QVRewardADType adType, std::any value)>;

// The persistent service holder: one object that survives scene loads and carries every service module
// as a component of its own. The first holder that wakes or is asked for becomes the run's singleton and
// initialises its modules once, in a fixed order; a later holder removes its own object.
class Managers : public engine::Component {
public:
    Managers();

    // The singleton; finds and initialises the first active holder when none is set. Null without one.
    static Managers* Instance();
    static bool HasInstance();

    void awake() override;

    LevelManager* Level() const { return _level.get(); }
    LevelDataAssetManager* LevelDataAsset() const { return _levelDataAsset.get(); }
    ArchiveManager* Archive() const { return _archive.get(); }
    MaterialManager* Materials() const { return _materials.get(); }
    SpriteManager* Sprites() const { return _sprites.get(); }
    ColorManager* Colors() const { return _colors.get(); }
    PrefabManager* Prefabs() const { return _prefabs.get(); }
    AnimationCurveManager* AnimCurves() const { return _animCurves.get(); }
    ADManagerBase* AD() const { return _ad.get(); }
    AudioManager* Audio() const { return _audio.get(); }
    HapticManager* Haptic() const { return _haptic.get(); }
    ObjectPoolManager* ObjectPool() const { return _objectPool.get(); }

    // The play scene's controller (AfxGlobal::FindControllerGame); null outside the play scene.
    ControllerGame* GetControllerGame() const;

    // All layers once initialised; assigning has no effect.
    int LayerMaskAll() const { return _layerMaskAll; }
    void SetLayerMaskAll(int) {}

    // A delay of 0 or less runs `func` at once; a longer one waits that many seconds of game time.
    void InvokeDelayFunction(float delay, std::function<void()> func);
    void NextFrame(std::function<void()> onComplete);

    // Spends a video ticket when the player has one (success at once, no advert); otherwise asks the
    // advert module, which reports through `onComplete`.
    void ShowRewardADWrapper(QVRewardElement::QVRewardADType adType, std::any rewardValue,
                             RewardADCallback onComplete);

    // Inform messages (the pooled toast).
    void UtilShowInformMessage(const std::string& message);
    void UtilShowInformMessageWithLocalizedKey(const std::string& key, float showingDuration);
    void UtilShowInformMessageRaiseStoreLevel(int storeLevel);
    void UtilShowInformMessageOpenSection(int sectionLevel);
    void UtilShowInformMessageForCollectingMoneyEnergy(float money, float energy);
    void UtilShowMessageBoxRVNotPrepared();
    void ShowMessageNotEnough(const std::string& text);

    // Every UI image below `parent` (inactive ones included, the parent's own when asked) gets the grey-scale
    // material that shows it disabled, or the default image material back. Nothing happens for null.
    void SetAllImagesToGrayScale(engine::Transform* parent, bool includeParent);
    void SetAllImagesToDefault(engine::Transform* parent, bool includeParent);

    // The modules in start-up order, and whether the start-up routine has seen all of them Started.
    const std::vector<IGameManager*>& StartSequence() const { return _startSequence; }
    bool IsStartupComplete() const { return _startupComplete; }

private:
    static ArchiveManager* ArchiveOfInstance();
    static bool ReturnToPoolOfInstance(class QVObjectPoolItemBase* item);

    void _Initialize();
    void _FetchModules();
    engine::Routine _StartupManagers();
    int _CountStartedModules() const;
    void _ShowInformMessage(const std::string& message, const float* showingDuration);
    void _SetAllImagesMaterial(engine::Transform* parent, bool includeParent,
                               const std::shared_ptr<engine::Material>& material);

    engine::Ref<LevelManager> _level;
    engine::Ref<LevelDataAssetManager> _levelDataAsset;
    engine::Ref<ArchiveManager> _archive;
    engine::Ref<MaterialManager> _materials;
    engine::Ref<SpriteManager> _sprites;
    engine::Ref<ColorManager> _colors;
    engine::Ref<PrefabManager> _prefabs;
    engine::Ref<AnimationCurveManager> _animCurves;
    engine::Ref<ADManagerBase> _ad;
    engine::Ref<AudioManager> _audio;
    engine::Ref<HapticManager> _haptic;
    engine::Ref<ObjectPoolManager> _objectPool;
    std::vector<IGameManager*> _startSequence;
    std::vector<engine::Ref<engine::Component>> _startSequenceOwners;
    int _layerMaskAll = 0;
    bool _startupComplete = false;
};

} // namespace game
