#pragma once

#include "engine/behaviour/SharedValue.h"
#include "engine/core/Ref.h"
#include "game/datatype/DescriptorElement.h"
#include "game/datatype/QVInteractableType.h"
#include "game/datatype/QVNPCAnimType.h"
#include "game/map/npc/QVNPCStatusTypes.h"

namespace game {

class QVCustomerWaitLine;
class QVPfInteractableObjectBase;
class QVPfCounterBase;
class QVPfMachineBase;
class QVPfNPCCustomer;

// The tree variables of the game: one value type each, with the conversion from() for parameter
// defaults. Objects whose own classes come with the stock, kitchen and table areas are held as
// interactables (boxes, tables, trash cans, dirty trays) and reached through their tree interfaces
// (BehaviourTreeServices.h); the rest are held by their own classes, declared here only.
class QVSharedContainerBox final
    : public engine::bt::SharedValue<QVSharedContainerBox, engine::Ref<QVPfInteractableObjectBase>> {};
class QVSharedCounter final : public engine::bt::SharedValue<QVSharedCounter, engine::Ref<QVPfCounterBase>> {
};
class QVSharedCustomer final
    : public engine::bt::SharedValue<QVSharedCustomer, engine::Ref<QVPfNPCCustomer>> {};
class QVSharedCustomerStatus final
    : public engine::bt::SharedValue<QVSharedCustomerStatus, QVCustomerStatus> {};
class QVSharedCustomerTalkType final
    : public engine::bt::SharedValue<QVSharedCustomerTalkType, DescriptorElement::QVCustomerTalkType> {};
class QVSharedInteractableObject final
    : public engine::bt::SharedValue<QVSharedInteractableObject, engine::Ref<QVPfInteractableObjectBase>> {};
class QVSharedInteractableType final
    : public engine::bt::SharedValue<QVSharedInteractableType, QVInteractableType::QVType> {};
class QVSharedMachine final : public engine::bt::SharedValue<QVSharedMachine, engine::Ref<QVPfMachineBase>> {
};
class QVSharedMenuType final
    : public engine::bt::SharedValue<QVSharedMenuType, QVInteractableType::QVMenuType> {};
// Starts with a new empty list; from() shares the caller's list.
class QVSharedMenuTypeList final
    : public engine::bt::SharedList<QVSharedMenuTypeList, QVInteractableType::QVMenuType> {};
class QVSharedNPCAnimType final : public engine::bt::SharedValue<QVSharedNPCAnimType, QVNPCAnimType> {};
class QVSharedStaffHiringStatus final
    : public engine::bt::SharedValue<QVSharedStaffHiringStatus, QVHiringStatus> {};
class QVSharedStaffStatus final : public engine::bt::SharedValue<QVSharedStaffStatus, QVStaffStatus> {};
class QVSharedTable final
    : public engine::bt::SharedValue<QVSharedTable, engine::Ref<QVPfInteractableObjectBase>> {};
class QVSharedTrashCanBase final
    : public engine::bt::SharedValue<QVSharedTrashCanBase, engine::Ref<QVPfInteractableObjectBase>> {};
class QVSharedTrayTrash final
    : public engine::bt::SharedValue<QVSharedTrayTrash, engine::Ref<QVPfInteractableObjectBase>> {};
class QVSharedWaitLine final
    : public engine::bt::SharedValue<QVSharedWaitLine, engine::Ref<QVCustomerWaitLine>> {};

} // namespace game
