#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/data/ExtraFieldConverters.h"
#include "game/datatype/DescriptorElement.h"
#include "game/framework/objectpool/QVObjectPoolItemType.h"
#include "game/map/gamemanager/QVGameManagerBase.h"

namespace engine {
class Component;
}

namespace game {

class IQVPfNPCADBase;
class IQVPfNPCStaffBase;

// The rewarded-advert characters: the promoter, who raises the customer flow while hired, and the
// investor. At most one of each.
class QVGameManagerNPC : public QVGameManagerBase {
public:
    using QVStaffType = DescriptorElement::QVStaffType;

    static void describe(engine::FieldList<QVGameManagerNPC>& fields) {
        fields.inherit<QVGameManagerBase>().field("_rootNPC", &QVGameManagerNPC::_rootNPC);
    }

    // Started at once; null for a missing point, when it already exists, or without a template.
    IQVPfNPCADBase* CreatePRStaff(engine::Transform* spawnPoint, engine::Transform* readyPoint);
    IQVPfNPCADBase* CreateInvestor(engine::Transform* spawnPoint, engine::Transform* readyPoint);
    void RemovePRStaff() { _Remove(_adPRStaff); }
    void RemoveInvestor() { _Remove(_adInvestor); }
    // The investor for `ADStaff_Investor`, the promoter for `ADStaff_PRStaff`, null otherwise.
    IQVPfNPCADBase* GetCurrentADStaff(QVStaffType staffType) const;
    // True while the stored character still exists (also while parked back in the pool).
    bool HasADStaffInMap(QVStaffType type) const;

    void Cleanup() override;

protected:
    struct _ADEntry {
        IQVPfNPCADBase* character = nullptr;
        IQVPfNPCStaffBase* staff = nullptr;
        engine::Ref<engine::Component> handle;
        bool exists() const { return static_cast<bool>(handle); }
    };

    IQVPfNPCADBase* _Create(QVObjectPoolItemType poolType, _ADEntry& slot, engine::Transform* spawnPoint,
                            engine::Transform* readyPoint);
    static void _Remove(_ADEntry& entry);

    engine::Ref<engine::Transform> _rootNPC;
    _ADEntry _adPRStaff;
    _ADEntry _adInvestor;
};

} // namespace game
