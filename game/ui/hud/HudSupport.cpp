/*
 * Gives HUD code guarded access to shared services, prepares list row templates and keeps the link
 * to the order speed-up object. The lookups test for an instance first and return null, or the key
 * itself for text, so callers must handle null tables and a null pool.
 */
#include "game/ui/hud/HudSupport.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RecyclingListView.h"
#include "game/archive/ArchiveManager.h"
#include "game/controller/InStoreScreenServices.h"
#include "game/framework/base/PerRun.h"
#include "game/managers/Managers.h"
#include "game/managers/ServiceAccess.h"
#include "game/managers/locale/QVLocaleHandler.h"
#include "game/staticdata/QVStaticData.h"

namespace game::hud {

QVStaticData* Tables() {
    return QVStaticData::HasInstance() ? QVStaticData::Instance() : nullptr;
}

ObjectPoolManager* Pool() {
    return Managers::HasInstance() ? Managers::Instance()->ObjectPool() : nullptr;
}

std::string Localized(const std::string& key) {
    return QVLocaleHandler::HasInstance() ? QVLocaleHandler::Instance().GetLocalizedString(key) : key;
}

bool EnsureRowTemplate(engine::RecyclingListView& list, const std::string& name) {
    if (name.empty()) return false;
    // Makes repeated calls cheap: a template already known is neither searched for nor registered
    // again.
    if (list.hasTemplate(name)) return true;
    engine::Transform* row = list.transform().find(name);
    if (!row) return false;
    // The row serves as a pattern from here on, so it is switched off and doesn't show up beside
    // the list's real rows.
    row->gameObject().setActive(false);
    list.registerTemplate(row->gameObject());
    return true;
}

} // namespace game::hud

namespace game {

namespace {

struct OrderSpeedUpLink {
    IQVGameManagerOrderSpeedUp* speedUp = nullptr;
};

} // namespace

IQVGameManagerOrderSpeedUp* IQVGameManagerOrderSpeedUp::Instance() {
    // Null until something registers, and again after it unregisters.
    return PerRun<OrderSpeedUpLink>().speedUp;
}

void IQVGameManagerOrderSpeedUp::Register(IQVGameManagerOrderSpeedUp* speedUp) {
    PerRun<OrderSpeedUpLink>().speedUp = speedUp;
}

void IQVGameManagerOrderSpeedUp::Unregister(IQVGameManagerOrderSpeedUp* speedUp) {
    auto& link = PerRun<OrderSpeedUpLink>();
    // Only the object currently linked can clear the link: if B registers after A, a late
    // Unregister from A leaves B in place.
    if (link.speedUp == speedUp) link.speedUp = nullptr;
}

} // namespace game
