#pragma once

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/data/Resources.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"

#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <vector>

namespace game {

// What the menu chooser and the recipe checklist share: a root that shows them, a frame that slides up
// and is sized to the rows, and a private pool of row objects parked under their own parent, so rebuilding
// the list creates no objects once enough rows exist.
template <class Row> class PopupRowPool {
public:
    static constexpr float kSlideDuration = 0.5f;
    static constexpr float kSlideFrom = -512.0f;

    // Parks every row the parked-rows parent already holds.
    void Park(engine::Transform& parentPool) {
        for (engine::Transform* child : parentPool.children()) {
            Row* row = child->gameObject().getComponent<Row>();
            if (!row) continue;
            child->gameObject().setActive(false);
            _pool.emplace_back(row);
        }
    }

    // The first parked row, or a new copy of the template under the parked-rows parent; shown and moved
    // under `parent`. Null when neither is possible.
    Row* Take(engine::Engine& engine, Row* prefab, engine::Transform& parentPool, engine::Transform& parent) {
        Row* row = nullptr;
        while (!row && !_pool.empty()) {
            row = _pool.front().get();
            _pool.erase(_pool.begin());
        }
        if (!row && prefab) {
            engine::GameObject* copy =
                engine::Resources::of(engine).instantiate(prefab->gameObject(), &parentPool);
            row = copy ? copy->getComponent<Row>() : nullptr;
        }
        if (!row) return nullptr;
        row->gameObject().setActive(true);
        row->transform().setParent(&parent, false);
        _items.emplace_back(row);
        return row;
    }

    // Every shown row is reset, hidden and parked again, in order.
    void Clear(engine::Transform* parentPool, const std::function<void(Row&)>& reset) {
        std::vector<engine::Ref<Row>> shown;
        shown.swap(_items);
        for (auto& row : shown) {
            if (!row) continue;
            reset(*row);
            row->gameObject().setActive(false);
            if (parentPool) row->transform().setParent(parentPool, false);
            _pool.push_back(row);
        }
    }

    const std::vector<engine::Ref<Row>>& Items() const { return _items; }
    std::size_t ParkedCount() const { return _pool.size(); }

    // Shows or hides the root; a shown frame with effect slides up from below.
    static void ShowUI(engine::Engine& engine, engine::GameObject* pivot, engine::RectTransform* frame,
                       bool show, bool withEffect) {
        if (!pivot) return;
        pivot->setActive(show);
        if (!frame) return;
        engine::TweenManager& tweens = engine::TweenManager::of(engine);
        tweens.killTweensOf(frame->transform());
        if (show && withEffect) {
            frame->transform().setLocalPosition(glm::vec3(0.0f, kSlideFrom, 0.0f));
            tweens.tweenLocalPosition(frame->transform(), glm::vec3(0.0f), kSlideDuration)
                .setEase(engine::Ease::OutBack);
        } else {
            frame->transform().setLocalPosition(glm::vec3(0.0f));
        }
    }

    // The frame keeps its width and gets the padding plus one row height per shown row.
    void Layout(engine::RectTransform* frame, float padding, float rowHeight) const {
        if (!frame) return;
        const float height = padding + rowHeight * static_cast<float>(_items.size());
        frame->setSizeDelta(glm::vec2(frame->sizeDelta().x, height));
    }

private:
    std::vector<engine::Ref<Row>> _pool;
    std::vector<engine::Ref<Row>> _items;
};

} // namespace game
