/*
 * Answers the tree tasks' questions about the store by forwarding them to the game manager or its
 * stock. The manager is fetched anew on each call, so no pointer outlives it here, and without a
 * manager the answers are null or false. Install and Uninstall control whether the tasks reach
 * this run's copy through the shared service slot.
 */
#include "game/behaviourtree/QVStoreTreeQueries.h"

#include "game/framework/base/PerRun.h"
#include "game/map/gamemanager/QVGameManager.h"
#include "game/map/gamemanager/QVGameManagerStock.h"
#include "game/map/interactable/QVPfInteractableObjectBase.h"
#include "game/map/interactable/QVPfTrashCanBase.h"

namespace game {

QVStoreTreeQueries& QVStoreTreeQueries::OfCurrentRun() {
    return PerRun<QVStoreTreeQueries>();
}

void QVStoreTreeQueries::Install() {
    // A reference to the slot itself, so the assignment below changes what the tasks see. A second
    // Install finds the slot filled and does nothing.
    IQVStoreTreeQueries*& installed = BehaviourTreeServices::Current().store;
    if (!installed) installed = &OfCurrentRun();
}

void QVStoreTreeQueries::Uninstall() {
    IQVStoreTreeQueries*& installed = BehaviourTreeServices::Current().store;
    // The identity test leaves another answerer in place, and a repeated Uninstall changes
    // nothing.
    if (installed == &OfCurrentRun()) installed = nullptr;
}

QVGameManagerStock* QVStoreTreeQueries::_Stock() {
    QVGameManager* manager = QVGameManager::Instance();
    return manager ? manager->Stock() : nullptr;
}

engine::Transform* QVStoreTreeQueries::NextEntrancePoint() {
    QVGameManager* manager = QVGameManager::Instance();
    return manager ? manager->City_GetStoreRandomInitialEntrancePointForCustomer() : nullptr;
}

engine::Transform* QVStoreTreeQueries::NextMenuWaitPoint() {
    QVGameManager* manager = QVGameManager::Instance();
    return manager ? manager->City_GetStoreRandomMenuWaitPointForCustomer() : nullptr;
}

QVPfInteractableObjectBase* QVStoreTreeQueries::GetMenuServeTable(QVType type) {
    QVGameManagerStock* stock = _Stock();
    // The cast yields null for an empty registry entry as well as for an object that is not an
    // interactable.
    return stock ? dynamic_cast<QVPfInteractableObjectBase*>(stock->MenuServeTable_Get(type)) : nullptr;
}

QVPfInteractableObjectBase* QVStoreTreeQueries::GetCounter(QVType type) {
    QVGameManagerStock* stock = _Stock();
    return stock ? dynamic_cast<QVPfInteractableObjectBase*>(stock->Counter_Get(type)) : nullptr;
}

QVPfInteractableObjectBase* QVStoreTreeQueries::FindNearestTrashCan(const glm::vec3& from,
                                                                    bool includeOutdoor, bool includeIndoor) {
    QVGameManagerStock* stock = _Stock();
    return stock ? stock->FindNearestTrashCan(from, includeOutdoor, includeIndoor) : nullptr;
}

bool QVStoreTreeQueries::HasMachineToFill(QVType itemType) {
    QVGameManagerStock* stock = _Stock();
    // Only raw items are asked about, and a missing stock reads as no machine to fill.
    return stock && stock->FindMachineToFillWith(QVInteractableType::QVCookingStatus::Raw, itemType, false);
}

} // namespace game
