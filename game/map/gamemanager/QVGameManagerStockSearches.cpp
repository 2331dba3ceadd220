// The stock registry's searches: none changes a registry; only the clerk's box search changes the box it
// returns (it reserves it).

#include "game/archive/ArchiveCityDataWrapper.h"
#include "game/archive/ArchiveManager.h"
#include "game/framework/random/RandomGenerator.h"
#include "game/framework/util/UtilShuffler.h"
#include "game/managers/ServiceAccess.h"
#include "game/map/gamemanager/QVGameManager.h"
#include "game/map/gamemanager/QVGameManagerStaff.h"
#include "game/map/gamemanager/QVGameManagerStock.h"
#include "game/map/interactable/ContainerBox/QVPfContainerBox.h"
#include "game/map/interactable/QVPfBoxStorageContainer.h"
#include "game/map/interactable/QVPfStorageBase.h"
#include "game/map/interactable/QVPfStorageContainer.h"
#include "game/map/interactable/QVPfTrashCanBase.h"
#include "game/map/npc/NPCServices.h"
#include "game/staticdata/QVStaticData.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace game {

namespace {

using QVType = QVInteractableType::QVType;
using QVMenuType = QVInteractableType::QVMenuType;
using QVCookingStatus = QVInteractableType::QVCookingStatus;

// Handed to the shuffler for both the draw of a machine and the draw of a table.
constexpr int kShuffleCount = 5;

// An object without a wait line counts as having no room, which keeps it out of the counter
// candidates.
bool HasRoom(const QVPfInteractableObjectBase* object) {
    const IQVCustomerWaitLine* line = object ? object->WaitLine() : nullptr;
    return line && !line->IsFull();
}

// The 0 for a missing line is a fallback: the candidates it is asked about have passed HasRoom and
// so had a line.
int OccupiedPoints(const QVPfInteractableObjectBase* object) {
    const IQVCustomerWaitLine* line = object ? object->WaitLine() : nullptr;
    return line ? line->GetCurrentOccuypingPointCount() : 0;
}

QVGameManagerStaff* StaffRegistry() {
    QVGameManager* manager = QVGameManager::Instance();
    return manager ? manager->Staff() : nullptr;
}

// Returned as a shared pointer, so the settings stay alive while a search is reading them.
std::shared_ptr<QVStaticDataStaffInfo> StaffInfo() {
    QVStaticData* data = QVStaticData::Instance();
    return data ? data->StaffInfo : nullptr;
}

// These types go ahead of others in _ChooseMostNeededBox, however much of them the machine holds.
bool IsFirstStock(QVType type) {
    return type == QVType::Ingredient_Dough || type == QVType::Ingredient_TomatoSauce;
}

// A null component gives the world origin, so a clerk that is not a component still gets an
// answer, measured from there.
glm::vec3 PositionOf(engine::Component* component) {
    return component ? component->transform().position() : glm::vec3(0.0f);
}

} // namespace

// ---- counters ----

std::vector<const QVGameManagerStock::CounterHandle*> QVGameManagerStock::_CounterCandidates() const {
    // A front counter must be open and have room, while a kiosk needs room alone. The pointers
    // lead into the two caches, so they hold until one of those lists changes and should not be
    // kept. Fronts come before kiosks, which decides ties in the search below.
    std::vector<const CounterHandle*> candidates;
    for (const CounterHandle& front : _counterFrontCache)
        if (front && front.get()->IsOpened() && HasRoom(front.object())) candidates.push_back(&front);
    for (const CounterHandle& kiosk : _counterKioskCache)
        if (kiosk && HasRoom(kiosk.object())) candidates.push_back(&kiosk);
    return candidates;
}

// Picks the counter with the fewest occupied points. The strict comparison keeps the earlier of
// two equals: with 2, 1 and 1 occupied the second candidate wins, and a front counter beats a
// kiosk that is equally full.
IQVPfCounterBase* QVGameManagerStock::Counter_GetCounterForCustomerToVisit() const {
    const CounterHandle* chosen = nullptr;
    int fewest = 0;
    for (const CounterHandle* candidate : _CounterCandidates()) {
        const int occupied = OccupiedPoints(candidate->object());
        if (!chosen || occupied < fewest) {
            chosen = candidate;
            fewest = occupied;
        }
    }
    return chosen ? chosen->get() : nullptr;
}

