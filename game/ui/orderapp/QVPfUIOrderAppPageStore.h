/*
 * Declares the page that stands between the catalogues and the cart. Presses on cards enter
 * through _OnButtonClickAddToCart(), while the cart reports purchases and changes through
 * _OnEventInventoryOrdered() and _OnCartChanged(). The overrides add cart wiring and a choice of
 * tutorial tab to the base page.
 */
#pragma once

#include "game/ui/orderapp/QVPfUIOrderAppCart.h"
#include "game/ui/orderapp/QVPfUIOrderAppPageBase.h"

namespace game {

// The Store page: three catalogues sharing one cart. Its sub-pages' events end here; it raises its own
// (one inventory-ordered event per bought box) to the root.
class QVPfUIOrderAppPageStore : public QVPfUIOrderAppPageBase {
public:
    using QVType = QVInteractableType::QVType;

    static void describe(engine::FieldList<QVPfUIOrderAppPageStore>& fields) {
        // The base page's fields are registered too. _handClickForCart is left out because it is
        // created at run time.
        fields.inherit<QVPfUIOrderAppPageBase>().field("_cart", &QVPfUIOrderAppPageStore::_cart);
    }

    QVPfUIOrderAppCart* Cart() const { return _cart.get(); }
    bool HasBuyHand() const { return static_cast<bool>(_handClickForCart); }

    void _OnButtonClickAddToCart(QVType type);
    bool _IsOrderingItemExceedMaximumCount(QVType type) const;
    void _OnEventInventoryOrdered(QVPfUIOrderAppCart* cart, float totalPrice);
    void _OnCartChanged(QVPfUIOrderAppCart* cart);
    QVType _GetPurchaseItemTypeToShowTutorialArrowByTask() const;

protected:
    void _MyAwake() override;
    void _MyOnEnable() override;
    void _MyOnDisable() override;
    QVTabMenuItemType _TutorialArrow_GetTabToShow(const QVStaticTaskInfoData* taskInfo,
                                                  bool& isByTask) override;
    QVArrowDirection _TutorialArrow_GetDirection() override { return QVArrowDirection::Bottom; }

private:
    void _TryToShowArrowTutorialForBuyCart(QVPfUIOrderAppCart* cart);

    engine::Ref<QVPfUIOrderAppCart> _cart;
    // Empty while no hand is on the buy button; the code that shows the hand relies on this to
    // avoid adding a second one.
    engine::Ref<engine::Component> _handClickForCart;
};

} // namespace game
