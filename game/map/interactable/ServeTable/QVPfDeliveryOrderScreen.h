#pragma once

#include "engine/core/Ref.h"
#include "engine/data/EngineFieldConverters.h"
#include "engine/data/ExtraFieldConverters.h"
#include "game/archive/ArchiveCityDataCustomerWaitingMenu.h"
#include "game/map/interactable/ServeTable/QVPfDeliveryOrderScreenItemOrder.h"

#include <glm/vec4.hpp>

#include <string>
#include <vector>

namespace game {

// The delivery desk's list of paid delivery orders not yet packed: one numbered row per order, as many
// orders as it has rows. It keeps no state beyond which rows are shown.
class QVPfDeliveryOrderScreen : public engine::Component {
public:
    using QVMenuType = QVInteractableType::QVMenuType;
    using WaitingList = ArchiveCityDataCustomerWaitingMenu::WaitingList;

    // Names longer than this, summed, end the recipe text with "...".
    static constexpr std::size_t kMaxRecipeTextLength = 32;

    static void describe(engine::FieldList<QVPfDeliveryOrderScreen>& fields);

    void awake() override;

    void TotalOrderList_SetList(const WaitingList* orders);
    void Cleanup();
    static std::string _MenuToString(const std::vector<QVMenuType>* recipes);
    static std::string _JoinRecipeNames(const std::vector<std::string>& names);

    const std::vector<engine::Ref<QVPfDeliveryOrderScreenItemOrder>>& Rows() const { return _itemOrder; }

private:
    void _TotalOrderList_Clear();
    void _UpdateUIForOrderList(bool isEmpty);

    engine::Ref<engine::GameObject> _rootTotalOrderList;
    engine::Ref<engine::GameObject> _rootNoOrders;
    std::vector<engine::Ref<QVPfDeliveryOrderScreenItemOrder>> _itemOrder;
    glm::vec4 _colorNormal{1.0f, 1.0f, 1.0f, 1.0f};
    glm::vec4 _colorChecked{0.0f, 1.0f, 0.0f, 1.0f};
};

} // namespace game
