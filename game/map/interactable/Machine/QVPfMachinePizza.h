#pragma once

#include "engine/core/Routine.h"
#include "game/datatype/QVDataTypeIngredientType.h"
#include "game/map/interactable/Machine/QVPfMachineBase.h"
#include "game/map/interactable/Machine/QVPfMachineBurgerWorkingDesk.h"

#include <vector>

namespace game {

// The pizza station: a recipe is chosen, a board with an empty pizza goes on the desk, units are taken
// from the trays dough first, then a sauce, then the toppings; 0.85 s after the last unit the board is
// checked against the recipe. A wrong pizza goes back to the trays; a right one closes and moves to the
// ready-to-cook rack of the oven of the same furniture group. The saved stock changes only then.
class QVPfMachinePizza : public QVPfMachineBase {
public:
    using IngredientList = std::vector<QVDataTypeIngredientType>;

    static constexpr float CheckAnswerDelay = 0.85f;

    static void describe(engine::FieldList<QVPfMachinePizza>& fields) {
        fields.inherit<QVPfMachineBase>().field("_workingDesk", &QVPfMachinePizza::_workingDesk);
    }

    void Cleanup() override;
    void RollbackWorkingItemsInMachine(bool rollbackOnelyOne, bool withEffect) override;
    void ResetMachine(bool byPlayer, bool resetByUnoccupy) override;
    bool Simulate_TapMenuToChoose(QVMenuType menu) override;
    bool Simulate_TapObject(QVType tapObjectType, std::optional<int> param1,
                            std::optional<int> param2) override;
    int WorkingDesk_GetPendingIngredientCount(QVType ingredientType) const override;
    int Grill_GetEmptyIndex(int /*grillIndex*/) const override { return -1; }

    // The check of the placed units against the recipe's units.
    static bool _CheckAnswer(const IngredientList* candidate, const IngredientList* answer);

    // Entry points of the panels and the player's taps.
    bool _ProcessClickPizzaToChooseMenu(QVMenuType menuType, bool byPlayer);
    void _OnButtonChooseMenuToCook(QVMenuType menuType);
    void _OnButtonMachine_ClearSelectedMenu();
    void _OnButtonMachine_RefreshMakingMenu();

    QVMenuType CookingPizzaType() const { return _cookingPizzaType; }
    const IngredientList& IngredientAnswer() const { return _ingredientAnswer; }
    const IngredientList& CookingCompleteIngredient() const { return _cookingCompleteIngredient; }
    bool IsCheckPending() const { return _flagCheckAnswer; }
    QVPfMachineBurgerWorkingDesk* WorkingDesk() const { return _workingDesk.get(); }
    // The pizza oven of this station's furniture group; null without one.
    QVPfMachineBase* ConnectedPizzaOven();
    IQVPfUIChooseMenuToCook* UIChooseMenuToCook() const {
        return _uiChooseObject ? _uiChooseMenuToCook : nullptr;
    }
    IQVPfUIMenuInMachine* UIMenuInMachine() const { return _uiMenuObject ? _uiMenuInMachine : nullptr; }

protected:
    void _OnOccupyingByPlayer(IQVPfCharacterPlayer* player) override;
    void _OnUnoccupyingByPlayer(IQVPfCharacterPlayer* player) override;
    void _OnUnoccupyingByStaff(IQVPfNPCStaffBase* staff) override;
    void _MyUpdate() override;
    bool _OnObjectTapped(QVPfInteractableObjectBase* tapObject, bool byPlayer) override;
    void _OnTryToShowTutorialHand(bool byPlayer) override { _Tutorial_TryToShowTutorial(byPlayer); }

private:
    bool _ProcessTapPreparationTray(QVPfInteractableObjectBase* tapObject, bool byPlayer);
    bool _ProcessTapPreparationTrayForMakePizza(QVPfPrepTrayBase* prepTray, bool byPlayer);
    bool _CheckIfUserTappedTheRightTrayToMakePizza(const QVPfPrepTrayBase* prepTray) const;
    bool _ProcessTapPizzaWorkingBoard(QVPfInteractableObjectBase* tapObject);
    void _ClearSelectedMenu(bool showWrpperDisappearVisual, bool resetByUnoccupy);
    void _PlaceNewBoardOnDesk(QVMenuType menu);
    engine::Routine _CoroutineProcessReadyToCookPizzaComplete(QVMenuType menu, IngredientList placed);
    engine::Routine _CoroutineDisappearBoard(engine::Ref<QVPfPizzaWorkingBoard> board);

    void _TryToShowChooseMenuToCookUI(bool byPlayer);
    void _TryToShowCookingMenuRecipeUI(bool byPlayer);
    void _MarkCookingMenuRecipeUI();
    void _TryToShowUIMenuInMachine(bool byPlayer);
    void _RefreshUIMenuInMachineButtons();
    void _ClearPanels();
    void _ClearChooser();
    void _Tutorial_TryToShowTutorial(bool byPlayer);
    static void _Toast(const char* key, bool show);

    engine::Ref<QVPfMachineBurgerWorkingDesk> _workingDesk;
    QVMenuType _cookingPizzaType = QVMenuType::None;
    IngredientList _ingredientAnswer;
    IngredientList _cookingCompleteIngredient;
    IQVPfUICookingMenuRecipe* _uiCookingMenuRecipe = nullptr;
    engine::Ref<engine::Component> _uiRecipeObject;
    IQVPfUIChooseMenuToCook* _uiChooseMenuToCook = nullptr;
    engine::Ref<engine::Component> _uiChooseObject;
    IQVPfUIMenuInMachine* _uiMenuInMachine = nullptr;
    engine::Ref<engine::Component> _uiMenuObject;
    bool _flagCheckAnswer = false;
    float _remainedTimeForCheckAnswerComplete = 0.0f;
};

} // namespace game
