/*
 * Declares a tray that serves two places: it waits on a pick-up table with an order, and a second
 * one of its type carries a for-here order to a dining table. The forMenuServeTable flag in the
 * placing methods chooses between the two sets of points. Pick-up code uses the concrete class,
 * while dining tables work through IQVPfMenuServeTableTray. The methods named Popup or PopUp
 * release objects to the caller, whereas Cleanup destroys what is left.
 */
#pragma once

#include "engine/data/EngineFieldConverters.h"
#include "engine/data/ExtraFieldConverters.h"
#include "game/map/interactable/ServeTable/QVPfMenuServeCustomerTrayOrBag.h"
#include "game/map/interactable/ServeTrayServices.h"

#include <map>
#include <vector>

namespace game {

class QVPfDeliveryBag;
class QVPfFoodWrapper;
class QVPfMenuObjectBase;

// A tray of a pick-up table, and the tray a for-here customer carries away: the real menu objects of a
// for-here order at their points, or one closed bag for a to-go order.
class QVPfMenuServeTableTray : public QVPfMenuServeCustomerTrayOrBag, public IQVPfMenuServeTableTray {
public:
    using QVMenuKind = QVInteractableType::QVMenuKind;

    enum class _QVShowTrayMode : int { AlwaysShow = 0, NeverShow = 1, ShowWithMenuObject = 2 };

    // Where the menus of a recipe or of a whole kind stand, on the way and on a dining table.
    struct _QVMenuObjectPointInfo {
        // An entry may name a kind, a single recipe or both; with neither it is ignored when the
        // lookup cache is built.
        QVMenuKind MenuKind = QVMenuKind::None;
        QVMenuType MenuType = QVMenuType::None;
        // Both points are required, or the entry is skipped and its recipes fall back to the
        // centre.
        engine::Ref<engine::Transform> PointOnServing;
        engine::Ref<engine::Transform> PointOnCustomerTable;
        static void describe(engine::FieldList<_QVMenuObjectPointInfo>& fields);
    };

    static void describe(engine::FieldList<QVPfMenuServeTableTray>& fields);

    void Cleanup() override;
    void ShowAllDrinkMenu(bool show) override;

    bool AddForHereMenus(const std::map<QVMenuType, int>& menus, bool forMenuServeTable, bool withEffect);
    // Needs the order type ToGo and replaces whatever lay on the tray; returns false when no bag
    // could be taken from the pool.
    bool PutToGoBag();
    std::vector<QVPfMenuObjectBase*> PopupAllForHereMenus(engine::Transform* parent);
    bool PutForHereMenus(const std::vector<QVPfMenuObjectBase*>& menus, bool forMenuServeTable,
                         bool withEffect);
    QVPfDeliveryBag* PopUpToGoBag(engine::Transform* parent);
    // Returns a new pooled tray with the same order id and type and leaves this one cleaned up;
    // null when the pool gives none.
    QVPfMenuServeTableTray* PopUpForHereTray(engine::Transform* parent, bool forMenuServeTable);

    // IQVPfMenuServeTableTray
    std::uint64_t GetOrderIDOfTray() const override { return _orderID; }
    const std::map<QVMenuType, int>& GetAllMenusOnTray() const override { return _retainedMenuInfo; }
    QVPfMenuObjectBase* PopupRandomMenu() override;
    bool PushForHereMenu(QVPfMenuObjectBase* menu, bool forMenuServeTable, bool withEffect) override;
    void PrepareForCustomerToEatOnTable() override;
    void ReturnToPool() override { DestroySelf(0.0f, 0.0f); }

    // Entries can be null if an object was destroyed elsewhere, so test each before use.
    const std::vector<engine::Ref<QVPfMenuObjectBase>>& ForHereAllMenus() const { return _forHereAllMenus; }
    QVPfDeliveryBag* ToGoDeliveryBag() const { return _toGoDeliveryBag.get(); }
    bool IsTrayMeshShown() const;
    engine::Transform* _GetParentToAddMenu(QVMenuType recipe, bool forMenuServeTable);

protected:
    void _MyAwake() override;
    void _VerifyAwake() override;

private:
    QVPfMenuObjectBase* _CreateMenuObject(QVMenuType recipe, engine::Transform* parent);
    void _PlaceMenu(QVPfMenuObjectBase* menu, engine::Transform* parent, bool withEffect);
    void _AddMenu(QVPfMenuObjectBase* menu);
    QVPfFoodWrapper* _FindFoodWrapperToPush(QVMenuType recipe) const;
    void _ClearAllMenus();
    void _UpdateUITrayMesh();
    engine::Transform* _CenterPoint();

    _QVShowTrayMode _trayMeshShowMode = _QVShowTrayMode::AlwaysShow;
    engine::Ref<engine::GameObject> _objTrayMesh;
    engine::Ref<engine::Transform> _pointCenter;
    std::vector<_QVMenuObjectPointInfo> _pointsForMenu;
    float _durationMenuPopup = 0.5f;

    // Number of objects per recipe in _forHereAllMenus; food taken out of a wrapper does not lower
    // it.
    std::map<QVMenuType, int> _retainedMenuInfo;
    std::vector<engine::Ref<QVPfMenuObjectBase>> _forHereAllMenus;
    engine::Ref<QVPfDeliveryBag> _toGoDeliveryBag;
    // Points into _pointsForMenu, which therefore has to stay unchanged after the first
    // _VerifyAwake.
    std::map<QVMenuType, const _QVMenuObjectPointInfo*> _pointsforMenuCache;
};

} // namespace game
