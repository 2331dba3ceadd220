#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/ExtraFieldConverters.h"
#include "engine/data/FieldList.h"
#include "game/map/npc/NPCServices.h"

#include <glm/vec4.hpp>
#include <utility>
#include <vector>

namespace game {

// The queue or waiting area of one facility. An ordered line is a queue: newcomers join the free run at
// its tail and those behind a gap close it by moving up. An unordered line hands out any free point. The
// line also deals waiting spots at random without reserving them, and counts objects waiting for the
// facility without a point. Occupants are kept in the order they came, never by address.
class QVCustomerWaitLine : public engine::Component, public IQVCustomerWaitLine {
public:
    static void describe(engine::FieldList<QVCustomerWaitLine>& fields) {
        fields.field("_waitPoints", &QVCustomerWaitLine::_waitPoints)
            .field("_waitPointHasOrder", &QVCustomerWaitLine::_waitPointHasOrder)
            .field("_debugShowWaitLine", &QVCustomerWaitLine::_debugShowWaitLine)
            .field("_debugPointRadius", &QVCustomerWaitLine::_debugPointRadius);
    }

    engine::Transform* OccupyPoint(engine::GameObject* occupyingObject) override;
    engine::Transform* OccupyTail(engine::GameObject* occupyingObject) override {
        return OccupyPoint(occupyingObject);
    }
    engine::Transform* PeekPoint() override { return GivePoint(nullptr, false); }
    void UnoccupyPoint(engine::GameObject* occupyingObject) override;
    int GetOccupyedPointIndex(engine::GameObject* occupyingObject) const override;
    int GetEmptyPointInFrontOf(int index) const override;
    // Does not check that the new index is free: callers ask GetEmptyPointInFrontOf first.
    void ChangeOccupyingPoint(engine::GameObject* obj, int newWaitPointIndex) override;
    int GetWaitPointCount() const override { return static_cast<int>(_waitPoints.size()); }
    engine::Transform* GetWaitPointAt(int index) const override;
    int GetCurrentOccuypingPointCount() const override { return static_cast<int>(_occupants.size()); }
    bool IsFull() const override;
    // Never null: without a usable point the line's own transform is the spot.
    engine::Transform* PeekRandomPoint() override;
    void WaitingObject_Register(engine::GameObject* obj) override;
    void WaitingObject_Unregister(engine::GameObject* obj) override;
    int WaitingObject_GetCount() const override;
    // Forgets every occupant and waiting object; the random deck is kept.
    void Cleanup() override;

    void SetWaitPoints(std::vector<engine::Ref<engine::Transform>> points, bool hasOrder);

    std::vector<engine::Ref<engine::Transform>> _waitPoints;
    bool _waitPointHasOrder = true;
    bool _debugShowWaitLine = false;
    float _debugPointRadius = 0.3f;
    glm::vec4 _debugColorPoint{255.0f / 255.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};

private:
    struct Occupant {
        engine::Ref<engine::GameObject> object;
        int index = -1;
    };

    engine::Transform* GivePoint(engine::GameObject* obj, bool reserve);
    int TailIndex() const;
    int RandomFreeIndex() const;
    bool IsIndexHeld(int index) const;
    const Occupant* Find(engine::GameObject* obj) const;
    void Forget(engine::GameObject* obj);

    // Both directions of the occupant maps in one list; a handful of entries at most.
    std::vector<Occupant> _occupants;
    std::vector<int> _remainedPointIndexForRandomPeek;
    std::vector<engine::Ref<engine::GameObject>> _waitingObject;
};

} // namespace game
