#pragma once

#include "engine/core/Ref.h"
#include "engine/data/FieldList.h"
#include "game/framework/base/ComponentProperty.h"
#include "game/ui/orderapp/QVPfUIWindowShopButton.h"

#include <functional>
#include <vector>

namespace game {

// A window of shop tiles that passes a pressed tile on to its owner.
class QVPfUIWindowShop : public ComponentProperty {
public:
    static void describe(engine::FieldList<QVPfUIWindowShop>& fields) {
        fields.field("_shopButtons", &QVPfUIWindowShop::_shopButtons)
            .field("MainSceneShopRef", &QVPfUIWindowShop::MainSceneShopRef);
    }

    // The main scene's shop panel, when this window belongs to it; read by nothing yet.
    engine::Ref<engine::Component> MainSceneShopRef;
    std::function<void(QVPfUIWindowShopButton*)> OnShopItemButtonCliced;

    const std::vector<engine::Ref<QVPfUIWindowShopButton>>& ShopButtons() const { return _shopButtons; }
    QVPfUIWindowShopButton* ButtonOf(DescriptorElement::QVShopItem item) const;
    // The tiles have nothing that changes over time.
    void RefreshUI() {}

    void awake() override;

private:
    std::vector<engine::Ref<QVPfUIWindowShopButton>> _shopButtons;
};

} // namespace game