// Builds on the same candidates, so a closed front or a counter whose line is full is left out
// even if a customer is pending there.
std::vector<IQVPfCounterBase*> QVGameManagerStock::Counter_GetCountersForCustomerPending() const {
    std::vector<IQVPfCounterBase*> pending;
    for (const CounterHandle* candidate : _CounterCandidates())
        if (candidate->get()->PendingCustomer()) pending.push_back(candidate->get());
    return pending;
}

// The number is one of counters, not of heads in the lines: two counters with a pending customer
// give 2, however long their lines are.
int QVGameManagerStock::Counter_GetCustomerCountWaitInCounter() const {
    return static_cast<int>(Counter_GetCountersForCustomerPending().size());
}

// ---- boxes and shelves ----

QVPfBoxStorageContainer* QVGameManagerStock::FindBoxStorageToFill() const {
    // A negative index means that the shelf has no empty place. The first shelf with one is taken,
    // without comparing distances.
    for (const auto& [id, shelf] : _boxStorageContainerCaches)
        if (shelf && shelf->FindEmptyStorageIndex() >= 0) return shelf.get();
    return nullptr;
}

// Neither reservation nor the pick-up state is looked at here, unlike in the clerk's search, so
// the box found may already be meant for a clerk.
QVPfContainerBox* QVGameManagerStock::FindContainerBoxWith(QVType type) const {
    for (const auto& [id, box] : _containerBoxCaches)
        if (box && !box->IsEmptyBox() && box->GetCurrentContainingItemType() == type) return box.get();
    return nullptr;
}

// The space is tested too, so the box returned has somewhere to put items.
QVPfContainerBox* QVGameManagerStock::FindEmptyContainerBoxWith() const {
    for (const auto& [id, box] : _containerBoxCaches)
        if (box && box->ContainerBoxSpace() && box->IsEmptyBox()) return box.get();
    return nullptr;
}

