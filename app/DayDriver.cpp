/*
 * Turns goals such as tapping an object or walking to a place into touches queued in the engine's
 * InputFeeder, and runs the frames that play them before returning. Taps and drags pass through
 * tapScreen and dragScreen, which refuse points off the screen. Aiming repeats view drags and
 * learns from each one how far the view moves per pixel, while walking holds the joystick and
 * steers again every frame along the navigation corners. Touches are scheduled from the frame
 * after the current one, so each step has to run its frames out before the next step queues its
 * own.
 */
#include "app/DayDriver.h"

#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/input/EventSystem.h"
#include "engine/input/InputFeeder.h"
#include "engine/input/OnScreenJoystick.h"
#include "engine/navigation/NavMeshPath.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiGeometry.h"
#include "game/framework/tasksystem/InputCameraServices.h"
#include "game/framework/util/MyHelper.h"
#include "game/map/character/QVPfCharacterPlayer.h"
#include "game/map/interactable/QVPfInteractableObjectBase.h"
#include "game/map/npc/NPCServices.h"
#include "game/ui/tutorial/QVPfUIInitialIntroductionScreen.h"
#include "game/ui/tutorial/QVPfUIInitialIntroductionTaskScreen.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace pizzeria {

namespace {

// Also the default finger of tapScreen and dragScreen. UI taps and the stick can share it because
// a walk lifts the finger and runs two more frames before it returns.
constexpr int kJoystickFinger = 0;
constexpr int kLookFinger = 1;
// Longer than the 0.2 s tap window at 60 frames per second, so a look drag never taps what it starts on.
constexpr int kDragFrames = 16;
// Upper limit on waiting for the view to settle after a drag, 0.75 s at 60 frames per second;
// dragView leaves sooner once the view stops turning.
constexpr int kSettleFrames = 45;
// Centring drags and turning drags have separate budgets in lookAt, so a point that starts behind
// the camera still gets its full share of centring attempts.
constexpr int kLookAttempts = 14;
constexpr int kMaxTurns = 40;
// Share of the largest drag used for one turn: on a screen 1920 pixels wide that is 1920 * 0.35 *
// 0.4, about 269 pixels.
constexpr float kTurnShare = 0.4f;
constexpr float kMaxDragShare = 0.35f;
// Game seconds a walk may go on without getting at least 0.05 closer to its corner before it
// counts as stuck.
constexpr double kStuckSeconds = 1.5;
constexpr int kWalkAttempts = 5;
constexpr int kNudgeFrames = 20;
// Frames between taps on a "tap anywhere" screen: long enough to see what the last tap did.
constexpr int kTapAwayFrames = 20;

// Drops the height, so distances and directions are measured on the ground; the world's z becomes
// the y of the result.
glm::vec2 flat(const glm::vec3& v) {
    return {v.x, v.z};
}

// Whether a collider is part of something a tap can reach: an object, a staff member, or anything that
// listens for taps on its colliders.
bool takesTaps(const engine::Collider& collider) {
    // The search goes up the hierarchy because the collider may sit on a child of the object that
    // handles the tap.
    const engine::GameObject& object = collider.gameObject();
    return object.getComponentInParent<game::QVPfInteractableObjectBase>() ||
           object.getComponentInParent<game::IQVPfNPCStaffBase>() ||
           object.getComponentInParent<game::IQVInputHandler3DClick>();
}

} // namespace

DayDriver::DayDriver(engine::Engine& e) : m_engine(e) {
}

game::QVPfCharacterPlayer* DayDriver::player() const {
    return m_engine.findFirstObjectOfType<game::QVPfCharacterPlayer>();
}

std::int64_t DayDriver::frame() const {
    return m_engine.time().frameCount;
}

void DayDriver::runFrames(int frames) {
    for (int i = 0; i < frames; ++i)
        m_engine.runFrame();
}

// The condition is checked before the time limit, so one that comes true in the very last frame
// still counts, and one that already holds runs no frame at all.
bool DayDriver::waitUntil(const std::function<bool()>& done, double seconds) {
    const double end = m_engine.time().time + seconds;
    while (!done()) {
        if (m_engine.time().time >= end) return false;
        m_engine.runFrame();
    }
    return true;
}

