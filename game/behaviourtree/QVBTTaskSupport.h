#pragma once

#include "engine/behaviour/SharedTypes.h"
#include "engine/behaviour/Task.h"
#include "engine/core/Transform.h"
#include "game/behaviourtree/QVSharedTypes.h"

#include <memory>

namespace game {

class IQVPfNPCCustomer;
class IQVStoreTreeQueries;
class QVCustomerWaitLine;
class QVPfInteractableObjectBase;

// Small lookups the shared tasks repeat.
namespace btsupport {

// The owner's customer component, or null.
IQVPfNPCCustomer* OwnerCustomer(const engine::bt::Task& task);
// The store's queries while the play scene's game manager exists; null otherwise.
IQVStoreTreeQueries* StoreWithGameManager();
bool HasGameManager();

// Bound and holding a value.
template <class V> bool Holds(const std::shared_ptr<V>& variable) {
    return variable && variable->hasValue();
}
inline void SetTransform(engine::bt::SharedTransform& variable, engine::Transform* point) {
    variable.setValue(engine::Ref<engine::Transform>(point));
}
// The object an interactable variable holds, or null.
template <class V> QVPfInteractableObjectBase* HeldObject(const std::shared_ptr<V>& variable) {
    return Holds(variable) ? variable->value().get() : nullptr;
}

// The wait line an interactable exposes, or null.
QVCustomerWaitLine* LineOf(const QVPfInteractableObjectBase* interactable);
// The customer's target counter (kiosks excluded) while the game manager exists, or null.
QVPfInteractableObjectBase* TargetCounterOf(IQVPfNPCCustomer* customer);
// Writes the point into the output: Success, or Failure when either is missing.
engine::bt::TaskStatus Write(const std::shared_ptr<engine::bt::SharedTransform>& out,
                             engine::Transform* point);
// After a point was taken: writes where to walk when asked. False only when the destination is asked
// for but unbound; the point then stays taken.
bool WriteMoveDestination(const std::shared_ptr<engine::bt::SharedBool>& setDestination,
                          const std::shared_ptr<engine::bt::SharedTransform>& destination,
                          engine::Transform* point);

enum class ChairPoint { Cleaning, Sitting, Entering };
// The chosen point of a chair, falling back to the chair itself; null without game manager, table or
// chair.
engine::Transform* ChairPointOf(const std::shared_ptr<QVSharedTable>& table,
                                const std::shared_ptr<engine::bt::SharedInt>& chairIndex, ChairPoint which);
// Whether the recipe counter has reached the end of the list; an unbound, missing or empty list is done.
bool AllRecipesDone(const std::shared_ptr<QVSharedMenuTypeList>& list,
                    const std::shared_ptr<engine::bt::SharedInt>& current);

} // namespace btsupport
} // namespace game
