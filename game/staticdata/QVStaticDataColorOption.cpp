/*
 * Turns the outline mode of the colour table into depth-test and width settings on the two outline
 * materials. The values are written into the material objects themselves, so everything that
 * shares them sees the change.
 */
#include "game/staticdata/QVStaticDataColorOption.h"

namespace game {

namespace {

// Depth-test comparison codes of the outline shaders.
constexpr int kZTestLessEqual = 4;
constexpr int kZTestGreater = 5;
constexpr int kZTestAlways = 8;

struct ModeSettings {
    int maskZTest;
    int fillZTest;
    bool drawWidth;
};

// Returns false and leaves `out` alone for a number that is no member of the enumeration.
bool settingsOf(QVOutlineMaterialAppendMode mode, ModeSettings& out) {
    using Mode = QVOutlineMaterialAppendMode;
    switch (mode) {
    case Mode::DrawAll:
        out = {kZTestAlways, kZTestAlways, true};
        return true;
    case Mode::DrawVisible:
        out = {kZTestAlways, kZTestLessEqual, true};
        return true;
    case Mode::DrawHidden:
        out = {kZTestAlways, kZTestGreater, true};
        return true;
    case Mode::DrawWithSilhouette:
        out = {kZTestLessEqual, kZTestAlways, true};
        return true;
    case Mode::DrawSilhouetteOnly:
        out = {kZTestLessEqual, kZTestGreater, false};
        return true;
    }
    return false;
}

} // namespace

void QVStaticDataColorOption::InitializeData() {
    // Without the fill material nothing is applied, not even the mask's depth test.
    if (!OutlineFillMaterial) return;
    if (OutlineInteractableColorOverride)
        OutlineFillMaterial->setColor("_OutlineColor", OutlineInteractableColor);
    ModeSettings settings{};
    // An unknown mode keeps the materials' depth tests and width, though the colour above is
    // already set.
    if (!settingsOf(OutlineMode, settings)) return;
    if (OutlineMaskMaterial) OutlineMaskMaterial->setFloat("_ZTest", static_cast<float>(settings.maskZTest));
    OutlineFillMaterial->setFloat("_ZTest", static_cast<float>(settings.fillZTest));
    // DrawSilhouetteOnly, for example, gives mask test 4, fill test 5 and width 0, whatever
    // OutlineWidth says.
    OutlineFillMaterial->setFloat("_OutlineWidth", settings.drawWidth ? OutlineWidth : 0.0f);
}

} // namespace game
