/*
 * Defines the common base of cookable objects, combining a status, a start time and three optional
 * meshes. Derived classes can replace the spreading and moving behaviour, while status and look
 * stay tied together through SetCookingStatus. Shared work on the meshes goes through
 * _ForEachMesh, so a food that lacks some of them needs no special handling.
 */
#pragma once

#include "engine/time/DateTime.h"
#include "game/managers/services/FoodObjectServices.h"
#include "game/map/interactable/QVPfIngredientMeshHandler.h"
#include "game/map/interactable/QVPfInteractableObjectBase.h"

namespace game {

// Every piece of food: a cooking status with its look, the time cooking started, and raw, cooked and
// burned meshes whose pieces travel when the food moves (the object itself lands at once).
class QVPfCookableObjectBase : public QVPfInteractableObjectBase, public IQVPfCookableObject {
public:
    using QVCookingStatus = QVInteractableType::QVCookingStatus;

    // Sets the start time to the current UTC time, so it holds a usable value before anyone calls
    // SetCookingStartTime.
    QVPfCookableObjectBase();

    static void describe(engine::FieldList<QVPfCookableObjectBase>& fields) {
        using T = QVPfCookableObjectBase;
        // The status is loaded with the meshes, and _MyAwake then turns it into a look. The start
        // time is not listed and so keeps the constructor's value until it is set.
        fields.inherit<QVPfInteractableObjectBase>()
            .field("_meshRaw", &T::_meshRaw)
            .field("_meshCooked", &T::_meshCooked)
            .field("_meshBurnedOut", &T::_meshBurnedOut)
            .field("_cookingStatus", &T::_cookingStatus);
    }

    void Cleanup() override;
    float DO_LocalReset(float delay, float duration, bool move, bool rotate, Curve x = nullptr,
                        Curve y = nullptr, Curve z = nullptr) override;
    float DO_LocalResetWithSlice(float delay, float duration, bool move, bool rotate, TransformList source,
                                 TransformList target, Curve x = nullptr, Curve y = nullptr,
                                 Curve z = nullptr) override;
    // The move the others lead to. Source and target hold one transform per slice index; a null
    // list, a list that is too short or a null entry makes that slice use its rest pose.
    float DO_LocalMoveWithSlice(float delay, float duration, bool move, const glm::vec3& localPosTo,
                                bool rotate, const glm::quat& localRotateTo, TransformList source,
                                TransformList target, Curve x = nullptr, Curve y = nullptr,
                                Curve z = nullptr) override;
    float DO_LocalMove(float delay, float duration, bool move, const glm::vec3& localPos, bool rotate,
                       const glm::quat& localRotate, Curve x = nullptr, Curve y = nullptr,
                       Curve z = nullptr) override;
    std::vector<QVInteractionType> GetInteractableActionsForHolding(QVPfInteractableObjectBase*) override {
        return {};
    }
    std::vector<QVInteractionType> GetInteractableActionsForTarget(QVPfInteractableObjectBase*) override {
        return {};
    }
    // Does nothing here, so callers can spread any food without checking its kind; dough and sauce
    // override it.
    virtual void DO_SpreadIngredient(float /*delay*/, bool /*withEffect*/, float /*spreadValue*/) {}

    // IQVPfCookableObject
    void TryToSliceIngredient() override;
    void SetCookingStatus(QVCookingStatus status) override;

    QVCookingStatus CookingStatus() const { return _cookingStatus; }
    QVCookingStatus GetCookingStatus() const { return _cookingStatus; }
    const engine::DateTime& CookingStartTime() const { return _cookingStartTime; }
    // Independent of the status: entering Cooking does not set the time, so a caller that starts
    // cooking has to set both.
    void SetCookingStartTime(const engine::DateTime& time) { _cookingStartTime = time; }
    void TryToNonSliceIngredient();
    void DO_FlipIngredient();

    QVPfIngredientMeshHandler* MeshRaw() const { return _meshRaw.get(); }
    QVPfIngredientMeshHandler* MeshCooked() const { return _meshCooked.get(); }
    QVPfIngredientMeshHandler* MeshBurnedOut() const { return _meshBurnedOut.get(); }

protected:
    void _MyAwake() override;
    void _MyOnDestroy() override;
    // Shows the mesh that matches _cookingStatus and hides the other two; missing meshes are
    // skipped.
    void _ApplyLook();

    // Visits raw, cooked and burned in that order and skips the missing ones. The method is const,
    // yet fn receives a mutable mesh, because constness covers the references and not the objects
    // they point to.
    template <class Fn> void _ForEachMesh(Fn fn) const {
        for (auto* mesh : {_meshRaw.get(), _meshCooked.get(), _meshBurnedOut.get()})
            if (mesh) fn(*mesh);
    }

    engine::Ref<QVPfIngredientMeshHandler> _meshRaw;
    engine::Ref<QVPfIngredientMeshHandler> _meshCooked;
    engine::Ref<QVPfIngredientMeshHandler> _meshBurnedOut;
    QVCookingStatus _cookingStatus = QVCookingStatus::Raw;
    engine::DateTime _cookingStartTime;
};

} // namespace game
