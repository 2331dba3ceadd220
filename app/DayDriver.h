#pragma once

#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <string>

namespace engine {
class Collider;
class Engine;
class GameObject;
class OnScreenJoystick;
} // namespace engine

namespace game {
class QVPfCharacterPlayer;
class QVPfInteractableObjectBase;
} // namespace game

namespace pizzeria {

// Plays the store the way a player's thumbs would: every step is a touch fed through the engine's input
// feeder (so a recorder sees the whole run) and the frames it needs are run here. Steps that steer (look,
// walk, aim) correct themselves from what the screen shows after each move, like a player, instead of
// assuming the game's sensitivities; each gives up after a bounded number of frames and says so.
class DayDriver {
public:
    explicit DayDriver(engine::Engine& engine);

    engine::Engine& engine() const { return m_engine; }
    // The player of the play scene, found afresh (a scene load replaces it).
    game::QVPfCharacterPlayer* player() const;
    std::int64_t frame() const;

    void runFrames(int frames);
    // Runs frames until `done` holds (checked before each frame) or `seconds` of game time have passed.
    bool waitUntil(const std::function<bool()>& done, double seconds);

    // A quick tap: down in the next frame, up in the one after. A point off the screen is refused (no
    // finger can touch there): nothing is fed, the refusal is logged as an error and kept in refusal().
    bool tapScreen(const glm::vec2& point, int finger = 0);
    // Runs frames until the UI element `find` gives (looked up afresh each frame, as a list rebuilds its
    // rows) lies wholly on the screen and has stopped moving since the frame before, as a player waits for a
    // sliding panel to come to rest before tapping it; false after `seconds` of game time.
    bool waitUntilAtRest(const std::function<engine::GameObject*()>& find, double seconds);
    // A slow drag of one finger from `from` by `pixels`, long enough that its release is never a tap, as
    // a thumb scrolls a list; refused like a tap (nothing fed) when the stroke would leave the screen.
    bool dragScreen(const glm::vec2& from, const glm::vec2& pixels, int finger = 0);
    // Taps the centre of a UI element; false when it is not active or its centre lies off the screen.
    bool tapUi(const engine::GameObject& element);
    // Whether a finger can touch the point: within the screen, edges included.
    bool onScreen(const glm::vec2& point) const;
    // Why the last refused touch was refused; empty while none was.
    const std::string& refusal() const { return m_refusal; }

    // Drags the view (finger 1, outside the UI) until the world point sits at the screen centre, within
    // `tolerance` pixels; false when it cannot get there.
    bool lookAt(const glm::vec3& world, float tolerance = 12.0f);
    // Looks at the object until the reticle reports it as the player's target; with `farSideFirst`, at
    // the far side of its top first, which keeps the view level (a facility keeps the view it is taken with).
    bool aimAt(const game::QVPfInteractableObjectBase& target, bool farSideFirst = false);
    // Aims at the object, then taps it.
    bool tapObject(const game::QVPfInteractableObjectBase& target, bool farSideFirst = false);
    // Walks with the joystick (finger 0) along the navigation path until within `reach` of `goal` on the
    // ground plane; false after `seconds` of game time, and at once while something drawn over the stick
    // (a screen that opened on the way) takes the touches the stick would.
    bool walkTo(const glm::vec3& goal, float reach, double seconds = 30.0);
    // Taps a UI element where a tap reaches it: the first point of a grid over its rectangle whose
    // topmost UI hit is the element or one of its children (a caption drawn over a button face takes the
    // taps at its own spot). False when it is not active or no point of it answers.
    bool tapUiWhereItAnswers(const engine::GameObject& element);

    // For scripted days: the screen's size in pixels; the stick held towards `direction` (the stick's
    // own right and up, each -1 to 1) for `frames`; one slow drag of the view.
    glm::vec2 screenSize() const;
    // Where the driver aims at an object: the centre of its collider, else its position.
    static glm::vec3 aimPointOf(const game::QVPfInteractableObjectBase& target);
    // Its first enabled collider that takes aim; null without one.
    static const engine::Collider* solidColliderOf(const game::QVPfInteractableObjectBase& target);
    void holdStick(const glm::vec2& direction, int frames);
    bool swipe(const glm::vec2& pixels) { return dragView(pixels); }
    // Whether the screen shows a world point, `margin` (a share of its size) clear of its edges.
    bool onScreen(const glm::vec3& point, float margin = 0.0f) const;
    // Taps where the screen shows a world point; false when it lies behind the view.
    bool tapWorld(const glm::vec3& point);
    // Taps once where nothing takes the tap: no UI element under the point and, along its ray, only
    // colliders of no object, staff member or tap handler (the ground, a wall), so nothing answers, and
    // with no move between down and up the view stays. Searched from the top of the screen down; false
    // when the screen shows no such point.
    bool tapWhereNothingAnswers();

    // Taps the middle of the screen while `shown` holds, as a player taps a "tap anywhere to go on"
    // screen away; false when it still shows after `seconds` of game time.
    bool tapAwayWhile(const std::function<bool()>& shown, double seconds);
    // Whether a first-run introduction (the first task's, or the store's once it is built) is on the screen.
    bool firstRunScreenShown() const;
    // Taps through the first-run introductions while one shows; false when one stays past `seconds`.
    bool tapThroughFirstRunScreens(double seconds = 20.0);

private:
    engine::OnScreenJoystick* joystick() const;
    // Whether a tap at the screen point reaches nothing: no UI element, no object, staff member or tap
    // handler along its ray.
    bool nothingAnswersAt(const glm::vec2& point) const;
    // The screen point of a world point through the main camera; z is the depth (negative behind).
    glm::vec3 screenOf(const glm::vec3& world) const;
    glm::vec2 screenCentre() const;
    // The angle in radians between the view's direction and the way to a world point.
    float angleToView(const glm::vec3& world) const;
    // Positive when the world point lies right of the view.
    float sideOfView(const glm::vec3& world) const;
    // One slow drag of the view by `pixels`, long enough that its release is never a tap; false (nothing
    // fed) when the stroke would leave the screen.
    bool dragView(const glm::vec2& pixels);
    // True, with the refusal logged and kept, when a touch of `what` at `point` lies off the screen.
    bool refuseOffScreen(const glm::vec2& point, const char* what);
    bool walkAlongPath(const glm::vec3& goal, float reach, std::int64_t lastFrame);
    // Holds the stick towards a direction on the ground (x, z) for a few frames.
    void nudge(const glm::vec2& direction, int frames);
    bool walkStraight(const glm::vec3& corner, float reach, std::int64_t lastFrame, const glm::vec3& goal,
                      float goalReach);
    // Whether a touch at the stick's centre reaches the stick, not a UI element drawn over it.
    bool stickAnswers(const glm::vec2& centre) const;
    // The joystick's centre and travel on the screen; false without a joystick.
    bool stickGeometry(glm::vec2& centre, float& radius) const;
    // Presses the stick at its centre, holds it at `held` for `frames`, releases it and runs those frames.
    bool pressStick(const glm::vec2& centre, const glm::vec2& held, int frames);

    engine::Engine& m_engine;
    // How far a screen point moves per dragged pixel, per axis, as the last drags measured it. The first
    // guess: dragging towards a point turns the view towards it.
    glm::vec2 m_slope{-1.0f, -1.0f};
    // The way on the ground (x, z) the last walk pushed the stick.
    glm::vec2 m_lastWalkDirection{0.0f, 1.0f};
    std::string m_refusal;
};

} // namespace pizzeria