bool DayDriver::onScreen(const glm::vec2& point) const {
    const glm::vec2 size = screenSize();
    return point.x >= 0.0f && point.y >= 0.0f && point.x <= size.x && point.y <= size.y;
}

// Returns true when the touch must not be fed, so callers give up on true. A later good touch does
// not clear m_refusal: it tells of the last refusal, not of the last touch.
bool DayDriver::refuseOffScreen(const glm::vec2& point, const char* what) {
    if (onScreen(point)) return false;
    const glm::vec2 size = screenSize();
    m_refusal = std::string("refused ") + what + " at (" + std::to_string(point.x) + ", " +
                std::to_string(point.y) + "): outside the " + std::to_string(int(size.x)) + " x " +
                std::to_string(int(size.y)) + " screen, where no finger can touch";
    m_engine.log().error("day driver: {}", m_refusal);
    return true;
}

// Three frames cover the press, the release and one frame more, so the finger is up again by the
// time the caller looks at the result.
bool DayDriver::tapScreen(const glm::vec2& point, int finger) {
    if (refuseOffScreen(point, "a tap")) return false;
    engine::InputFeeder::of(m_engine).tap(frame() + 1, point, finger, 1);
    runFrames(3);
    return true;
}

// Checking the two ends is enough, since a straight stroke between two points of a rectangle stays
// inside it. The press takes one frame, the moves 16 and the release one, which makes the 18
// frames run below. A drag of 160 pixels thus moves 10 pixels per frame.
bool DayDriver::dragScreen(const glm::vec2& from, const glm::vec2& pixels, int finger) {
    if (refuseOffScreen(from, "a drag") || refuseOffScreen(from + pixels, "a drag")) return false;
    engine::InputFeeder& feeder = engine::InputFeeder::of(m_engine);
    const std::int64_t first = frame() + 1;
    feeder.press(first, from, finger);
    for (int i = 1; i <= kDragFrames; ++i)
        feeder.moveTo(first + i, from + pixels * (float(i) / kDragFrames), finger);
    feeder.release(first + kDragFrames + 1, from + pixels, finger);
    runFrames(kDragFrames + 2);
    return true;
}

// The previous corners live outside the lambda so that they survive from one check to the next.
// The first check has nothing to compare with and fails, so at least one frame is run even for an
// element that never moves.
bool DayDriver::waitUntilAtRest(const std::function<engine::GameObject*()>& find, double seconds) {
    std::optional<std::array<glm::vec2, 2>> last;
    return waitUntil(
        [this, &find, &last] {
            const engine::GameObject* element = find();
            const auto* rect = element ? element->getComponent<engine::RectTransform>() : nullptr;
            if (!rect || !element->activeInHierarchy()) {
                // Forgets the old place, so an element that vanishes and comes back needs two
                // fresh readings before it counts as still.
                last.reset();
                return false;
            }
            const auto corners = rect->worldCorners();
            const std::array<glm::vec2, 2> now{engine::uiWorldToScreenPoint(*rect, corners[0]),
                                               engine::uiWorldToScreenPoint(*rect, corners[2])};
            // Both opposite corners have to stay within half a pixel; one alone would miss a panel
            // that is still growing from a fixed corner.
            const bool still = last && glm::distance((*last)[0], now[0]) < 0.5f &&
                               glm::distance((*last)[1], now[1]) < 0.5f;
            last = now;
            return still && onScreen(now[0]) && onScreen(now[1]);
        },
        seconds);
}

// Taps the centre without asking what is drawn there; tapUiWhereItAnswers is the variant that
// looks for a spot the element itself receives.
bool DayDriver::tapUi(const engine::GameObject& element) {
    const auto* rect = element.getComponent<engine::RectTransform>();
    if (!rect || !element.activeInHierarchy()) return false;
    return tapScreen(engine::screenCenterOf(*rect));
}

glm::vec3 DayDriver::screenOf(const glm::vec3& world) const {
    const engine::Camera* camera = engine::Camera::main(m_engine);
    // Without a camera the depth is -1, which callers read as behind the view, so tapWorld and the
    // world-point onScreen answer false.
    return camera ? camera->worldToScreenPoint(world) : glm::vec3(0.0f, 0.0f, -1.0f);
}

