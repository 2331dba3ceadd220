#include "engine/data/ComponentRegistry.h"
#include "engine/data/Documents.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

namespace {

using nlohmann::json;

// A value every field of that kind accepts; references and assets are set to none.
json sampleOf(const std::string& kind) {
    if (kind == "bool") return true;
    if (kind == "float" || kind == "double" || kind == "ease") return 1;
    if (kind.starts_with("int") || kind.starts_with("uint") || kind == "enum") return 1;
    if (kind == "string") return "text";
    if (kind.starts_with("vector")) return json(json::array_t(std::stoul(kind.substr(6)), 0));
    if (kind == "rotation") return json::array({0, 0, 0, 1});
    if (kind == "rect") return json::array({0, 0, 1, 1});
    if (kind == "record") return json::object();
    if (kind == "curve") return {{"keys", json::array({{{"time", 0}, {"value", 1}}})}};
    if (kind == "gradient") return {{"colorKeys", json::array({{{"color", {1, 1, 1}}, {"time", 0}}})}};
    // A button listener must name a real component and method: its own tests cover it.
    if (kind == "list<listener>") return json::array();
    if (kind.starts_with("list<")) return json::array({sampleOf(kind.substr(5, kind.size() - 6))});
    if (kind.starts_with("optional<")) return sampleOf(kind.substr(9, kind.size() - 10));
    if (kind.starts_with("array")) {
        const auto open = kind.find('<');
        const std::size_t count = std::stoul(kind.substr(5, open - 5));
        return json(json::array_t(count, sampleOf(kind.substr(open + 1, kind.size() - open - 2))));
    }
    return nullptr; // object, component, transform, template, text, material, sprite, texture, mesh, clip
}

class EveryFieldLoadsTest : public testsupport::EngineTest {};

} // namespace

// Each registered component, on an inactive object (nothing wakes), with every one of its fields set: a
// field a class forgot to describe, or one whose kind cannot be read, fails the document by name.
TEST_F(EveryFieldLoadsTest, EveryRegisteredComponentTakesEveryFieldItDescribes) {
    const auto& registry = engine::ComponentRegistry::of(engine());
    int fieldCount = 0;
    for (const std::string& name : registry.names()) {
        const engine::ComponentType* type = registry.find(name);
        json fields = json::object();
        for (const engine::FieldInfo& field : type->fields) {
            fields[field.name] = sampleOf(field.kind);
            ++fieldCount;
        }
        const json document = {
            {"objects",
             json::array({{{"name", name},
                           {"active", false},
                           {"components", json::array({{{"type", name}, {"fields", fields}}})}}})}};
        const engine::DocumentResult result =
            engine::loadDocument(engine(), document, "every field of " + name);
        EXPECT_TRUE(result.ok()) << result.error->text();
    }
    EXPECT_GT(fieldCount, 100);
}

// The editor fields the shipped content sets on the service holder and on the two-image button.
TEST_F(EveryFieldLoadsTest, TheIconMaterialAndButtonFieldsAreRegistered) {
    const auto& registry = engine::ComponentRegistry::of(engine());
    const std::pair<const char*, std::vector<const char*>> expected[] = {
        {"SpriteManager",
         {"SpriteResourceIconMoney", "_spriteCashIconCent25", "_spriteCashIconBill50", "_spriteOrderAppBank",
          "IconNewIndoorTrashCan", "_iconCounterDelivery", "IconPaymentTypeCard", "IconEmptyContainerBox",
          "_spriteEmojiHappy", "SpriteVisitorRate"}},
        {"MaterialManager",
         {"SkyboxMap1", "OverlayMaterial", "ImageGrayScale", "FurnitureInstallable1",
          "FurnitureNotInstallable1"}},
        {"UtilSpriteButton", {"_imgEnabled", "_imgDisabled"}},
    };
    for (const auto& [component, fields] : expected) {
        const engine::ComponentType* type = registry.find(component);
        ASSERT_NE(type, nullptr) << component;
        for (const char* field : fields)
            EXPECT_NE(type->field(field), nullptr) << component << "." << field;
    }
    EXPECT_EQ(registry.find("SpriteManager")->fields.size(), 30u);
    EXPECT_EQ(registry.find("MaterialManager")->field("FurnitureInstallable1")->kind, "list<material>");
}
