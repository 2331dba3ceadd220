#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldList.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/datatype/DescriptorElement.h"

#include <functional>
#include <glm/vec3.hpp>
#include <map>
#include <vector>

namespace game {

class QVPfUISimpleButton;

// One denomination button of the cash picker. A press sends a copy of its icon rising from it; the copies
// are parked on the button and reused.
class QVPfUICheckoutCashItem : public engine::Component {
public:
    using QVCashType = DescriptorElement::QVCashType;

    static void describe(engine::FieldList<QVPfUICheckoutCashItem>& fields) {
        using T = QVPfUICheckoutCashItem;
        fields.field("_cashType", &T::_cashType)
            .field("_textMoneyAmount", &T::_textMoneyAmount)
            .field("_iconMoney", &T::_iconMoney)
            .field("_clickEffectMoveOffset", &T::_clickEffectMoveOffset)
            .field("_clickEffectMoveDuration", &T::_clickEffectMoveDuration);
    }

    std::function<void(QVPfUICheckoutCashItem* item)> OnCashItemButtonClicked;

    QVCashType CashType() const { return _cashType; }
    QVPfUISimpleButton* Button() const { return _button.get(); }
    virtual void Cleanup();
    virtual void ShowClickMoneyEffect();
    // Copies parked for reuse, and copies in flight.
    std::size_t ParkedCopyCount() const { return _pool.size(); }
    std::size_t PendingCopyCount() const { return _pendingImages.size(); }

    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    engine::GameObject* _MakeCopy();
    void _ParkCopy(engine::GameObject& copy);
    void _OnCopyArrived(std::uint64_t copyId);

    QVCashType _cashType = QVCashType::None;
    engine::Ref<engine::Text> _textMoneyAmount;
    engine::Ref<engine::Image> _iconMoney;
    glm::vec3 _clickEffectMoveOffset{0.0f, 512.0f, 0.0f};
    float _clickEffectMoveDuration = 0.35f;
    engine::Ref<QVPfUISimpleButton> _button;
    std::vector<engine::Ref<engine::GameObject>> _pool;
    // By the copy's instance id, in the order the copies took off.
    std::map<std::uint64_t, engine::Ref<engine::GameObject>> _pendingImages;
};

} // namespace game
