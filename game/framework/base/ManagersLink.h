#pragma once

namespace game {

class ArchiveManager;
class QVObjectPoolItemBase;

// How code below the service holder reaches `Managers.Instance`: the holder installs its lookups when it
// is created, so without a holder every answer is null or false.
class ManagersLink {
public:
    struct Lookups {
        // The holder's archive module, initialising the holder first when it was not yet.
        ArchiveManager* (*archive)() = nullptr;
        bool (*hasInstance)() = nullptr;
        // Parks an object in the holder's pool; false without a holder.
        bool (*returnToPool)(QVObjectPoolItemBase* item) = nullptr;
    };

    static void Install(const Lookups& lookups);

    static bool HasInstance();
    // `Managers.Instance.Archive`.
    static ArchiveManager* Archive();
    static bool ReturnToPool(QVObjectPoolItemBase* item);
};

} // namespace game
