#pragma once

#include "engine/data/EngineFieldConverters.h"
#include "engine/data/ExtraFieldConverters.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/map/interactable/QVPfInteractableObjectBase.h"
#include "game/map/store/StoreFixtureServices.h"

#include <memory>
#include <vector>

namespace game {

class QVPfEffectMoneyForTipBox;

// A counter's tip jar. It only mirrors the tip saved for its counter: the fill level shows the amount, and
// each tip flies a bill in from the customer's hand and pulses the jar.
class QVPfTipBox : public QVPfInteractableObjectBase, public IQVPfTipBox {
public:
    // A jar holding this much or more shows full.
    static constexpr float kFullTip = 30.0f;
    static constexpr float kFillRange = 0.17f;
    static constexpr float kMoneyFlightDuration = 0.75f;

    static void describe(engine::FieldList<QVPfTipBox>& fields);

    void ShowObject(bool bShow, bool withEffect) override {
        ComponentProperty::ShowObject(bShow, withEffect);
    }
    bool IsVisible() const override { return gameObject().activeSelf(); }
    void Cleanup() override;
    std::vector<QVInteractionType> GetInteractableActionsForHolding(QVPfInteractableObjectBase*) override {
        return {};
    }
    std::vector<QVInteractionType> GetInteractableActionsForTarget(QVPfInteractableObjectBase*) override {
        return {};
    }

    void SetCurrentTip(float tip) override;
    float GetCurrentTip() const { return _currentTip; }
    void AddTip(float tip, engine::Transform* moneyFrom, bool byPlayer);
    void SetMaxTip(float /*maxTip*/) {}
    void SetConnectedCounter(QVType counter) { _connectedCounter = counter; }
    QVType ConnectedCounter() const override { return _connectedCounter; }
    float CurrentTip() const override { return _currentTip; }
    void ShowScaleEffect();

    // The fill value for an amount: empty -0.17, full 0.
    static float FillAmountOf(float tip);
    const engine::Material* CopiedMoneyMaterial() const { return _matCopiedMoneyMaterial.get(); }
    std::size_t MoneyInFlight() const { return _moneyInEffect.size(); }

protected:
    void _MyAwake() override;
    void _MyStart() override { QVPfInteractableObjectBase::_MyStart(); }
    void _MyOnDestroy() override;
    void _KillTween() override;

private:
    void _UpdateFillAmount();
    void _OnMoneyArrived(QVPfEffectMoneyForTipBox* money, bool byPlayer);
    void _KillPulse();

    engine::Ref<engine::Renderer> _rendererMoney;
    engine::Ref<engine::Transform> _rootScale;
    engine::Ref<engine::Transform> _moneyMoveArrive;
    engine::AnimationCurve _patternMonveMove = engine::AnimationCurve::linear(0.0f, 0.0f, 1.0f, 0.0f);
    QVType _connectedCounter = QVType::Counter_FrontDesk1;
    // On the template and read by nothing: the fill scale is fixed.
    float _maxTip = 0.0f;
    float _fillAmountMin = 0.0f;
    float _fillAmountMax = 0.0f;

    engine::Ref<engine::Transform> _pivot;
    float _currentTip = 0.0f;
    std::shared_ptr<engine::Material> _matOriginalMoneyMaterial;
    std::shared_ptr<engine::Material> _matCopiedMoneyMaterial;
    glm::vec3 _originalScale{1.0f};
    std::vector<engine::Ref<QVPfEffectMoneyForTipBox>> _moneyInEffect;
};

} // namespace game
