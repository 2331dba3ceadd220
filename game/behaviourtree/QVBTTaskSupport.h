#pragma once

#include "engine/behaviour/SharedTypes.h"
#include "engine/behaviour/Task.h"
#include "engine/core/Transform.h"

#include <memory>

namespace game {

class IQVPfNPCCustomer;
class IQVStoreTreeQueries;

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

} // namespace btsupport
} // namespace game
