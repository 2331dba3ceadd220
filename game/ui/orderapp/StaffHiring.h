#pragma once

#include "game/datatype/DescriptorElement.h"

#include <string>

namespace game {

class ArchiveCityDataWrapper;
class QVStaticData;

// What the staff cards, the staff pages and the hire dialog share: whether a staff member may be hired and
// whether a temporary hire is running.
namespace staffhiring {

struct StaffAvailability {
    bool packOwned = false;
    int unlockLevel = 0;
    bool levelReached = false;
    int unlockSection = 0;
    bool sectionOwned = false;
    // A cashier while every opened counter already has one.
    bool cashierBlocked = false;
    // A chef while the city has a staff-workable machine without one; always true for other roles.
    bool chefAllowed = true;
    bool hiredPermanently = false;
    bool hiredTemporarily = false;
    bool available = false;
};

StaffAvailability AvailabilityOf(ArchiveCityDataWrapper& city, const QVStaticData& tables,
                                 DescriptorElement::QVStaffType staff);

// Hired temporarily (by the saved status alone) and its working-hour time not over; a duration of 0 or
// less counts as running.
bool IsTemporaryHireInForce(ArchiveCityDataWrapper& city, DescriptorElement::QVStaffType staff);

// The rich-text unlock condition of a member that is not available.
std::string UnlockConditionText(const StaffAvailability& availability);

// The first unmet condition as an inform message; nothing when every condition is met.
void ShowLockedMessage(const StaffAvailability& availability);

} // namespace staffhiring
} // namespace game
