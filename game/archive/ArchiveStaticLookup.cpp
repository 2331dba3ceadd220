#include "game/archive/ArchiveStaticLookup.h"

namespace game {

bool ArchiveStaticLookup::HasStaticData() {
    return false;
}

std::optional<std::vector<QVDataTypeIngredientType>> ArchiveStaticLookup::MenuIngredientsOf(QVMenuType) {
    return std::nullopt;
}

float ArchiveStaticLookup::DefaultMenuPriceOf(QVMenuType) {
    return 0.0f;
}

std::optional<int> ArchiveStaticLookup::StaffMaxUpgradeLevelOf(DescriptorElement::QVStaffType) {
    return std::nullopt;
}

float ArchiveStaticLookup::HiringDurationOnRewardAD() {
    return 21600.0f;
}

int ArchiveStaticLookup::MaximumCustomerToVisitStore() {
    return 20;
}

int ArchiveStaticLookup::ExtraCustomerCountPerSectionLevel() {
    return 2;
}

int ArchiveStaticLookup::CustomerMaxCountToWaitMenu() {
    return 5;
}

int ArchiveStaticLookup::TotalTaskCount() {
    return 0;
}

std::optional<ArchiveStaticLookup::TaskRow> ArchiveStaticLookup::TaskOf(int) {
    return std::nullopt;
}

std::optional<float> ArchiveStaticLookup::CustomerAdditionalTipOf(QVType) {
    return std::nullopt;
}

bool ArchiveStaticLookup::CanPlaceInStorage(QVType, QVType) {
    return false;
}

int ArchiveStaticLookup::ContainableCountOfItem(QVType) {
    return 0;
}

} // namespace game
