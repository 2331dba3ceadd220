#include "game/ui/popup/PopupTexts.h"

#include "engine/text/TextFormat.h"
#include "game/managers/locale/QVLocaleHandler.h"

namespace game {

namespace {
constexpr float kMillilitresPerUnit = 300.0f;
}

std::string SyrupVolumeText(int count) {
    // The float division keeps the fraction: 5 units give 5 * 300 / 1000 = 1.5.
    const float litres = static_cast<float>(count) * kMillilitresPerUnit / 1000.0f;
    return engine::formatText(engine::DecimalMode::Point, "{0:0.##} L", {litres});
}

std::string PopupLocalized(const char* key) {
    return QVLocaleHandler::HasInstance() ? QVLocaleHandler::Instance().GetLocalizedString(key) : key;
}

} // namespace game
