/*
 * Hands out the wait points of a line and remembers who holds which. Occupying and peeking both go
 * through GivePoint, which returns the point the object already has or picks a tail or random
 * index by _waitPointHasOrder. Moving up takes two calls, GetEmptyPointInFrontOf to find the gap
 * and ChangeOccupyingPoint to record it. The random deck and the waiting objects are kept apart
 * from the occupant records.
 */
#include "game/map/npc/QVCustomerWaitLine.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/framework/util/UtilShuffler.h"

#include <algorithm>

namespace game {

namespace {
constexpr int kShuffleSwaps = 5;
}

void QVCustomerWaitLine::SetWaitPoints(std::vector<engine::Ref<engine::Transform>> points, bool hasOrder) {
    // Occupant records are left alone, so an index may lie outside the new list; GivePoint checks
    // for that.
    _waitPoints = std::move(points);
    _waitPointHasOrder = hasOrder;
}

const QVCustomerWaitLine::Occupant* QVCustomerWaitLine::Find(engine::GameObject* obj) const {
    if (!obj) return nullptr;
    for (const Occupant& o : _occupants)
        if (o.object.get() == obj) return &o;
    return nullptr;
}

bool QVCustomerWaitLine::IsIndexHeld(int index) const {
    return std::any_of(_occupants.begin(), _occupants.end(),
                       [index](const Occupant& o) { return o.index == index; });
}

bool QVCustomerWaitLine::IsFull() const {
    // A line without points counts as full, so GivePoint turns newcomers away.
    return _waitPoints.empty() || GetCurrentOccuypingPointCount() >= GetWaitPointCount();
}

engine::Transform* QVCustomerWaitLine::GetWaitPointAt(int index) const {
    if (index < 0 || index >= GetWaitPointCount()) return nullptr;
    return _waitPoints[static_cast<std::size_t>(index)].get();
}

int QVCustomerWaitLine::TailIndex() const {
    // The lowest index of the free run at the tail; none when the last point is held, so nobody jumps
    // into a gap further forward.
    int answer = -1;
    // With five points and holders at 0 and 2, the scan passes 4 and 3, stops at 2 and returns 3.
    // With a holder at 4 it stops at once and returns -1, even if other points are free.
    for (int i = GetWaitPointCount() - 1; i >= 0 && !IsIndexHeld(i); --i)
        answer = i;
    return answer;
}

int QVCustomerWaitLine::RandomFreeIndex() const {
    std::vector<int> free;
    for (int i = 0; i < GetWaitPointCount(); ++i)
        if (!IsIndexHeld(i)) free.push_back(i);
    if (free.empty()) return -1;
    UtilShuffler::ShuffleList(free, kShuffleSwaps);
    return free.front();
}

engine::Transform* QVCustomerWaitLine::GivePoint(engine::GameObject* obj, bool reserve) {
    // Asking again is harmless: an object with a valid index gets the same point back and no
    // second record.
    if (const Occupant* held = Find(obj); held && held->index >= 0 && held->index < GetWaitPointCount())
        return GetWaitPointAt(held->index);
    if (IsFull()) return nullptr;
    const int index = _waitPointHasOrder ? TailIndex() : RandomFreeIndex();
    // An index of -1 gives a null point here, and then nothing is recorded.
    engine::Transform* point = GetWaitPointAt(index);
    if (point && reserve && obj) {
        // Drops a record whose index no longer fits the points, so that the object is not listed
        // twice.
        Forget(obj);
        _occupants.push_back({engine::Ref<engine::GameObject>(obj), index});
    }
    return point;
}

engine::Transform* QVCustomerWaitLine::OccupyPoint(engine::GameObject* occupyingObject) {
    return GivePoint(occupyingObject, true);
}

void QVCustomerWaitLine::Forget(engine::GameObject* obj) {
    // The null check keeps a null argument from matching records whose reference is empty.
    std::erase_if(_occupants, [obj](const Occupant& o) { return obj && o.object.get() == obj; });
}

void QVCustomerWaitLine::UnoccupyPoint(engine::GameObject* occupyingObject) {
    Forget(occupyingObject);
}

int QVCustomerWaitLine::GetOccupyedPointIndex(engine::GameObject* occupyingObject) const {
    const Occupant* held = Find(occupyingObject);
    return held ? held->index : -1;
}

int QVCustomerWaitLine::GetEmptyPointInFrontOf(int index) const {
    // Index 0 is the front and has nothing ahead of it; index 3 yields 2 if nobody holds 2.
    if (index <= 0 || IsIndexHeld(index - 1)) return -1;
    return index - 1;
}

void QVCustomerWaitLine::ChangeOccupyingPoint(engine::GameObject* obj, int newWaitPointIndex) {
    if (!obj) return;
    for (Occupant& o : _occupants) {
        if (o.object.get() == obj) {
            // Changed in place so that the occupant keeps its position in arrival order.
            o.index = newWaitPointIndex;
            return;
        }
    }
    _occupants.push_back({engine::Ref<engine::GameObject>(obj), newWaitPointIndex});
}

engine::Transform* QVCustomerWaitLine::PeekRandomPoint() {
    // The deck is refilled only when empty, so three usable points are each dealt once before one
    // repeats.
    if (_remainedPointIndexForRandomPeek.empty()) {
        for (int i = 0; i < GetWaitPointCount(); ++i)
            if (GetWaitPointAt(i)) _remainedPointIndexForRandomPeek.push_back(i);
        UtilShuffler::ShuffleList(_remainedPointIndexForRandomPeek, kShuffleSwaps);
    }
    engine::Transform* point = nullptr;
    if (!_remainedPointIndexForRandomPeek.empty()) {
        point = GetWaitPointAt(_remainedPointIndexForRandomPeek.front());
        _remainedPointIndexForRandomPeek.erase(_remainedPointIndexForRandomPeek.begin());
    }
    // A dealt index can have lost its point since the refill, which also ends in this fallback.
    return point ? point : &transform();
}

void QVCustomerWaitLine::WaitingObject_Register(engine::GameObject* obj) {
    if (!obj) return;
    const bool known =
        std::any_of(_waitingObject.begin(), _waitingObject.end(),
                    [obj](const engine::Ref<engine::GameObject>& w) { return w.get() == obj; });
    if (!known) _waitingObject.emplace_back(obj);
}

void QVCustomerWaitLine::WaitingObject_Unregister(engine::GameObject* obj) {
    if (!obj) return;
    std::erase_if(_waitingObject, [obj](const engine::Ref<engine::GameObject>& w) { return w.get() == obj; });
}

int QVCustomerWaitLine::WaitingObject_GetCount() const {
    return static_cast<int>(_waitingObject.size());
}

void QVCustomerWaitLine::Cleanup() {
    _occupants.clear();
    _waitingObject.clear();
}

} // namespace game
