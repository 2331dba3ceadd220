#include "game/behaviourtree/QVBTTaskSupport.h"

#include "game/behaviourtree/BehaviourTreeServices.h"
#include "game/map/gamemanager/QVGameManager.h"
#include "game/map/npc/NPCServices.h"

namespace game::btsupport {

IQVPfNPCCustomer* OwnerCustomer(const engine::bt::Task& task) {
    return task.getComponent<IQVPfNPCCustomer>();
}

bool HasGameManager() {
    return QVGameManager::Instance() != nullptr;
}

IQVStoreTreeQueries* StoreWithGameManager() {
    return HasGameManager() ? BehaviourTreeServices::Current().store : nullptr;
}

} // namespace game::btsupport
