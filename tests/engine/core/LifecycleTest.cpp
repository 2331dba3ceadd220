#include "engine/core/Engine.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

std::vector<std::string>* g_events = nullptr;

class Probe : public Component {
public:
    std::string label = "p";
    void awake() override { g_events->push_back(label + ".awake"); }
    void onEnable() override { g_events->push_back(label + ".enable"); }
    void start() override { g_events->push_back(label + ".start"); }
    void update() override { g_events->push_back(label + ".update"); }
    void onDisable() override { g_events->push_back(label + ".disable"); }
    void onDestroy() override { g_events->push_back(label + ".destroy"); }
};

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { g_events = &events; }
    void TearDown() override { g_events = nullptr; }
    Probe* probe(GameObject* go, const std::string& label) {
        auto* p = go->addComponent<Probe>();
        p->label = label;
        return p;
    }
    std::vector<std::string> events;
};

} // namespace

TEST_F(LifecycleTest, SmokeAddUpdateDestroy) {
    EngineSettings s;
    s.echoLog = false;
    Engine engine(s);
    GameObject* go = engine.createObject("a");
    probe(go, "a");
    engine.runFrame();
    engine.destroy(go);
    engine.runFrame();
    EXPECT_EQ(events, (std::vector<std::string>{"p.awake", "p.enable", "a.start", "a.update", "a.update",
                                                "a.disable", "a.destroy"}));
}
