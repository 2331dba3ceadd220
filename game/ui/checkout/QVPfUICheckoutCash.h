#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/checkout/QVPfUICheckoutCashItem.h"
#include "game/ui/checkout/QVPfUICheckoutMethodBase.h"
#include "game/ui/widgets/QVPfUISimpleButton.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <map>
#include <vector>

namespace game {

class QVPfCashItem;
class QVPfUIHandClick;

// The cash picker (pool 40201): every denomination pressed lays a bill or coin on the counter, flying from
// the change-from point to a random spot around the change-to point, and the screen reports the sum of what
// lies there, rounded to cents. During the first cash checkouts a hand points at the denominations of the
// change, largest first, and other denominations are refused without a sound.
class QVPfUICheckoutCash : public QVPfUICheckoutMethodBase {
public:
    using QVCashType = DescriptorElement::QVCashType;

    static constexpr std::size_t kMaxCashItemCount = 100;
    static constexpr float kDurationMoveCashObject = 0.75f;

    static void describe(engine::FieldList<QVPfUICheckoutCash>& fields) {
        using T = QVPfUICheckoutCash;
        fields.inherit<QVPfUICheckoutMethodBase>()
            .field("_pivot", &T::_pivot)
            .field("_cashItems", &T::_cashItems)
            .field("_btnBack", &T::_btnBack)
            .field("_btnConfirm", &T::_btnConfirm)
            .field("_btnReset", &T::_btnReset)
            .field("_durationShowUp", &T::_durationShowUp)
            .field("_maxCashItemCount", &T::_maxCashItemCount)
            .field("_offsetShow", &T::_offsetShow)
            .field("_durationMoveCashObject", &T::_durationMoveCashObject);
    }

    void StartCheckout(engine::Transform* posFromInWorld, engine::Transform* posToInWorld,
                       const glm::vec3& cashPositionHalfRange) override;
    void StopCheckout() override;
    void Cleanup() override;
    bool IsCheckoutTutorialStarted() const override;
    void StartCheckoutTutorial() override;
    void StopCheckoutTutorial() override;

    void _OnCashItemButtonClicked(QVPfUICheckoutCashItem* item);
    void _OnButtonBack(QVPfUISimpleButton* button);
    void _OnButtonReset(QVPfUISimpleButton* button);
    void _OnButtonConfirm(QVPfUISimpleButton* button);

    QVPfUICheckoutCashItem* _FindCardButtonOf(QVCashType type) const;
    float CurrentCashAmount() const { return _currentCashAmount; }
    std::vector<QVPfCashItem*> CurrentCashItems() const;
    int CurrentTutorialStep() const { return _currentTutorialCheckoutCashOrder; }
    const std::vector<QVCashType>& TutorialOrder() const { return _tutorialCheckoutCashOrder; }
    QVPfUIHandClick* HandClick() const { return _handClick.get(); }
    QVPfUISimpleButton* ButtonBack() const { return _btnBack.get(); }
    QVPfUISimpleButton* ButtonConfirm() const { return _btnConfirm.get(); }
    QVPfUISimpleButton* ButtonReset() const { return _btnReset.get(); }

    // The change largest denomination first; none when the total is above the cash.
    static std::vector<QVCashType> _CalculateTutorialCheckoutOrder(float totalPrice, float submittedCash);

protected:
    void _MyAwake() override;
    void _KillTween() override;

private:
    void _ReturnAllCashItems();
    void _RecalculateAmount();
    float _CalculateCurrentChangeForTutorial() const;
    // Stops the tutorial once what lies on the counter leaves the expected change.
    void _StopTutorialWhenOffTrack();
    void _MoveTutorialStep(int step);
    void _UpdateUITutorialHandClick();
    void _LayCashItem(QVCashType type);

    engine::Ref<engine::RectTransform> _pivot;
    std::vector<engine::Ref<QVPfUICheckoutCashItem>> _cashItems;
    engine::Ref<QVPfUISimpleButton> _btnBack;
    engine::Ref<QVPfUISimpleButton> _btnConfirm;
    engine::Ref<QVPfUISimpleButton> _btnReset;
    float _durationShowUp = 0.75f;
    // Template values the screen does not read: the limit and the flight are fixed.
    int _maxCashItemCount = 0;
    glm::vec3 _offsetShow{0.0f};
    float _durationMoveCashObject = 0.0f;

    std::map<QVCashType, engine::Ref<QVPfUICheckoutCashItem>> _cashItemsCache;
    engine::Ref<engine::Transform> _cashPointFromInWorld;
    engine::Ref<engine::Transform> _cashPointToInWorld;
    glm::vec2 _cashPointHalfRange{0.0f};
    std::vector<engine::Ref<QVPfCashItem>> _currentCashItems;
    float _currentCashAmount = 0.0f;
    glm::vec3 _originalPivotLocalPosition{0.0f};
    engine::Ref<QVPfUIHandClick> _handClick;
    std::vector<QVCashType> _tutorialCheckoutCashOrder;
    int _currentTutorialCheckoutCashOrder = 0;
};

} // namespace game
