#pragma once

#include "engine/core/Ref.h"
#include "game/framework/objectpool/QVObjectPoolItemBase.h"
#include "game/managers/Managers.h"
#include "game/managers/ObjectPoolManager.h"

namespace game::machinepool {

inline ObjectPoolManager* Pool() {
    return Managers::HasInstance() ? Managers::Instance()->ObjectPool() : nullptr;
}

// A pooled object and its component answering interface I; `holder` keeps the component's handle so the
// caller sees when it is gone. A pooled object without the interface goes straight back.
template <class I>
I* PopupInterface(QVObjectPoolItemType type, engine::Transform* parent,
                  engine::Ref<engine::Component>& holder) {
    ObjectPoolManager* pool = Pool();
    if (!pool) return nullptr;
    auto* item = pool->PopupObject<QVObjectPoolItemBase>(type, parent);
    if (!item) return nullptr;
    I* answer = item->gameObject().getComponent<I>();
    if (!answer) {
        pool->ReturnObject(item);
        return nullptr;
    }
    holder = dynamic_cast<engine::Component*>(answer);
    return answer;
}

// Returns the pooled object of a held component and forgets it.
inline void Return(engine::Ref<engine::Component>& holder) {
    if (holder)
        if (auto* item = holder->gameObject().getComponent<QVObjectPoolItemBase>())
            if (ObjectPoolManager* pool = Pool()) pool->ReturnObject(item);
    holder = nullptr;
}

} // namespace game::machinepool