// Tries three sources in order: stock that a machine can take, then an empty box, then a box that
// could go onto a shelf. The first two are reserved before they are returned. Null means that
// there is nothing for this clerk to carry.
QVPfContainerBox* QVGameManagerStock::FindContainerBoxForStockClerkToCarry(IQVPfNPCStaffBase* stockClerk,
                                                                           bool getNearestbox,
                                                                           bool pickLeastBox) {
    if (!stockClerk || _containerBoxCaches.empty()) return nullptr;

    std::vector<QVPfContainerBox*> emptyBoxes;
    std::vector<QVPfContainerBox*> stockBoxes;
    std::vector<QVPfContainerBox*> looseBoxes;
    for (const auto& [id, held] : _containerBoxCaches) {
        QVPfContainerBox* box = held.get();
        if (!box || !box->CanPickUp()) continue;
        // Boxes of furniture fall into none of the three lists, so a clerk is not sent for them.
        // The loose boxes are those of the stock boxes that are on no shelf.
        if (box->IsEmptyBox()) {
            emptyBoxes.push_back(box);
        } else if (!QVInteractableType::CanInstallInteractableTypeAtPlace(
                       box->GetCurrentContainingItemType())) {
            stockBoxes.push_back(box);
            if (!box->BoxStorageRef()) looseBoxes.push_back(box);
        }
    }

    // Needed stock: the first unreserved box of each item type that some machine can take.
    const std::shared_ptr<QVStaticDataStaffInfo> staffInfo = StaffInfo();
    const bool mostNeededFirst = staffInfo && staffInfo->StockClerk_PickupMostNeededBoxFirst();
    const int maxMachines = staffInfo ? staffInfo->StockClerk_MaxBoxCountForPickupMostNeededBox() : 0;
    QVPfContainerBox* chosen = nullptr;
    IdMap<std::vector<QVPfContainerBox*>> boxesByMachine;
    std::vector<QVType> typesSeen;
    for (QVPfContainerBox* box : stockBoxes) {
        // Tested before the type is noted, so a reserved box does not hide an unreserved one of
        // the same type further on.
        if (box->IsBoxReserved()) continue;
        const QVType type = box->GetCurrentContainingItemType();
        if (std::ranges::find(typesSeen, type) != typesSeen.end()) continue;
        // Noted before the machine search, so a type that no machine can take is not searched
        // again for its other boxes.
        typesSeen.push_back(type);
        const MachineHandle* machine = _FindMachineToFillWith(QVCookingStatus::Raw, type, false);
        if (!machine) continue;
        // Without the setting, or without staff data at all, the first type that fits a machine
        // settles the choice.
        if (!mostNeededFirst) {
            chosen = box;
            break;
        }
        // Filed under the machine that would take it. As types do not repeat, a machine's list
        // holds one box per item type.
        boxesByMachine[machine->object()->ID()].push_back(box);
        if (static_cast<int>(boxesByMachine.size()) > maxMachines) break;
    }
    // The emptiness test is a precondition of the call, which reads the first machine of the map
    // without checking.
    if (!chosen && !boxesByMachine.empty()) chosen = _ChooseMostNeededBox(boxesByMachine, pickLeastBox);
    if (chosen) {
        // The mark makes the next clerk's search pass over this box. The staff registry is told
        // the item type along with it, which its priority choice can draw on.
        chosen->SetIsBoxReserved(true);
        if (QVGameManagerStaff* staff = StaffRegistry())
            staff->StockClerkBoxToFill_Register(stockClerk, chosen->GetCurrentContainingItemType());
        return chosen;
    }

    for (QVPfContainerBox* box : emptyBoxes) {
        if (box->IsBoxReserved()) continue;
        box->SetIsBoxReserved(true);
        return box;
    }

    // A loose box may go onto a shelf; it is not reserved, and the box's own pick-up test keeps two clerks
    // from carrying it.
    if (looseBoxes.empty() || !FindBoxStorageToFill()) return nullptr;
    // A single box needs neither a draw nor a distance, so the random generator is not advanced.
    if (looseBoxes.size() == 1) return looseBoxes.front();
    if (!getNearestbox) {
        // The result is used directly as an index, so the upper bound has to be exclusive: three
        // boxes need 0, 1 or 2.
        const int index = RandomGenerator::Instance().GetRange(0, static_cast<int>(looseBoxes.size()));
        return looseBoxes[static_cast<std::size_t>(index)];
    }
    const glm::vec3 from = PositionOf(dynamic_cast<engine::Component*>(stockClerk));
    QVPfContainerBox* nearest = nullptr;
    float nearestDistance = 0.0f;
    for (QVPfContainerBox* box : looseBoxes) {
        const float distance = glm::distance(from, box->transform().position());
        // The first box is taken whatever its distance, so the initial 0 is never compared. At
        // equal distances the earlier box stays.
        if (!nearest || distance < nearestDistance) {
            nearest = box;
            nearestDistance = distance;
        }
    }
    return nearest;
}

// A random machine's boxes, dough and tomato sauce first, then the item its trays hold least of.
QVPfContainerBox*
QVGameManagerStock::_ChooseMostNeededBox(IdMap<std::vector<QVPfContainerBox*>>& boxesByMachine,
                                         bool pickLeastBox) const {
    std::vector<std::uint64_t> machineIDs;
    for (const auto& entry : boxesByMachine)
        machineIDs.push_back(entry.first);
    // Shuffling the IDs and taking the front one amounts to a random draw of the machine. The map
    // must not be empty.
    UtilShuffler::ShuffleList(machineIDs, kShuffleCount);
    const std::uint64_t machineID = machineIDs.front();
    // A copy, so the sorting below leaves the caller's map in its old order. The ID came from this
    // map, so the lookup finds it.
    std::vector<QVPfContainerBox*> boxes = *boxesByMachine.find(machineID);

    // Holds the sort keys beside the box, so the stock is looked up once per box and not again in
    // each comparison.
    struct Ranked {
        QVPfContainerBox* box;
        bool first;
        int stock;
    };
    ArchiveCityDataWrapper* city = services::CityData();
    std::vector<Ranked> ranked;
    ranked.reserve(boxes.size());
    for (QVPfContainerBox* box : boxes) {
        const QVType type = box->GetCurrentContainingItemType();
        // Without city data the stock counts as 0 throughout, which leaves the boxes that are not
        // first stock in their old order.
        const int stock =
            city ? city->StockMachine().GetIngredientCount(machineID, QVCookingStatus::Raw, type) : 0;
        ranked.push_back(Ranked{box, IsFirstStock(type), stock});
    }
    // Stable, so equal needs keep registration order and a seeded run repeats.
    std::ranges::stable_sort(ranked, [](const Ranked& a, const Ranked& b) {
        // First stock goes ahead, and two such boxes count as equal. The others are ordered by
        // rising stock. Dough with 9, other items with 4 and 2 and sauce with 1 end up as dough,
        // sauce, 2, 4.
        if (a.first != b.first) return a.first;
        return !a.first && a.stock < b.stock;
    });
    for (std::size_t i = 0; i < ranked.size(); ++i)
        boxes[i] = ranked[i].box;

    // The staff registry gets the sorted list and may name a box of its own choice. If it names
    // none, the most needed box is used.
    if (pickLeastBox)
        if (QVGameManagerStaff* staff = StaffRegistry())
            if (QVPfContainerBox* preferred = staff->StockClerkBoxToFill_GetHighPriority(boxes))
                return preferred;
    return boxes.front();
}

