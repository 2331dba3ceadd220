#pragma once

#include "game/archive/ArchiveManager.h"
#include "game/managers/Managers.h"
#include "tests/game/controller/ControllerTestSupport.h"

#include <string>

namespace menutest {

// A run on the shipped data that has reached the play scene.
class ShippedRunTest : public controllertest::RunFixture {
protected:
    std::string Scene() const { return run->scenes().activeSceneName(); }

    void StartToPlay() {
        launch();
        ASSERT_TRUE(run->scenes().openNow("scene_splash"));
        run->runFor(5.0);
        ASSERT_EQ(Scene(), "scene_play");
    }

    game::ArchiveManager& Archive() const { return *game::Managers::Instance()->Archive(); }
    game::ArchiveItems& Items() const { return Archive().Items(); }

    // The first object of the type, inactive ones included.
    template <class T> T* First() const { return run->findFirstObjectOfType<T>(true); }
    template <class T> T* Part(engine::Component* owner, const char* path) const {
        engine::Transform* found = owner ? owner->transform().find(path) : nullptr;
        return found ? found->gameObject().getComponent<T>() : nullptr;
    }
};

} // namespace menutest
