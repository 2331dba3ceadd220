#pragma once

#include "engine/core/Routine.h"
#include "game/map/interactable/Machine/QVPfMachineBase.h"
#include "game/map/interactable/Machine/QVPfMachineFryerFryer.h"

#include <map>
#include <vector>

namespace game {

class IQVPfUIAskYesNo;
struct QVStaticTaskInfoData;

// The fryer: raw sides go from their trays into a free basket, a basket tap fries them, the fried items go
// to the cooked trays, and a cooked tray tap boxes one side onto a rack. Every step is written at once into
// the fryer's machine record.
class QVPfMachineFryer : public QVPfMachineBase {
public:
    using QVGrillWorkingStatus = QVInteractableType::QVGrillWorkingStatus;

    static void describe(engine::FieldList<QVPfMachineFryer>& fields);

    void Cleanup() override;
    bool Simulate_TapObject(QVType tapObjectType, std::optional<int> param1,
                            std::optional<int> param2) override;

    int Grill_GetGrillCount() const override { return static_cast<int>(_Baskets().size()); }
    QVPfMachineGrillBase* Grill_GetGrillOf(int grillIndex) override { return Fryer(grillIndex); }
    bool Grill_TryToPushIngredientAt(int grillIndex, int grillingPointIndex,
                                     QVPfCookableObjectBase* ingredient, bool withEffect,
                                     float delay) override;
    int Grill_GetEmptyCountFromAll() const override;
    int Grill_GetEmptyCount(int grillIndex) const override;
    int Grill_GetEmptyIndex(int grillIndex) const override;
    std::optional<std::vector<int>> Grill_GetEmptyIndices(int grillIndex) const override;
    std::optional<GrillList> Grill_GetAllGrillWithCompletedIngredients(bool randomOrder) override;
    QVPfMachineGrillBase* Grill_GetGrillWithCompletedIngredients() override;
    QVPfMachineGrillBase* Grill_GetGrillWithReadyToWork() override;

    // The basket of that index; null when there is none.
    QVPfMachineFryerFryer* Fryer(int grillIndex) const;
    // The open discard question; null when none is open.
    IQVPfUIAskYesNo* DiscardDialog() const {
        return _uiQueryRemoveIngredientsObject ? _uiQueryRemoveIngredients : nullptr;
    }

protected:
    void _MyAwake() override;
    void _MyOnDestroy() override;
    void _VerifyAwake() override;
    void _OnUnoccupyingByPlayer(IQVPfCharacterPlayer* player) override;
    void _OnUnoccupyingByStaff(IQVPfNPCStaffBase* staff) override;
    void _OnCheckIngredientCooked() override;
    void _UpdateTappableObject(bool canTapObjectInMachine, const std::map<QVMenuType, bool>& possibleMenus,
                               const std::map<QVType, int>& possibleIngredients) override;
    bool _OnObjectTapped(QVPfInteractableObjectBase* tapObject, bool byPlayer) override;
    void _OnTryToShowTutorialHand(bool byPlayer) override { _Tutorial_TryToShowTutorial(byPlayer); }

private:
    using BasketMap = std::map<int, engine::Ref<QVPfMachineFryerFryer>>;

    const BasketMap& _Baskets() const;
    bool _ProcessTapPrepTray(QVPfPrepTrayBase* tray, bool byPlayer);
    bool _ProcessTapRawTray(QVPfPrepTrayBase* tray, bool byPlayer);
    bool _ProcessTapCookedTray(QVPfPrepTrayBase* tray, bool byPlayer);
    bool _ProcessTapFryer(QVPfMachineFryerFryer* basket, bool byPlayer);
    QVPfMachineFryerFryer* _ChooseBasketFor(QVType stockType);
    void _StartFrying(QVPfMachineFryerFryer* basket, bool byPlayer);
    void _MoveFriedItemsToTrays(QVPfMachineFryerFryer* basket, bool byPlayer);
    QVPfStorageBase* _ChooseRackFor(QVMenuType menu, bool& isOwnRack) const;
    QVPfCookableObjectBase* _PlaceMenuOnRack(QVMenuType menu, const QVPfCookableObjectBase& friedItem,
                                             QVPfStorageBase& rack);
    engine::Routine _CloseLidLater(engine::Ref<QVPfCookableObjectBase> menuObject, float delay);
    void _ShowDiscardDialog(QVPfMachineFryerFryer* basket);
    void _CloseDiscardDialog();
    void _DiscardBasket(QVPfMachineFryerFryer* basket);
    void _Tutorial_TryToShowTutorial(bool byPlayer);
    void _TutorialStepGrill(const QVStaticTaskInfoData& row);
    void _TutorialStepCookMenu(const QVStaticTaskInfoData& row);
    static const QVStaticTaskInfoData* _CurrentQuestRow();
    // A localised format's "{0}" filled with the name; nothing for the chef, without a handler or a "{0".
    static void _ShowFormatMessage(bool byPlayer, const char* key, const std::string& name);

    std::vector<engine::Ref<QVPfMachineFryerFryer>> _fryerFryers;
    BasketMap _fryerFryersCache;
    IQVPfUIAskYesNo* _uiQueryRemoveIngredients = nullptr;
    engine::Ref<engine::Component> _uiQueryRemoveIngredientsObject;
};

} // namespace game
