/*
 * Declares the common base of the kitchen trays, which wraps an ingredient space and adds lock
 * state, name, empty signal and registry reports. Callers push, pop or peek through the public
 * methods, and these call the protected hooks that derived trays override to redraw themselves.
 * The visual methods are a separate channel: they animate and do not touch the stock.
 */
#pragma once

#include "engine/render/TextMesh.h"
#include "game/map/containerspace/QVPfIngredientSpace.h"
#include "game/map/gamemanager/StockKindServices.h"
#include "game/map/interactable/Machine/QVPfPrepTrayEmptySignal.h"
#include "game/map/interactable/QVPfInteractableObjectBase.h"

namespace game {

// A fixed part of a kitchen machine holding its stock of one ingredient type at one cooking status. It
// shows its name, its lock state and, while empty and unlocked, the empty signal; it reports every change
// of content to the stock registry. It never saves: the machine owns what it holds.
class QVPfPrepTrayBase : public QVPfInteractableObjectBase, public IQVPfPrepTrayBase {
public:
    using QVCookingStatus = QVInteractableType::QVCookingStatus;
    using Curve = QVPfIngredientSpace::Curve;
    using TransformList = QVPfIngredientSpace::TransformList;

    static void describe(engine::FieldList<QVPfPrepTrayBase>& fields);

    void Cleanup() override;
    bool CanPickUp() const override { return GetContainingIngredientCount() > 0; }
    // The tray offers no interactions of its own through these two queries, whatever object is
    // passed.
    std::vector<QVInteractionType> GetInteractableActionsForHolding(QVPfInteractableObjectBase*) override {
        return {};
    }
    std::vector<QVInteractionType> GetInteractableActionsForTarget(QVPfInteractableObjectBase*) override {
        return {};
    }

    // Returns false when there is no space, the ingredient is null or of another type, or the
    // space does not take it. Unless told otherwise, it starts without delay, uses no custom path
    // and asks for the retaining stock to be refreshed.
    bool PushInventoryItemInContainerSpace(QVPfCookableObjectBase* ingredient, bool withEffect,
                                           bool showVisualEffect,
                                           TransformList overrideSlicedObjectMoveFrom = nullptr,
                                           Curve movePatternX = nullptr, Curve movePatternY = nullptr,
                                           Curve movePatternZ = nullptr, float delay = 0.0f,
                                           bool refreshRetainingStock = true);
    // Returns null, and reports nothing, when the space is absent or gives no item.
    QVPfCookableObjectBase* PopupInventoryItemInContainerSpace(engine::Transform* parent, bool withEffect,
                                                               bool refreshRetainingStock);
    QVPfCookableObjectBase* PeekInventoryItemInContainerSpace() const;
    bool CanPushItemInSpace(QVType type) const;
    bool IsContainerSpaceEmpty() const;
    bool IsContainerSpaceFull() const;
    int GetTotalContainerSpaceCount() const override;
    int GetContainingIngredientCount() const override;
    QVType GetCurrentIngredientType() const override;
    void SetUnlocked(bool unlocked);
    bool IsUnlocked() const { return _isUnlocked; }

    QVType StockType() const { return _stockType; }
    QVCookingStatus AcceptableCookingStatus() const { return _acceptableCookingStatus; }
    QVPfIngredientSpace* IngredientSpace() const { return _ingredientSpace.get(); }
    QVPfPrepTrayEmptySignal* EmptySignal() const { return _emptySignal.get(); }

    // The three visual hooks do nothing here, so a caller can invoke them on any tray; the sauce
    // tray overrides the pop and reset ones.
    virtual void ShowVisual_PushIngredient(QVPfCookableObjectBase* /*ingredient*/, float /*delay*/,
                                           float /*duration*/) {}
    virtual void ShowVisual_PopUpIngredient(QVPfCookableObjectBase* /*ingredient*/,
                                            engine::Transform* /*popupTo*/, float /*delay*/,
                                            float /*duration*/) {}
    virtual void ShowVisual_Reset(float /*delay*/, float /*duration*/) {}

protected:
    void _MyAwake() override;
    void _MyStart() override;
    // Runs from _MyAwake and on each real lock change. The cover and sauce trays extend it by
    // calling their base first, then switching their own parts.
    virtual void _UpdateUIForUnlocked();
    // Called after the space has changed, so an override can read the new count. False asks for
    // the final state at once, true for a gradual change.
    virtual void _OnStockChanged(bool /*withEffect*/) {}
    void _RefreshEmptySignal();
    void _ShowVisualEffect_PourSauce(QVType sauceType, const glm::vec3& ingredientWorldPosFrom,
                                     float duration);
    void _NotifyRegistry(QVType itemType, bool refreshRetainingStock);
    static void _SetObjectActive(engine::GameObject& object, bool active);

    engine::Ref<QVPfPrepTrayEmptySignal> _emptySignal;
    engine::Ref<engine::TextMesh> _textIngredientName;
    // While this is true a locked tray disappears as a whole, so a cover has no role and is left
    // alone.
    bool _hideAtLock = true;
    QVType _stockType = QVType::None;
    QVCookingStatus _acceptableCookingStatus = QVCookingStatus::Raw;
    // May be null, for instance when neither the field nor the object supplies one, so new code
    // must check it as the present methods do.
    engine::Ref<QVPfIngredientSpace> _ingredientSpace;
    // Since a tray starts unlocked by default, SetUnlocked(true) on a fresh one returns without a
    // refresh.
    bool _isUnlocked = true;
};

} // namespace game