float DayDriver::angleToView(const glm::vec3& world) const {
    const engine::Camera* camera = engine::Camera::main(m_engine);
    if (!camera) return 0.0f;
    const glm::vec3 to = glm::normalize(world - camera->transform().position());
    // Rounding can push the dot product of two unit vectors just past 1, where acos gives NaN,
    // hence the clamp.
    return std::acos(std::clamp(glm::dot(to, camera->transform().forward()), -1.0f, 1.0f));
}

float DayDriver::sideOfView(const glm::vec3& world) const {
    const engine::Camera* camera = engine::Camera::main(m_engine);
    // A distance along the camera's right axis, not an angle; lookAt uses only its sign to choose
    // which way to turn.
    return camera ? glm::dot(world - camera->transform().position(), camera->transform().right()) : 1.0f;
}

glm::vec2 DayDriver::screenCentre() const {
    const engine::Screen& screen = engine::Screen::of(m_engine);
    return {screen.width() * 0.5f, screen.height() * 0.5f};
}

// The stroke is centred on a point at 72% of the width and 55% of the height, so it starts half
// its length before that point. On a 1920 x 1080 screen a drag of (400, 0) runs from x = 1182 to x
// = 1582.
bool DayDriver::dragView(const glm::vec2& pixels) {
    const engine::Screen& screen = engine::Screen::of(m_engine);
    const glm::vec2 size(screen.width(), screen.height());
    // Start on the right half, clear of the joystick, and keep the whole stroke on the screen.
    glm::vec2 start = glm::vec2(size.x * 0.72f, size.y * 0.55f) - pixels * 0.5f;
    start = glm::clamp(start, size * 0.05f, size * 0.95f);
    // Shifts the stroke up or down by shares of the screen height and takes the first place where
    // both ends are on the screen and the press does not land on the UI. When none fits, the
    // clamped start stays, and dragScreen may still refuse it.
    for (float dy : {0.0f, 0.15f, -0.15f, 0.3f}) {
        const glm::vec2 candidate = start + glm::vec2(0.0f, size.y * dy);
        if (onScreen(candidate) && onScreen(candidate + pixels) && !game::MyHelper::PointOverGui(candidate)) {
            start = candidate;
            break;
        }
    }
    if (!dragScreen(start, pixels, kLookFinger)) return false;
    // The view eases towards its new heading: wait until it has stopped turning.
    const engine::Camera* camera = engine::Camera::main(m_engine);
    glm::vec3 last = camera ? camera->transform().forward() : glm::vec3(0.0f);
    for (int i = 0; i < kSettleFrames; ++i) {
        m_engine.runFrame();
        // Looked up again after each frame, so no camera pointer is kept across a frame that could
        // replace it.
        camera = engine::Camera::main(m_engine);
        const glm::vec3 now = camera ? camera->transform().forward() : glm::vec3(0.0f);
        // Both are unit vectors, so this is a turn of about 0.0001 radians in one frame. Without a
        // camera both are zero and the wait ends after one frame.
        if (glm::distance(now, last) < 1e-4f) break;
        last = now;
    }
    return true;
}

