/*
 * Supplies minimal implementations of the store's interfaces, so that store code can run without
 * the real furniture, tags and items. A test sets the public fields to choose what a double
 * answers, and reads the counters or the kept handler to see what was called.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "game/framework/base/ComponentProperty.h"
#include "game/map/npc/NPCServices.h"
#include "game/map/store/StoreFixtureServices.h"

#include <vector>

namespace storetest {

using QVType = game::QVInteractableType::QVType;
using QVMenuType = game::QVInteractableType::QVMenuType;

struct FakeCounter : game::ComponentProperty, game::IQVPfCounterBase {
    QVType type = QVType::Counter_FrontDesk1;
    bool opened = false;
    int tipBoxShows = 0;
    QVType CounterType() const override { return type; }
    bool IsOpened() const override { return opened; }
    void SetOpened(bool value) override { opened = value; }
    // Counts requests to show only; a hide neither adds to the count nor lowers it.
    void TipBox_Show(bool show) override { tipBoxShows += show ? 1 : 0; }
    std::vector<game::IQVPfFurnitureInstallableArea*> InstallableAreaForBeverageMachine() const override {
        return {};
    }
    game::IQVPfNPCCustomer* PendingCustomer() const override { return nullptr; }
    void SetParentTask(game::QVTaskMyGameMain*) override {}
};

struct FakeServeTable : game::ComponentProperty, game::IQVPfMenuServeTable {
    QVType type = QVType::MenuServeTable_Front;
    int refreshes = 0;
    QVType MenuServeTableType() const override { return type; }
    void Refresh() override { ++refreshes; }
};

struct FakeMenuTag : engine::Component, game::IQVPfMenuTag {
    QVMenuType menu = QVMenuType::None;
    int unlockRefreshes = 0;
    int priceRefreshes = 0;
    QVMenuType MenuType() const override { return menu; }
    void RefreshUnlockStatus() override { ++unlockRefreshes; }
    void RefreshPrice() override { ++priceRefreshes; }
};

struct FakeTrashCan : game::ComponentProperty, game::IQVPfTrashCanBase {
    ThrowAwayHandler handler;
    // Keeps just the latest handler, which a test can then call itself to play a throw-away.
    void SetOnHandleThrowAway(ThrowAwayHandler value) override { handler = std::move(value); }
};

struct FakeItem : engine::Component, game::IQVPfInventoryItemBase {
    std::uint64_t id = 0;
    std::uint64_t ID() const override { return id; }
};

struct FakeSign : engine::Component, game::IQVPfSignBoardOpen {};

// Hands its points out in list order, round and round.
struct FakeRandomPoints : engine::Component, game::IQVRandomPoints {
    // The points are not owned, so they must outlive their use here.
    std::vector<engine::Transform*> points;
    std::size_t next = 0;
    engine::Transform* GetNextRandomPoint() override {
        // Must come before the modulo below, which would divide by zero on an empty list.
        if (points.empty()) return nullptr;
        // The counter itself never wraps; only the index does. With three points the calls give 0,
        // 1, 2, 0.
        return points[next++ % points.size()];
    }
    // Leaves the round of GetNextRandomPoint where it is, and answers null for a negative or too
    // large index.
    engine::Transform* GetPointAt(int index) const override {
        return index >= 0 && index < static_cast<int>(points.size()) ? points[index] : nullptr;
    }
};

} // namespace storetest
