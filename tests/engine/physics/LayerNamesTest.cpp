/*
 * Checks that layer names read from a JSON file lead to the right indices and masks, and that a
 * file which cannot be used leaves the names alone. Each test writes its own temporary file and
 * loads it into the engine's layers.
 */
#include "PhysicsFixture.h"

#include "engine/physics/LayerNames.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <unistd.h>

using namespace engine;
using physics_test::PhysicsTest;

namespace {

class LayerNamesTest : public PhysicsTest {
protected:
    void SetUp() override {
        // Tests run in parallel processes: each gets a file of its own.
        const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        path = (std::filesystem::temp_directory_path() /
                ("physics_layers_" + test + "_" + std::to_string(::getpid()) + ".json"))
                   .string();
    }
    void TearDown() override { std::remove(path.c_str()); }
    // The stream is a temporary, so the file is closed at the end of the statement and complete
    // before it is loaded.
    void write(const std::string& text) { std::ofstream(path) << text; }
    std::string path;
};

} // namespace

TEST_F(LayerNamesTest, NamesLayersAndBuildsMasks) {
    write(R"({"layers": ["", "", "", "", "", "", "", "", "Furniture", "Interactable"]})");
    ASSERT_TRUE(loadLayerNames(engine.layers(), path, engine.log()));
    EXPECT_EQ(engine.layers().name(0), "Default");
    EXPECT_EQ(engine.layers().indexOf("Interactable"), 9);
    // Furniture is entry 8 counted from 0, giving 256, and Default is layer 0, giving 1: together
    // 257.
    EXPECT_EQ(layerMask(engine.layers(), {"Furniture", "Default"}, engine.log()), (1u << 8) | 1u);
    EXPECT_EQ(engine.layers().mask({"Furniture"}), 1u << 8);
}

TEST_F(LayerNamesTest, MissingOrDamagedFilesChangeNothing) {
    // The errors below are expected, so the hook is taken off first.
    engine.log().setErrorHook(nullptr);
    EXPECT_FALSE(loadLayerNames(engine.layers(), path + ".absent", engine.log()));
    // A missing file returns false but is not logged as an error.
    EXPECT_EQ(engine.log().count(LogLevel::Error), 0);
    const char* damaged[] = {"{not json", R"({"layers": "Furniture"})", R"({"layers": ["a", 3]})", "[]"};
    for (const char* text : damaged) {
        write(text);
        EXPECT_FALSE(loadLayerNames(engine.layers(), path, engine.log())) << text;
    }
    // One error for each of the four damaged texts.
    EXPECT_EQ(engine.log().count(LogLevel::Error), 4);
    // The name stood before the bad entry 3 in its list, yet it was not taken over: a file counts
    // as a whole or not at all.
    EXPECT_EQ(engine.layers().indexOf("a"), -1);
    EXPECT_EQ(layerMask(engine.layers(), {"Nowhere"}, engine.log()), 0u);
}
