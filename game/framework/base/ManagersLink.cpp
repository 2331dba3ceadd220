#include "game/framework/base/ManagersLink.h"

#include "game/framework/base/IArchiveModule.h"
#include "game/framework/base/PerRun.h"

namespace game {

namespace {

ManagersLink::Lookups& Current() {
    return PerRun<ManagersLink::Lookups>();
}

} // namespace

void ManagersLink::Install(const Lookups& lookups) {
    Current() = lookups;
}

bool ManagersLink::HasInstance() {
    return Current().hasInstance && Current().hasInstance();
}

IArchiveModule* ManagersLink::Archive() {
    return Current().archive ? Current().archive() : nullptr;
}

ArchiveCityDataWrapper* ManagersLink::CurrentCityData() {
    IArchiveModule* archive = Archive();
    return archive ? archive->CurrentCityData() : nullptr;
}

bool ManagersLink::ReturnToPool(QVObjectPoolItemBase* item) {
    return Current().returnToPool && Current().returnToPool(item);
}

} // namespace game
