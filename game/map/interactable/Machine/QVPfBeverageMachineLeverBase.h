#pragma once

#include "engine/core/Routine.h"
#include "game/effect/particle/QVPfEffectLiquidDrip.h"
#include "game/map/interactable/QVPfInteractableObjectBase.h"

#include <functional>

namespace game {

// The lever of a lever-operated drink station: pulled, it pours its ingredient for the store option's drip
// time of that ingredient, reporting the progress 0..1 on the way.
class QVPfBeverageMachineLeverBase : public QVPfInteractableObjectBase {
public:
    QVPfBeverageMachineLeverBase() { _showOutlineAtAiming = false; }

    static void describe(engine::FieldList<QVPfBeverageMachineLeverBase>& fields) {
        using T = QVPfBeverageMachineLeverBase;
        fields.inherit<QVPfInteractableObjectBase>()
            .field("IngredientType", &T::IngredientType)
            .field("_effectLiquidDrip", &T::_effectLiquidDrip)
            .field("_posTutorialUIHand", &T::_posTutorialUIHand);
    }

    std::vector<QVInteractionType> GetInteractableActionsForHolding(QVPfInteractableObjectBase*) override {
        return {};
    }
    std::vector<QVInteractionType> GetInteractableActionsForTarget(QVPfInteractableObjectBase*) override {
        return {};
    }
    engine::Transform* _GetTutorialUIHandPoint() override {
        return _posTutorialUIHand ? _posTutorialUIHand.get() : &transform();
    }

    // Starts the pour; nothing while the lever is already working.
    void StartLeverAction(float actionSpeed, bool byPlayer, bool playSfx);
    bool IsWorking() const { return _isWorking; }
    float Progress() const { return _progress; }

    QVType IngredientType = QVType::None;

    std::function<void()> OnReadyStart;
    std::function<void(float progress)> OnReadyDoing;
    std::function<void()> OnReadyEnd;
    std::function<void()> OnReadyComplete;
    std::function<void()> OnMakingStart;
    std::function<void(float progress)> OnMaking;
    std::function<void()> OnMakingEnd;

private:
    engine::Routine _CoroutineLeverAction(float actionSpeed);
    // The store option's drip time of the ingredient; 0 without the tables.
    float _DripTime() const;

    engine::Ref<QVPfEffectLiquidDrip> _effectLiquidDrip;
    engine::Ref<engine::Transform> _posTutorialUIHand;
    bool _isWorking = false;
    float _progress = 0.0f;
};

} // namespace game
