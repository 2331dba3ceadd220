/*
 * Slides a list of delivery orders in and out and passes the player's choice on an order to the
 * accept or decline handler. ShowDialog keeps its own copy of the orders, fills the recycling list
 * and starts the slide in; HideDialog slides back, tells the opener at once and releases the
 * object when the slide ends. Rows are built on demand from _orderList by index, so the list has
 * to be resized and refreshed whenever that vector changes. Both slides work from a rest position
 * recorded before the pivot first moves.
 */
#include "game/ui/orderapp/QVPfUIDeliveryOrderApp.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "game/ui/orderapp/OrderAppSupport.h"
#include "game/ui/orderapp/QVPfUIDeliveryOrderAppOrderItem.h"
#include "game/ui/widgets/WidgetTweens.h"

namespace game {

void QVPfUIDeliveryOrderApp::awake() {
    _VerifyAwake();
    if (_pivotShow && _pivotMove && _btnExit)
        _btnExit->OnButtonClicked = boundArgs<QVPfUISimpleButton*>(
            QVPfUISimpleButton::Callback([this](QVPfUISimpleButton*) { HideDialog(); }));
}

void QVPfUIDeliveryOrderApp::_VerifyAwake() {
    // The body runs once, as soon as the references are set. The rest position has to be read
    // before ShowDialog moves the pivot, or the hidden place would be taken for the rest place.
    if (_awakeVerified || !_pivotShow || !_pivotMove || !_btnExit) return;
    _pivotMoveOrigianlLocalPos = _pivotMove->localPosition();
    ShowErrorMessage(false);
    SetErrorMessage("");
    _awakeVerified = true;
}

void QVPfUIDeliveryOrderApp::_KillTween() {
    if (_pivotMove) KillTweensOfObject(*_pivotMove);
}

void QVPfUIDeliveryOrderApp::ShowDialog(const std::optional<OrderList>& orders,
                                        std::function<void(QVPfUIDeliveryOrderApp*)> onExit) {
    if (_isShowing || !_pivotShow || !_pivotMove) return;
    _onExit = std::move(onExit);
    _VerifyAwake();
    // A slide still running would drive the same position as the one started below.
    _KillTween();
    _orderList = orders.value_or(OrderList());
    if (orders && _listView) _SetListRows();
    _pivotShow->gameObject().setActive(true);
    // With a rest position of (0, 0, 0) and the default offset, the panel starts at y = -1080 and
    // slides to 0.
    _pivotMove->setLocalPosition(_pivotMoveOrigianlLocalPos + _mainUIHidePosition);
    engine::TweenManager::of(engine())
        .tweenLocalPosition(*_pivotMove, _pivotMoveOrigianlLocalPos, SlideDuration)
        .setEase(engine::Ease::OutBack);
    _isShowing = true;
}

void QVPfUIDeliveryOrderApp::_SetListRows() {
    const int count = static_cast<int>(_orderList.size());
    // The list is initialised once; later calls only change the count and redraw, which is needed
    // even for an equal count because the orders behind the rows may differ.
    if (_isListViewInitialized) {
        _listView->setListItemCount(count, true);
        _listView->refreshAllShownItems();
        return;
    }
    orderapp::EnsureRowTemplate(*_listView, _scrollViewPrefabItemName);
    _listView->initListView(
        count, [this](engine::RecyclingListView& list, int i) { return _OnGetItemByIndex(list, i); });
    _isListViewInitialized = true;
}

void QVPfUIDeliveryOrderApp::RefreshOrderList(const std::optional<OrderList>& orders) {
    if (!_isListViewInitialized || !_listView) return;
    // Unlike in ShowDialog, a missing list empties the rows here, since the count becomes 0.
    _orderList = orders.value_or(OrderList());
    _SetListRows();
}

void QVPfUIDeliveryOrderApp::HideDialog() {
    if (!_isShowing || !_pivotShow || !_pivotMove || !_pivotShow->gameObject().activeSelf()) return;
    _VerifyAwake();
    _KillTween();
    engine::TweenManager::of(engine())
        .tweenLocalPosition(*_pivotMove, _pivotMoveOrigianlLocalPos + _mainUIHidePosition, SlideDuration)
        .setEase(engine::Ease::InBack)
        .onComplete(
            [this] {
                if (_pivotShow) _pivotShow->gameObject().setActive(false);
                DestroySelf(0.0f, 0.0f);
            },
            this);
    // The screen counts as closed as the slide starts.
    _isShowing = false;
    if (_onExit) {
        // The callback runs from a copy, so it may lead to CleanupObjectPool, which clears
        // _onExit, without destroying the function being run.
        const auto onExit = _onExit;
        onExit(this);
    }
}

void QVPfUIDeliveryOrderApp::ShowErrorMessage(bool show) {
    if (_rootErrorMessage) _rootErrorMessage->gameObject().setActive(show);
}

void QVPfUIDeliveryOrderApp::SetErrorMessage(const std::string& msg) {
    if (_textErrorMessage) _textErrorMessage->setText(msg);
}

engine::ListItemView* QVPfUIDeliveryOrderApp::_OnGetItemByIndex(engine::RecyclingListView& list, int index) {
    if (index < 0 || index >= static_cast<int>(_orderList.size())) return nullptr;
    engine::ListItemView* view = list.newListItem(_scrollViewPrefabItemName);
    auto* card = view ? view->gameObject().getComponent<QVPfUIDeliveryOrderAppOrderItem>() : nullptr;
    if (!card) return nullptr;
    // Views are reused for other indexes, so the handlers are attached once per view while the
    // order below is set on each request.
    if (!view->initialised) {
        view->initialised = true;
        card->OnButtonAcceptOrder = [this](QVPfUIDeliveryOrderAppOrderItem* c) { _OnButtonAcceptOrder(c); };
        card->OnButtonDeclineOrder = [this](QVPfUIDeliveryOrderAppOrderItem* c) { _OnButtonDeclineOrder(c); };
        card->InitializeOnce();
    }
    card->SetOrderList(index, _orderList[static_cast<std::size_t>(index)]);
    return view;
}

void QVPfUIDeliveryOrderApp::_OnButtonAcceptOrder(QVPfUIDeliveryOrderAppOrderItem* card) {
    if (card && OnButtonAcceptOrder) OnButtonAcceptOrder(card->CurrentOrder());
    orderapp::ShowInterstitial();
}

void QVPfUIDeliveryOrderApp::_OnButtonDeclineOrder(QVPfUIDeliveryOrderAppOrderItem* card) {
    if (card && OnButtonDeclineOrder) OnButtonDeclineOrder(card->CurrentOrder());
    orderapp::ShowInterstitial();
}

void QVPfUIDeliveryOrderApp::CleanupObjectPool() {
    // The orders and the initialised list stay as they are; the next ShowDialog replaces the order
    // copy.
    _isShowing = false;
    _onExit = nullptr;
    ShowErrorMessage(false);
}

void QVPfUIDeliveryOrderApp::DestroySelf(float /*delay*/, float /*durationEffect*/) {
    QVObjectPoolItemBase::DestroySelf(0.0f, 0.0f);
}

} // namespace game
