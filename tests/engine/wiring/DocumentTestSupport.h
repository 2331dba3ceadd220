#pragma once

#include "engine/core/Engine.h"
#include "engine/data/Documents.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <span>
#include <string>

namespace wiringtest {

// A document whose one component has one bad field value, and what its error must say.
struct BadFieldCase {
    const char* type;
    const char* fields;
    const char* field;
    const char* fragment;
};

// An engine that loads documents given as JSON text.
class DocumentTest : public testsupport::EngineTest {
protected:
    engine::DocumentResult load(const std::string& json) {
        return engine::loadDocument(engine(), nlohmann::json::parse(json), "inline");
    }
    template <class T> T* on(const char* path) {
        engine::GameObject* found = engine().find(path);
        return found ? found->getComponent<T>() : nullptr;
    }

    // Each case fails to load with an error naming the object and the field, and leaves nothing behind.
    void expectEachFailsNamingTheField(std::span<const BadFieldCase> cases) {
        for (const BadFieldCase& c : cases) {
            const engine::DocumentResult result =
                load(std::string(R"({"objects": [{"name": "Bad", "components": [{"type": ")") + c.type +
                     R"(", "fields": )" + c.fields + "}]}]}");
            ASSERT_FALSE(result.ok()) << c.fields;
            EXPECT_EQ(result.error->objectPath, "Bad");
            EXPECT_EQ(result.error->field, c.field);
            EXPECT_NE(result.error->message.find(c.fragment), std::string::npos) << result.error->message;
            EXPECT_EQ(engine().find("Bad"), nullptr) << "a failed document leaves nothing";
        }
    }
};

} // namespace wiringtest
