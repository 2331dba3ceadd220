/*
 * Pops a pooled item through the shared item base class, so callers pick the concrete component
 * themselves; a failed pop becomes a null object.
 */
#include "tests/game/uilayout/ScreenLayoutTest.h"

#include "game/framework/objectpool/QVObjectPoolItemBase.h"
#include "game/managers/Managers.h"
#include "game/managers/ObjectPoolManager.h"

namespace uilayouttest {

engine::GameObject* ScreenLayoutTest::popScreen(game::QVObjectPoolItemType type) const {
    auto* item = game::Managers::Instance()->ObjectPool()->PopupObject<game::QVObjectPoolItemBase>(type, nullptr);
    return item ? &item->gameObject() : nullptr;
}

} // namespace uilayouttest
