/*
 * Declares the service card and its two pricing variants. The base class owns the layout, the
 * button and the tutorial hand, and runs the lifecycle; subclasses plug in through the _My hooks
 * and the two price methods. The owning page sets OnButtonClicked, reads type and price through
 * the accessors, and calls RefreshUI() after a change in the saved state, since the card does not
 * watch that state itself.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/data/ExtraFieldConverters.h"
#include "engine/data/FieldList.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/datatype/DescriptorElement.h"
#include "game/ui/widgets/QVPfUISimpleButton.h"

#include <functional>

namespace game {

// One order-app service card: locked until the store level, then its price, or the owned layer of a
// bought pack. The two kinds differ only in how they price the service.
class QVPfUIOrderAppPageServiceServiceItemBase : public engine::Component {
public:
    using QVOrderAppServiceType = DescriptorElement::QVOrderAppServiceType;

    // Lists the references and the service type that are filled from data. OnButtonClicked and
    // _handClick exist only at run time and stay out.
    static void describe(engine::FieldList<QVPfUIOrderAppPageServiceServiceItemBase>& fields) {
        using T = QVPfUIOrderAppPageServiceServiceItemBase;
        fields.field("_pivot", &T::_pivot)
            .field("_posCenter", &T::_posCenter)
            .field("_iconOrderService", &T::_iconOrderService)
            .field("_textServiceName", &T::_textServiceName)
            .field("_rootLocked", &T::_rootLocked)
            .field("_textUnlockCondition", &T::_textUnlockCondition)
            .field("_rootUnlocked", &T::_rootUnlocked)
            .field("_rootPurchased", &T::_rootPurchased)
            .field("_rootNotPurchased", &T::_rootNotPurchased)
            .field("_textEnergyPrice", &T::_textEnergyPrice)
            .field("_textDescription", &T::_textDescription)
            .field("_button", &T::_button)
            .field("_orderAppServiceType", &T::_orderAppServiceType)
            .field("_parentTutorialArrowIndicator", &T::_parentTutorialArrowIndicator);
    }

    // Receives the pressed card. It may stay empty, in which case a press only removes the
    // tutorial hand.
    std::function<void(QVPfUIOrderAppPageServiceServiceItemBase*)> OnButtonClicked;

    QVOrderAppServiceType OrderAppServieType() const { return _orderAppServiceType; }
    // Falls back to the card's own position when no centre marker is set.
    glm::vec3 GetCenterPosition() const {
        return _posCenter ? _posCenter->position() : transform().position();
    }
    void RefreshUI() { _UpdateUI(); }
    void ShowItem(bool bShow);
    // Worked out afresh on each call, so for the clean-up card it can differ from the text drawn
    // at the last refresh, for instance when a box has since been picked up.
    int EnergyPrice() { return _CalculateEnergyPrice(); }
    float MoneyPrice() { return _CalculateMoneyPrice(); }
    QVPfUISimpleButton* Button() const { return _button.get(); }
    const engine::Text* TextPrice() const { return _textEnergyPrice.get(); }
    const engine::Text* TextUnlockCondition() const { return _textUnlockCondition.get(); }
    // Reads the layer's active flag, so it tells what the card last displayed, not whether the
    // service is locked at this moment.
    bool ShowsLocked() const { return _rootLocked && _rootLocked->gameObject().activeSelf(); }
    bool ShowsPurchased() const { return _rootPurchased && _rootPurchased->gameObject().activeSelf(); }
    bool HasTutorialHand() const { return static_cast<bool>(_handClick); }

    void awake() override;
    void start() override;
    void onEnable() override;
    void onDisable() override;

protected:
    // Called at the end of awake(), and only for a card that has a service type and its required
    // parts; _MyStart() runs after the first draw without that condition.
    virtual void _MyAwake() {}
    virtual void _MyStart() {}
    // Both price methods return 0 for a price that does not apply; _UpdateUI() tries energy first,
    // then money.
    virtual int _CalculateEnergyPrice() = 0;
    virtual float _CalculateMoneyPrice() = 0;
    virtual void _UpdateUI();

    // None marks a card that is not set up: it gets no button callback and is never drawn.
    QVOrderAppServiceType _orderAppServiceType = QVOrderAppServiceType::None;

private:
    bool _HasRequiredParts() const;
    void _OnButton(QVPfUISimpleButton* button);

    engine::Ref<engine::Transform> _pivot;
    engine::Ref<engine::Transform> _posCenter;
    engine::Ref<engine::Image> _iconOrderService;
    engine::Ref<engine::Text> _textServiceName;
    engine::Ref<engine::Transform> _rootLocked;
    engine::Ref<engine::Text> _textUnlockCondition;
    engine::Ref<engine::Transform> _rootUnlocked;
    engine::Ref<engine::Transform> _rootPurchased;
    engine::Ref<engine::Transform> _rootNotPurchased;
    engine::Ref<engine::Text> _textEnergyPrice;
    engine::Ref<engine::Text> _textDescription;
    engine::Ref<QVPfUISimpleButton> _button;
    engine::Ref<engine::Transform> _parentTutorialArrowIndicator;
    // The tutorial hand currently shown for this card, empty when there is none. HasTutorialHand()
    // relies on that.
    engine::Ref<engine::Component> _handClick;
};

// The clean-up card: priced per empty box that no staff member carries.
class QVPfUIOrderAppPageServiceServiceItemCleanupEmptyBox : public QVPfUIOrderAppPageServiceServiceItemBase {
public:
    static void describe(engine::FieldList<QVPfUIOrderAppPageServiceServiceItemCleanupEmptyBox>& fields) {
        // No fields of its own, but the base's must be passed on for the card's references to be
        // filled.
        fields.inherit<QVPfUIOrderAppPageServiceServiceItemBase>();
    }
    // The city's saved empty boxes that no staff member is holding; 0 without the services.
    int _GetEmptyBoxCount() const;

protected:
    // Both prices scale with _GetEmptyBoxCount(), so they are 0 when there is nothing to clear.
    int _CalculateEnergyPrice() override;
    float _CalculateMoneyPrice() override;
};

// An expansion-pack card: one fixed price.
class QVPfUIOrderAppPageServiceServiceItemExpansionPack : public QVPfUIOrderAppPageServiceServiceItemBase {
public:
    static void describe(engine::FieldList<QVPfUIOrderAppPageServiceServiceItemExpansionPack>& fields) {
        fields.inherit<QVPfUIOrderAppPageServiceServiceItemBase>();
    }

protected:
    int _CalculateEnergyPrice() override;
    float _CalculateMoneyPrice() override;
};

} // namespace game
