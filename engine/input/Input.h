#pragma once

#include "engine/input/InputEvent.h"
#include "engine/input/Touch.h"

#include <array>
#include <set>

namespace engine {

class Engine;
class TouchInput;

// The polled per-frame pointer and keyboard state: what was pressed, held and released in this frame.
// Touches also drive mouse button 0 (the first finger down while no other is) unless switched off.
class Input {
public:
    static constexpr int kMouseButtons = 3;

    static Input& of(Engine& engine);

    bool simulateMouseWithTouches = true;

    bool getMouseButtonDown(int button) const { return flag(m_buttonDown, button); }
    bool getMouseButton(int button) const { return flag(m_buttonHeld, button); }
    bool getMouseButtonUp(int button) const { return flag(m_buttonUp, button); }
    // Screen pixels, origin bottom left, z 0.
    glm::vec3 mousePosition() const { return {m_mousePosition, 0.0f}; }
    bool mousePresent() const { return m_mouseSeen; }

    // Touches in progress and those that ended this frame, in the order they began.
    int touchCount() const;
    // An out-of-range index gives a default touch.
    Touch getTouch(int index) const;
    bool touchSupported() const { return true; }

    bool penPresent() const { return m_penSeen; }
    bool penPressed() const { return m_penHeld; }
    bool penPressedThisFrame() const { return m_penDown; }
    glm::vec2 penPosition() const { return m_penPosition; }

    // Whether a touch, pen or mouse press went down in this frame.
    bool anyPressThisFrame() const { return m_anyPress; }

    bool getKeyDown(KeyCode key) const { return m_keysDown.count(key) > 0; }
    bool getKey(KeyCode key) const { return m_keysHeld.count(key) > 0; }
    bool getKeyUp(KeyCode key) const { return m_keysUp.count(key) > 0; }

    // Used by the input system.
    void attach(const TouchInput* touch) { m_touch = touch; }
    void beginFrame();
    void apply(const RawInputEvent& event);

private:
    static bool flag(const std::array<bool, kMouseButtons>& flags, int button) {
        return button >= 0 && button < kMouseButtons && flags[static_cast<std::size_t>(button)];
    }
    void press(int button);
    void release(int button);
    void applyMouse(const RawInputEvent& event);
    void applyTouch(const RawInputEvent& event);
    void applyPen(const RawInputEvent& event);

    const TouchInput* m_touch = nullptr;
    std::array<bool, kMouseButtons> m_buttonDown{}, m_buttonHeld{}, m_buttonUp{};
    glm::vec2 m_mousePosition{0.0f};
    bool m_mouseSeen = false;
    int m_mouseFinger = -1;
    bool m_penSeen = false, m_penHeld = false, m_penDown = false;
    glm::vec2 m_penPosition{0.0f};
    bool m_anyPress = false;
    std::set<KeyCode> m_keysDown, m_keysHeld, m_keysUp;
};

} // namespace engine
