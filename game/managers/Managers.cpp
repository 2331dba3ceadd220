#include "game/managers/Managers.h"
#include "game/managers/TutorialPointers.h"

#include "engine/core/Engine.h"
#include "game/archive/ArchiveItems.h"
#include "game/archive/ArchiveManager.h"
#include "game/config/Define.h"
#include "game/framework/archivebase/SaveJournal.h"
#include "game/framework/base/ManagersLink.h"
#include "game/framework/base/PerRun.h"
#include "game/framework/eventsystem/GameEvent.h"
#include "game/framework/eventsystem/Messenger.h"
#include "game/framework/util/AfxGlobal.h"
#include "game/managers/ADManagerBase.h"
#include "game/managers/AnimationCurveManager.h"
#include "game/managers/AudioManager.h"
#include "game/managers/ColorManager.h"
#include "game/managers/HapticManager.h"
#include "game/managers/LevelDataAssetManager.h"
#include "game/managers/LevelManager.h"
#include "game/managers/MaterialManager.h"
#include "game/managers/ObjectPoolManager.h"
#include "game/managers/PrefabManager.h"
#include "game/managers/SpriteManager.h"
#include "game/managers/locale/QVLocaleHandler.h"

#include <filesystem>

namespace game {

namespace {

// The folder the platform keeps the game's save files in.
std::string SaveFolder() {
    return std::filesystem::path(AfxGlobal::GetArchivePathForSavingFile(SaveJournal::FileName))
        .parent_path()
        .string();
}

struct ManagersSlot {
    engine::Ref<Managers> instance;
};

ManagersSlot& Slot() {
    return PerRun<ManagersSlot>();
}

engine::Routine WaitThenInvoke(float delay, std::function<void()> func) {
    co_await engine::WaitForSeconds{delay};
    if (func) func();
}

engine::Routine InvokeNextFrame(std::function<void()> onComplete) {
    co_await engine::NextFrame{};
    if (onComplete) onComplete();
}

template <class T> engine::Ref<T> FetchModule(engine::GameObject& object, const char* name) {
    T* module = object.getComponent<T>();
    if (!module) object.engine().log().error("Managers: the holder's object has no {} module", name);
    return engine::Ref<T>(module);
}

} // namespace

Managers::Managers() {
    ManagersLink::Install(
        {&Managers::ArchiveOfInstance, &Managers::HasInstance, &Managers::ReturnToPoolOfInstance});
}

Managers* Managers::Instance() {
    if (Managers* current = Slot().instance.get()) return current;
    engine::Engine* run = engine::Engine::tryCurrent();
    if (!run) return nullptr;
    Managers* found = run->findFirstObjectOfType<Managers>();
    if (!found) return nullptr;
    // Stored before initialising, so modules that ask for the holder while they initialise get this one.
    Slot().instance = engine::Ref<Managers>(found);
    found->_Initialize();
    return found;
}

bool Managers::HasInstance() {
    return Slot().instance.get() != nullptr;
}

ArchiveManager* Managers::ArchiveOfInstance() {
    Managers* holder = Instance();
    return holder ? holder->Archive() : nullptr;
}

bool Managers::ReturnToPoolOfInstance(QVObjectPoolItemBase* item) {
    Managers* holder = Instance();
    if (!holder || !holder->ObjectPool()) return false;
    holder->ObjectPool()->ReturnObject(item);
    return true;
}

void Managers::awake() {
    Managers* current = Slot().instance.get();
    if (current == this) return;
    if (current) {
        engine().destroy(&gameObject());
        return;
    }
    Slot().instance = engine::Ref<Managers>(this);
    _Initialize();
}

ControllerGame* Managers::GetControllerGame() const {
    return AfxGlobal::FindControllerGame();
}

void Managers::_Initialize() {
    // A booking cut between its save files is finished before any module reads one of them.
    SaveJournal::ReplayIn(SaveFolder());
    _layerMaskAll = -1;
    engine().app().screenNeverSleeps = true;
    _FetchModules();
    InstallTutorialPointers();
    // The balance tables name tasks and recipes through the localisation handler from here on, and the
    // handler is made now, so every screen that fills its texts as it wakes finds the player's language.
    QVLocaleHandler::LinkStaticData();
    QVLocaleHandler::Instance();
    if (LevelManager* level = Level()) {
        VirtualLevels::QVVirtualLevelFileNameInfo names;
        names.ArchiveNameOrder = Define::FileNameArchiveVirtualLevelOrder;
        names.ArchiveNameStatus = Define::FileNameArchiveVirtualLevelStatus;
        names.LevelFolderName = Define::LevelFileFolderName;
        names.LevelBonusFolderName = Define::LevelBonusFolderName;
        names.LevelFileNamePrefix = Define::LevelFileFileName;
        level->InitializeFileName(LevelManager::QVVirtualLevelType::MainPlay, names);
    }
    startRoutine(_StartupManagers());
    engine().dontDestroyOnLoad(&gameObject());
}

void Managers::_FetchModules() {
    engine::GameObject& object = gameObject();
    _level = FetchModule<LevelManager>(object, "level");
    _levelDataAsset = FetchModule<LevelDataAssetManager>(object, "level-data asset");
    _archive = FetchModule<ArchiveManager>(object, "archive");
    _materials = FetchModule<MaterialManager>(object, "material");
    _sprites = FetchModule<SpriteManager>(object, "sprite");
    _colors = FetchModule<ColorManager>(object, "colour");
    _prefabs = FetchModule<PrefabManager>(object, "template");
    _animCurves = FetchModule<AnimationCurveManager>(object, "animation curve");
    _ad = FetchModule<ADManagerBase>(object, "advert");
    _audio = FetchModule<AudioManager>(object, "audio");
    _haptic = FetchModule<HapticManager>(object, "haptic");
    _objectPool = FetchModule<ObjectPoolManager>(object, "object pool");

    _startSequence = {Level(),   LevelDataAsset(), Archive(), Materials(), Sprites(), Colors(),
                      Prefabs(), AnimCurves(),     AD(),      Audio(),     Haptic(),  ObjectPool()};
    _startSequenceOwners.clear();
    for (IGameManager* module : _startSequence)
        _startSequenceOwners.emplace_back(dynamic_cast<engine::Component*>(module));
}

// Initialises every module at once, inside the starting call, in the fixed order (the archive loads the
// options before audio reads the music option); then watches on later frames until all report Started.
// A module that never starts keeps the routine watching for the holder's life, which harms nothing.
engine::Routine Managers::_StartupManagers() {
    for (IGameManager* module : _startSequence)
        if (module) module->Initialize();
    while (true) {
        co_await engine::NextFrame{};
        if (_CountStartedModules() == static_cast<int>(_startSequence.size())) break;
    }
    _startupComplete = true;
}

int Managers::_CountStartedModules() const {
    int started = 0;
    for (std::size_t i = 0; i < _startSequence.size(); ++i) {
        if (!_startSequenceOwners[i].get()) continue;
        if (_startSequence[i]->status() == ManagerStatus::Started) ++started;
    }
    return started;
}

void Managers::InvokeDelayFunction(float delay, std::function<void()> func) {
    if (delay <= 0.0f) {
        if (func) func();
        return;
    }
    startRoutine(WaitThenInvoke(delay, std::move(func)));
}

void Managers::NextFrame(std::function<void()> onComplete) {
    startRoutine(InvokeNextFrame(std::move(onComplete)));
}

void Managers::ShowRewardADWrapper(QVRewardElement::QVRewardADType adType, std::any rewardValue,
                                   RewardADCallback onComplete) {
    const std::string placeName = QVRewardElement::PlacementNameOf(adType);
    ArchiveManager* archive = Archive();
    ArchiveItems* items = archive ? &archive->Items() : nullptr;
    if (items && items->GetVideoTicket() > 0) {
        items->SetVideoTicket(items->GetVideoTicket() - 1);
        items->Save();
        Messenger::Broadcast<>(GameEvent::EVENT_VIDEOTICKET_CHANGED);
        if (onComplete) onComplete(true, true, adType, rewardValue);
        return;
    }
    if (ADManagerBase* ad = AD()) {
        ad->ShowRewardVideo(placeName, adType, std::move(rewardValue), std::move(onComplete));
        return;
    }
    // Without an advert module no video can run: the caller hears of the failure as it would from one.
    if (onComplete) onComplete(false, false, adType, rewardValue);
}

} // namespace game
