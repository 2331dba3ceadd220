/*
 * Loads a small JSON document with a ClickCounter on a Panel and a Button on its child, and checks
 * how the click listener written in the document finds its target. The fixture registers the
 * component type and its method by name, then load() splices one listener into the document. One
 * test clicks a copy of the loaded tree, and the other expects bad listeners to fail the load with
 * the right field and message.
 */
#include "engine/core/Engine.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Documents.h"
#include "engine/data/Resources.h"
#include "engine/ui/Button.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class ClickCounter : public Component {
public:
    int clicks = 0;
    void Bump() { ++clicks; }
};

class ButtonListenerTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Registration has to come before load(), because the document refers to the type and the
        // method by these strings.
        auto& registry = ComponentRegistry::of(engine());
        registry.add<ClickCounter>("ClickCounter");
        registry.addMethod<ClickCounter>("Bump", &ClickCounter::Bump);
    }
    // The listener text is pasted in unquoted, so it must be a complete JSON object; otherwise the
    // parse throws before any document is loaded.
    DocumentResult load(const std::string& listener) {
        return loadDocument(engine(),
                            nlohmann::json::parse(R"({"objects": [{"name": "Panel",
            "components": [{"type": "ClickCounter"}],
            "children": [{"name": "Ok", "components": [{"type": "Button", "fields": {"onClick": [)" +
                                                  listener + "]}}]}]}]}"),
                            "panel");
    }
};

} // namespace

TEST_F(ButtonListenerTest, ATemplateBoundClickCallsAComponentOfTheSameCopy) {
    DocumentResult result =
        load(R"({"target": {"ref": "Panel", "component": "ClickCounter"}, "method": "Bump"})");
    ASSERT_TRUE(result.ok()) << result.error->text();
    GameObject* original = result.roots[0].get();
    GameObject* copy = Resources::of(engine()).instantiate(*original);
    ASSERT_NE(copy, nullptr);
    Ref<ClickCounter> counter(copy->getComponent<ClickCounter>());
    std::vector<int> seenByCode; // the counter's clicks when the listener added by code runs
    auto* button = copy->transform().find("Ok")->gameObject().getComponent<Button>();
    // Records -1 once the counter is gone, so a single list shows both the running order and the
    // lost target. A first entry of 0 would mean this listener ran before the document's.
    button->onClick.addListener([&] { seenByCode.push_back(counter ? counter->clicks : -1); });
    button->click();
    EXPECT_EQ(counter->clicks, 1);
    EXPECT_EQ(original->getComponent<ClickCounter>()->clicks, 0) << "the copy's listener points at the copy";

    engine().destroyImmediate(counter.get());
    button->click(); // the target is gone: skipped
    EXPECT_EQ(seenByCode, (std::vector<int>{1, -1})) << "document listeners run first";
}

TEST_F(ButtonListenerTest, UnknownMethodsAndMissingTargetsFailTheDocument) {
    allowLoggedErrors();
    struct Case {
        const char* listener;
        const char* field;
        const char* message;
    } cases[] = {
        {R"({"target": {"ref": "Panel", "component": "ClickCounter"}, "method": "Explode"})",
         "Button.onClick[0].method", "unknown method 'Explode'"},
        {R"({"method": "Bump"})", "Button.onClick[0].target", "needs a target"},
        {R"({"target": {"ref": "Panel/Nowhere"}, "method": "Bump"})", "Button.onClick[0].target", "dangling"},
    };
    // The field is compared in full but the message only in part, so wording around the key phrase
    // may change freely.
    for (const Case& c : cases) {
        DocumentResult result = load(c.listener);
        ASSERT_FALSE(result.ok()) << c.listener;
        EXPECT_EQ(result.error->document, "panel");
        EXPECT_EQ(result.error->field, c.field) << result.error->text();
        EXPECT_NE(result.error->message.find(c.message), std::string::npos) << result.error->text();
    }
}