// A feedback loop: measure how many pixels the point is off centre, drag by -error / slope, then
// measure how far it really moved. With an error of 200 and a slope of -1 the drag is 200; if the
// point moves by -300, the slope becomes -1.5, and the remaining error of -100 asks for a drag of
// about -67.
bool DayDriver::lookAt(const glm::vec3& world, float tolerance) {
    const engine::Screen& screen = engine::Screen::of(m_engine);
    const glm::vec2 maxDrag = glm::vec2(screen.width(), screen.height()) * kMaxDragShare;
    // A reference to the member, so what one call learns about the view's sensitivity is the
    // starting guess of the next.
    glm::vec2& slope = m_slope;
    int turns = 0;
    float turnSign = 1.0f;
    for (int attempt = 0; attempt < kLookAttempts; ++attempt) {
        const glm::vec3 before = screenOf(world);
        if (before.z <= 0.0f) {
            // Behind the camera: turn towards its side a good way round first (a quarter of the screen per
            // drag, which turns well under half a circle), reversing when a turn took the view further
            // away. Turning does not use up the attempts at centring it.
            if (++turns > kMaxTurns) return false;
            const float angleBefore = angleToView(world);
            const float side = sideOfView(world) >= 0.0f ? 1.0f : -1.0f;
            if (!dragView({turnSign * side * maxDrag.x * kTurnShare, 0.0f})) return false;
            // The comparison needs the angle from before the drag. The flipped sign holds for the
            // following turns of this call, until one of them makes the angle grow again.
            if (angleToView(world) > angleBefore) turnSign = -turnSign;
            // Cancels the loop's increment, which leaves kMaxTurns as the bound on this branch.
            --attempt;
            continue;
        }
        const glm::vec2 error = glm::vec2(before) - screenCentre();
        if (std::fabs(error.x) <= tolerance && std::fabs(error.y) <= tolerance) return true;
        // The slope is never zero here: it starts at -1, is only doubled, or is replaced by a
        // measurement larger than 0.02 in size. The clamp limits a stroke to 35% of the screen per
        // axis, so a distant point takes several drags.
        glm::vec2 drag = glm::clamp(-error / slope, -maxDrag, maxDrag);
        // Only the axis that is off moves, so that its measure stays clean.
        if (std::fabs(error.x) <= tolerance) drag.x = 0.0f;
        if (std::fabs(error.y) <= tolerance) drag.y = 0.0f;
        if (!dragView(drag)) return false;
        const glm::vec3 after = screenOf(world);
        if (after.z <= 0.0f) {
            // Turned right past it: the view moves more per pixel than thought.
            slope *= 2.0f;
            continue;
        }
        const glm::vec2 moved = glm::vec2(after) - glm::vec2(before);
        for (int axis = 0; axis < 2; ++axis) {
            // An axis that was not dragged would divide by zero, and one dragged by less than a
            // pixel gives too rough a ratio to learn from.
            if (std::fabs(drag[axis]) < 1.0f) continue;
            const float measured = moved[axis] / drag[axis];
            // A view at the end of its tilt range does not move: that axis has gone as far as it can.
            if (std::fabs(measured) > 0.02f) slope[axis] = measured;
        }
        // Gives up early when only the tilt is still off and a vertical drag of a pixel or more
        // hardly moved the point: the view is at the end of its range, and further attempts would
        // change nothing.
        if (std::fabs(moved.y) < 0.5f && std::fabs(drag.y) >= 1.0f && std::fabs(error.x) <= tolerance)
            return false;
    }
    return false;
}

// Success is judged by the player's current target, not by the result of lookAt, because the
// target can be hit without its aim point reaching the exact centre. Each point is tried in turn
// until one makes the object the target.
bool DayDriver::aimAt(const game::QVPfInteractableObjectBase& target, bool farSideFirst) {
    auto onTarget = [&] {
        const game::QVPfCharacterPlayer* p = player();
        return p && p->CurrentTargetInteractable() == &target;
    };
    const engine::Collider* collider = solidColliderOf(target);
    const engine::Camera* camera = engine::Camera::main(m_engine);
    if (!collider || !camera) {
        lookAt(aimPointOf(target));
        runFrames(2);
        return onTarget();
    }
    const engine::Bounds bounds = collider->bounds();
    const glm::vec3 eye = camera->transform().position();
    // The top's far side keeps the view level (what lies beyond stays on the screen); the near edge of a
    // low, wide object close by is within the view's tilt range where its centre is not.
    glm::vec3 far = bounds.center;
    // Picks on each ground axis the face away from the eye: with the eye at x = 0 and a box from 2
    // to 4, the centre is 3 and the far side 4.
    far.x = eye.x < bounds.center.x ? bounds.max().x : bounds.min().x;
    far.z = eye.z < bounds.center.z ? bounds.max().z : bounds.min().z;
    far.y = bounds.max().y;
    // Clamping the eye into the box gives the box's closest point to it. The aim then moves a
    // quarter of the way to the centre, so it does not rest on the very edge: 2.25 for a box from
    // 2 to 4 seen from 0.
    const glm::vec3 nearest = glm::clamp(eye, bounds.min(), bounds.max());
    std::vector<glm::vec3> points{bounds.center, glm::mix(nearest, bounds.center, 0.25f)};
    if (farSideFirst) points.insert(points.begin(), glm::mix(far, bounds.center, 0.3f));
    for (const glm::vec3& point : points) {
        lookAt(point);
        // Gives the player's target two frames to follow the new view before it is read.
        runFrames(2);
        if (onTarget()) return true;
    }
    return false;
}

