/*
 * Declares one row of the order panel, which shows an order and reports presses but does not serve
 * anything itself. The panel fills it with SetOrderedMenuType, sets the two handlers, places it
 * with the move methods and decides whether it looks clickable. The getters give the state of the
 * last refresh and do not look at the food again. Handlers, lines and order number are cleared by
 * Cleanup, so they must be set for each use.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/data/ExtraFieldConverters.h"
#include "engine/data/FieldList.h"
#include "engine/tween/Easing.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/util/OrderedDictionary.h"
#include "game/controller/InStoreScreenServices.h"
#include "game/datatype/QVInteractableType.h"
#include "game/framework/objectpool/QVObjectPoolItemBase.h"
#include "game/ui/servetable/QVPfUIMenuServeTableAppItemOneMenu.h"
#include "game/ui/widgets/QVPfUISimpleButton.h"

#include <cstdint>
#include <functional>
#include <glm/vec3.hpp>
#include <vector>

namespace game {

class QVPfUIHandClick;

// One order of the serve-table app (pool 42012): its number, one line per ordered menu with its ready
// mark, and the serve button. A row that is not clickable is shown grey and smaller.
class QVPfUIMenuServeTableAppItem : public QVObjectPoolItemBase, public IQVPfUIMenuServeTableAppItem {
public:
    using QVMenuType = QVInteractableType::QVMenuType;
    using MenuCounts = engine::OrderedDictionary<QVMenuType, int>;
    using RowHandler = std::function<void(QVPfUIMenuServeTableAppItem* row)>;

    // Seconds for the change between the clickable and the smaller size.
    static constexpr float kScaleDuration = 0.25f;

    // The names must match those in the template data. The order, its lines and the tweens are
    // run-time state and are not listed.
    static void describe(engine::FieldList<QVPfUIMenuServeTableAppItem>& fields) {
        using T = QVPfUIMenuServeTableAppItem;
        fields.inherit<QVObjectPoolItemBase>()
            .field("_pivot", &T::_pivot)
            .field("_posCenter", &T::_posCenter)
            .field("_imgFrame", &T::_imgFrame)
            .field("_scaleClickable", &T::_scaleClickable)
            .field("_scaleNotClickable", &T::_scaleNotClickable)
            .field("_textOrderID", &T::_textOrderID)
            .field("_btnServe", &T::_btnServe)
            .field("_parentItems", &T::_parentItems)
            .field("_parentArrowTutorial", &T::_parentArrowTutorial);
    }

    // Called when the button is pressed while enabled, and the next one when it is pressed while
    // disabled, so the owner can answer both.
    RowHandler OnButtonServeMenu;
    RowHandler OnButtonServeMenuDisabled;

    // 0 while the row holds no order.
    std::uint64_t OrderID() const override { return _orderID; }
    // The result of the last RefreshMenuCompleteStatus, false until one has found the order
    // complete.
    bool HasAllMenu() const override { return _hasAllMenu; }
    // Tells how the row looks, not whether its button is enabled; that is set apart, by
    // EnableButton.
    bool GetVisibleClickable() const override { return _visibleClickable; }
    void EnableButton(bool enabled) override;

    void SetOrderedMenuType(std::uint64_t orderID, const MenuCounts& counts);
    void RefreshMenuCompleteStatus();
    void SetVisibleClickable(bool clickable, bool withEffect);
    void TryToRefreshWithNewCompletedMenu(QVMenuType menu, int count);
    void TryToRefreshWhenCompletedMenuConsumed(QVMenuType menu, int count);
    // The counts as they were given, including entries that got no line.
    const MenuCounts& GetOrderedMenu() const { return _orderedMenus; }
    const std::vector<engine::Ref<QVPfUIMenuServeTableAppItemOneMenu>>& MenuLines() const {
        return _allOrderedMenus;
    }
    engine::Transform* GetCenterPoint() const;
    glm::vec3 GetCenterPosition() const;
    // Returns the seconds until the row arrives, or 0 when it is placed at once.
    float DOLocalMove(float delay, float duration, const glm::vec3& localPos, bool withEffect,
                      engine::Ease ease) {
        return _DOLocalMove(delay, duration, localPos, false, withEffect, ease);
    }
    // The row destroys itself at the end of the move, and only when withEffect is true; without
    // the effect it is just placed.
    float DOLocalMoveAndDestroy(float delay, float duration, const glm::vec3& localPos, bool withEffect,
                                engine::Ease ease) {
        return _DOLocalMove(delay, duration, localPos, true, withEffect, ease);
    }
    void RefreshUI();
    void ShowItem(bool bShow);
    void InitializeOnce() {}
    void Cleanup();
    QVPfUISimpleButton* ButtonServe() const { return _btnServe.get(); }
    engine::Image* Frame() const { return _imgFrame.get(); }
    engine::Transform* Pivot() const { return _pivot.get(); }
    QVPfUIHandClick* HandClick() const { return _handClick.get(); }
    // A pulsing hand on the row; nothing in the game shows it.
    void _ShowArrowIndicator();

    void InitializeObjectPool() override {}
    void CleanupObjectPool() override { Cleanup(); }
    void DestroySelf(float delay, float durationEffect) override {
        QVObjectPoolItemBase::DestroySelf(delay, durationEffect);
    }

    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    float _DOLocalMove(float delay, float duration, const glm::vec3& localPos, bool destroySelfOnComplete,
                       bool withEffect, engine::Ease ease);
    // Applies _visibleClickable to colour and scale without changing it.
    void _UpdateUIVisibleClickable(bool withEffect);
    void _ReturnMenuLines();
    void _RemoveArrowIndicator();
    void _OnButtonServe(const RowHandler& handler);

    // Carries the scale, while moves act on the row's own transform, so both can run at the same
    // time.
    engine::Ref<engine::Transform> _pivot;
    engine::Ref<engine::RectTransform> _posCenter;
    engine::Ref<engine::Image> _imgFrame;
    // Scale of the pivot when clickable, and below it when not: by default full size and 80
    // percent.
    glm::vec3 _scaleClickable{1.0f};
    glm::vec3 _scaleNotClickable{0.8f};
    engine::Ref<engine::Text> _textOrderID;
    engine::Ref<QVPfUISimpleButton> _btnServe;
    engine::Ref<engine::RectTransform> _parentItems;
    engine::Ref<engine::Transform> _parentArrowTutorial;

    std::uint64_t _orderID = 0;
    // Worked out from the lines; a row without lines keeps its last value.
    bool _hasAllMenu = false;
    // Starts true, the same value Cleanup restores, so a new row and a reused one begin alike.
    bool _visibleClickable = true;
    MenuCounts _orderedMenus;
    // One line per dish, not per portion: two of one dish and one of another make two lines.
    std::vector<engine::Ref<QVPfUIMenuServeTableAppItemOneMenu>> _allOrderedMenus;
    engine::Ref<QVPfUIHandClick> _handClick;
    // Kept apart from the scale tween, so replacing a move does not stop a change of size.
    engine::TweenHandle _moveTween;
    engine::TweenHandle _scaleTween;
};

} // namespace game
