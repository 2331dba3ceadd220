#pragma once

#include <glm/glm.hpp>

#include <optional>

namespace engine {

// The kinds of device a pointer event comes from. Documents and bindings store them by number.
enum class PointerDevice : int { Mouse = 0, Pen = 1, Touch = 2 };

// Keys the game reads. Printable keys use their ASCII code; the rest are numbered above 255.
enum class KeyCode : int {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Return = 13,
    Escape = 27,
    Space = 32,
    Alpha0 = 48,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    A = 97,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    UpArrow = 256,
    DownArrow,
    RightArrow,
    LeftArrow,
    LeftShift,
    LeftControl,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
};

// Pointer ids as the event system sees them: a touch uses its finger index (0 and up), the mouse's
// buttons and the pen tip use fixed negative ids.
namespace PointerId {
inline constexpr int MouseLeft = -1;
inline constexpr int MouseRight = -2;
inline constexpr int MouseMiddle = -3;
inline constexpr int Pen = -4;
} // namespace PointerId

enum class RawInputKind { PointerDown, PointerMove, PointerUp, PointerCancel, KeyDown, KeyUp };

// One event as a device (or a test, through the feeder) reports it. For touches `index` is the finger
// index, for the mouse the button (0 left, 1 right, 2 middle), for the pen 0, for keys unused.
struct RawInputEvent {
    RawInputKind kind = RawInputKind::PointerDown;
    PointerDevice device = PointerDevice::Touch;
    int index = 0;
    glm::vec2 position{0.0f};
    KeyCode key = KeyCode::None;
    std::optional<float> pressure;
    std::optional<glm::vec2> radius;
    std::optional<glm::vec2> tilt;
    std::optional<float> twist;

    RawInputEvent() = default;
    RawInputEvent(RawInputKind kind, PointerDevice device, int index, glm::vec2 position)
        : kind(kind), device(device), index(index), position(position) {}

    bool isPointer() const { return kind != RawInputKind::KeyDown && kind != RawInputKind::KeyUp; }
    // The id the event system uses for this pointer.
    int pointerId() const;
};

inline int RawInputEvent::pointerId() const {
    switch (device) {
    case PointerDevice::Touch:
        return index;
    case PointerDevice::Pen:
        return PointerId::Pen;
    case PointerDevice::Mouse:
        return PointerId::MouseLeft - index;
    }
    return index;
}

} // namespace engine