bool DayDriver::tapObject(const game::QVPfInteractableObjectBase& target, bool farSideFirst) {
    if (!aimAt(target, farSideFirst)) return false;
    // aimAt returns with the object as the target under the view's centre, so the tap goes there
    // and not to the object's own screen position.
    return tapScreen(screenCentre(), kLookFinger);
}

engine::OnScreenJoystick* DayDriver::joystick() const {
    return m_engine.findFirstObjectOfType<engine::OnScreenJoystick>();
}

bool DayDriver::walkTo(const glm::vec3& goal, float reach, double seconds) {
    game::QVPfCharacterPlayer* p = player();
    if (!p || !joystick()) return false;
    // The time limit becomes a frame number shared by all attempts, so a retry does not get fresh
    // time: 30 seconds at 60 frames per second end 1800 frames from now.
    const std::int64_t lastFrame = frame() + static_cast<std::int64_t>(seconds * m_engine.settings().fps);
    glm::vec2 centre;
    float radius = 0.0f;
    for (int attempt = 0; attempt < kWalkAttempts && frame() < lastFrame; ++attempt) {
        // Checked again for each attempt, since a screen may have opened over the stick during the
        // last one.
        if (!stickGeometry(centre, radius) || !stickAnswers(centre)) return false;
        if (attempt > 0) {
            // Caught on a corner the path cuts: back off to the side a little, then plan again.
            const float side = attempt % 2 == 0 ? 1.0f : -1.0f;
            // Adding the perpendicular gives a diagonal step back, and the side alternates between
            // attempts. After walking towards (0, 1) the first retry backs off along (-1, -1) and
            // the second along (1, -1).
            const glm::vec2 back = -m_lastWalkDirection;
            nudge(back + glm::vec2(-back.y, back.x) * side, kNudgeFrames);
        }
        if (walkAlongPath(goal, reach, lastFrame)) return true;
    }
    return false;
}

// Plans from where the player stands now, so each retry gets a new path. Without navigation or a
// usable path the goal is the only corner, and the walk is a straight line to it.
bool DayDriver::walkAlongPath(const glm::vec3& goal, float reach, std::int64_t lastFrame) {
    game::QVPfCharacterPlayer* p = player();
    if (!p) return false;
    std::vector<glm::vec3> corners{goal};
    if (engine::Navigation* nav = engine::Navigation::find(m_engine)) {
        engine::NavMeshPath path;
        // The first corner is where the path starts, at the player, so it is left out.
        if (nav->calculatePath(p->GetPosition(), goal, path) && path.corners.size() > 1)
            corners.assign(path.corners.begin() + 1, path.corners.end());
    }
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const bool last = i + 1 == corners.size();
        // Corners on the way are passed within 0.35. The last leg heads for the goal itself with
        // the caller's reach, not for the path's own end point, which may differ from it.
        if (!walkStraight(last ? goal : corners[i], last ? reach : 0.35f, lastFrame, goal, reach))
            return false;
        // walkStraight also stops when the goal comes within reach before the corner does; the
        // corners left over are then skipped.
        if (glm::length(flat(goal) - flat(p->GetPosition())) <= reach) return true;
    }
    return true;
}

void DayDriver::nudge(const glm::vec2& direction, int frames) {
    glm::vec2 centre;
    float radius = 0.0f;
    game::QVPfCharacterPlayer* p = player();
    // A direction of almost no length is dropped, because normalising it would divide by zero.
    if (!p || !stickGeometry(centre, radius) || glm::length(direction) < 1e-3f) return;
    const glm::vec2 along = glm::normalize(direction);
    // The stick works along the player's own right and forward, so the ground direction is
    // projected onto those two axes first.
    const glm::vec2 local(glm::dot(along, flat(p->transform().right())),
                          glm::dot(along, flat(p->transform().forward())));
    const glm::vec2 held = centre + local * radius * 0.95f;
    pressStick(centre, held, frames);
}

