/*
 * Polls the digit keys each frame and raises the priority of the chosen camera. Key 3, for
 * example, passes index 2.
 */
#include "game/framework/debug/QVTest.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"

namespace game {

void QVTest::update() {
    const engine::Input& input = engine::InputSystem::of(engine()).polled();
    for (int digit = 1; digit <= 9; ++digit) {
        const auto key = static_cast<engine::KeyCode>(static_cast<int>(engine::KeyCode::Alpha0) + digit);
        if (input.getKeyDown(key)) _TestKey(digit - 1);
    }
}

// Empty slots are skipped. An index past the list, such as 8 with three cameras, sets them all to
// 0.
void QVTest::_TestKey(int index) {
    for (std::size_t i = 0; i < _cam.size(); ++i)
        if (engine::FreeLookCamera* cam = _cam[i].get()) cam->setPriority(static_cast<int>(i) == index ? 10 : 0);
}

} // namespace game
