/*
 * Provides plain components that stand in for store fixtures: public fields hold the answers a
 * test wants, and counters or lists record the calls made. The placed doubles build on FakePlaced,
 * which passes interaction and cleanup calls on to the real base class after noting them.
 * FakeMachine ties several doubles together, choosing among the FakePrepTray objects a test lists
 * and raising their counts as ingredients are pushed. Objects are held by plain pointer or engine
 * reference and never deleted here, so the test must keep them alive.
 */
#pragma once

// Stand-ins for the machines, grills, prep trays, dining tables, counters and wait lines that the stock
// registry holds, each a plain component (the placed ones on an interactable object) whose answers a test
// sets and whose calls it reads back.

#include "engine/core/Component.h"
#include "game/map/gamemanager/StockKindServices.h"
#include "game/map/interactable/QVPfCookableObjectBase.h"
#include "game/map/interactable/QVPfInteractableObjectBase.h"
#include "game/map/interactable/QVPfInteractableObjectGroup.h"
#include "game/map/npc/NPCServices.h"
#include "game/map/store/StoreFixtureServices.h"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

namespace testdoubles {

using QVType = game::QVInteractableType::QVType;
using QVMenuType = game::QVInteractableType::QVMenuType;
using QVCookingStatus = game::QVInteractableType::QVCookingStatus;

// A wait line that only reports how busy it is.
class FakeWaitLine : public engine::Component, public game::IQVCustomerWaitLine {
public:
    // The three answers are independent: a line can be full with nobody occupying it, and nothing
    // below changes them.
    bool full = false;
    int occupied = 0;
    int waiting = 0;

    // From here on no point is ever handed out: lookups give null or -1, and occupying or
    // registering an object leaves the counts as the test set them.
    engine::Transform* PeekRandomPoint() override { return nullptr; }
    engine::Transform* OccupyPoint(engine::GameObject*) override { return nullptr; }
    void UnoccupyPoint(engine::GameObject*) override {}
    bool IsFull() const override { return full; }
    int GetCurrentOccuypingPointCount() const override { return occupied; }
    int WaitingObject_GetCount() const override { return waiting; }
    void Cleanup() override {}
    engine::Transform* OccupyTail(engine::GameObject*) override { return nullptr; }
    engine::Transform* PeekPoint() override { return nullptr; }
    int GetOccupyedPointIndex(engine::GameObject*) const override { return -1; }
    int GetEmptyPointInFrontOf(int) const override { return -1; }
    void ChangeOccupyingPoint(engine::GameObject*, int) override {}
    int GetWaitPointCount() const override { return 0; }
    engine::Transform* GetWaitPointAt(int) const override { return nullptr; }
    void WaitingObject_Register(engine::GameObject*) override {}
    void WaitingObject_Unregister(engine::GameObject*) override {}
};

// A placed object of any type: the base of the placed doubles below.
class FakePlaced : public game::QVPfInteractableObjectBase {
public:
    // Offers no interaction in either direction, whatever the other object is.
    std::vector<QVInteractionType> GetInteractableActionsForHolding(QVPfInteractableObjectBase*) override {
        return {};
    }
    std::vector<QVInteractionType> GetInteractableActionsForTarget(QVPfInteractableObjectBase*) override {
        return {};
    }
    // Notes the last value, then runs the real behaviour, so the base state still changes.
    void SetInteractable(bool on) override {
        interactable = on;
        QVPfInteractableObjectBase::SetInteractable(on);
    }
    // Counts calls, including repeated ones, before the base cleans up.
    void Cleanup() override {
        ++cleanups;
        QVPfInteractableObjectBase::Cleanup();
    }
    // Writes the base's own field, so code that asks the object for its type through the base sees
    // the test's choice.
    void setType(QVType type) { _interactableType = type; }
    void setWaitLine(engine::Component* line) { _waitLine = line; }

    // False until SetInteractable() is first called; it does not mirror the base's initial state.
    bool interactable = false;
    int cleanups = 0;
};

// A furniture group whose members a test lists.
class FakeGroup : public game::QVPfInteractableObjectGroup {
public:
    // Replaces the whole member list; nothing is added to an earlier one.
    void setMembers(std::vector<engine::Ref<game::QVPfInteractableObjectBase>> members) {
        _interactableObjects = std::move(members);
    }
    void setType(QVType type) { _interactableType = type; }
};

// A tray that is only a type and a count. It does not change its count itself; FakeMachine raises
// it on a push, or a test sets it.
class FakePrepTray : public engine::Component, public game::IQVPfPrepTrayBase {
public:
    QVType type = QVType::None;
    int capacity = 8;
    int count = 0;
    // An empty tray reports None even when `type` is set. FakeMachine matches on the field
    // instead, so an empty tray can still receive its first ingredient.
    QVType GetCurrentIngredientType() const override { return count > 0 ? type : QVType::None; }
    int GetTotalContainerSpaceCount() const override { return capacity; }
    int GetContainingIngredientCount() const override { return count; }
};

// Counts the requests to start and to finish; no cooking state follows from them.
class FakeGrill : public engine::Component, public game::IQVPfMachineGrillBase {
public:
    int starts = 0;
    int completes = 0;
    void TryToStartCooking() override { ++starts; }
    void TryToMakeCookingComplete() override { ++completes; }
};

// A machine whose trays are listed by (status, type); the tray to push is the first one with room.
class FakeMachine : public FakePlaced, public game::IQVPfMachineBase {
public:
    using QVType = testdoubles::QVType;
    using QVMenuType = testdoubles::QVMenuType;
    using QVCookingStatus = testdoubles::QVCookingStatus;
    using Curve = game::IQVPfMachineBase::Curve;
    using TransformList = game::IQVPfMachineBase::TransformList;