// Presses the stick once and then moves it every frame, because the direction to the corner
// changes as the player moves. Ends on arrival, on getting stuck, at the last frame or when the
// player is gone; only arrival returns true.
bool DayDriver::walkStraight(const glm::vec3& corner, float reach, std::int64_t lastFrame,
                             const glm::vec3& goal, float goalReach) {
    glm::vec2 centre;
    float radius = 0.0f;
    if (!stickGeometry(centre, radius)) return false;
    // The stick is held within its travel round the centre, all of it on the screen when the centre is
    // `radius` clear of the edges.
    for (const glm::vec2 corner : {centre - glm::vec2(radius), centre + glm::vec2(radius)})
        if (refuseOffScreen(corner, "a stick press")) return false;
    // Pressing a covered stick would only push the screen over it, and the player would stand still.
    if (!stickAnswers(centre)) return false;

    engine::InputFeeder& feeder = engine::InputFeeder::of(m_engine);
    feeder.press(frame() + 1, centre, kJoystickFinger);
    glm::vec2 stick2 = centre;
    // So large that the first distance read always counts as progress and starts the stuck timer.
    double bestDistance = 1e30;
    double bestTime = m_engine.time().time;
    bool arrived = false;
    while (frame() < lastFrame) {
        const game::QVPfCharacterPlayer* p = player();
        if (!p) break;
        const glm::vec2 toCorner = flat(corner) - flat(p->GetPosition());
        const double distance = glm::length(toCorner);
        // A corner short of the goal is passed once the goal itself is in reach.
        if (distance <= reach || glm::length(flat(goal) - flat(p->GetPosition())) <= goalReach) {
            arrived = true;
            break;
        }
        // Progress has to exceed 0.05 since the best distance so far, so jitter against a wall
        // does not restart the timer: from 5.00, reaching 4.96 changes nothing, while 4.94 does.
        if (distance < bestDistance - 0.05) {
            bestDistance = distance;
            bestTime = m_engine.time().time;
        } else if (m_engine.time().time - bestTime > kStuckSeconds) {
            break;
        }
        // The stick moves the player along its own right and forward.
        const glm::vec2 along = toCorner / float(distance);
        // Kept for walkTo, which backs away from this direction when the attempt fails.
        m_lastWalkDirection = along;
        const glm::vec2 local(glm::dot(along, flat(p->transform().right())),
                              glm::dot(along, flat(p->transform().forward())));
        // Full push from 1.5 away, half at 0.75, so the player slows down before the corner
        // instead of overshooting it. The floor of 0.35 keeps the last stretch from fading to a
        // standstill.
        const float strength = std::clamp(float(distance) / 1.5f, 0.35f, 1.0f);
        stick2 = centre + local * radius * 0.95f * strength;
        // One move is queued for the next frame and exactly that frame is run, which keeps the
        // touch in step with the position just read.
        feeder.moveTo(frame() + 1, stick2, kJoystickFinger);
        m_engine.runFrame();
    }
    // Placed after the loop so that every way out of it lifts the finger; otherwise the stick
    // would stay pushed into the next step.
    feeder.release(frame() + 1, stick2, kJoystickFinger);
    runFrames(2);
    return arrived;
}