// ---- machines ----

const QVGameManagerStock::MachineHandle*
QVGameManagerStock::_FindMachineToFillWith(QVCookingStatus status, QVType type, bool dontCheckSpace) const {
    // Without static data no machine is offered, even one that would accept the item.
    if (!QVStaticData::HasInstance()) return nullptr;
    for (const auto& [id, held] : _machineAllCache) {
        IQVPfMachineBase* machine = held.get();
        if (!machine || !held.object() || !machine->PrepTray_IsAcceptableIngredient(status, type)) continue;
        // The caller asks only whether some machine takes the item, so full trays do not matter
        // here.
        if (dontCheckSpace) return &held;
        IQVPfPrepTrayBase* tray = machine->PrepTray_GetAvailableTrayToPush(status, type);
        if (!tray) continue;
        // Units lying on the pizza board go back to this tray on a rollback: leave room for them.
        const int pending = machine->WorkingDesk_GetPendingIngredientCount(type);
        if (pending <= 0 ||
            pending + tray->GetContainingIngredientCount() < tray->GetTotalContainerSpaceCount())
            return &held;
    }
    return nullptr;
}

// Gives outside callers the machine alone. The handle version also carries the object, which the
// clerk's search needs for the machine's ID.
IQVPfMachineBase* QVGameManagerStock::FindMachineToFillWith(QVCookingStatus status, QVType type,
                                                            bool dontCheckSpace) const {
    const MachineHandle* held = _FindMachineToFillWith(status, type, dontCheckSpace);
    return held ? held->get() : nullptr;
}

// Both results are cleared first, so false comes with two null pointers. The first machine with a
// tray to take from wins, and of its trays the first.
bool QVGameManagerStock::FindMachinePreparationTryToPopupIngredient(QVCookingStatus status, QVType type,
                                                                    IQVPfMachineBase*& machine,
                                                                    IQVPfPrepTrayBase*& prepTray) const {
    machine = nullptr;
    prepTray = nullptr;
    for (const auto& [id, held] : _machineAllCache) {
        IQVPfMachineBase* candidate = held.get();
        if (!candidate) continue;
        const std::vector<IQVPfPrepTrayBase*> trays =
            candidate->PrepTray_GetAvailableTrayToPopup(status, type);
        if (trays.empty() || !trays.front()) continue;
        machine = candidate;
        prepTray = trays.front();
        return true;
    }
    return false;
}

// Searches the machines and not the storage racks, although CountCompletedMenuObjects counts both.
// A positive count can therefore go with false here.
bool QVGameManagerStock::FindMachineStorageToPopUpCompletedMenu(QVMenuType menu, IQVPfMachineBase*& machine,
                                                                QVPfStorageBase*& storage) const {
    machine = nullptr;
    storage = nullptr;
    for (const auto& [id, held] : _machineAllCache) {
        IQVPfMachineBase* candidate = held.get();
        QVPfStorageBase* found =
            candidate ? candidate->CompletedMenuStorage_FindStorageToPopUpMenu(menu) : nullptr;
        if (!found) continue;
        machine = candidate;
        storage = found;
        return true;
    }
    return false;
}

