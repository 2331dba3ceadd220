/*
 * Declares the delivery order app, a pooled panel that holds a copy of the orders and shows them
 * through a recycling list. The opener sets the accept and decline handlers, calls ShowDialog, may
 * replace the orders with RefreshOrderList while the panel is open, and learns of the closing
 * through onExit. The scene references are guarded by null checks in the methods that use them, so
 * an incomplete panel does nothing rather than fail.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/data/ExtraFieldConverters.h"
#include "engine/data/FieldList.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/Text.h"
#include "game/datatype/QVDataTypeDeliveryOrderInfo.h"
#include "game/framework/objectpool/QVObjectPoolItemBase.h"
#include "game/ui/widgets/QVPfUISimpleButton.h"

#include <functional>
#include <glm/vec3.hpp>
#include <optional>
#include <string>
#include <vector>

namespace game {

class QVPfUIDeliveryOrderAppOrderItem;

// A phone-style list of delivery orders (pool item 40124) to accept or decline, sliding in from below.
// Nothing in the store opens it: delivery orders are taken by the delivery sub-manager.
class QVPfUIDeliveryOrderApp : public QVObjectPoolItemBase {
public:
    using OrderList = std::vector<QVDataTypeDeliveryOrderInfo>;
    static constexpr float SlideDuration = 0.4f;

    // Registers the base fields and this class's own by name; the callbacks and run-time state
    // such as _orderList are left out.
    static void describe(engine::FieldList<QVPfUIDeliveryOrderApp>& fields) {
        using T = QVPfUIDeliveryOrderApp;
        fields.inherit<QVObjectPoolItemBase>()
            .field("_pivotShow", &T::_pivotShow)
            .field("_pivotMove", &T::_pivotMove)
            .field("_btnExit", &T::_btnExit)
            .field("_rootErrorMessage", &T::_rootErrorMessage)
            .field("_textErrorMessage", &T::_textErrorMessage)
            .field("_listView", &T::_listView)
            .field("_scrollViewPrefabItemName", &T::_scrollViewPrefabItemName)
            .field("_durationShowUp", &T::_durationShowUp)
            .field("_mainUIHidePosition", &T::_mainUIHidePosition);
    }

    // The handler receives a reference to the order stored in the card. A list refresh can
    // overwrite that order, so a handler that needs it afterwards should take a copy.
    std::function<void(const QVDataTypeDeliveryOrderInfo&)> OnButtonAcceptOrder;
    std::function<void(const QVDataTypeDeliveryOrderInfo&)> OnButtonDeclineOrder;

    // No list opens the app with an empty copy and leaves the scroll list as it was.
    void ShowDialog(const std::optional<OrderList>& orders,
                    std::function<void(QVPfUIDeliveryOrderApp*)> onExit);
    // Does nothing until a ShowDialog call with a list has initialised the scroll list.
    void RefreshOrderList(const std::optional<OrderList>& orders);
    void HideDialog();
    void ShowErrorMessage(bool show);
    void SetErrorMessage(const std::string& msg);
    void Cleanup() { CleanupObjectPool(); }

    bool IsShowing() const { return _isShowing; }
    const OrderList& Orders() const { return _orderList; }
    engine::RecyclingListView* ListView() const { return _listView.get(); }
    QVPfUISimpleButton* ButtonExit() const { return _btnExit.get(); }

    void InitializeObjectPool() override {}
    void CleanupObjectPool() override;
    void DestroySelf(float delay, float durationEffect) override;

    void awake() override;

private:
    void _VerifyAwake();
    void _KillTween();
    void _SetListRows();
    engine::ListItemView* _OnGetItemByIndex(engine::RecyclingListView& list, int index);
    void _OnButtonAcceptOrder(QVPfUIDeliveryOrderAppOrderItem* card);
    void _OnButtonDeclineOrder(QVPfUIDeliveryOrderAppOrderItem* card);

    engine::Ref<engine::Transform> _pivotShow;
    engine::Ref<engine::Transform> _pivotMove;
    engine::Ref<QVPfUISimpleButton> _btnExit;
    engine::Ref<engine::Transform> _rootErrorMessage;
    engine::Ref<engine::Text> _textErrorMessage;
    engine::Ref<engine::RecyclingListView> _listView;
    std::string _scrollViewPrefabItemName;
    std::function<void(QVPfUIDeliveryOrderApp*)> _onExit;
    float _durationShowUp = 0.0f;
    // Added to the rest position to get the hidden one: a rest y of 100 gives a hidden y of -980.
    glm::vec3 _mainUIHidePosition{0.0f, -1080.0f, 0.0f};
    // Turns true at the end of ShowDialog and false when HideDialog starts its slide, so it is
    // already false while the panel is still moving out.
    bool _isShowing = false;
    // Meaningful only once _awakeVerified is true.
    glm::vec3 _pivotMoveOrigianlLocalPos{0.0f};
    bool _awakeVerified = false;
    // The rows are read from this by index, so its size and the list's item count must agree.
    OrderList _orderList;
    bool _isListViewInitialized = false;
};

} // namespace game
