#pragma once

#include "engine/core/Engine.h"
#include "tests/support/ShippedServicesTest.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace dialogtest {

// The shipped service holder and balance tables: the pool hands out the shipped dialog templates.
class ShippedDialogTest : public testsupport::ShippedServicesTest<> {
protected:
    void loadTables() { testsupport::loadShippedTables(engine()); }

    // An object by path whose first name may lie anywhere (a parked dialog sits under the pool), active or
    // not.
    engine::GameObject* Find(const std::string& path) {
        const auto slash = path.find('/');
        const std::string first = path.substr(0, slash);
        const std::string rest = slash == std::string::npos ? "" : path.substr(slash + 1);
        std::vector<engine::Transform*> open(engine().roots().begin(), engine().roots().end());
        while (!open.empty()) {
            engine::Transform* t = open.back();
            open.pop_back();
            if (t->gameObject().name() == first) {
                engine::Transform* found = rest.empty() ? t : t->find(rest);
                if (found) return &found->gameObject();
            }
            open.insert(open.end(), t->children().begin(), t->children().end());
        }
        return nullptr;
    }
    template <class T> T* Part(const std::string& path) {
        engine::GameObject* o = Find(path);
        EXPECT_NE(o, nullptr) << path;
        return o ? o->getComponent<T>() : nullptr;
    }

    template <class T> T* Pop(game::QVObjectPoolItemType type) { return pool->PopupObject<T>(type, nullptr); }
};

} // namespace dialogtest