bool DayDriver::tapUiWhereItAnswers(const engine::GameObject& element) {
    constexpr int kSteps = 5;
    const auto* rect = element.getComponent<engine::RectTransform>();
    const engine::EventSystem* events = engine::EventSystem::current(m_engine);
    if (!rect || !events || !element.activeInHierarchy()) return false;
    const auto corners = rect->worldCorners();
    const glm::vec2 low = engine::uiWorldToScreenPoint(*rect, corners[0]);
    const glm::vec2 high = engine::uiWorldToScreenPoint(*rect, corners[2]);
    // From the centre outwards, so a button that answers everywhere is tapped in its middle.
    std::vector<glm::vec2> points;
    // Samples the middle of each cell of a 5 x 5 grid, at 10, 30, 50, 70 and 90 percent of each
    // side, so the exact centre is one of the points and none lies on the border.
    for (int i = 0; i < kSteps; ++i)
        for (int j = 0; j < kSteps; ++j)
            points.push_back(glm::mix(low, high, glm::vec2((i + 0.5f) / kSteps, (j + 0.5f) / kSteps)));
    const glm::vec2 centre = (low + high) * 0.5f;
    // Points at equal distance keep their grid order with a stable sort, so the same layout gets
    // its tap at the same spot in each run.
    std::stable_sort(points.begin(), points.end(), [&centre](const glm::vec2& a, const glm::vec2& b) {
        return glm::distance(a, centre) < glm::distance(b, centre);
    });
    for (const glm::vec2& point : points) {
        const auto hits = events->raycastAll(point);
        const engine::GameObject* top = hits.empty() ? nullptr : hits.front().gameObject.get();
        if (!top || !(top == &element || top->transform().isChildOf(&element.transform()))) continue;
        return tapScreen(point);
    }
    return false;
}

// Both points are checked before anything is queued, so a refusal leaves no press without its
// release. For 20 frames the press comes in frame 1, the moves in 2 to 21 and the release in 22;
// the 23rd lets the release take effect.
bool DayDriver::pressStick(const glm::vec2& centre, const glm::vec2& held, int frames) {
    if (refuseOffScreen(centre, "a stick press") || refuseOffScreen(held, "a stick press")) return false;
    engine::InputFeeder& feeder = engine::InputFeeder::of(m_engine);
    const std::int64_t first = frame() + 1;
    feeder.press(first, centre, kJoystickFinger);
    for (int i = 1; i <= frames; ++i)
        feeder.moveTo(first + i, held, kJoystickFinger);
    feeder.release(first + frames + 1, held, kJoystickFinger);
    runFrames(frames + 3);
    return true;
}

bool DayDriver::stickAnswers(const glm::vec2& centre) const {
    const engine::OnScreenJoystick* stick = joystick();
    const engine::EventSystem* events = engine::EventSystem::current(m_engine);
    if (!stick || !events) return false;
    const auto hits = events->raycastAll(centre);
    const engine::GameObject* top = hits.empty() ? nullptr : hits.front().gameObject.get();
    const engine::GameObject& own = stick->gameObject();
    // A hit on a child counts too, since a part of the stick may be drawn on top of its own
    // rectangle.
    return top && (top == &own || top->transform().isChildOf(&own.transform()));
}

bool DayDriver::stickGeometry(glm::vec2& centre, float& radius) const {
    engine::OnScreenJoystick* stick = joystick();
    const auto* rect = stick ? stick->gameObject().getComponent<engine::RectTransform>() : nullptr;
    if (!rect) return false;
    const auto corners = rect->worldCorners();
    const glm::vec2 low = engine::uiWorldToScreenPoint(*rect, corners[0]);
    const glm::vec2 high = engine::uiWorldToScreenPoint(*rect, corners[2]);
    centre = (low + high) * 0.5f;
    // Half the shorter side times the handle range: a stick of 200 x 160 pixels with a range of 1
    // travels 80 pixels. Both outputs are written only when the function returns true.
    radius = 0.5f * std::min(std::fabs(high.x - low.x), std::fabs(high.y - low.y)) * stick->handleRange;
    return true;
}

// ---- for scripted days

const engine::Collider* DayDriver::solidColliderOf(const game::QVPfInteractableObjectBase& target) {
    // Trigger zones on the ignored layer (a trash can's throw zone) take no aim.
    for (const engine::Collider* collider : target.gameObject().getComponentsInChildren<engine::Collider>())
        if (collider->gameObject().layer() != engine::Layers::IgnoreRaycast && collider->enabled())
            return collider;
    return nullptr;
}

glm::vec3 DayDriver::aimPointOf(const game::QVPfInteractableObjectBase& target) {
    const engine::Collider* collider = solidColliderOf(target);
    return collider ? collider->bounds().center : target.transform().position();
}

glm::vec2 DayDriver::screenSize() const {
    const engine::Screen& screen = engine::Screen::of(m_engine);
    return {float(screen.width()), float(screen.height())};
}

