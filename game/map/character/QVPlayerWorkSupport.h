/*
 * Gives the player's work code short access to managers, saves, messages and tutorial counts
 * without repeating the singleton checks. Pointers returned here must be tested by the caller,
 * while the helpers that act simply do nothing when their holder is missing. TutorialCount reads
 * the same saved count that CountTutorial raises, so the two together limit how often a hint
 * appears.
 */
#pragma once

#include "engine/text/TextFormat.h"
#include "game/archive/ArchiveCityDataWrapper.h"
#include "game/archive/ArchiveManager.h"
#include "game/managers/ADManagerBase.h"
#include "game/managers/AudioManager.h"
#include "game/managers/Managers.h"
#include "game/managers/ObjectPoolManager.h"
#include "game/managers/ServiceAccess.h"
#include "game/managers/locale/QVLocaleHandler.h"
#include "game/map/gamemanager/QVGameManager.h"
#include "game/map/gamemanager/QVGameManagerStock.h"

#include <string>
#include <string_view>

// The services the player's work steps reach for, each null when its holder is missing.
namespace game::playerwork {

// Refusals and notices stay on screen this long.
inline constexpr float kInformSeconds = 1.0f;

using services::Archive;
using services::CityData;
using services::GameManager;

inline ObjectPoolManager* Pool() {
    return Managers::HasInstance() ? Managers::Instance()->ObjectPool() : nullptr;
}
inline AudioManager* Audio() {
    return Managers::HasInstance() ? Managers::Instance()->Audio() : nullptr;
}
inline QVGameManagerStock* Stock() {
    QVGameManager* manager = GameManager();
    return manager ? manager->Stock() : nullptr;
}
inline void OfferInterstitial() {
    if (Managers::HasInstance())
        if (ADManagerBase* ad = Managers::Instance()->AD()) ad->ShowInterstitial(0);
}
inline void InformKey(const std::string& key) {
    if (Managers::HasInstance())
        Managers::Instance()->UtilShowInformMessageWithLocalizedKey(key, kInformSeconds);
}
// Empty text is dropped, so the empty results of Localized and FillFormat can be passed in without
// showing a blank message.
inline void Inform(const std::string& text) {
    if (Managers::HasInstance() && !text.empty()) Managers::Instance()->UtilShowInformMessage(text);
}
// The key's text; empty without the localisation handler.
inline std::string Localized(std::string_view key) {
    return QVLocaleHandler::HasInstance() ? QVLocaleHandler::Instance().GetLocalizedString(key)
                                          : std::string();
}
inline bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}
// A localised format filled only when it holds its "{0" placeholder; otherwise empty.
inline std::string FillFormat(std::string_view key, const std::string& arg0) {
    const std::string format = Localized(key);
    // Looking for "{0" without the closing brace also accepts placeholders with a format part,
    // such as "{0:N0}". A missing localisation handler yields an empty format, which ends here as
    // well.
    if (!Contains(format, "{0")) return {};
    return engine::formatText(engine::DecimalMode::Point, format, {arg0});
}
// Without the archive the answer is 0, the same as for a tutorial not yet shown, so a test for
// zero or less passes.
inline int TutorialCount(std::int32_t id) {
    ArchiveManager* archive = Archive();
    return archive ? archive->Tutorial().GetTutorialShowCountForTutorialID(id) : 0;
}
// Adds one showing per call. Callers do this after the hint has been shown or its task completed.
inline void CountTutorial(std::int32_t id) {
    if (ArchiveManager* archive = Archive())
        archive->Tutorial().AddTutorialShowCountForTutorialID(id, 1, true);
}

} // namespace game::playerwork
