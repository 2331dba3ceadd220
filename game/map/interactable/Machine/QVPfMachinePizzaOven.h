/*
 * Declares a machine with one grill chamber and one slice desk, and maps the base class's indexed
 * grill calls onto that single chamber. World objects are held by reference and may be missing, so
 * the accessors answer with an empty value in that case. The two private routines carry boxes
 * across frames, while the private tap handlers do the bookkeeping at once. The only state of its
 * own is what the status labels last showed and the titles they use.
 */
#pragma once

#include "engine/core/Routine.h"
#include "engine/render/TextMesh.h"
#include "game/map/interactable/Machine/QVPfMachineBase.h"
#include "game/map/interactable/Machine/QVPfMachinePizzaOvenOven.h"
#include "game/map/interactable/Machine/QVPfMachinePizzaOvenSliceDesk.h"

#include <string>

namespace game {

class QVPfPizza;

// The pizza oven: boards wait on its ready-to-cook racks, a tap puts a pizza into a free oven point where
// it bakes by wall-clock time, a tap on the oven takes the earliest baked one out into a box on the slice
// desk, and three cuts close the box onto a finished-menu rack.
class QVPfMachinePizzaOven : public QVPfMachineBase {
public:
    static void describe(engine::FieldList<QVPfMachinePizzaOven>& fields);

    // Returns the labels to blank along with the base cleanup.
    void Cleanup() override;
    void ResetMachine(bool byPlayer, bool resetByUnoccupy) override;
    // For a board, param1 is the rack index and param2 the slot; the desk and the oven ignore
    // both.
    bool Simulate_TapObject(QVType tapObjectType, std::optional<int> param1,
                            std::optional<int> param2) override;

    int Grill_GetGrillCount() const override { return _ovenOven ? 1 : 0; }
    // Index 0 is the chamber; any other index answers null, as does 0 without a chamber.
    QVPfMachineGrillBase* Grill_GetGrillOf(int grillIndex) override {
        return grillIndex == 0 ? _ovenOven.get() : nullptr;
    }
    // A push the chamber refuses answers false and the pizza goes back to the pool.
    bool Grill_TryToPushIngredientAt(int grillIndex, int grillingPointIndex,
                                     QVPfCookableObjectBase* ingredient, bool withEffect,
                                     float delay) override;
    // With one grill, the total over all grills is the count of grill 0.
    int Grill_GetEmptyCountFromAll() const override { return Grill_GetEmptyCount(0); }
    int Grill_GetEmptyCount(int /*grillIndex*/) const override {
        return _ovenOven ? _ovenOven->GetEmptyCount() : 0;
    }
    int Grill_GetEmptyIndex(int /*grillIndex*/) const override {
        return _ovenOven ? _ovenOven->GetEmptyIndex() : 0;
    }
    // nullopt when there is no chamber.
    std::optional<std::vector<int>> Grill_GetEmptyIndices(int /*grillIndex*/) const override {
        return _ovenOven ? _ovenOven->GetEmptyIndices() : std::nullopt;
    }
    // The list holds at most the one chamber, and nullopt stands for nothing baked.
    std::optional<GrillList> Grill_GetAllGrillWithCompletedIngredients(bool randomOrder) override;
    QVPfMachineGrillBase* Grill_GetGrillWithCompletedIngredients() override;
    void SliceDesk_Push(QVPfFoodWrapper* pizzaWrapper, float duration) override;
    bool SliceDesk_HasMenu() const override { return _pizzaSliceDesk && _pizzaSliceDesk->HasPizzaToSlice(); }
    // True from the third cut on: counts 0, 1 and 2 answer false. Taking the box off the desk sets
    // the count back to 0.
    bool SliceDesk_IsSlicedComplete() const override {
        return _pizzaSliceDesk && _pizzaSliceDesk->SlicedCount() > 2;
    }

    // May be null, like the desk below.
    QVPfMachinePizzaOvenOven* OvenOven() const { return _ovenOven.get(); }
    QVPfMachinePizzaOvenSliceDesk* PizzaSliceDesk() const { return _pizzaSliceDesk.get(); }
    // The reference is to the label's own text, so it shows later updates; without a label it is a
    // shared empty string.
    const std::string& TextStatusBaking() const;
    const std::string& TextStatusBaked() const;
    // "BAKING <#ff0000>2</color>": empty for 0; the fixed word stands in for a missing title.
    static std::string StatusLine(const std::string& title, const char* fallback, const char* colour,
                                  int count);

protected:
    void _MyAwake() override;
    void _MyStart() override;
    void _OnUnoccupyingByPlayer(IQVPfCharacterPlayer* player) override;
    void _OnUnoccupyingByStaff(IQVPfNPCStaffBase* staff) override;
    // Runs the check for finished pizzas; the labels change here between taps.
    void _OnCheckIngredientCooked() override;
    bool _OnObjectTapped(QVPfInteractableObjectBase* tapObject, bool byPlayer) override;
    void _OnTryToShowTutorialHand(bool byPlayer) override { _Tutorial_TryToShowTutorial(byPlayer); }

private:
    // Answers false on success too, so the result does not tell whether a pizza went in.
    bool _ProcessTapPizzaWorkingBoard(QVPfInteractableObjectBase* tapObject, bool byPlayer);
    bool _ProcessTapPizzaOvenOven(QVPfInteractableObjectBase* tapObject, bool byPlayer);
    bool _ProcessTapPizzaSliceDesk(QVPfInteractableObjectBase* tapObject, bool byPlayer);
    // References are passed by value so that they live in the routine's frame and can be tested
    // again after each wait.
    engine::Routine _ShowVisualMovePizzaInToSliceDesk(engine::Ref<QVPfFoodWrapper> pizzaWrapper,
                                                      engine::Ref<QVPfMenuObjectBase> pizza);
    // Reverses the booking made at the third cut; it needs the same rack and menu that were
    // booked.
    void _UnbookFinishedMenu(const QVPfStorageBase& storage, QVMenuType menu);
    engine::Routine _CoroutineShowPushPizzaWrapperOnStorage(float delay,
                                                            engine::Ref<QVPfFoodWrapper> foodWrapper,
                                                            engine::Ref<QVPfStorageBase> storage);
    void _UpdateUIBakingStatus();
    void _Tutorial_TryToShowTutorial(bool byPlayer);
    // The steps run in the order declared; false from one of the first two ends the chain.
    bool _TutorialStepPutIntoOven(QVTaskType::QVTask task);
    bool _TutorialStepTakeOut(QVTaskType::QVTask task);
    void _TutorialStepSlice(QVTaskType::QVTask task);
    static void _Toast(const char* key);

    // These four are filled through describe() and are tested for null before use.
    engine::Ref<QVPfMachinePizzaOvenOven> _ovenOven;
    engine::Ref<QVPfMachinePizzaOvenSliceDesk> _pizzaSliceDesk;
    engine::Ref<engine::TextMesh> _textStatusBaking;
    engine::Ref<engine::TextMesh> _textStatusBaked;
    // The numbers last written to the labels, kept to notice a change. Whoever resets them must
    // redraw as well.
    int _currentStatusBakingCount = 0;
    int _currentStatusBakedCount = 0;
    std::string _titleCacheBaking;
    std::string _titleCacheBaked;
    // Set once both titles have been looked up; after that the locale handler is not asked again.
    bool _titleCacheInitialized = false;
};

} // namespace game
