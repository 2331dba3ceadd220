/*
 * Holds what a drink cup knows about itself: its marker transforms, its lid, the fill level and
 * the menu type it was last told. SetFillAmount and NotifyMenu do nothing here but store their
 * argument, and both are virtual so that a subclass can react to the change. The filling curve
 * stays apart from the stored level: it applies only where a caller passes an amount through
 * _EvaluateFillAmount.
 */
#pragma once

#include "engine/anim/AnimationCurve.h"
#include "game/map/interactable/QVPfMenuObjectBase.h"

namespace game {

// A customer's drink cup: where it is poured into, a lid that pops on, and a fill level.
class QVPfCustomerCupBase : public QVPfMenuObjectBase {
public:
    static constexpr int TutorialTapDrinkToDeliver = 132;

    // These five are the described fields; the lid scale, menu type, fill amount and lid flag
    // further down are left out and start from their initializers.
    static void describe(engine::FieldList<QVPfCustomerCupBase>& fields) {
        using T = QVPfCustomerCupBase;
        fields.inherit<QVPfMenuObjectBase>()
            .field("_posTop", &T::_posTop)
            .field("_posPouring", &T::_posPouring)
            .field("_fillingPattern", &T::_fillingPattern)
            .field("_lid", &T::_lid)
            .field("_posTutorialUIHand", &T::_posTutorialUIHand);
    }

    // Back to the pool at once, whatever the arguments.
    void DestroySelf(float delay, float durationEffect) override;
    void Cleanup() override;
    // Never null: without a marker of its own the cup offers its own transform.
    engine::Transform* _GetTutorialUIHandPoint() override {
        return _posTutorialUIHand ? _posTutorialUIHand.get() : &transform();
    }
    void TryToShowTutorialHandForClick() override;

    // Tells whether the cup has a lid object at all, not whether that lid is on at the moment.
    bool HasLid() const override { return static_cast<bool>(_lid); }
    // The lid pops on from nothing to its template scale over `duration`.
    void CloseLid(float duration) override;

    glm::vec3 GetPositionTop() const;
    glm::vec3 GetPositionPouring() const;
    // Stored as given, with no clamping, so GetFillAmount returns exactly what was last set.
    virtual void SetFillAmount(float fillAmount) { _fillAmount = fillAmount; }
    float GetFillAmount() const { return _fillAmount; }
    virtual void NotifyMenu(QVMenuType type) { _currentMenu = type; }
    QVMenuType CurrentMenu() const { return _currentMenu; }
    // Maps the argument and not the stored _fillAmount. With the default linear curve 0.25 gives
    // 0.25; a described curve can bend that.
    float _EvaluateFillAmount(float fillAmount) const { return _fillingPattern.evaluate(fillAmount); }

protected:
    void _MyAwake() override;
    void _KillTween() override;

private:
    void _VerifyLid();
    void _HideLid();

    engine::Ref<engine::Transform> _posTop;
    engine::Ref<engine::Transform> _posPouring;
    engine::AnimationCurve _fillingPattern = engine::AnimationCurve::linear(0.0f, 0.0f, 1.0f, 1.0f);
    engine::Ref<engine::Transform> _lid;
    engine::Ref<engine::Transform> _posTutorialUIHand;

    glm::vec3 _lidOriginalScale{1.0f};
    QVMenuType _currentMenu = QVMenuType::None;
    float _fillAmount = 0.0f;
    bool _verifiedLid = false;
};

} // namespace game
