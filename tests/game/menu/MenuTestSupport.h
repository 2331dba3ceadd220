#pragma once

#include "game/archive/ArchiveManager.h"
#include "game/managers/Managers.h"
#include "tests/support/RunFixture.h"

#include <string>

namespace menutest {

// A run on the shipped data that has reached the play scene.
class ShippedRunTest : public testsupport::RunFixture {
protected:
    std::string Scene() const { return run->scenes().activeSceneName(); }

    void StartToPlay() { ASSERT_NO_FATAL_FAILURE(startUpToPlayScene(launch())); }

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
