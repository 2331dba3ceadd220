#pragma once

#include "engine/audio/AudioLog.h"
#include "engine/core/Engine.h"
#include "game/ui/tutorial/QVPfUIHandClick.h"
#include "tests/support/ShippedServicesTest.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>
#include <string>

namespace checkouttest {

// The shipped service holder: the pool hands out the shipped screen templates.
class ShippedScreenTest : public testsupport::ShippedServicesTest<> {
protected:
    void LoadTables() { testsupport::loadShippedTables(engine()); }

    template <class T> T* Pop(game::QVObjectPoolItemType type, engine::Transform* parent = nullptr) {
        T* screen = pool->PopupObject<T>(type, parent);
        EXPECT_NE(screen, nullptr);
        return screen;
    }

    // How many times a clip was started since the log was last cleared.
    int Plays(const std::string& clip) { return testsupport::countPlays(engine(), clip); }
    void ClearSounds() { engine::AudioLog::of(engine()).clear(); }

    // Whether a hand points at the target once it has followed it for a frame (its pulse moves the image
    // by a few pixels).
    ::testing::AssertionResult HandIsAt(game::QVPfUIHandClick* hand, engine::Transform* target) {
        engine().runFrames(1);
        engine::Transform* image = hand->transform().find("Pivot/Hand");
        if (!image || !target) return ::testing::AssertionFailure() << "no hand image or target";
        const float distance = glm::distance(image->position(), target->position());
        if (distance < 10.0f) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "the hand is " << distance << " away";
    }
};

} // namespace checkouttest