    // The cooking status belongs to the listing, not to the tray. `tray` must not be null, as the
    // searches below dereference it unchecked.
    struct Tray {
        QVCookingStatus status;
        FakePrepTray* tray;
    };
    // The arguments of one accepted grill push.
    struct GrillPush {
        int grill;
        int point;
        game::QVPfCookableObjectBase* object;
    };

    // This and the fields down to refuseGrillPush are answers for a test to set. List order
    // matters, because the first matching tray wins.
    std::vector<Tray> trays;
    std::map<QVType, int> pending;
    std::vector<QVMenuType> cookable;
    std::vector<game::QVPfStorageBase*> completedStorages;
    std::vector<game::QVPfStorageBase*> readyToCookStorages;
    std::vector<FakeGrill*> grills;
    bool refuseGrillPush = false;

    // From here the lists record calls in order. This one gains an entry per SetPossibleMenu()
    // call, so its size is the number of calls and its last entry the newest menu set.
    std::vector<std::vector<QVMenuType>> possibleMenus;
    std::vector<game::QVPfCookableObjectBase*> pushedIngredients;
    std::vector<GrillPush> grillPushes;
    std::vector<std::pair<game::QVPfFoodWrapper*, float>> slicePushes;

    void SetPossibleMenu(const std::vector<QVMenuType>& menus) override { possibleMenus.push_back(menus); }
    bool CanCookMenu(QVMenuType menu) const override {
        return std::ranges::find(cookable, menu) != cookable.end();
    }
    // Uses find() because operator[] would insert an entry and cannot be called in a const method.
    // A type that is not listed counts as 0.
    int WorkingDesk_GetPendingIngredientCount(QVType type) const override {
        auto it = pending.find(type);
        return it == pending.end() ? 0 : it->second;
    }
    // Ignores room: a tray holding 8 of 8 still makes its type acceptable, while the search for a
    // tray to push returns null.
    bool PrepTray_IsAcceptableIngredient(QVCookingStatus status, QVType type) const override {
        return std::ranges::any_of(trays,
                                   [&](const Tray& t) { return t.status == status && t.tray->type == type; });
    }
    // With two matching trays of capacity 8 holding 8 and 3, the second is returned.
    game::IQVPfPrepTrayBase* PrepTray_GetAvailableTrayToPush(QVCookingStatus status, QVType type) override {
        for (const Tray& t : trays)
            if (t.status == status && t.tray->type == type && t.tray->count < t.tray->capacity) return t.tray;
        return nullptr;
    }
    std::vector<game::IQVPfPrepTrayBase*> PrepTray_GetAvailableTrayToPopup(QVCookingStatus status,
                                                                           QVType type) override {
        // Collects all matching trays that hold something, in list order; the result is empty when
        // there are none.
        std::vector<game::IQVPfPrepTrayBase*> found;
        for (const Tray& t : trays)
            if (t.status == status && t.tray->type == type && t.tray->count > 0) found.push_back(t.tray);
        return found;
    }
    bool PrepTray_PushIngredient(game::QVPfCookableObjectBase* ingredient, bool, bool, TransformList, Curve,
                                 Curve, Curve, float, bool) override {
        if (!ingredient) return false;
        // The search returns the interface, so the cast is needed to reach `count`. A null result
        // stays null through the cast and ends in the refusal below.
        auto* tray = dynamic_cast<FakePrepTray*>(
            PrepTray_GetAvailableTrayToPush(ingredient->CookingStatus(), ingredient->InteractableType()));
        if (!tray) return false;
        // Only a successful push changes the count and the record. The ingredient is stored by
        // pointer, and the placement and animation arguments are ignored.
        ++tray->count;
        pushedIngredients.push_back(ingredient);
        return true;
    }
    // A negative index or one past the end gives null, so a test can leave racks out. The
    // ready-to-cook racks and the grills answer by the same rule.
    game::QVPfStorageBase* CompletedMenuStorage_GetStorageOf(int index) override {
        return index >= 0 && index < static_cast<int>(completedStorages.size()) ? completedStorages[index]
                                                                                : nullptr;
    }
    game::QVPfStorageBase* CompletedMenuStorage_FindStorageToPopUpMenu(QVMenuType menu) override;
    game::QVPfStorageBase* ReadyToCookMenuStorage_GetStorageOf(int index) override {
        return index >= 0 && index < static_cast<int>(readyToCookStorages.size()) ? readyToCookStorages[index]
                                                                                  : nullptr;
    }
    game::IQVPfMachineGrillBase* Grill_GetGrill(int index) override {
        return index >= 0 && index < static_cast<int>(grills.size()) ? grills[index] : nullptr;
    }
    bool Grill_TryToPushIngredientAt(int grill, int point, game::QVPfCookableObjectBase* object, bool,
                                     float) override {
        // A refused push leaves no record. An accepted one is not checked against `grills`, so a
        // test can read back the indices exactly as the caller passed them.
        if (refuseGrillPush) return false;
        grillPushes.push_back(GrillPush{grill, point, object});
        return true;
    }
    void SliceDesk_Push(game::QVPfFoodWrapper* wrapper, float duration) override {
        slicePushes.emplace_back(wrapper, duration);
    }

