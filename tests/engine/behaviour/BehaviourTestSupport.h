/*
 * Gives the behaviour tree tests their probe task, a fake owner component and a fixture that turns
 * JSON into running trees. Probes append their hooks to one log shared by the whole program, which
 * a test reads and empties with take(). The fixture clears that log and registers the test types
 * before the test body runs, so documents can name them at once. A tree from instance() moves only
 * when the test ticks it, while one from character() belongs to a component.
 */
#pragma once

#include "engine/behaviour/BehaviorTree.h"
#include "engine/behaviour/BehaviorTreeManager.h"
#include "engine/behaviour/Decorator.h"
#include "engine/behaviour/Registry.h"
#include "engine/behaviour/SharedTypes.h"
#include "engine/behaviour/TreeDocument.h"
#include "engine/core/Engine.h"
#include "tests/support/RunSettings.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

namespace bttest {

using engine::bt::TaskStatus;

// Every hook of every probe, as "<node>.<hook>", in call order.
inline std::vector<std::string>& events() {
    // Being a static of an inline function, the log is one object across all test files and
    // outlives each engine, hence the clearing in the fixture.
    static std::vector<std::string> log;
    return log;
}

// A leaf that records its hooks. Each run answers Running for `runningTicks` ticks, then Success (or
// Failure when `succeed` is off); after `flipAfterRuns` runs the answer flips.
class Probe : public engine::bt::Action {
public:
    bool succeed = true;
    int runningTicks = 0;
    int flipAfterRuns = -1;
    // Counts finished runs and is not reset by onStart, so flipAfterRuns works across restarts of
    // the same probe.
    int runs = 0;

    void declareParameters(engine::bt::Parameters& params) override {
        params.add("succeed", succeed);
        params.add("runningTicks", runningTicks);
        params.add("flipAfterRuns", flipAfterRuns);
    }
    void onWake() override { record("wake"); }
    void onStart() override {
        record("start");
        m_ticks = 0;
    }
    TaskStatus onTick() override {
        record("tick");
        // With runningTicks 2, m_ticks is 0 and 1 on the first two ticks, which answer Running;
        // the third tick finishes the run.
        if (m_ticks++ < runningTicks) return TaskStatus::Running;
        // With succeed on and flipAfterRuns 1, the first run sees runs at 0 and succeeds, and the
        // second sees 1 and fails. A value of 0 flips from the first run, and -1 never flips.
        const bool flipped = flipAfterRuns >= 0 && runs >= flipAfterRuns;
        ++runs;
        return (succeed != flipped) ? TaskStatus::Success : TaskStatus::Failure;
    }
    // Relies on the runtime setting the status before it calls this hook: Inactive here means the
    // run was cut off rather than finished.
    void onEnd() override { record(status() == TaskStatus::Inactive ? "abort" : "end"); }
    void onPause(bool paused) override { record(paused ? "pause" : "resume"); }
    void onReset() override { record("reset"); }

private:
    void record(const char* hook) { events().push_back((name().empty() ? "probe" : name()) + "." + hook); }
    int m_ticks = 0;
};

// An owner component with a property whose setter counts its calls.
class FakeCustomer : public engine::Component {
public:
    // Tests may write this directly to stand for a change from outside, which leaves setterCalls
    // untouched.
    int status = 0;
    int setterCalls = 0;
    int currentStatus() const { return status; }
    void setCurrentStatus(int value) {
        ++setterCalls;
        status = value;
    }
};

inline void registerTestTypes(engine::bt::Registry& registry) {
    registry.registerTask<Probe>("Probe");
    registry.ownerProperties<FakeCustomer>("FakeCustomer")
        .property<int>(
            "CurrentStatus", [](const FakeCustomer& c) { return c.currentStatus(); },
            [](FakeCustomer& c, const int& v) { c.setCurrentStatus(v); });
}

class BehaviourTest : public ::testing::Test {
protected:
    BehaviourTest() : engine(testsupport::quietSettings()) {
        events().clear();
        // Any logged error fails the test. A test that expects errors must remove this hook first.
        engine.log().setErrorHook([](const std::string& text) { ADD_FAILURE() << "logged error: " << text; });
        registerTestTypes(registry());
    }
    engine::bt::Registry& registry() { return engine.store<engine::bt::Registry>(); }

    std::shared_ptr<const engine::bt::TreeDocument> document(const nlohmann::json& json) {
        auto loaded = engine::bt::TreeDocument::fromJson(json, "test", registry());
        EXPECT_TRUE(loaded) << loaded.error;
        return loaded.document;
    }
    std::string loadError(const nlohmann::json& json) {
        auto loaded = engine::bt::TreeDocument::fromJson(json, "test", registry());
        EXPECT_FALSE(loaded);
        return loaded.error;
    }
    // A tree on a fresh owner, ticked by hand.
    std::unique_ptr<engine::bt::Tree> instance(const nlohmann::json& json) {
        auto doc = document(json);
        if (!doc) return nullptr;
        // A test that needs components on the owner sets owner before calling this. Otherwise a
        // bare object is made once and reused by later instances in the same test.
        if (!owner) owner = engine.createObject("owner");
        return doc->instantiate(engine, *owner);
    }
    // A character with a tree component on the document, ticked by the manager.
    engine::bt::BehaviorTree* character(const std::string& name, const nlohmann::json& json) {
        engine::GameObject* go = engine.createObject(name);
        auto* tree = go->addComponent<engine::bt::BehaviorTree>();
        tree->setDocument(document(json));
        return tree;
    }

    engine::Engine engine;
    engine::GameObject* owner = nullptr;
};

// Returns the hooks since the previous call, so a test can check one tick at a time.
inline std::vector<std::string> take() {
    std::vector<std::string> out = events();
    events().clear();
    return out;
}

} // namespace bttest
