#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/data/ExtraFieldConverters.h"
#include "game/datatype/DescriptorElement.h"
#include "game/datatype/QVInteractableType.h"
#include "game/map/gamemanager/QVGameManagerBase.h"

#include <map>
#include <set>
#include <vector>

namespace engine {
class Component;
}

namespace game {

class IQVPfNPCStaffBase;
class QVPfContainerBox;

// The staff on the floor, at most one character per staff type: creates them at their spawn and ready
// points with the work speed of their upgrade level, ends temporary hires once their working time is used
// up, and spreads the stock clerks over the item types that need boxes.
class QVGameManagerStaff : public QVGameManagerBase {
public:
    using QVStaffType = DescriptorElement::QVStaffType;
    using QVType = QVInteractableType::QVType;
    static constexpr float _TempStaffCheckPeriod = 1.0f;

    static void describe(engine::FieldList<QVGameManagerStaff>& fields) {
        fields.inherit<QVGameManagerBase>().field("_rootStaff", &QVGameManagerStaff::_rootStaff);
    }

    // Registered but not started; null for missing points, an unknown or registered type, or no template.
    IQVPfNPCStaffBase* CreateStaffAt(QVStaffType type, engine::Transform* spawnPoint,
                                     const std::vector<engine::Transform*>* readyPoints);
    IQVPfNPCStaffBase* FindStaff(QVStaffType type) const;
    // Registers and starts it; false for null or a type already registered.
    bool AddStaff(IQVPfNPCStaffBase* staff);
    // Unregisters its type and destroys it at once.
    void RemoveStaff(IQVPfNPCStaffBase* staff);
    void NotifyStaffUpgraded(QVStaffType type);

    bool IsJobSeekerCashierInMap() const {
        return _IsJobSeekerInMap(&DescriptorElement::Staff_IsTypeCashier);
    }
    bool IsJobSeekerStockClerkInMap() const {
        return _IsJobSeekerInMap(&DescriptorElement::Staff_IsTypeStockClerk);
    }
    bool IsJobSeekerBusserInMap() const { return _IsJobSeekerInMap(&DescriptorElement::Staff_IsTypeBusser); }

    // Which item types the stock clerks are fetching: a clerk registers when it takes hold of a box and
    // unregisters when it lets go. Virtual so a test can watch the registry's box choice.
    virtual void StockClerkBoxToFill_Register(IQVPfNPCStaffBase* stockClerk, QVType ingredientType);
    virtual void StockClerkBoxToFill_Unregister(IQVPfNPCStaffBase* stockClerk, QVType ingredientType);
    // The candidate whose item type the fewest clerks are fetching (the earlier candidate among equals);
    // the first candidate when none holds items; null for an empty list.
    virtual QVPfContainerBox*
    StockClerkBoxToFill_GetHighPriority(const std::vector<QVPfContainerBox*>& candidate);

    void Cleanup() override;

protected:
    void _MyUpadate() override;
    void _UpdateForTemporaryStaff(float deltaTime);
    void _ClearStaff(bool onlyTemporarilyStaff);
    bool _IsJobSeekerInMap(bool (*isRole)(QVStaffType)) const;
    static float _ActionSpeedOf(QVStaffType type);

    // The character and a handle that reads null once its object is gone.
    struct _StaffEntry {
        IQVPfNPCStaffBase* staff = nullptr;
        engine::Ref<engine::Component> handle;
        IQVPfNPCStaffBase* get() const { return handle ? staff : nullptr; }
    };

    engine::Ref<engine::Transform> _rootStaff;
    std::map<QVStaffType, _StaffEntry> _allStaffs;
    float _elapsedFromLastCheck = 0.0f;
    std::map<QVType, std::set<IQVPfNPCStaffBase*>> _stockClerkBoxToFill;
    std::set<IQVPfNPCStaffBase*> _stockClerkHoldingBox;
};

} // namespace game
