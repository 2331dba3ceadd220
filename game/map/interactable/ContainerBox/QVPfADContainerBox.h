#pragma once

#include "engine/core/GameObject.h"
#include "engine/render/TextMesh.h"
#include "game/map/interactable/QVPfInteractableObjectBase.h"

namespace game {

// The gift box that stands in the store for a while and yields a free stock box after a rewarded video.
// It is collected by a tap, never picked up.
class QVPfADContainerBox : public QVPfInteractableObjectBase {
public:
    using QVPfInteractableObjectBase::ShowObject;

    static void describe(engine::FieldList<QVPfADContainerBox>& fields) {
        using T = QVPfADContainerBox;
        fields.inherit<QVPfInteractableObjectBase>()
            .field("_pivot", &T::_pivot)
            .field("_textRemainedSecond", &T::_textRemainedSecond)
            .field("_frameAD", &T::_frameAD);
    }

    void update() override;

    // The box's own object stays active: only the visible body follows.
    void ShowObject(bool bShow, bool withEffect) override;
    bool IsVisible() const override { return _bShow; }
    void Cleanup() override;
    bool CanPickUp() const override { return false; }
    void OnPickUp() override {}
    void OnDrop() override {}
    std::optional<std::map<QVType, bool>> GetAvailableAimingTypesOnHolding() const override {
        return std::nullopt;
    }
    std::vector<QVInteractionType> GetInteractableActionsForHolding(QVPfInteractableObjectBase*) override {
        return {};
    }
    std::vector<QVInteractionType>
    GetInteractableActionsForTarget(QVPfInteractableObjectBase* holdingObject) override;
    engine::Transform* GetCenterPoint() override { return &transform(); }

    void ShowBox(QVType adProductType, int count);
    void SetRemainedTime(int remainedSecond);
    bool IsBoxUsing() const { return gameObject().activeSelf(); }

    QVType ADProductType() const { return _adProductType; }
    int ADProductCount() const { return _adProductCount; }
    int RemainedSecond() const { return _remainedSecond; }

protected:
    void _MyAwake() override;

private:
    void _RefreshText();

    engine::Ref<engine::Transform> _pivot;
    engine::Ref<engine::TextMesh> _textRemainedSecond;
    engine::Ref<engine::Transform> _frameAD;

    QVType _adProductType = QVType::None;
    int _adProductCount = 0;
    bool _bShow = false;
    int _remainedSecond = 0;
};

} // namespace game
