/*
 * Gathers the hiring conditions of a staff member into one record and turns that record into text
 * or a message. AvailabilityOf reads the city and the static tables once; UnlockConditionText and
 * ShowLockedMessage then work from its result alone, so they reflect the moment it was taken.
 * Whether a temporary hire is still running is a separate question, answered from the saved status
 * and the store's clock.
 */
#include "game/ui/orderapp/StaffHiring.h"

#include "game/archive/ArchiveCityDataWrapper.h"
#include "game/archive/IStoreSimulation.h"
#include "game/managers/Managers.h"
#include "game/managers/locale/QVLocaleHandler.h"
#include "game/staticdata/QVStaticData.h"
#include "game/ui/orderapp/OrderAppSupport.h"

#include <algorithm>

namespace game::staffhiring {

namespace {

using Staff = DescriptorElement::QVStaffType;

// Closes the colour tag itself, so that coloured parts can be joined without one colour running
// into the next.
std::string Coloured(bool met, const std::string& text) {
    return (met ? "<#00ff00>" : "<#ff0000>") + text + "</color>";
}

// Looks at the saved status only, not at the time left. A missing list counts as not hired.
bool HasTemporaryStatus(ArchiveCityDataWrapper& city, Staff staff) {
    const auto temporary = city.Staff().GetAllHiredStaff(false, true);
    return temporary && std::ranges::find(*temporary, staff) != temporary->end();
}

} // namespace

StaffAvailability AvailabilityOf(ArchiveCityDataWrapper& city, const QVStaticData& tables, Staff staff) {
    StaffAvailability a;
    const QVStaticDataStaffInfo* info = tables.StaffInfo.get();
    a.packOwned =
        city.ExpansionPack().IsExpansionPackPurchased(DescriptorElement::QVOrderAppServiceType::StaffPack);
    // Without a staff table the level and the section both fall back to 0.
    a.unlockLevel = info ? info->UnlockStoreLevelOf(staff) : 0;
    a.levelReached = city.GlobalData().StoreLevel_GetCurrentLevel() >= a.unlockLevel;
    a.unlockSection = info ? info->UnlockSectionOf(staff) : 0;
    a.sectionOwned = city.GlobalData().IsSectionOwned(a.unlockSection);
    // With two opened counters, one cashier leaves room for another, while two block the next.
    a.cashierBlocked =
        DescriptorElement::Staff_IsTypeCashier(staff) &&
        city.Staff().Cashier_GetCounterCount(true, true) >= city.GlobalData().Counter_GetOpenedCount();
    // Counts chefs against machines: two chefs and three machines allow one more, three and three
    // do not.
    a.chefAllowed = !DescriptorElement::Staff_IsTypeChef(staff) ||
                    city.Staff().Chef_GetCount(true, true) < city.StockMachine().GetAllMachineCount(true);
    a.hiredPermanently = city.Staff().IsStaffHiredPermanantly(staff);
    a.hiredTemporarily = HasTemporaryStatus(city, staff);
    // Someone already hired stays available whatever the conditions say. A hired cashier can read
    // as cashierBlocked once every counter is filled, yet must not turn into a locked member.
    a.available = a.hiredPermanently || a.hiredTemporarily ||
                  (a.levelReached && a.sectionOwned && a.chefAllowed && a.packOwned && !a.cashierBlocked);
    return a;
}

bool IsTemporaryHireInForce(ArchiveCityDataWrapper& city, Staff staff) {
    if (!HasTemporaryStatus(city, staff)) return false;
    const float duration = city.Staff().GetTemporarilyStaffHiredDuration(staff);
    if (duration <= 0.0f) return true;
    const IStoreSimulation* store = IStoreSimulation::Instance();
    // A hire with a limit needs the running store to measure its time, so without one it counts as
    // over. The end is exclusive: a duration of 600 is over at 600 elapsed seconds.
    return store && store->ElapsedSecondsForWorkingHour(city.Staff().GetHiredStartDay(staff),
                                                        city.Staff().GetHiredStartSeconds(staff)) < duration;
}

// The pack and the level are always listed, green when met and red when not. A section appears
// only if its number is above 0, and the counter and machine conditions only while they stand in
// the way.
std::string UnlockConditionText(const StaffAvailability& a) {
    const std::string pack = QVLocaleHandler::HasInstance()
                                 ? QVLocaleHandler::Instance().NameOfOrderAppService(
                                       DescriptorElement::QVOrderAppServiceType::StaffPack)
                                 : std::string();
    std::string text = Coloured(a.packOwned, pack);
    text += ", " + Coloured(a.levelReached,
                            orderapp::Localized("TextStoreLevel") + " " + std::to_string(a.unlockLevel));
    if (a.unlockSection > 0)
        text += ", " + Coloured(a.sectionOwned,
                                orderapp::Localized("TextSECTION") + " " + std::to_string(a.unlockSection));
    if (a.cashierBlocked) text += ", " + Coloured(false, orderapp::Localized("TextUnlockAdditionalCounter"));
    if (!a.chefAllowed)
        text += ", " + Coloured(false, orderapp::Localized("TextPurchaseAdditionalCookingStation"));
    return text;
}

void ShowLockedMessage(const StaffAvailability& a) {
    if (!Managers::HasInstance()) return;
    // The order of the branches sets the priority, and a single message is shown: a member lacking
    // both level and pack gets only the level message. Section 0 is passed over, as in the
    // condition text.
    if (!a.levelReached)
        Managers::Instance()->UtilShowInformMessageRaiseStoreLevel(a.unlockLevel);
    else if (!a.packOwned)
        orderapp::ShowKeyMessage("HowToBuyStaffPack");
    else if (a.unlockSection > 0 && !a.sectionOwned)
        Managers::Instance()->UtilShowInformMessageOpenSection(a.unlockSection);
    else if (a.cashierBlocked)
        orderapp::ShowKeyMessage("HowToOpenAdditionalCashierDesk");
    else if (!a.chefAllowed)
        orderapp::ShowKeyMessage("HowToPurchaseAdditionalMachine");
}

} // namespace game::staffhiring
