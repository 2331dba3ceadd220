/*
 * Runs the whole game on a copied data folder in which one navigation setting of the city template
 * has an extreme value. It expects errors naming the template and the setting, no navigation mesh,
 * and a run that carries on. The source data is never edited, and each pass works on its own copy.
 */
#include "engine/core/Engine.h"
#include "engine/navigation/Navigation.h"
#include "tests/support/RunFixture.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

constexpr const char* kCityTemplate = "resources/Prefabs/Element/QVPfCity1.json";

// The shipped data folder, copied, with one navigation setting of the city template replaced.
class CityNavigationDataTest : public testsupport::RunFixture {
protected:
    // The base tears down its run before the folder is deleted, so the data is not removed from
    // under a running engine.
    void TearDown() override {
        RunFixture::TearDown();
        fs::remove_all(data);
    }
    std::string dataWithCitySetting(const std::string& key, double value) {
        data = testsupport::freshTestFolder("pizzeria_navdata_");
        fs::copy(testsupport::sourceFolder("data"), data, fs::copy_options::recursive);
        const fs::path city = data / kCityTemplate;
        nlohmann::json document = nlohmann::json::parse(std::ifstream(city));
        // Non-const indexing in this JSON library creates absent keys instead of failing. If the
        // city component moves from the first place of the first object, this line has to follow
        // it.
        document["objects"][0]["components"][0]["fields"]["_navmeshData"]["settings"][key] = value;
        std::ofstream(city, std::ios::trunc) << document.dump(1);
        return data.string();
    }
    fs::path data;
};

} // namespace

TEST_F(CityNavigationDataTest, AHostileCellSizeInTheCityTemplateIsReportedAndTheRunGoesOn) {
    for (const auto& [key, value] : {std::pair{"cellSize", 1e-30}, {"agentRadius", 1e30}}) {
        // Set before launch, since the errors expected below are provoked on purpose.
        allowErrors = true;
        engine::Engine& e = launch(dataWithCitySetting(key, value));
        e.scenes().openNow("scene_splash");
        e.runFor(6.0);
        EXPECT_TRUE(e.log().contains(engine::LogLevel::Error, "Prefabs/Element/QVPfCity1")) << key;
        EXPECT_TRUE(e.log().contains(engine::LogLevel::Error, key)) << key;
        EXPECT_FALSE(engine::Navigation::of(e).hasNavMesh()) << key;
        // The engine is shut down before its data is deleted, and the next pass then copies the
        // folder afresh.
        quit();
        fs::remove_all(data);
    }
}
