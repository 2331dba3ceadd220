/*
 * Rebuilds a row of level dots on each SetLevel call by parking the current dots and taking back
 * as many as the new total needs. Missing dots are copied from the template.
 */
#include "game/ui/orderapp/QVPfUIDotImageLevelProgress.h"

#include "engine/core/GameObject.h"
#include "engine/data/Resources.h"

namespace game {

engine::Image* QVPfUIDotImageLevelProgress::_TakeDot() {
    if (!_rootImage || !_prefabImage) return nullptr;
    while (!_pool.empty()) {
        engine::Ref<engine::Image> parked = _pool.front();
        _pool.erase(_pool.begin());
        if (!parked) continue;
        parked->transform().setParent(_rootImage.get(), false);
        parked->gameObject().setActive(true);
        return parked.get();
    }
    engine::GameObject* copy = engine::Resources::of(gameObject().engine())
                                   .instantiate(_prefabImage->gameObject(), _rootImage.get());
    if (!copy) return nullptr;
    copy->setActive(true);
    return copy->getComponent<engine::Image>();
}

void QVPfUIDotImageLevelProgress::SetLevel(int level, int totalLevel) {
    for (const auto& dot : _allImages) {
        if (!dot) continue;
        if (_rootImage) dot->transform().setParent(_rootImage.get(), false);
        dot->gameObject().setActive(false);
        _pool.push_back(dot);
    }
    _allImages.clear();
    // Dots count from 1: level 2 of 5 colours dots 1 and 2 active and 3 to 5 nonactive. A total of
    // 0 or less leaves the row empty.
    for (int i = 1; i <= totalLevel; ++i) {
        engine::Image* dot = _TakeDot();
        if (!dot) break;
        dot->color = i <= level ? _colorActive : _colorNonactive;
        _allImages.emplace_back(dot);
    }
}

} // namespace game