int QVGameManagerStock::CountCompletedMenuObjects(QVMenuType menu) const {
    if (menu == QVMenuType::None) return 0;
    int count = 0;
    for (const auto& [id, held] : _machineAllCache) {
        IQVPfMachineBase* machine = held.get();
        if (!machine) continue;
        // The first null storage ends the loop, so a machine's storages have to be numbered from 0
        // without gaps. The racks below report a count instead, so a null slot there is skipped
        // and the rest is still counted.
        for (int index = 0; QVPfStorageBase* storage = machine->CompletedMenuStorage_GetStorageOf(index);
             ++index)
            count += storage->CountMenuObjects(menu);
    }
    for (const auto& [id, rack] : _storageContainerCaches) {
        if (!rack) continue;
        for (int index = 0; index < rack->GetStorageCount(); ++index)
            if (QVPfStorageBase* storage = rack->GetStorageOf(index))
                count += storage->CountMenuObjects(menu);
    }
    return count;
}

// Counts what lies in the machines' trays that can give out this raw ingredient. Stock still in
// container boxes is not included.
int QVGameManagerStock::CountRawIngredientObjects(QVType ingredient) const {
    int count = 0;
    for (const auto& [id, held] : _machineAllCache) {
        IQVPfMachineBase* machine = held.get();
        if (!machine) continue;
        for (const IQVPfPrepTrayBase* tray :
             machine->PrepTray_GetAvailableTrayToPopup(QVCookingStatus::Raw, ingredient))
            if (tray) count += tray->GetContainingIngredientCount();
    }
    return count;
}

// Returns the first machine that can cook the menu. For pizza it must also be the right one of two
// machine types.
bool QVGameManagerStock::FindMachineToCook(QVMenuType menu, bool forBaking,
                                           IQVPfMachineBase*& machine) const {
    machine = nullptr;
    if (menu == QVMenuType::None) return false;
    const bool pizza = QVInteractableType::IsMenuTypePizza(menu);
    // Baking asks for the oven and the other step for the pizza machine. For a menu that is not a
    // pizza the flag has no effect.
    const QVType pizzaMachineType =
        forBaking ? QVType::PizzaOvenMachine_PizzaOven : QVType::PizzaMachine_PizzaMachine;
    for (const auto& [id, held] : _machineAllCache) {
        IQVPfMachineBase* candidate = held.get();
        if (!candidate || !held.object() || !candidate->CanCookMenu(menu)) continue;
        if (pizza && held.object()->InteractableType() != pizzaMachineType) continue;
        machine = candidate;
        return true;
    }
    return false;
}

// Looks at type and distance alone: whether the machine has room or can cook something is left to
// the caller.
bool QVGameManagerStock::FindNearestMachine(const glm::vec3& position, QVType machineType,
                                            IQVPfMachineBase*& machine) const {
    machine = nullptr;
    float nearestDistance = 0.0f;
    for (const auto& [id, held] : _machineAllCache) {
        QVPfInteractableObjectBase* object = held.object();
        if (!object || object->InteractableType() != machineType) continue;
        const float distance = glm::distance(position, object->transform().position());
        if (!machine || distance < nearestDistance) {
            machine = held.get();
            nearestDistance = distance;
        }
    }
    return machine != nullptr;
}

// ---- tables ----

bool QVGameManagerStock::TryOccupyTableByCustomer(IQVPfNPCCustomer* customer, IQVPfTableBase*& table,
                                                  int& chairIndex) const {
    // A failed search leaves the caller with null and -1, the pair that UnoccupyCustomerFromTable
    // ignores.
    table = nullptr;
    chairIndex = -1;
    if (!customer) return false;
    // The map itself cannot be shuffled, so pointers to its handles are. They are used within this
    // call and not kept.
    std::vector<const StockHandle<IQVPfTableBase>*> tables;
    for (const auto& entry : _tableCache)
        tables.push_back(&entry.second);
    if (tables.size() >= 2) UtilShuffler::ShuffleList(tables, kShuffleCount);
    for (const auto* held : tables) {
        IQVPfTableBase* candidate = held->get();
        // A table that is being moved is passed over, so nobody is seated at it.
        if (!candidate || !held->object() || held->object()->IsRelocating()) continue;
        // A local index, so a table that refuses the customer cannot leave a stray value in the
        // caller's result.
        int chair = -1;
        if (!candidate->TryOccupyTableForCustomer(customer, chair)) continue;
        table = candidate;
        chairIndex = chair;
        return true;
    }
    return false;
}

