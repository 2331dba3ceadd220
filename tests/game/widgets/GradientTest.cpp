/*
 * Turns colour stops into bands, reads the colour along them, then paints a gradient into an
 * image's sprite and takes it back. The first test works on the bands alone; the others go through
 * the component on a loaded image, where the stops become pixels of a new texture.
 */
#include "game/ui/gradient/QVTextureGradientMakerUIImage.h"
#include "tests/game/widgets/WidgetTestSupport.h"

#include <glm/gtc/epsilon.hpp>

using Maker = game::QVTextureGradientMakerBase;
using game::QVGradientColorItem;
using namespace widgettest;

namespace {

using GradientTest = testsupport::EngineTest;

const glm::vec4 kRed{1, 0, 0, 1};
const glm::vec4 kGreen{0, 1, 0, 1};
const glm::vec4 kBlue{0, 0, 1, 1};
const glm::vec4 kWhite{1, 1, 1, 1};

bool Near(const glm::vec4& a, const glm::vec4& b) {
    return glm::all(glm::epsilonEqual(a, b, 1e-4f));
}

} // namespace

TEST_F(GradientTest, BandsAndTheColourAlongThem) {
    struct Probe {
        float t;
        glm::vec4 color;
    };
    struct Case {
        const char* name;
        std::vector<QVGradientColorItem> stops;
        float spread;
        std::vector<Probe> probes;
    };
    const glm::vec4 purple = (kRed + kBlue) * 0.5f;
    const Case cases[] = {
        {"red to blue with the default spread",
         {{0.0f, kRed}, {0.5f, kBlue}},
         0.05f,
         {{0.0f, kRed}, {0.474f, kRed}, {0.5f, purple}, {0.526f, kBlue}, {0.99f, kBlue}}},
        {"hard bands without spread",
         {{0.0f, kRed}, {0.3f, kGreen}, {0.8f, kBlue}},
         0.0f,
         {{0.29f, kRed}, {0.3f, kGreen}, {0.79f, kGreen}, {0.8f, kBlue}}},
        {"white before a first stop above 0",
         {{0.2f, kRed}, {0.5f, kGreen}, {0.8f, kBlue}},
         0.05f,
         {{0.1f, kWhite}, {0.3f, kRed}, {0.6f, kGreen}, {0.9f, kBlue}}},
    };
    for (const Case& c : cases) {
        const auto bands = Maker::MakeBands(c.stops, c.spread);
        for (const Probe& p : c.probes)
            EXPECT_TRUE(Near(Maker::ColorAt(bands, p.t), p.color)) << c.name << " at " << p.t;
    }
    // Two stops give three bands: red, the blend, and blue, which runs on to 1.
    const auto bands = Maker::MakeBands(cases[0].stops, 0.05f);
    ASSERT_EQ(bands.size(), 3u);
    EXPECT_FLOAT_EQ(bands[0].endOffset, 0.475f);
    EXPECT_FLOAT_EQ(bands[1].endOffset, 0.525f);
    EXPECT_FLOAT_EQ(bands[2].endOffset, 1.0f);
}

TEST_F(GradientTest, AVerticalGradientOnAnImageColoursEveryColumnAlikeAndRevertRestoresIt) {
    // Inactive until the image has its sprite, which the maker records when it wakes.
    engine::GameObject* bar = Load(
        engine(),
        Obj("Bar", {Rect(), Comp("Image"), Comp("QVTextureGradientMakerUIImage", {{"_image", Ref("Bar")}})},
            json::array(), false));
    auto texture = std::make_shared<engine::Texture2D>(4, 16, "Bar");
    auto sprite = std::make_shared<engine::Sprite>(texture, engine::Rect{0, 0, 4, 16}, glm::vec2(0.5f));
    auto* image = bar->getComponent<engine::Image>();
    image->sprite = sprite;
    // A tint other than white shows both that applying resets the colour and that reverting brings
    // this one back.
    image->color = {0.2f, 0.3f, 0.4f, 1.0f};
    bar->setActive(true);
    auto* maker = bar->getComponent<game::QVTextureGradientMakerUIImage>();

    maker->ApplyGradient({{0.0f, kRed}, {0.5f, kBlue}}, Maker::QVShaderKind::ShaderSprite, true);
    ASSERT_NE(image->sprite, sprite);
    // The reference leads into the sprite that ApplyGradient put on the image, so it is read only
    // before Revert swaps that sprite out.
    const engine::Texture2D& made = *image->sprite->texture();
    ASSERT_EQ(made.width(), 4);
    ASSERT_EQ(made.height(), 16);
    EXPECT_EQ(image->color, kWhite);
    // Column 0 is the reference for each row: the colour may change with y but not with x.
    for (int y = 0; y < 16; ++y)
        for (int x = 1; x < 4; ++x)
            EXPECT_EQ(made.getPixel(x, y), made.getPixel(0, y)) << x << ", " << y;
    EXPECT_TRUE(Near(made.getPixel(0, 0), kRed));
    EXPECT_TRUE(Near(made.getPixel(0, 15), kBlue));
    EXPECT_EQ(image->sprite->rect().height, 16.0f);

    maker->Revert();
    EXPECT_EQ(image->sprite, sprite);
    EXPECT_EQ(image->color, glm::vec4(0.2f, 0.3f, 0.4f, 1.0f));
}

// The image starts without a sprite, and an empty list must not give it one, not even the white
// that fills the space before a first stop.
TEST_F(GradientTest, NoStopsChangeNothing) {
    engine::GameObject* bar = Load(
        engine(),
        Obj("Bar", {Rect(), Comp("Image"), Comp("QVTextureGradientMakerUIImage", {{"_image", Ref("Bar")}})}));
    auto* image = bar->getComponent<engine::Image>();
    bar->getComponent<game::QVTextureGradientMakerUIImage>()->ApplyGradient(
        {}, Maker::QVShaderKind::ShaderSprite, false);
    EXPECT_EQ(image->sprite, nullptr);
}
