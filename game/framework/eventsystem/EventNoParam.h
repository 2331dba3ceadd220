#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace game {

// An editor-bindable event: listeners bound to it are called in the order they were added.
template <class... Args> class BindableEvent {
public:
    using Listener = std::function<void(Args...)>;

    void AddListener(Listener listener) {
        if (listener) m_listeners.push_back(std::move(listener));
    }
    void RemoveAllListeners() { m_listeners.clear(); }
    int ListenerCount() const { return static_cast<int>(m_listeners.size()); }

    // Calls a snapshot of the listeners, so a listener that adds another is not called twice.
    void Invoke(Args... args) const {
        const std::vector<Listener> snapshot = m_listeners;
        for (const Listener& listener : snapshot)
            listener(args...);
    }

private:
    std::vector<Listener> m_listeners;
};

// An event without an argument.
class EventNoParam : public BindableEvent<> {};

} // namespace game
