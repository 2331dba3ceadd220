/*
 * Holds the state of the finger cursor: one flag for visibility, one for a press in progress. The
 * toggle key and ShowHand() both end in _UpdateShow(), which copies the visibility flag to the
 * pivot's object. Pointer moves reach the cursor through SetPositionInScreen().
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/ExtraFieldConverters.h"
#include "engine/data/FieldList.h"
#include "engine/input/InputEvent.h"
#include "engine/ui/RectTransform.h"

#include <glm/vec3.hpp>

namespace game {

// Debug: a finger cursor that follows the pointer and presses with it, shown and hidden by a key. One lives
// for the whole run; a later one destroys itself.
class QVPfUIHandSimulator : public engine::Component {
public:
    // _touched is left out because it is momentary state that update() sets on press and clears on
    // release.
    static void describe(engine::FieldList<QVPfUIHandSimulator>& fields) {
        using T = QVPfUIHandSimulator;
        fields.field("_pivot", &T::_pivot)
            .field("_moveObject", &T::_moveObject)
            .field("_durationClickDown", &T::_durationClickDown)
            .field("_durationClickUp", &T::_durationClickUp)
            .field("_followMouse", &T::_followMouse)
            .field("_keyCodeForShowHand", &T::_keyCodeForShowHand)
            .field("_showing", &T::_showing);
    }

    static QVPfUIHandSimulator* Instance();

    void awake() override;
    void update() override;
    void onDestroy() override;

    bool Showing() const { return _showing; }
    void ShowHand(bool show) { _ShowObject(show); }
    // Converts the point relative to this component's transform and sets the anchored position; z
    // is dropped.
    void SetPositionInScreen(const glm::vec3& posInScreen);
    // Projects the point to the screen and assigns the result as the transform's position, without
    // the UI conversion.
    void SetPositionInWorld(const glm::vec3& posInWorld);
    // Sets the local position as given. Like its siblings, it does nothing while _moveObject is
    // empty.
    void SetPositionInUI(const glm::vec3& posInUI);
    void SetPositionToCenter() { SetPositionInScreen(glm::vec3(0.0f)); }

private:
    void _ToogleShowObject() {
        _showing = !_showing;
        _UpdateShow();
    }
    // An unchanged value returns early, leaving the pivot alone.
    void _ShowObject(bool bShow) {
        if (_showing == bShow) return;
        _showing = bShow;
        _UpdateShow();
    }
    void _UpdateShow();
    void _MoveObjectTo(const glm::vec3& mousePosition) { SetPositionInScreen(mousePosition); }

    engine::Ref<engine::Transform> _pivot;
    engine::Ref<engine::RectTransform> _moveObject;
    float _durationClickDown = 0.25f;
    float _durationClickUp = 0.25f;
    bool _followMouse = true;
    engine::KeyCode _keyCodeForShowHand = engine::KeyCode::H;
    bool _showing = false;
    bool _touched = false;
};

} // namespace game
