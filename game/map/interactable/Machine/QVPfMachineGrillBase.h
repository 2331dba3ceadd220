/*
 * Gives machines one shared model of a grill: which cookable sits on which numbered point, and how
 * far the cooking has got. Positions come from _spaces, while three index caches sort the points
 * by state, and the list and count getters for ready and cooking points read those caches. The
 * frame update is handed to _MyUpdate, which is empty here, so a derived grill adds its timing
 * there. Callers get lists by value with plain pointers inside.
 */
#pragma once

#include "engine/time/DateTime.h"
#include "game/map/containerspace/QVPfPointSpace.h"
#include "game/map/gamemanager/StockKindServices.h"
#include "game/map/interactable/QVPfInteractableObjectBase.h"

#include <map>
#include <optional>
#include <vector>

namespace game {

// A cooking surface inside a machine (a fryer basket, the oven chamber): cookables on indexed points, the
// points that are ready, cooking and cooked, and one working state for the whole grill with the UTC time
// it started. The owning machine decides when it starts and completes and saves every change.
class QVPfMachineGrillBase : public QVPfInteractableObjectBase, public IQVPfMachineGrillBase {
public:
    using QVCookingStatus = QVInteractableType::QVCookingStatus;
    using QVGrillWorkingStatus = QVInteractableType::QVGrillWorkingStatus;
    using IndexSet = std::map<int, bool>;

    // Pairs a cookable with its point number. The pointer is plain, so an entry neither keeps the
    // cookable alive nor frees it, and a kept list can go stale once the grill changes.
    struct CookingEntry {
        CookingEntry(QVPfCookableObjectBase* item, int index) : Item(item), Index(index) {}
        QVPfCookableObjectBase* Item = nullptr;
        int Index = -1;
    };
    using CookingList = std::vector<CookingEntry>;

    QVPfMachineGrillBase();

    // Registers _spaces on top of the inherited fields; the caches, the status and the start time
    // are not registered here.
    static void describe(engine::FieldList<QVPfMachineGrillBase>& fields) {
        fields.inherit<QVPfInteractableObjectBase>().field("_spaces", &QVPfMachineGrillBase::_spaces);
    }

    void Cleanup() override;
    std::vector<QVInteractionType> GetInteractableActionsForHolding(QVPfInteractableObjectBase*) override {
        return {};
    }
    std::vector<QVInteractionType> GetInteractableActionsForTarget(QVPfInteractableObjectBase*) override {
        return {};
    }
    // A derived grill overrides _MyUpdate for its per-frame work; overriding update as well would
    // cut that call.
    void update() override { _MyUpdate(); }

    virtual void RemoveAllIngredients();
    virtual QVPfCookableObjectBase* PopupCookingIngredient(int grillingPointIndex, engine::Transform* parent);
    virtual QVPfCookableObjectBase* PeekCookingIngredient(int index) const;
    // Goes through the virtual PeekCookingIngredient, so an override of that changes this too.
    QVPfCookableObjectBase* GetIngredientAt(int index) const { return PeekCookingIngredient(index); }
    virtual int GetEmptyIndex() const;
    virtual std::optional<std::vector<int>> GetEmptyIndices() const;
    virtual int GetEmptyCount() const;
    virtual bool IsEmpty() const;
    virtual bool IsFull() const;
    virtual bool TryToPushIngredientAt(int grillingPointIndex, QVPfCookableObjectBase* ingredient,
                                       bool withEffect, float delay);
    void TryToStartCooking() override;
    void TryToMakeCookingComplete() override;
    virtual void TryToSetCookingStatusReady();
    virtual bool CheckGrillWorkingComplete() const;
    virtual std::optional<std::vector<int>> CheckIngredientCooked();
    virtual void TryToFlipIngredients(const std::vector<int>& indices);
    virtual std::optional<CookingList> GetCookingCompleteIngredients(bool sortByCookingStartTime,
                                                                     bool noDuplicateIngredientType) const;
    virtual std::optional<CookingList> GetCookingReadyIngredients() const {
        return _ListOf(_readyIndexCache);
    }
    // Counts keys, whatever their bool holds: a point that leaves a state must be erased from the
    // map, since setting it to false would still count it.
    virtual int GetCookingReadyIngredientCount() const { return static_cast<int>(_readyIndexCache.size()); }
    virtual std::optional<CookingList> GetCookingCookingIngredients() const {
        return _ListOf(_cookingIndexCache);
    }
    virtual int GetCookingCookingIngredientCount() const {
        return static_cast<int>(_cookingIndexCache.size());
    }
    int GetCookingCompleteIngredientCount() const { return static_cast<int>(_cookedIndexCache.size()); }
    virtual std::optional<std::map<int, QVPfCookableObjectBase*>> GetAllIngredientsInGrill() const;
    virtual QVGrillWorkingStatus GetWorkingStatus() const { return _grillWorkingStatus; }
    void UpdateWorkingStatus();

    engine::Transform* GetPointOf(int index) const { return _spaces ? _spaces->GetPointOf(index) : nullptr; }
    // Gives 0 without _spaces, so a loop over the points does not run.
    int GetMaxGrillPointCount() const { return _spaces ? _spaces->GetMaxPointCount() : 0; }
    const engine::DateTime& GrillWorkingStartTime() const { return _grillWorkingStartTime; }
    QVPfPointSpace* Spaces() const { return _spaces.get(); }

    // -1 means that no number has been given yet.
    int GrillIndex = -1;

protected:
    virtual void _MyUpdate() {}
    virtual void _OnGrillWorkingBegin() {}
    virtual void _OnGrillWorkingComplete() {}
    std::optional<CookingList> _ListOf(const IndexSet& set) const;
    void _ForgetIndex(int index);

    engine::Ref<QVPfPointSpace> _spaces;
    IndexSet _readyIndexCache;
    IndexSet _cookingIndexCache;
    IndexSet _cookedIndexCache;
    QVGrillWorkingStatus _grillWorkingStatus = QVGrillWorkingStatus::None;
    engine::DateTime _grillWorkingStartTime;
};

} // namespace game
