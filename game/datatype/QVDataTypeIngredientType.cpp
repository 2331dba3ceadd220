/*
 * Builds, saves, checks and resets one ingredient or menu entry. An entry names either an
 * ingredient or a menu when built through the constructors, and the other field keeps its None
 * default.
 */
#include "game/datatype/QVDataTypeIngredientType.h"

#include "game/framework/archivebase/ArchiveClock.h"

namespace game {

// The start time comes from the archive clock at construction, so an entry that is set down later
// needs its time set again.
QVDataTypeIngredientType::QVDataTypeIngredientType(QVType ingredientType, QVCookingStatus cookingStatus)
    : IngredientType(ingredientType), CookingStatus(cookingStatus), IngredientCount(1),
      CookingStartTime(ArchiveClock::UtcNow()) {
}

QVDataTypeIngredientType::QVDataTypeIngredientType(QVMenuType menuType, QVCookingStatus cookingStatus)
    : MenuType(menuType), CookingStatus(cookingStatus), IngredientCount(1),
      CookingStartTime(ArchiveClock::UtcNow()) {
}

// Four words, the date and three reserved words. With SavedSize at 36, the seven words take 28
// bytes and leave 8 for the date.
void QVDataTypeIngredientType::_OnLoad(BinaryReader& r) {
    r.store(IngredientType, r.readEnum<QVType>());
    r.store(MenuType, r.readEnum<QVMenuType>());
    r.store(CookingStatus, r.readEnum<QVCookingStatus>());
    r.store(IngredientCount, r.readInt32());
    r.store(CookingStartTime, r.readDateTime());
    r.store(_reserved1, r.readInt32());
    r.store(_reserved2, r.readInt32());
    r.store(_reserved3, r.readInt32());
}

void QVDataTypeIngredientType::_OnSave(BinaryWriter& w) const {
    w.writeEnum(IngredientType);
    w.writeEnum(MenuType);
    w.writeEnum(CookingStatus);
    w.writeInt32(IngredientCount);
    w.writeDateTime(CookingStartTime);
    w.writeInt32(_reserved1);
    w.writeInt32(_reserved2);
    w.writeInt32(_reserved3);
}

// An entry built from a menu has no ingredient type, so it fails here even with a count of 1.
bool QVDataTypeIngredientType::IsValid() const {
    const bool rawOrCooked =
        CookingStatus == QVCookingStatus::Raw || CookingStatus == QVCookingStatus::Cooked;
    return IngredientType != QVType::None && rawOrCooked && IngredientCount > 0;
}

// Differs from a default-constructed entry, which has status None and a count of 0. The result
// still fails IsValid, as its ingredient type is None.
void QVDataTypeIngredientType::Reset() {
    IngredientType = QVType::None;
    MenuType = QVMenuType::None;
    CookingStatus = QVCookingStatus::Raw;
    IngredientCount = 1;
    CookingStartTime = ArchiveClock::UtcNow();
}

const std::vector<QVInteractableType::QVType>& QVDataTypeIngredientType::_GetAllIngredientTypes() {
    return QVInteractableType::GetAllInteractableTypes();
}

const std::vector<QVInteractableType::QVMenuType>& QVDataTypeIngredientType::_GetAllMenuTypes() {
    return QVInteractableType::GetAllMenuTypes();
}

// The choices come from the shared list for making menus, not from the full set of cooking states.
const std::vector<QVInteractableType::QVCookingStatus>& QVDataTypeIngredientType::_GetAllCookingStatus() {
    return QVInteractableType::GetAllCookedStatusToMakeMenu();
}

} // namespace game
