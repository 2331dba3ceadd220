#include "game/managers/TutorialPointers.h"

#include "game/managers/Managers.h"

#include "engine/core/GameObject.h"
#include "game/archive/ArchiveManager.h"
#include "game/archive/ArchiveTutorial.h"
#include "game/controller/InStoreScreenServices.h"
#include "game/managers/ObjectPoolManager.h"
#include "game/map/interactable/InteractableServices.h"

namespace game {

namespace {

ArchiveTutorial* Tutorials() {
    Managers* holder = Managers::Instance();
    ArchiveManager* archive = holder ? holder->Archive() : nullptr;
    return archive ? &archive->Tutorial() : nullptr;
}

// A tap pointer from the pool on a world target; null (and nothing kept out of the pool) when none comes.
IQVPfUITutorialTap* PopTapPointer(engine::Transform* target, bool destroyOnTouch) {
    Managers* holder = Managers::Instance();
    ObjectPoolManager* pool = holder ? holder->ObjectPool() : nullptr;
    if (!pool || !target) return nullptr;
    auto* item = pool->PopupObject<QVObjectPoolItemBase>(QVObjectPoolItemType::QVPfUITutorialTap, nullptr);
    auto* tap = dynamic_cast<IQVPfUITutorialTap*>(item);
    if (!tap) {
        if (item) item->DestroySelf(0.0f, 0.0f);
        return nullptr;
    }
    tap->SetDestroyOnMouseTouch(destroyOnTouch);
    tap->SetIsTargetInWorld(true);
    tap->SetTapTarget(target);
    tap->StartTutorial(0.0f);
    return tap;
}

} // namespace

// The world objects show their tutorial pointers through these: the counts are the tutorial file's, the
// pointers the pool's. Each answer looks the holder up when asked, so it serves whichever holder is current.
void InstallTutorialPointers() {
    InteractableTutorialServices& services = InteractableTutorialServices::Current();
    services.shownCount = [](int tutorialID) {
        const ArchiveTutorial* tutorials = Tutorials();
        return tutorials ? tutorials->GetTutorialShowCountForTutorialID(tutorialID) : 0;
    };
    services.addShownCount = [](int tutorialID) {
        if (ArchiveTutorial* tutorials = Tutorials())
            tutorials->AddTutorialShowCountForTutorialID(tutorialID, 1, true);
    };
    services.showTapPointer = [](engine::Transform* target) {
        return PopTapPointer(target, true) != nullptr;
    };
    services.showStayingTapPointer = [](engine::Transform* target) -> engine::GameObject* {
        auto* tap = dynamic_cast<engine::Component*>(PopTapPointer(target, false));
        return tap ? &tap->gameObject() : nullptr;
    };
}

} // namespace game
