/*
 * Declares a cutting station that refers to one wrapped pizza at a time and keeps a running count
 * of the cuts made on it. A wrapper is pushed in, cuts are added one by one or set as a number,
 * and the wrapper is popped out again. The wrapper reference and the count together decide whether
 * there is still cutting to do.
 */
#pragma once

#include "engine/core/GameObject.h"
#include "game/map/interactable/QVPfInteractableObjectBase.h"
#include "game/map/interactable/StaffOccupyFacility/QVPfFoodWrapper.h"

#include <map>
#include <vector>

namespace game {

class QVPfPizza;

// The desk where a baked pizza lies in its open box while it is cut three times.
class QVPfMachinePizzaOvenSliceDesk : public QVPfInteractableObjectBase {
public:
    using QVMenuType = QVInteractableType::QVMenuType;

    // Ties a cut count to a line object and a pair of points. A fresh entry has count 0 and empty
    // references until its described fields are filled.
    struct _QVPizzaSlicePosInfo {
        static void describe(engine::FieldList<_QVPizzaSlicePosInfo>& fields) {
            fields.field("SliceCount", &_QVPizzaSlicePosInfo::SliceCount)
                .field("SliceDotLine", &_QVPizzaSlicePosInfo::SliceDotLine)
                .field("PointFrom", &_QVPizzaSlicePosInfo::PointFrom)
                .field("PointTo", &_QVPizzaSlicePosInfo::PointTo);
        }
        int SliceCount = 0;
        engine::Ref<engine::GameObject> SliceDotLine;
        engine::Ref<engine::Transform> PointFrom;
        engine::Ref<engine::Transform> PointTo;
    };

    static constexpr int MaxSliceCount = 3;
    static constexpr float KnifeDuration = 0.25f;

    static void describe(engine::FieldList<QVPfMachinePizzaOvenSliceDesk>& fields) {
        using T = QVPfMachinePizzaOvenSliceDesk;
        fields.inherit<QVPfInteractableObjectBase>()
            .field("_workingPoint", &T::_workingPoint)
            .field("_slicePosInfo", &T::_slicePosInfo);
    }

    void Cleanup() override;
    // Both action lists are empty whatever object is passed in, so these two queries offer no
    // interaction for the desk.
    std::vector<QVInteractionType> GetInteractableActionsForHolding(QVPfInteractableObjectBase*) override {
        return {};
    }
    std::vector<QVInteractionType> GetInteractableActionsForTarget(QVPfInteractableObjectBase*) override {
        return {};
    }

    bool PushPizzaWrapper(QVPfFoodWrapper* pizzaWrapper, float duration);
    QVPfFoodWrapper* PopupPizzaWrapper(engine::Transform* parent);
    // False does not mean the desk is empty: with a wrapper present, counts 0, 1 and 2 give true,
    // while 3 gives false with the wrapper still lying there.
    bool HasPizzaToSlice() const { return _workingPizzaWrapper && _slicedCount < MaxSliceCount; }
    QVMenuType PizzaToSlice_GetMenuType() const;
    // The delay before the box may close: the knife's run, 0 when no cut was made.
    float PizzaToSlice_AddSlice(bool withEffect);
    void PizzaToSlice_SetSliceCount(int sliceCount, bool withEffect);
    void _UpdateUISliceCount();

    int SlicedCount() const { return _slicedCount; }
    QVPfFoodWrapper* WorkingPizzaWrapper() const { return _workingPizzaWrapper.get(); }

protected:
    void _MyAwake() override;
    void _VerifyAwake() override;

private:
    QVPfPizza* _Pizza() const;

    engine::Ref<engine::Transform> _workingPoint;
    std::vector<_QVPizzaSlicePosInfo> _slicePosInfo;
    engine::Ref<QVPfFoodWrapper> _workingPizzaWrapper;
    // Neither this count nor the wrapper reference is among the described fields, so both begin at
    // their defaults.
    int _slicedCount = 0;
    std::map<int, _QVPizzaSlicePosInfo> _slicePosInfoCache;
};

} // namespace game
