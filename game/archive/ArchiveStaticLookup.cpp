/*
 * Answers questions from the static balance tables and supplies a fallback when a table is absent.
 * Each lookup fetches the shared instance anew, so it sees the tables as they are at that moment,
 * and checks the table it needs before reading it. Depending on the method, a missing answer is an
 * empty optional, a fixed number or false. Rows are copied out, so callers hold no pointers into
 * the tables.
 */
#include "game/archive/ArchiveStaticLookup.h"

#include "game/staticdata/QVStaticData.h"

namespace game {

namespace {

QVStaticData* tables() {
    return QVStaticData::Instance();
}

} // namespace

bool ArchiveStaticLookup::HasStaticData() {
    // True means only that the instance exists. Single tables may still be null, which is why the
    // lookups below test their own.
    return tables() != nullptr;
}

std::optional<std::vector<QVDataTypeIngredientType>> ArchiveStaticLookup::MenuIngredientsOf(QVMenuType menu) {
    QVStaticData* data = tables();
    if (!data || !data->MenuInfo) return std::nullopt;
    const auto* row = data->MenuInfo->MenuInfoOf(menu);
    // An empty ingredient list is treated like a missing row, so a returned list has at least one
    // element.
    if (!row || row->Ingredients.empty()) return std::nullopt;
    return row->Ingredients;
}

float ArchiveStaticLookup::DefaultMenuPriceOf(QVMenuType menu) {
    QVStaticData* data = tables();
    if (!data || !data->MenuInfo || !data->MenuPriceOption) return 0.0f;
    // Ingredients costing 10 in total with a multiplier of 1.5 give a price of 15. Both tables are
    // needed for this.
    return data->MenuInfo->AllIngredientPriceFor(menu) * data->MenuPriceOption->GlobalMarketPriceMultiplier;
}

std::optional<int> ArchiveStaticLookup::StaffMaxUpgradeLevelOf(DescriptorElement::QVStaffType type) {
    QVStaticData* data = tables();
    if (!data || !data->StaffInfo) return std::nullopt;
    return data->StaffInfo->GetMaxUpgradeLevelOf(type);
}

float ArchiveStaticLookup::HiringDurationOnRewardAD() {
    QVStaticData* data = tables();
    // The && binds tighter than the ?:, so the fallback covers a missing instance as well as a
    // missing table.
    return data && data->StaffInfo ? data->StaffInfo->HiringDurationOnRewardAD() : 21600.0f;
}

int ArchiveStaticLookup::MaximumCustomerToVisitStore() {
    QVStaticData* data = tables();
    return data && data->StoreOption ? data->StoreOption->MaximumCustomerToVisitStore : 20;
}

int ArchiveStaticLookup::ExtraCustomerCountPerSectionLevel() {
    QVStaticData* data = tables();
    return data && data->StoreOption ? data->StoreOption->ExtraCustomerCountPerSectionLevel : 2;
}

int ArchiveStaticLookup::CustomerMaxCountToWaitMenu() {
    QVStaticData* data = tables();
    return data && data->StoreOption ? data->StoreOption->CustomerMaxCountToWaitMenu : 5;
}

int ArchiveStaticLookup::TotalTaskCount() {
    QVStaticData* data = tables();
    return data && data->TaskInfo ? data->TaskInfo->GetTotalTaskCount() : 0;
}

std::optional<ArchiveStaticLookup::TaskRow> ArchiveStaticLookup::TaskOf(int taskIndex) {
    QVStaticData* data = tables();
    // A missing instance, a missing task table and an index without a row all end as the same
    // null, so one check below is enough.
    const QVStaticTaskInfoData* row = data && data->TaskInfo ? data->TaskInfo->TaskOf(taskIndex) : nullptr;
    if (!row) return std::nullopt;
    // Copied field by field: a field added to TaskRow keeps its default until it is also assigned
    // here.
    TaskRow task;
    task.TaskType = row->TaskType;
    task.TotalCount = row->TotalCount;
    task.TargetInt = row->TargetInt;
    task.TargetInteractableType = row->TargetInteractableType;
    task.TargetRecipeType = row->TargetRecipeType;
    task.TargetStaffType = row->TargetStaffType;
    task.TargetOrderAppServiceType = row->TargetOrderAppServiceType;
    return task;
}

std::optional<float> ArchiveStaticLookup::CustomerAdditionalTipOf(QVType type) {
    QVStaticData* data = tables();
    const auto* items = data ? data->InventoryItemInfo() : nullptr;
    const auto* row = items ? items->InventoryInfoItemOf(type) : nullptr;
    if (!row) return std::nullopt;
    // A row whose tip is 0 still returns a value, which keeps it distinct from a type without a
    // row.
    return row->CustomerAdditionalTip;
}

bool ArchiveStaticLookup::CanPlaceInStorage(QVType itemToPlace, QVType storageType) {
    QVStaticData* data = tables();
    const auto* items = data ? data->InventoryItemInfo() : nullptr;
    return items && items->CanPlaceInStorage(itemToPlace, storageType);
}

int ArchiveStaticLookup::ContainableCountOfItem(QVType type) {
    QVStaticData* data = tables();
    const auto* items = data ? data->InventoryItemInfo() : nullptr;
    // Works in two steps: the item gives its space type, and the space type gives the slot count.
    // Without the item table the count is 0.
    return items ? QVInteractableType::ContainableCountOf(items->GetSpaceTypeOf(type)) : 0;
}

} // namespace game
