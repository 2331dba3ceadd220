/*
 * Creates, looks up and removes the two advert characters, each held in its own slot. Both create
 * calls run through `_Create`, which takes an object from the pool, sets it up, starts it and only
 * then fills the slot that the lookups and `_Remove` read. A slot counts as taken while its handle
 * resolves, so the raw pointers beside the handle are used only after `exists()` says yes.
 */
#include "game/map/gamemanager/QVGameManagerNPC.h"

#include "game/managers/Managers.h"
#include "game/managers/ObjectPoolManager.h"
#include "game/map/gamemanager/QVGameManager.h"
#include "game/map/npc/NPCServices.h"

namespace game {

IQVPfNPCADBase* QVGameManagerNPC::CreatePRStaff(engine::Transform* spawnPoint,
                                                engine::Transform* readyPoint) {
    return _Create(QVObjectPoolItemType::QVPfNPCADPRStaff, _adPRStaff, spawnPoint, readyPoint);
}

IQVPfNPCADBase* QVGameManagerNPC::CreateInvestor(engine::Transform* spawnPoint,
                                                 engine::Transform* readyPoint) {
    return _Create(QVObjectPoolItemType::QVPfNPCADInvestor, _adInvestor, spawnPoint, readyPoint);
}

// Stores the new character in `slot`; leaves it unchanged when nothing is created.
IQVPfNPCADBase* QVGameManagerNPC::_Create(QVObjectPoolItemType poolType, _ADEntry& slot,
                                          engine::Transform* spawnPoint, engine::Transform* readyPoint) {
    // A second request while the character exists gets null, not the existing one;
    // `GetCurrentADStaff` returns that.
    if (!spawnPoint || !readyPoint || slot.exists()) return nullptr;
    ObjectPoolManager* pool = Managers::HasInstance() ? Managers::Instance()->ObjectPool() : nullptr;
    auto* item = pool ? pool->PopupObject<QVObjectPoolItemBase>(poolType, _rootNPC.get()) : nullptr;
    if (!item) return nullptr;
    _ADEntry entry;
    entry.character = item->gameObject().getComponent<IQVPfNPCADBase>();
    entry.staff = item->gameObject().getComponent<IQVPfNPCStaffBase>();
    // The pooled object must offer both interfaces. One that lacks either is given up here,
    // because no slot would hold it for a later `_Remove`.
    if (!entry.character || !entry.staff) {
        item->DestroySelf(0.0f, 0.0f);
        return nullptr;
    }
    entry.handle = engine::Ref<engine::Component>(item);
    if (QVGameManager* manager = QVGameManager::Instance())
        entry.staff->SetAgentAvoidancePriority(manager->GetNextAvoidancePriority_Staff());
    entry.staff->SetPosition(spawnPoint->position());
    entry.staff->SetRotation(spawnPoint->rotation());
    // Points, status and speed go in before `StartWork`, so the character starts with its places
    // known.
    entry.staff->SetPointInfo(spawnPoint, std::vector<engine::Transform*>{readyPoint});
    entry.staff->SetStaffStatus(QVStaffStatus::Common_Ready);
    entry.staff->SetActionSpeed(1.0f);
    entry.character->StartWork();
    slot = entry;
    return entry.character;
}

void QVGameManagerNPC::_Remove(_ADEntry& entry) {
    if (entry.exists()) entry.staff->DestroySelf(0.0f, 0.0f);
    // Reset even when the handle is already dead, which frees the slot for the next create.
    entry = _ADEntry{};
}

IQVPfNPCADBase* QVGameManagerNPC::GetCurrentADStaff(QVStaffType staffType) const {
    const _ADEntry* entry = staffType == QVStaffType::ADStaff_Investor  ? &_adInvestor
                            : staffType == QVStaffType::ADStaff_PRStaff ? &_adPRStaff
                                                                        : nullptr;
    return entry && entry->exists() ? entry->character : nullptr;
}

bool QVGameManagerNPC::HasADStaffInMap(QVStaffType type) const {
    if (type == QVStaffType::ADStaff_PRStaff) return _adPRStaff.exists();
    if (type == QVStaffType::ADStaff_Investor) return _adInvestor.exists();
    return false;
}

void QVGameManagerNPC::Cleanup() {
    RemovePRStaff();
    RemoveInvestor();
}

} // namespace game
