#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/data/ExtraFieldConverters.h"
#include "game/datatype/QVInteractableType.h"
#include "game/map/gamemanager/QVGameManagerBase.h"

#include <vector>

namespace game {

class IQVPfNPCStaffBase;
class QVPfContainerBox;

// The hired staff on the floor and their temporary hires.
class QVGameManagerStaff : public QVGameManagerBase {
public:
    static void describe(engine::FieldList<QVGameManagerStaff>& fields) {
        fields.inherit<QVGameManagerBase>().field("_rootStaff", &QVGameManagerStaff::_rootStaff);
    }

    // Which item types the stock clerks are fetching. The coordination itself comes with the staff
    // registry; until then nothing is counted and no box is preferred.
    virtual void StockClerkBoxToFill_Register(IQVPfNPCStaffBase* /*stockClerk*/,
                                              QVInteractableType::QVType /*ingredientType*/) {}
    virtual void StockClerkBoxToFill_Unregister(IQVPfNPCStaffBase* /*stockClerk*/,
                                                QVInteractableType::QVType /*ingredientType*/) {}
    // The candidate whose item type the fewest clerks are fetching; null when none is preferred.
    virtual QVPfContainerBox*
    StockClerkBoxToFill_GetHighPriority(const std::vector<QVPfContainerBox*>& /*candidate*/) {
        return nullptr;
    }

protected:
    engine::Ref<engine::Transform> _rootStaff;
};

} // namespace game
