/*
 * Pairs saved dirty flags with lists of callbacks that exist only in memory. A caller adds a
 * listener for an ID, keeps the returned handle and passes both back to remove it. SetDirty is the
 * method that triggers the calls.
 */
#pragma once

#include "engine/util/OrderedDictionary.h"
#include "game/datatype/DescriptorElement.h"
#include "game/framework/archivebase/FileArchiveBase.h"

#include <functional>
#include <vector>

namespace game {

// Notification flags of the level game, with change listeners that are not saved.
class ArchiveNotification : public FileArchiveBase {
public:
    static constexpr std::int32_t Signature = 0x10D21863;
    using Listener = std::function<void(std::int32_t id, bool dirty)>;
    // Identifies one added listener for its removal.
    using ListenerHandle = std::uint64_t;

    void SetDirty(std::int32_t id, bool dirty);
    bool GetDirty(std::int32_t id) const;
    ListenerHandle AddNotificationListener(std::int32_t id, Listener onEvent);
    void RemoveNotificationListener(std::int32_t id, ListenerHandle handle);
    void RemoveAllNotificationListener();

protected:
    void _OnClear() override;
    bool _OnLoad(BinaryReader& r) override;
    bool _OnSave(BinaryWriter& w) override;

private:
    // Two std::function objects cannot be compared with each other, so the handle is what finds an
    // entry again.
    struct Subscription {
        ListenerHandle handle;
        Listener listener;
    };
    using Event = std::vector<Subscription>;

    std::int32_t _signature = Signature;
    std::int32_t _version = 1;
    // SetDirty only ever stores true here; clean IDs have no entry.
    engine::OrderedDictionary<std::int32_t, bool> _notifications;
    engine::OrderedDictionary<DescriptorElement::QVCharacterType, bool> _notificationCharacter;
    engine::OrderedDictionary<std::int32_t, Event> _OnNotificationChanged;
    engine::OrderedDictionary<DescriptorElement::QVCharacterType, Event> _OnNotificationCharacterChanged;
    engine::OrderedDictionary<std::int32_t, Event> _OnNotificationSpaceInInventoryChanged;
    // One counter serves all IDs and is not reset by clearing or by removing listeners, so handles
    // run 1, 2, 3 whatever IDs they belong to.
    ListenerHandle _nextHandle = 1;
};

} // namespace game
