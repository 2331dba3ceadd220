#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldList.h"
#include "engine/input/Touch.h"
#include "engine/util/OrderedDictionary.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {
class GameObject;
}

namespace game {

// The one listener of the touch screen's per-finger events: it hands each down, move and up to the
// components that registered under their scene object, while that object is active by its own flag.
// It survives scene loads; a second one destroys its own object when it wakes.
class QVPfGlobalTouchHandler : public engine::Component {
public:
    using FingerListener = std::function<void(engine::Finger&)>;

    // The listeners of one registered object.
    struct QVTouchEvents {
        FingerListener OnPressed;
        FingerListener OnMove;
        FingerListener OnReleased;
    };

    static void describe(engine::FieldList<QVPfGlobalTouchHandler>& /*fields*/) {}

    static QVPfGlobalTouchHandler* Instance();
    static bool HasInstance();

    // Each sets one listener of the object's record (created when absent), replacing the one before.
    void AddListenerOnPressed(engine::GameObject* obj, FingerListener listener);
    void AddListenerOnMove(engine::GameObject* obj, FingerListener listener);
    void AddListenerOnReleased(engine::GameObject* obj, FingerListener listener);
    // Drops the object's record with all three listeners.
    void RemoveListener(engine::GameObject* obj);
    // The distinct fingers of the touches in progress, in touch order; empty while not subscribed.
    std::vector<engine::Finger*> GetActiveTouchFingers() const;
    bool IsSubscribed() const { return _eventRegistered; }
    std::size_t RegisteredCount() const { return _events.size(); }

    void _Initialize() { _Subscribe(); }

    void awake() override;
    void onDestroy() override;

private:
    // Records are keyed by the object's creation id, so a new object never inherits a dead one's record.
    struct Entry {
        engine::Ref<engine::GameObject> object;
        std::shared_ptr<QVTouchEvents> record;
    };
    using Slot = FingerListener QVTouchEvents::*;

    QVTouchEvents& _RecordOf(engine::GameObject& obj);
    void _Subscribe();
    void _Unsubscribe();
    void _Dispatch(Slot slot, engine::Finger& finger);

    bool _eventRegistered = false;
    engine::OrderedDictionary<std::uint64_t, Entry> _events;
    std::vector<int> _fingerListenerIds;
};

} // namespace game
