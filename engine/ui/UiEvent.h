#pragma once

#include "engine/core/Component.h"

#include <functional>
#include <vector>

namespace engine {

// A UI event with two kinds of listeners: those bound in the template (persistent, kept by
// removeAllListeners) and those added at run time. Invoking calls the persistent ones first, then the
// run-time ones, each in the order added, from a copy so a listener may add or remove listeners.
template <class... Args> class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    void addPersistentListener(Listener listener) { m_persistent.push_back(std::move(listener)); }
    void addListener(Listener listener) { m_runtime.push_back(std::move(listener)); }
    // Bound to `owner`: skipped once the owner is gone.
    void addListener(const Component& owner, Listener listener) {
        addListener(owner.boundArgs<Args...>(std::move(listener)));
    }
    void removeAllListeners() { m_runtime.clear(); }

    int persistentCount() const { return static_cast<int>(m_persistent.size()); }
    int listenerCount() const { return static_cast<int>(m_runtime.size()); }

    void invoke(Args... args) const {
        const auto persistent = m_persistent;
        const auto runtime = m_runtime;
        for (const auto& l : persistent)
            l(args...);
        for (const auto& l : runtime)
            l(args...);
    }

private:
    std::vector<Listener> m_persistent;
    std::vector<Listener> m_runtime;
};

} // namespace engine
