/*
 * Fills the screens of a tag with the icon, name, unlock state and price of its one menu type when
 * it starts. RefreshUnlockStatus and RefreshPrice can run again later: they read the city data
 * afresh and push one result to all linked screens, so the tag keeps no copy that could go stale.
 */
#include "game/map/interactable/QVPfMenuTag.h"

#include "engine/render/SpriteAssets.h"
#include "game/archive/ArchiveManager.h"
#include "game/framework/util/AfxGlobal.h"
#include "game/managers/ServiceAccess.h"
#include "game/managers/locale/QVLocaleHandler.h"
#include "game/staticdata/QVStaticData.h"

namespace game {

void QVPfMenuTag::_MyAwake() {
    QVPfInteractableObjectBase::_MyAwake();
    _pivot = &transform();
}

void QVPfMenuTag::_MyStart() {
    QVPfInteractableObjectBase::_MyStart();
    _RefreshIconAndName();
    RefreshUnlockStatus();
    RefreshPrice();
}

void QVPfMenuTag::_RefreshIconAndName() {
    std::shared_ptr<const engine::Sprite> icon;
    QVStaticData* tables = QVStaticData::Instance();
    // A missing table or row leaves the icon null, and that null is still handed to the screens.
    if (tables && tables->MenuInfo)
        if (const auto* row = tables->MenuInfo->MenuInfoOf(_menuType))
            icon = engine::SpriteAssets::of(engine()).find(row->MenuIconMain());
    const std::string name =
        QVLocaleHandler::HasInstance() ? QVLocaleHandler::Instance().NameOf(_menuType) : "";
    _ForEachScreen([&](QVPfMenuTagScreen& screen) {
        screen.SetMenuIcon(icon);
        screen.SetMenuName(name);
    });
}

void QVPfMenuTag::RefreshUnlockStatus() {
    ArchiveCityDataWrapper* city = services::CityData();
    // Without city data the screens keep whatever they showed before.
    if (!city) return;
    const bool acquired = city->MenuPrice().IsMenuAcquired(_menuType);
    _ForEachScreen([&](QVPfMenuTagScreen& screen) { screen.SetAcquired(acquired); });
}

void QVPfMenuTag::RefreshPrice() {
    ArchiveCityDataWrapper* city = services::CityData();
    if (!city) return;
    const std::string text =
        AfxGlobal::PriceToString(city->MenuPrice().GetPriceOf(_menuType), false, true, true);
    _ForEachScreen([&](QVPfMenuTagScreen& screen) { screen.SetPriceString(text); });
}

// The argument is ignored: even a request for gravity leaves the body kinematic.
void QVPfMenuTag::EnableGravity(bool) {
    if (engine::Rigidbody* rigid = Rigid()) rigid->setKinematic(true);
}

} // namespace game