// Takes a world point, unlike the overload for a screen point. A margin of 0.1 on a 1920 x 1080
// screen accepts x from 192 to 1728 and y from 108 to 972.
bool DayDriver::onScreen(const glm::vec3& point, float margin) const {
    const glm::vec3 at = screenOf(point);
    const glm::vec2 size = screenSize();
    return at.z > 0.0f && at.x >= size.x * margin && at.y >= size.y * margin &&
           at.x <= size.x * (1.0f - margin) && at.y <= size.y * (1.0f - margin);
}

bool DayDriver::tapWorld(const glm::vec3& point) {
    const glm::vec3 at = screenOf(point);
    // The depth is tested first, as a point behind the camera can still project to coordinates
    // within the screen. Narrowing to two components selects the overload that takes pixels.
    if (at.z <= 0.0f || !onScreen(glm::vec2(at))) return false;
    return tapScreen(glm::vec2(at), kLookFinger);
}

bool DayDriver::nothingAnswersAt(const glm::vec2& point) const {
    if (game::MyHelper::PointOverGui(point)) return false;
    const engine::Camera* camera = engine::Camera::main(m_engine);
    // Without a camera there is no ray to test, so the point is not reported as free.
    if (!camera) return false;
    // Every layer, to any distance: farther than any handler looks.
    const engine::Ray ray = camera->screenPointToRay(glm::vec3(point, 0.0f));
    const auto hits =
        engine::Physics::get(m_engine).raycastAll(ray.origin, ray.direction, engine::Physics::kInfinity, ~0u);
    // Looks at all hits along the ray, not just the nearest, so an object hidden behind a wall
    // also rules the point out.
    return std::none_of(hits.begin(), hits.end(), [](const engine::RaycastHit& hit) {
        return hit.collider && takesTaps(*hit.collider);
    });
}

bool DayDriver::tapWhereNothingAnswers() {
    const glm::vec2 size = screenSize();
    constexpr int kSteps = 8;
    // Rows from the top (screen points grow upwards), each from the middle outwards.
    for (int row = 1; row < kSteps; ++row) {
        for (int column = 0; column < kSteps; ++column) {
            // Columns 0, 1, 2, 3, 4 give sides 0, -1, 1, -2, 2 and so on, each step being an
            // eighth of the width from the middle.
            const float side = (column % 2 == 0 ? 1.0f : -1.0f) * float((column + 1) / 2);
            const glm::vec2 point(size.x * (0.5f + side / kSteps), size.y * (1.0f - float(row) / kSteps));
            // The last column has side -4, which puts it at x = 0 on the edge; skipping it leaves
            // seven points per row.
            if (point.x <= 0.0f || point.x >= size.x) continue;
            if (!nothingAnswersAt(point)) continue;
            return tapScreen(point);
        }
    }
    return false;
}

// Checks the condition before each tap, so no tap follows once the screen is seen to be gone. A
// round takes 23 frames, three for the tap and 20 of waiting, and the condition is not looked at
// in between.
bool DayDriver::tapAwayWhile(const std::function<bool()>& shown, double seconds) {
    const double end = m_engine.time().time + seconds;
    while (shown()) {
        if (m_engine.time().time >= end) return false;
        tapScreen(screenCentre());
        runFrames(kTapAwayFrames);
    }
    return true;
}

bool DayDriver::firstRunScreenShown() const {
    return m_engine.findFirstObjectOfType<game::QVPfUIInitialIntroductionTaskScreen>() ||
           m_engine.findFirstObjectOfType<game::QVPfUIInitialIntroductionScreen>();
}

// The condition covers both introductions, so one call goes on through the second if it is already
// up when the first closes; a gap between them ends the call with true.
bool DayDriver::tapThroughFirstRunScreens(double seconds) {
    return tapAwayWhile([this] { return firstRunScreenShown(); }, seconds);
}

// The direction is not normalised, so its length sets the push: (0.5, 0) holds the stick at half
// its travel to the right.
void DayDriver::holdStick(const glm::vec2& direction, int frames) {
    glm::vec2 centre;
    float radius = 0.0f;
    if (!stickGeometry(centre, radius)) return;
    // Screen points grow upwards, as the stick's own axes do.
    const glm::vec2 held = centre + direction * radius;
    pressStick(centre, held, frames);
}

} // namespace pizzeria