void QVGameManagerStock::UnoccupyCustomerFromTable(IQVPfTableBase* table, int chairIndex,
                                                   IQVPfNPCCustomer* customer) const {
    if (table && chairIndex >= 0) table->UnOccupyCustomer(chairIndex, customer);
}

// Adds up the chairs of tables that are being moved as well, which TryOccupyTableByCustomer passes
// over.
int QVGameManagerStock::GetEmptyTableChairCountForCustomer(bool includeTrashChair) const {
    int count = 0;
    for (const auto& [id, held] : _tableCache)
        if (IQVPfTableBase* table = held.get())
            count += table->GetEmptyChairCountForCustomer(includeTrashChair);
    return count;
}

// Applies the same test as the count above but stops at the first table with a chair, which is
// cheaper for a yes or no.
bool QVGameManagerStock::HasEmptyTableChairForCustomer(bool includeTrashChair) const {
    for (const auto& [id, held] : _tableCache)
        if (IQVPfTableBase* table = held.get();
            table && table->GetEmptyChairCountForCustomer(includeTrashChair) > 0)
            return true;
    return false;
}

bool QVGameManagerStock::FindTableToClean(IQVPfTableBase*& table, int& chairIndex) const {
    table = nullptr;
    chairIndex = -1;
    for (const auto& [id, held] : _tableCache) {
        IQVPfTableBase* candidate = held.get();
        if (!candidate || !held.object() || held.object()->IsRelocating()) continue;
        const int chair = candidate->GetChairIndexToClean();
        // The sign is tested first, so the table is not asked about chair -1. A dirty chair that
        // staff cannot occupy sends the search on to the next table.
        if (chair < 0 || !candidate->Staff_CanOccupy(chair)) continue;
        table = candidate;
        chairIndex = chair;
        return true;
    }
    return false;
}

// ---- drink machines and trash cans ----

IQVPfMachineBase* QVGameManagerStock::TryToFindDrinkMachineForCustomer(IQVPfNPCCustomer* customer) const {
    if (!customer || _machineDrinkCache.empty()) return nullptr;
    std::vector<IQVPfMachineBase*> leastBusy;
    int fewest = 0;
    for (const auto& [id, held] : _machineDrinkCache) {
        const IQVCustomerWaitLine* line = held.object() ? held.object()->WaitLine() : nullptr;
        // A machine without a wait line cannot be compared by its crowd, so it is left out.
        if (!held.get() || !line) continue;
        const int waiting = line->WaitingObject_GetCount();
        // A shorter line discards the ties gathered so far. With 2, 1 and 1 waiting, the first
        // machine is listed, the second clears the list and takes its place, and the third joins
        // it, leaving two to draw from.
        if (leastBusy.empty() || waiting < fewest) {
            leastBusy.clear();
            fewest = waiting;
        }
        if (waiting == fewest) leastBusy.push_back(held.get());
    }
    if (leastBusy.empty()) return nullptr;
    if (leastBusy.size() == 1) return leastBusy.front();
    // A tie is drawn afresh for every customer, so equally busy machines share the crowd.
    const int index = RandomGenerator::Instance().GetRange(0, static_cast<int>(leastBusy.size()));
    return leastBusy[static_cast<std::size_t>(index)];
}

QVPfTrashCanBase* QVGameManagerStock::FindNearestTrashCan(const glm::vec3& position, bool includeForPlayer,
                                                          bool includeForCustomer) const {
    if (_trashCanForPlayer.empty() && _trashCanIndoor.empty()) return nullptr;
    QVPfTrashCanBase* nearest = nullptr;
    float nearestDistance = 0.0f;
    // The best can and its distance live outside the lambda, so a second call goes on from the
    // first one's result and the nearest is found across both lists.
    auto consider = [&](const std::vector<engine::Ref<QVPfTrashCanBase>>& cans) {
        for (const auto& held : cans) {
            QVPfTrashCanBase* can = held.get();
            if (!can) continue;
            const float distance = glm::distance(position, can->transform().position());
            if (!nearest || distance < nearestDistance) {
                nearest = can;
                nearestDistance = distance;
            }
        }
    };
    // The flags choose the lists to search. With both off, or with no can in the chosen lists, the
    // answer is null.
    if (includeForPlayer) consider(_trashCanForPlayer);
    if (includeForCustomer) consider(_trashCanIndoor);
    return nearest;
}

} // namespace game
