/*
 * Keeps a table of function pointers that lower code calls through, so it needs no link to the
 * service holder itself.
 */
#include "game/framework/base/ManagersLink.h"

#include "game/framework/base/PerRun.h"

namespace game {

namespace {

ManagersLink::Lookups& Current() {
    return PerRun<ManagersLink::Lookups>();
}

} // namespace

void ManagersLink::Install(const Lookups& lookups) {
    // Replaces the whole table; a lookup left null in the new one answers null or false.
    Current() = lookups;
}

bool ManagersLink::HasInstance() {
    return Current().hasInstance && Current().hasInstance();
}

ArchiveManager* ManagersLink::Archive() {
    return Current().archive ? Current().archive() : nullptr;
}

bool ManagersLink::ReturnToPool(QVObjectPoolItemBase* item) {
    return Current().returnToPool && Current().returnToPool(item);
}

} // namespace game
