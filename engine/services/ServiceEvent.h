#pragma once

#include "engine/core/Object.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

// A notification of a stand-in service. A listener added with an owner is skipped, and dropped, once
// the owner is gone.
template <class... Args> class ServiceEvent {
public:
    int add(std::function<void(Args...)> fn, const Object* owner = nullptr) {
        Listener l{m_nextId++, std::move(fn), owner ? owner->lifeToken() : nullptr, owner != nullptr};
        m_listeners.push_back(std::move(l));
        return m_listeners.back().id;
    }
    void remove(int id) {
        std::erase_if(m_listeners, [id](const Listener& l) { return l.id == id; });
    }
    void clear() { m_listeners.clear(); }
    std::size_t size() const { return m_listeners.size(); }

    void raise(Args... args) {
        std::erase_if(m_listeners, [](const Listener& l) { return l.owned && !(l.owner && l.owner->alive); });
        // Listeners may add or remove listeners while being called.
        const std::vector<Listener> snapshot = m_listeners;
        for (const auto& l : snapshot) {
            if (l.owned && !(l.owner && l.owner->alive)) continue;
            l.fn(args...);
        }
    }

private:
    struct Listener {
        int id;
        std::function<void(Args...)> fn;
        std::shared_ptr<LifeToken> owner;
        bool owned;
    };
    int m_nextId = 1;
    std::vector<Listener> m_listeners;
};

} // namespace engine
