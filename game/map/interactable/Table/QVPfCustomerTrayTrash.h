#pragma once

#include "game/map/interactable/InteractableServices.h"
#include "game/map/interactable/QVPfInteractableObjectBase.h"

namespace game {

class QVPfTableBase;

// The dirty tray a customer leaves on a dining table: the leftovers' look and the table tip lying on it.
// The player taps it clean or a busser carries it to a trash can.
class QVPfCustomerTrayTrash : public QVPfInteractableObjectBase, public IQVPfCustomerTrayTrash {
public:
    static void describe(engine::FieldList<QVPfCustomerTrayTrash>& fields) {
        using T = QVPfCustomerTrayTrash;
        fields.inherit<QVPfInteractableObjectBase>()
            .field("_pivot", &T::_pivot)
            .field("_trashPizzaWrapper", &T::_trashPizzaWrapper)
            .field("_trashDrinkCup", &T::_trashDrinkCup)
            .field("_rootCash", &T::_rootCash)
            .field("_tutorialTap", &T::_tutorialTap);
    }

    void update() override;
    void Cleanup() override;
    void TryToShowTutorialHandForClick() override {}
    std::vector<QVInteractionType> GetInteractableActionsForHolding(QVPfInteractableObjectBase*) override {
        return {};
    }
    // Only empty hands may clean a table up.
    std::vector<QVInteractionType>
    GetInteractableActionsForTarget(QVPfInteractableObjectBase* holding) override;

    void ShowTrashPizza(bool show);
    void ShowTrashSodaCup(bool show);
    void SetCashTip(float tip) override;
    float CashTip() const { return _cashTip; }
    void SetParent(QVPfTableBase* table, int chairIndex);
    bool IsTrashPizzaShown() const;
    bool IsTrashSodaCupShown() const;
    bool IsCashShown() const;

    // IQVPfCustomerTrayTrash
    QVPfInteractableObjectBase* ParentTable() const override;
    int ParentChairIndex() const override { return _parentChairIndex; }
    void TryToClearTutorialHandForClick() override;
    void RemoveFromParentTable() override;

protected:
    void _MyAwake() override;

private:
    void _UpdateCash();
    static void _Show(engine::Transform* part, bool show);
    static bool _IsShown(const engine::Transform* part);

    engine::Ref<engine::Transform> _pivot;
    engine::Ref<engine::Transform> _trashPizzaWrapper;
    engine::Ref<engine::Transform> _trashDrinkCup;
    engine::Ref<engine::Transform> _rootCash;
    // The tap hint's object, set on the template or none.
    engine::Ref<engine::GameObject> _tutorialTap;
    engine::Ref<QVPfTableBase> _parentTable;
    int _parentChairIndex = -1;
    float _cashTip = 0.0f;
};

} // namespace game
