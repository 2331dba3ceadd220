#pragma once

#include "game/map/interactable/ServeTable/QVPfMenuServeCustomerTrayOrBag.h"

#include <vector>

namespace game {

class QVPfInteractableObjectBase;

// A closed bag: a to-go order at a pick-up table, or a delivery bag on the delivery desk's bag line.
class QVPfDeliveryBag : public QVPfMenuServeCustomerTrayOrBag {
public:
    static void describe(engine::FieldList<QVPfDeliveryBag>& fields) {
        fields.inherit<QVPfMenuServeCustomerTrayOrBag>();
    }

    void Cleanup() override;
    // Parents the food to the bag and hides it at once.
    void AddFood(QVPfInteractableObjectBase* food);
    std::size_t FoodCount() const { return _foods.size(); }

private:
    std::vector<engine::Ref<QVPfInteractableObjectBase>> _foods;
};

} // namespace game
