#include "tests/game/uilayout/ScreenLayoutTest.h"

#include "game/framework/objectpool/QVObjectPoolItemBase.h"
#include "game/managers/Managers.h"
#include "game/managers/ObjectPoolManager.h"

#include <vector>

namespace uilayouttest {

engine::GameObject* ScreenLayoutTest::find(const std::string& path) const {
    const auto slash = path.find('/');
    const std::string first = path.substr(0, slash);
    std::vector<engine::Transform*> open(run->roots().begin(), run->roots().end());
    while (!open.empty()) {
        engine::Transform* t = open.back();
        open.pop_back();
        if (t->gameObject().name() == first) {
            engine::Transform* found = slash == std::string::npos ? t : t->find(path.substr(slash + 1));
            if (found) return &found->gameObject();
        }
        open.insert(open.end(), t->children().begin(), t->children().end());
    }
    return nullptr;
}

engine::GameObject* ScreenLayoutTest::popScreen(game::QVObjectPoolItemType type) const {
    auto* item = game::Managers::Instance()->ObjectPool()->PopupObject<game::QVObjectPoolItemBase>(type, nullptr);
    return item ? &item->gameObject() : nullptr;
}

} // namespace uilayouttest
