/*
 * Declares the order panel, with its template references, its list of orders and the calls its
 * opener uses. The opener sets the two serve handlers, calls ShowDialog with a table, and takes
 * orders off the list once they are served. Handlers and table last for one use: Cleanup clears
 * them, so they must be given again when the panel comes back from the pool. The slot count comes
 * from the points in the template and limits the rows, not the orders listed.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/data/ExtraFieldConverters.h"
#include "engine/data/FieldList.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/controller/InStoreScreenServices.h"
#include "game/datatype/QVInteractableType.h"
#include "game/framework/objectpool/QVObjectPoolItemBase.h"
#include "game/ui/machinepanel/MachinePanelSlide.h"
#include "game/ui/servetable/QVPfUIMenuServeTableAppItem.h"
#include "game/ui/widgets/QVPfUISimpleButton.h"

#include <cstdint>
#include <glm/vec3.hpp>
#include <vector>

namespace game {

class ArchiveCityDataWrapper;
class QVPfUITutorialTap;

// The order list of a pick-up table (pool 42011): it slides in from the right with one row per paid order
// still to be served there, and asks its opener to serve a row's order. The rows follow orders being paid,
// food being finished and food being taken while the panel is open. At the drive-thru table only the first
// row can be served.
class QVPfUIMenuServeTableApp : public QVObjectPoolItemBase, public IQVPfUIMenuServeTableApp {
public:
    using QVType = QVInteractableType::QVType;
    using QVMenuType = QVInteractableType::QVMenuType;

    // The time the slide really takes, unlike the template's _durationShowUp.
    static constexpr float kDurationShowUp = MachinePanelSlide::kDuration;

    // One listed order. Its place in the list decides its slot, so entries must stay in display
    // order.
    struct _QVMenuServeItemInfo {
        explicit _QVMenuServeItemInfo(std::uint64_t orderID) : OrderID(orderID) {}
        std::uint64_t OrderID = 0;
        // None while the order lies beyond the slots.
        engine::Ref<QVPfUIMenuServeTableAppItem> MenuServeItem;
    };

    // Ties the names in the template data to the members, so a name here has to change together
    // with the data. Members left out, such as _pointsCache, are run-time state.
    static void describe(engine::FieldList<QVPfUIMenuServeTableApp>& fields) {
        using T = QVPfUIMenuServeTableApp;
        fields.inherit<QVObjectPoolItemBase>()
            .field("_pivotShow", &T::_pivotShow)
            .field("_pivotMove", &T::_pivotMove)
            .field("_btnExit", &T::_btnExit)
            .field("_rootHasOrders", &T::_rootHasOrders)
            .field("_rootNoOrders", &T::_rootNoOrders)
            .field("_rootItems", &T::_rootItems)
            .field("_textNotHandledOrder", &T::_textNotHandledOrder)
            .field("_points", &T::_points)
            .field("_durationItemMove", &T::_durationItemMove)
            .field("_durationShowUp", &T::_durationShowUp)
            .field("_posMainUIHide", &T::_posMainUIHide)
            .field("_posItemShowFrom", &T::_posItemShowFrom)
            .field("_posItemHideTo", &T::_posItemHideTo);
    }

    // Raised when a row's button is pressed while enabled; the next one when it is pressed while
    // disabled. Both get the connected table and the row.
    ServeHandler OnButtonServeMenu;
    ServeHandler OnButtonServeMenuDisabled;

    void SetOnButtonServeMenu(ServeHandler handler) override { OnButtonServeMenu = std::move(handler); }
    void SetOnButtonServeMenuDisabled(ServeHandler handler) override {
        OnButtonServeMenuDisabled = std::move(handler);
    }
    void ShowDialog(IQVPfMenuServeTable* table, ExitHandler onExit) override;
    void HideDialog() override;
    void RefreshMenuServeItemStatus(bool withEffect) override;
    bool TryToRemoveOrderIDFromList(std::uint64_t orderID, bool withEffect) override;
    void NotifyMenuServeSucceeded() override;
    // The short form is an immediate return, with no delay and no effect.
    void DestroySelf() override { DestroySelf(0.0f, 0.0f); }
    void DestroySelf(float delay, float durationEffect) override {
        QVObjectPoolItemBase::DestroySelf(delay, durationEffect);
    }
    void Cleanup();

    // Turns false when HideDialog returns, while the panel is still sliding out.
    bool IsShowing() const { return _isShowing; }
    IQVPfMenuServeTable* ConnectedMenuServeTable() const;
    // Includes orders that have no row, so test MenuServeItem before using it.
    const std::vector<_QVMenuServeItemInfo>& MenuServeItemInfos() const { return _menuServeItemInfos; }
    QVPfUITutorialTap* TutorialHand() const { return _hand.get(); }
    // The number of slots. It is 0 until _VerifyAwake has filled the cache, and no row can be
    // added until then.
    int _MaxItemCount() const { return static_cast<int>(_pointsCache.size()); }

    void InitializeObjectPool() override {}
    void CleanupObjectPool() override { Cleanup(); }

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    // The slide's completion callback holds this panel, so the slide must not outlive it.
    void onDestroy() override { _KillTween(); }

    void _OnNewMenuOrderAdded(QVType menuServeTable, std::uint64_t orderID);
    void _OnNewCompletedMenuAdded(QVMenuType menu, int count);
    void _OnCompletedMenuConsumed(QVMenuType menu, int count);

private:
    MachinePanelSlide& _Slide();
    void _VerifyAwake();
    void _KillTween();
    QVType _ConnectedTableType() const;
    // Looked up from the connected table on each call, and false when there is none.
    bool _IsDriveThru() const { return _ConnectedTableType() == QVType::MenuServeTable_DriveThru; }
    void _ReturnAllRows();
    void _RefreshListView();
    // The order ids to list, in display order.
    std::vector<std::uint64_t> _OrdersToList(ArchiveCityDataWrapper& city) const;
    bool _AddMenuServeItem(int index, std::uint64_t orderID, bool withEffect);
    glm::vec3 _LocalPositionOf(int index) const;
    void _RefreshLayout();
    void _UpdateUI();
    void _OnButtonServeMenu(QVPfUIMenuServeTableAppItem* row);
    void _OnButtonServeMenuDisabled(QVPfUIMenuServeTableAppItem* row);
    // Shared path of both row callbacks; an unset handler makes the press do nothing.
    void _RaiseServe(const ServeHandler& handler, QVPfUIMenuServeTableAppItem* row);
    bool _TryToShowTutorialForServe();
    void _RemoveTutorialForServe();
    void _OnHidden();

    // _pivotShow is switched on and off as a whole. Without both pivots the panel neither opens
    // nor closes.
    engine::Ref<engine::RectTransform> _pivotShow;
    engine::Ref<engine::RectTransform> _pivotMove;
    engine::Ref<QVPfUISimpleButton> _btnExit;
    engine::Ref<engine::GameObject> _rootHasOrders;
    engine::Ref<engine::GameObject> _rootNoOrders;
    engine::Ref<engine::RectTransform> _rootItems;
    engine::Ref<engine::Text> _textNotHandledOrder;
    // Slot markers as the template gives them, in slot order; some may be empty.
    std::vector<engine::Ref<engine::Transform>> _points;
    // Seconds a row takes to move in, step up or leave.
    float _durationItemMove = 0.75f;
    // A template value the panel does not read: it slides in a fixed time.
    float _durationShowUp = 0.75f;
    // The points that are set, without gaps; row positions and the slot count come from here.
    std::vector<engine::Ref<engine::Transform>> _pointsCache;
    // Kept as a component, from which ConnectedMenuServeTable() casts back to the interface.
    engine::Ref<engine::Component> _connectedMenuServeTable;
    ExitHandler _onExit;
    // Where the panel hides, as an offset: 1080 to the right by default.
    glm::vec3 _posMainUIHide{1080.0f, 0.0f, 0.0f};
    bool _isShowing = false;
    // Set once the slide and the point cache are ready; it stays set through reuse.
    bool _awakeVerified = false;
    // Added to the slot position to give the start of a row that moves in.
    glm::vec3 _posItemShowFrom{896.0f, 0.0f, 0.0f};
    // Added to the position a removed row has at that moment, so by default it leaves upwards from
    // where it stands.
    glm::vec3 _posItemHideTo{0.0f, 896.0f, 0.0f};
    std::vector<_QVMenuServeItemInfo> _menuServeItemInfos;
    // The tutorial pointer on screen, if any. The panel has to destroy it, as a touch does not.
    engine::Ref<QVPfUITutorialTap> _hand;
    MachinePanelSlide _slide;
};

} // namespace game