    // A menu the finished-menu racks are said to hold, for the pop-up search.
    std::vector<std::pair<QVMenuType, game::QVPfStorageBase*>> holding;
};

// Searches `holding` alone: a storage listed only in completedStorages is not found here. If a
// menu is listed twice, the first entry is returned.
inline game::QVPfStorageBase* FakeMachine::CompletedMenuStorage_FindStorageToPopUpMenu(QVMenuType menu) {
    for (const auto& [held, storage] : holding)
        if (held == menu) return storage;
    return nullptr;
}

// A dining table with a number of free chairs; seating takes the lowest free chair.
class FakeTable : public FakePlaced, public game::IQVPfTableBase {
public:
    int chairs = 2;
    // A customer's position in this list is the chair index.
    std::vector<game::IQVPfNPCCustomer*> seated;
    // Lowers only the count of clean empty chairs; seating itself does not look at it.
    int trashChairs = 0;
    int chairToClean = -1;
    bool staffCanOccupy = true;
    int seatAttempts = 0;

    bool TryOccupyTableForCustomer(game::IQVPfNPCCustomer* customer, int& chairIndex) override {
        // Counted before the outcome is known. With two chairs, three calls give chairs 0 and 1
        // and then -1 with false, and the counter stands at 3.
        ++seatAttempts;
        chairIndex = -1;
        if (static_cast<int>(seated.size()) >= chairs) return false;
        chairIndex = static_cast<int>(seated.size());
        seated.push_back(customer);
        return true;
    }
    void UnOccupyCustomer(int chairIndex, game::IQVPfNPCCustomer*) override {
        // Those behind move down one: when chair 0 of two empties, the customer from chair 1 is
        // now at index 0. An index out of range is ignored, and so is the customer argument.
        if (chairIndex >= 0 && chairIndex < static_cast<int>(seated.size()))
            seated.erase(seated.begin() + chairIndex);
    }
    int GetEmptyChairCountForCustomer(bool includeTrashChair) const override {
        // With 4 chairs, 1 customer and 2 trash chairs the answer is 3 with trash chairs included
        // and 1 without. The lower bound of 0 covers a test that sets fewer chairs than there are
        // customers seated.
        const int empty = std::max(0, chairs - static_cast<int>(seated.size()));
        return includeTrashChair ? empty : std::max(0, empty - trashChairs);
    }
    int GetChairIndexToClean() const override { return chairToClean; }
    // Depends on the flag and the chair count only; customers already seated play no part.
    bool Staff_CanOccupy(int chairIndex) const override { return staffCanOccupy && chairIndex < chairs; }
};

// A counter or kiosk placed in the store.
class FakeStockCounter : public FakePlaced, public game::IQVPfCounterBase {
public:
    // Open from the start, so a test has to close the counter explicitly.
    bool opened = true;
    game::IQVPfNPCCustomer* pending = nullptr;
    std::vector<game::IQVPfFurnitureInstallableArea*> beverageAreas;
    game::QVTaskMyGameMain* parentTask = nullptr;
    // Tells a task set twice from one set once, which the pointer alone cannot show.
    int parentTaskSets = 0;

    // Follows the type given through setType(), so there is no second value to keep in step.
    QVType CounterType() const override { return InteractableType(); }
    bool IsOpened() const override { return opened; }
    void SetOpened(bool value) override { opened = value; }
    void TipBox_Show(bool) override {}
    std::vector<game::IQVPfFurnitureInstallableArea*> InstallableAreaForBeverageMachine() const override {
        return beverageAreas;
    }
    game::IQVPfNPCCustomer* PendingCustomer() const override { return pending; }
    void SetParentTask(game::QVTaskMyGameMain* task) override {
        parentTask = task;
        ++parentTaskSets;
    }
};

} // namespace testdoubles
