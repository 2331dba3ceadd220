/*
 * Takes foods into the bag as hidden children and calls DestroySelf on those still there at
 * Cleanup, so a food belongs to the bag once added.
 */
#include "game/map/interactable/ServeTable/QVPfDeliveryBag.h"

#include "engine/core/GameObject.h"
#include "game/map/interactable/QVPfInteractableObjectBase.h"

namespace game {

void QVPfDeliveryBag::AddFood(QVPfInteractableObjectBase* food) {
    if (!food) return;
    food->transform().setParent(&transform(), true);
    food->ShowObject(false, false);
    _foods.emplace_back(food);
}

void QVPfDeliveryBag::Cleanup() {
    QVPfMenuServeCustomerTrayOrBag::Cleanup();
    for (auto& food : _foods)
        if (food) food->DestroySelf(0.0f, 0.0f);
    _foods.clear();
}

} // namespace game
