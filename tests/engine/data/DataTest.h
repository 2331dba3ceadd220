/*
 * Shared fixture and sample components for the data tests. Components list their loadable fields
 * in a static describe(), which ties a name in a document to a member. Recorder hooks append to an
 * Events list stored in the engine, and DataTest::events() reads that same list. Each test gets a
 * new fixture, and with it its own engine, registry and log.
 */
#pragma once

#include "engine/core/Engine.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Documents.h"
#include "engine/data/EngineComponents.h"
#include "engine/data/FieldList.h"
#include "engine/data/Resources.h"
#include "engine/data/SceneDocuments.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace datatest {

// What the recorders saw, kept per run.
struct Events {
    std::vector<std::string> list;
};

class Mover : public engine::Component {
public:
    float speed = 1.0f;
    engine::Ref<engine::GameObject> target;

    static void describe(engine::FieldList<Mover>& fields) {
        fields.field("speed", &Mover::speed).field("target", &Mover::target);
    }
};

class FastMover : public Mover {
public:
    float boost = 0.0f;

    static void describe(engine::FieldList<FastMover>& fields) {
        // Takes over Mover's fields first, so a document can set speed and target as well as
        // boost.
        fields.inherit<Mover>().field("boost", &FastMover::boost);
    }
};

// Logs its hooks, and in its wake how many recorders a find-by-type sees.
class Recorder : public engine::Component {
public:
    std::string label = "r";

    static void describe(engine::FieldList<Recorder>& fields) { fields.field("label", &Recorder::label); }

    void awake() override {
        // Counts during the wake, so the number in the log shows which recorders could already be
        // found at that moment.
        const auto seen = engine().findObjectsOfType<Recorder>().size();
        log(label + ".awake(sees " + std::to_string(seen) + ")");
    }
    void onEnable() override { log(label + ".enable"); }
    void start() override { log(label + ".start"); }
    void onDisable() override { log(label + ".disable"); }
    void onDestroy() override { log(label + ".destroy"); }

private:
    // Looks the list up through the component's own engine, so no global state is shared between
    // tests.
    void log(std::string text) { engine().store<Events>().list.push_back(std::move(text)); }
};

// Holds references to other components, for copies.
class Holder : public engine::Component {
public:
    engine::Ref<Mover> mover;
    std::vector<engine::Ref<engine::GameObject>> others;

    static void describe(engine::FieldList<Holder>& fields) {
        fields.field("mover", &Holder::mover).field("others", &Holder::others);
    }
};

// Registered with no fields: a component without describe().
class Marker : public engine::Component {};

// Never registered.
class Unregistered : public engine::Component {};

void registerTestComponents(engine::ComponentRegistry& registry);
std::string fixturesPath();

class DataTest : public ::testing::Test {
protected:
    DataTest();

    engine::ComponentRegistry& registry() { return engine::ComponentRegistry::of(engine); }
    engine::Resources& resources() { return engine::Resources::of(engine); }
    std::vector<std::string>& events() { return engine.store<Events>().list; }
    // Loads an inline document.
    engine::DocumentResult load(const std::string& json);

    // The member has the same name as the namespace. A name before :: is looked up without regard
    // to variables, so engine::Resources still means the namespace inside this class.
    engine::Engine engine;
};

} // namespace datatest
