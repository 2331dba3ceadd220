/*
 * Draws one store service's card and answers its two buttons. Each redraw works out the state
 * afresh from the static tables and the city data, then activates one of three roots: locked, not
 * opened or opened. The open button only forwards the click to whoever set
 * OnButtonOpenStoreService, while the locked button explains the first condition still unmet. A
 * redraw is needed after any change to the city data, since the card does not watch for it.
 */
#include "game/ui/orderapp/QVPfUIOrderAppPageManageCafeServiceItem.h"

#include "engine/core/GameObject.h"
#include "game/archive/ArchiveCityDataWrapper.h"
#include "game/framework/util/AfxGlobal.h"
#include "game/managers/Managers.h"
#include "game/managers/ServiceAccess.h"
#include "game/managers/locale/QVLocaleHandler.h"
#include "game/staticdata/QVStaticData.h"
#include "game/ui/orderapp/OrderAppSupport.h"

namespace game {

namespace {

using Service = DescriptorElement::QVStoreServiceType;
using Pack = DescriptorElement::QVOrderAppServiceType;

// These are the only services that _UpdateUI can make available; for any other one the card stays
// locked.
bool NeedsGrowthPack(Service service) {
    return service == Service::DriveThru || service == Service::Delivery;
}

// Returns just the opening tag, green when met and red when not; the caller must append the
// closing one.
std::string Colour(bool met) {
    return met ? "<#00ff00>" : "<#ff0000>";
}

} // namespace

// _posCenter and _btnForLocked are left out because the card works without them. A service of None
// also counts as incomplete.
bool QVPfUIOrderAppPageManageCafeServiceItem::_HasRequiredParts() const {
    return _pivot && _storeServiceType != Service::None && _rootNotOpened && _rootOpened && _rootLocked &&
           _imageIcon && _textCafeServiceName && _textCafeServiceDescription && _textOpeningCost &&
           _textOpenCondition && _btnOpenCafeService;
}

void QVPfUIOrderAppPageManageCafeServiceItem::awake() {
    if (!_HasRequiredParts()) return;
    _btnOpenCafeService->OnButtonClicked =
        boundArgs<QVPfUISimpleButton*>(QVPfUISimpleButton::Callback([this](QVPfUISimpleButton*) {
            // Looked up at the time of the click, so the page may set the callback after awake has
            // run.
            if (OnButtonOpenStoreService) OnButtonOpenStoreService(this);
        }));
    if (_btnForLocked)
        _btnForLocked->OnButtonClicked = boundArgs<QVPfUISimpleButton*>(
            QVPfUISimpleButton::Callback([this](QVPfUISimpleButton*) { _OnButtonForLocked(); }));
}

// If a manager, table or required part is missing, it returns before touching anything and the
// card keeps its earlier look.
void QVPfUIOrderAppPageManageCafeServiceItem::_UpdateUI() {
    QVStaticData* tables = orderapp::Tables();
    ArchiveCityDataWrapper* city = services::CityData();
    if (!tables || !tables->StoreService || !Managers::HasInstance() || !QVLocaleHandler::HasInstance() ||
        !city || !_HasRequiredParts())
        return;
    const QVLocaleHandler& locale = QVLocaleHandler::Instance();
    _imageIcon->sprite = orderapp::SpriteNamed(tables->StoreService->GetServiceIcon(_storeServiceType));
    _textCafeServiceName->setText(locale.NameOfStoreService(_storeServiceType));
    _textCafeServiceDescription->setText(locale.DescriptionOfStoreServcie(_storeServiceType));
    const int unlockLevel = tables->StoreService->GetUnlockLevelOf(_storeServiceType);
    const int section = tables->StoreService->GetUnlockStoreSectionOf(_storeServiceType);
    const bool levelReached = orderapp::StoreLevel() >= unlockLevel;
    const bool packOwned = city->ExpansionPack().IsExpansionPackPurchased(Pack::StoreGrowthPack);
    const bool sectionOwned = city->GlobalData().IsSectionOwned(section);
    // Each condition is coloured by itself, so the player sees which one is lacking. With level 8
    // reached, no pack and section 3 not owned, the level part is green, the pack name and the
    // section word are red, and the number 3 is yellow. The section part is dropped when the
    // number is 0.
    if (NeedsGrowthPack(_storeServiceType)) {
        std::string condition = Colour(levelReached) +
                                orderapp::LocalizedFormat("TextUnlockAt", std::to_string(unlockLevel)) +
                                "</color>";
        condition +=
            Colour(packOwned) + ", " + locale.NameOfOrderAppService(Pack::StoreGrowthPack) + "</color>";
        if (section > 0)
            condition += ", " + Colour(sectionOwned) + orderapp::Localized("TextSECTION") +
                         "</color> <#ffff00>" + std::to_string(section) + "</color>";
        _textOpenCondition->setText(condition);
    }
    // All conditions must hold together. At store level 10 with unlock level 8 and the pack
    // bought, a section not yet owned still keeps the card locked.
    const bool available = levelReached && NeedsGrowthPack(_storeServiceType) && packOwned && sectionOwned;
    const bool opened = city->GlobalData().StoreService_IsOpened(_storeServiceType);
    // The three expressions exclude one another, so exactly one root is active. A service marked
    // opened whose conditions are not met shows as locked.
    _rootLocked->gameObject().setActive(!available);
    _rootOpened->gameObject().setActive(available && opened);
    _rootNotOpened->gameObject().setActive(available && !opened);
    _textOpeningCost->setText(
        AfxGlobal::PriceToString(tables->StoreService->GetOpeningCost(_storeServiceType), false, true, true));
}

// One click gives at most one message, tested in the order level, pack, section. At level 5 of 8
// without the pack, only the level is mentioned; the pack comes up once the level is reached.
void QVPfUIOrderAppPageManageCafeServiceItem::_OnButtonForLocked() {
    QVStaticData* tables = orderapp::Tables();
    ArchiveCityDataWrapper* city = services::CityData();
    if (!Managers::HasInstance() || !tables || !tables->StoreService || !city) return;
    const int unlockLevel = tables->StoreService->GetUnlockLevelOf(_storeServiceType);
    const int section = tables->StoreService->GetUnlockStoreSectionOf(_storeServiceType);
    if (orderapp::StoreLevel() < unlockLevel) {
        Managers::Instance()->UtilShowInformMessageRaiseStoreLevel(unlockLevel);
    } else if (NeedsGrowthPack(_storeServiceType)) {
        if (!city->ExpansionPack().IsExpansionPackPurchased(Pack::StoreGrowthPack))
            orderapp::ShowKeyMessage("HowToBuyStoreGrowthPack");
        else if (!city->GlobalData().IsSectionOwned(section))
            Managers::Instance()->UtilShowInformMessageOpenSection(section);
    }
}

} // namespace game
