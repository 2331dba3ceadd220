/*
 * Tracks dirty flags by integer ID and calls the listeners registered for an ID when its flag is
 * set. Setting a flag stores true and unsetting it removes the entry, so a missing entry reads as
 * clean. Both flag tables go into the archive, and loading must read them in the order in which
 * saving writes them. Listeners live only in memory and stay attached when the flags are cleared.
 */
#include "game/archive/ArchiveNotification.h"

#include "game/archive/ArchiveFields.h"

#include <algorithm>

namespace game {

void ArchiveNotification::SetDirty(std::int32_t id, bool dirty) {
    const bool* stored = _notifications.find(id);
    if (stored != nullptr && *stored == dirty) return;
    // The table changes before any listener runs, so a listener that calls GetDirty sees the new
    // value.
    if (dirty)
        _notifications.set(id, true);
    else
        _notifications.remove(id);
    if (const Event* event = _OnNotificationChanged.find(id)) {
        const Event listeners = *event; // a listener may add or remove listeners
        // A listener removed during this loop is still called in this round, and one added during
        // it is not called by the loop.
        for (const Subscription& s : listeners)
            s.listener(id, dirty);
    }
}

bool ArchiveNotification::GetDirty(std::int32_t id) const {
    const bool* stored = _notifications.find(id);
    return stored != nullptr && *stored;
}

ArchiveNotification::ListenerHandle ArchiveNotification::AddNotificationListener(std::int32_t id,
                                                                                 Listener onEvent) {
    const ListenerHandle handle = _nextHandle++;
    _OnNotificationChanged[id].push_back(Subscription{handle, onEvent});
    // A late listener catches up at once if a flag is stored for the ID; otherwise its first call
    // comes from SetDirty. It runs before the caller has received the handle.
    if (const bool* stored = _notifications.find(id)) onEvent(id, *stored);
    return handle;
}

void ArchiveNotification::RemoveNotificationListener(std::int32_t id, ListenerHandle handle) {
    Event* event = _OnNotificationChanged.find(id);
    if (event == nullptr) return;
    // The ID and the handle must belong together: a handle added under another ID matches nothing
    // and the list stays as it was.
    std::erase_if(*event, [handle](const Subscription& s) { return s.handle == handle; });
}

void ArchiveNotification::RemoveAllNotificationListener() {
    _OnNotificationChanged.clear();
    _OnNotificationCharacterChanged.clear();
    _OnNotificationSpaceInInventoryChanged.clear();
}

void ArchiveNotification::_OnClear() {
    _notifications.clear();
    _notificationCharacter.clear();
}

bool ArchiveNotification::_OnLoad(BinaryReader& r) {
    if (!ArchiveFields::ReadHeader(r, _signature, _version)) return false;
    ArchiveFields::ReadFlagTable(r, _notifications);
    ArchiveFields::ReadFlagTable(r, _notificationCharacter);
    return true;
}

bool ArchiveNotification::_OnSave(BinaryWriter& w) {
    ArchiveFields::WriteHeader(w, _signature, _version);
    ArchiveFields::WriteFlagTable(w, _notifications);
    ArchiveFields::WriteFlagTable(w, _notificationCharacter);
    ArchiveFields::WriteZeros(w, 5);
    return true;
}

} // namespace game
