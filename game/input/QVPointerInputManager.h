#pragma once

#include "engine/core/Component.h"
#include "engine/data/FieldList.h"
#include "engine/input/PointerAction.h"
#include "game/input/QVGestureRecords.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace game {

// An event with any number of listeners, called in the order they were added; the id removes one.
template <class... Args> class QVMulticastEvent {
public:
    using Listener = std::function<void(Args...)>;

    int Add(Listener listener) {
        _listeners.push_back(Entry{_nextId, std::move(listener)});
        return _nextId++;
    }
    void Remove(int id) {
        std::erase_if(_listeners, [id](const Entry& e) { return e.id == id; });
    }
    std::size_t Count() const { return _listeners.size(); }
    // A listener added or removed while the event runs takes effect from the next raise.
    void Raise(Args... args) const {
        const std::vector<Entry> calls = _listeners;
        for (const Entry& e : calls)
            e.fn(args...);
    }

private:
    struct Entry {
        int id;
        Listener fn;
    };
    std::vector<Entry> _listeners;
    int _nextId = 1;
};

// Turns the pointer action (mouse, pen and the first five touches) into pressed, dragged and released
// calls. One dragging flag serves every pointer: while one is down, another's contact arrives as a drag.
class QVPointerInputManager : public engine::Component {
public:
    static void describe(engine::FieldList<QVPointerInputManager>& fields) {
        using T = QVPointerInputManager;
        fields.field("m_UseMouse", &T::m_UseMouse)
            .field("m_UsePen", &T::m_UsePen)
            .field("m_UseTouch", &T::m_UseTouch);
    }

    static constexpr int kMouseInputId = -1;
    static constexpr int kPenInputId = -2147483647 - 1;

    QVMulticastEvent<const QVPointerInput&, double> Pressed;
    QVMulticastEvent<const QVPointerInput&, double> Dragged;
    QVMulticastEvent<const QVPointerInput&, double> Released;

    void SetUseDevices(bool mouse, bool pen, bool touch);
    // Restricts the action to the binding groups of the used devices.
    void SyncBindingMask();
    bool IsDragging() const { return m_Dragging; }

    void awake() override;
    void onEnable() override;
    void onDisable() override;

private:
    void OnAction(const engine::PointerActionContext& context);

    bool m_Dragging = false;
    std::unique_ptr<engine::PointerAction> m_Controls;
    bool m_UseMouse = true;
    bool m_UsePen = true;
    bool m_UseTouch = true;
};

} // namespace game
