#pragma once

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputFeeder.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiGeometry.h"
#include "game/map/character/QVPfCharacterPlayer.h"
#include "game/ui/widgets/QVPfUISimpleButton.h"

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace testsupport {

// Touches on a running play scene, fed through the input feeder the way a finger gives them: taps at the
// reticle, at a world point's place on the screen and at a UI element's centre. Where the player stands
// and looks is set directly; what it then does is only what the touches make it do.
class PlayerTouch {
public:
    PlayerTouch(engine::Engine& run, game::QVPfCharacterPlayer& player) : m_run(run), m_player(player) {}

    glm::vec2 screenSize() const {
        const engine::Screen& screen = engine::Screen::of(m_run);
        return {static_cast<float>(screen.width()), static_cast<float>(screen.height())};
    }
    glm::vec2 centre() const { return screenSize() * 0.5f; }

    // The player stands at `from`, turned to `target` and looking at it, and the reticle settles. A turn the
    // game makes itself (to a new task's target or a newcomer) holds the view while it runs: the aim is
    // taken again after one.
    void aimFrom(const glm::vec3& from, const glm::vec3& target) {
        for (int attempt = 0; attempt < 3; ++attempt) {
            waitForOwnTurn();
            m_player.SetPosition(from);
            // The player walks by navigation mesh: its agent is moved there too, onto the mesh.
            if (auto* agent = m_player.gameObject().getComponent<engine::NavMeshAgent>()) agent->Warp(from);
            m_run.runFrames(1);
            m_player.SetLookAt(target);
            const glm::vec3 eye = m_player.GetPosition() + glm::vec3(0.0f, 1.6f, 0.0f);
            const float ahead = glm::length(glm::vec2(target.x - eye.x, target.z - eye.z));
            Look::tilt(m_player, 1.6f + (target.y - eye.y) * 2.0f / ahead);
            bool turned = false;
            // A second: the view's turn and tilt settle within it.
            for (int frame = 0; frame < m_run.settings().fps; ++frame) {
                m_run.runFrames(1);
                turned = turned || m_player.IsSimulatingInput();
            }
            if (!turned) return;
        }
    }
    void waitForOwnTurn() {
        for (int frame = 0; frame < 600 && m_player.IsSimulatingInput(); ++frame) m_run.runFrames(1);
    }

    // One finger down and up at a screen point, then a few frames for the game to answer.
    void tapAt(const glm::vec2& point) {
        engine::InputFeeder::of(m_run).tap(m_run.time().frameCount + 1, point);
        m_run.runFrames(3);
    }
    // A tap on whatever the reticle shows.
    void tapReticle() { tapAt(centre()); }

    // Where a world point shows on the screen, through the main camera; z is the depth ahead of it.
    glm::vec3 screenOf(const glm::vec3& world) const {
        const engine::Camera* camera = engine::Camera::main(m_run);
        return camera ? camera->worldToScreenPoint(world) : glm::vec3(0.0f, 0.0f, -1.0f);
    }
    // Whether the point shows in front of the camera with `margin` (a share of the screen) to spare.
    bool onScreen(const glm::vec3& world, float margin = 0.0f) const {
        const glm::vec3 at = screenOf(world);
        const glm::vec2 size = screenSize();
        return at.z > 0.0f && at.x >= size.x * margin && at.y >= size.y * margin &&
               at.x <= size.x * (1.0f - margin) && at.y <= size.y * (1.0f - margin);
    }
    // A tap where the world point shows; false, and no tap, when it is not on the screen.
    bool tapWorld(const glm::vec3& world) {
        if (!onScreen(world)) return false;
        tapAt(glm::vec2(screenOf(world)));
        return true;
    }

    // A tap at the centre of a shown UI element; false, and no tap, when it is hidden.
    bool tapUi(const engine::GameObject& element) {
        const auto* rect = element.getComponent<engine::RectTransform>();
        if (!rect || !element.activeInHierarchy()) return false;
        tapAt(engine::screenCenterOf(*rect));
        return true;
    }
    // A push button is tapped on its normal face.
    bool tapButton(const game::QVPfUISimpleButton* button) {
        if (!button) return false;
        return tapUi(button->ButtonNormal() ? button->ButtonNormal()->gameObject() : button->gameObject());
    }

private:
    // The view's tilt, which a look swipe sets, is set directly: the look target's height two metres ahead.
    struct Look : game::QVPfCharacterPlayer {
        static void tilt(game::QVPfCharacterPlayer& p, float lookAtHeight) {
            const float speed = p.*&Look::_cameraLookAtMoveSpeed;
            const float step = (lookAtHeight - p.TargetCameraLookAtPos()) / (speed != 0.0f ? speed : 1.0f);
            (p.*&Look::_OnRotatingDelta)(0.0f, p.*&Look::_inverseRotateVertically ? -step : step);
        }
    };

    engine::Engine& m_run;
    game::QVPfCharacterPlayer& m_player;
};

} // namespace testsupport
