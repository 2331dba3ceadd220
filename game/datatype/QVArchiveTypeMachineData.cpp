/*
 * Keeps a machine's contents in ordered tables and turns them into a flat binary record and back.
 * OnLoad and OnSave walk the same sections in the same order, with no tags between them, so a
 * change to one must be matched in the other. The push, remove and query methods work on the
 * tables that loading fills. Two count tables shadow the finished and the ready-to-cook menus;
 * they are not written out but rebuilt while loading, and the push and remove methods adjust them
 * along with the main tables. Lookups use find, which adds nothing, while the methods that add or
 * set use operator[] to create an entry on first use.
 */
#include "game/datatype/QVArchiveTypeMachineData.h"

#include <algorithm>

namespace game {

namespace {

// Width of one saved word, 4 bytes. The loaders build the smallest size of a list entry from it.
constexpr std::size_t kInt = sizeof(std::int32_t);

} // namespace

// ---- saving and loading ----

bool QVArchiveTypeMachineData::OnLoad(BinaryReader& r) {
    QVArchiveTypeObjectDataBase::OnLoad(r);
    _LoadCompletedMenus(r);
    _LoadReadyToCookMenus(r);
    // The slice list is stored as a counted list like the others, although a push leaves just one
    // menu in it.
    const int sliceCount = r.readCount(kInt);
    for (int i = 0; i < sliceCount && r.ok(); ++i)
        if (auto value = r.readEnum<QVMenuType>(); r.ok()) _waitingSlicePizzaMenus.push_back(value);
    // Both tables have the same layout and no marker, so only their order tells raw from cooked.
    // OnSave writes raw first as well.
    _LoadIngredients(r, _ingredientsRaw);
    _LoadIngredients(r, _ingredientsCooked);
    _LoadGrills(r);
    _LoadGrillStatus(r);
    // These are the words declared in this class, not the base class words of the same names,
    // which the base OnLoad has already read.
    r.store(Reserved1, r.readInt32());
    r.store(Reserved2, r.readInt32());
    r.store(Reserved3, r.readInt32());
    return r.ok();
}

// Each storage is an index, a menu count and that many menus. If the count says 3 and the data
// ends after 2, those 2 are stored and counted, and the outer loop then stops.
void QVArchiveTypeMachineData::_LoadCompletedMenus(BinaryReader& r) {
    // The smallest entry is an index and an inner count of zero, two words or 8 bytes.
    const int storages = r.readCount(2 * kInt);
    for (int s = 0; s < storages && r.ok(); ++s) {
        const std::int32_t storageIndex = r.readInt32();
        std::vector<QVMenuType> menus;
        const int count = r.readCount(kInt);
        // An entry whose key was read keeps the inner entries read whole.
        if (!r.ok()) break;
        for (int i = 0; i < count && r.ok(); ++i)
            if (auto value = r.readEnum<QVMenuType>(); r.ok()) menus.push_back(value);
        // Counts the menus that were really read, not the count stated in the data, so the cache
        // agrees with the list stored below. This must come before the move, which gives the list
        // away.
        for (QVMenuType menu : menus)
            _AddCount(_completedMenuCountCache, menu);
        _completedMenus.set(storageIndex, std::move(menus));
    }
}

void QVArchiveTypeMachineData::_LoadReadyToCookMenus(BinaryReader& r) {
    const int storages = r.readCount(2 * kInt);
    for (int s = 0; s < storages && r.ok(); ++s) {
        const std::int32_t storageIndex = r.readInt32();
        PositionTable positions;
        // Each inner entry is a position and a menu, two words.
        const int count = r.readCount(2 * kInt);
        // An entry whose key was read keeps the inner entries read whole.
        if (!r.ok()) break;
        for (int i = 0; i < count && r.ok(); ++i) {
            const std::int32_t position = r.readInt32();
            const auto menu = r.readEnum<QVMenuType>();
            // A position whose menu could not be read is dropped, so no half-read pair enters the
            // table.
            if (!r.ok()) break;
            positions.set(position, menu);
        }
        // Counts from the filled table and not inside the read loop, so the cache reflects the
        // positions the table ended up holding.
        for (const auto& [position, menu] : positions)
            _AddCount(_readyToCookMenuCountCache, menu);
        _readyToCookMenu.set(storageIndex, std::move(positions));
    }
}

// Reads type and count pairs into the given table. The pair is stored only after the count was
// read too, so a type at the very end of broken data leaves no entry.
void QVArchiveTypeMachineData::_LoadIngredients(BinaryReader& r, IngredientCountTable& table) {
    const int count = r.readCount(2 * kInt);
    for (int i = 0; i < count && r.ok(); ++i) {
        const auto type = r.readEnum<QVInteractableType::QVType>();
        if (auto value = r.readInt32(); r.ok()) table.set(type, value);
    }
}

void QVArchiveTypeMachineData::_LoadGrills(BinaryReader& r) {
    const int grills = r.readCount(2 * kInt);
    for (int g = 0; g < grills && r.ok(); ++g) {
        const std::int32_t grillIndex = r.readInt32();
        GrillPointTable points;
        // A point entry is its index plus one full ingredient record, 4 + 36 = 40 bytes. SavedSize
        // must therefore follow any change to the fields the ingredient record saves.
        const int count = r.readCount(kInt + QVDataTypeIngredientType::SavedSize);
        // An entry whose key was read keeps the inner entries read whole.
        if (!r.ok()) break;
        for (int i = 0; i < count && r.ok(); ++i) {
            const std::int32_t point = r.readInt32();
            QVDataTypeIngredientType ingredient;
            // Loads into a local first, so a record cut off in the middle never reaches the
            // grill's table.
            ingredient._OnLoad(r);
            if (!r.ok()) break;
            points.set(point, ingredient);
        }
        _ingredientsInGrill.set(grillIndex, std::move(points));
    }
}

// Reads the working state of the grills, which is kept apart from their ingredients: a grill can
// have a state and no ingredients, or the reverse.
void QVArchiveTypeMachineData::_LoadGrillStatus(BinaryReader& r) {
    const int count = r.readCount(kInt + QVArchiveTypeGrillWorkingStatus::SavedSize);
    for (int i = 0; i < count && r.ok(); ++i) {
        const std::int32_t grillIndex = r.readInt32();
        QVArchiveTypeGrillWorkingStatus status;
        status.OnLoad(r);
        if (!r.ok()) break;
        _grillWorkingStatus.set(grillIndex, status);
    }
}

// Writes the sections in the order OnLoad reads them, with a count ahead of each list. Inner
// tables that have become empty are still written, as an index with a count of zero. The two menu
// count tables are left out because loading recomputes them.
bool QVArchiveTypeMachineData::OnSave(BinaryWriter& w) {
    QVArchiveTypeObjectDataBase::OnSave(w);
    w.writeCount(_completedMenus.size());
    for (const auto& [storageIndex, menus] : _completedMenus) {
        w.writeInt32(storageIndex);
        w.writeCount(menus.size());
        for (QVMenuType menu : menus)
            w.writeEnum(menu);
    }
    w.writeCount(_readyToCookMenu.size());
    for (const auto& [storageIndex, positions] : _readyToCookMenu) {
        w.writeInt32(storageIndex);
        w.writeCount(positions.size());
        for (const auto& [position, menu] : positions) {
            w.writeInt32(position);
            w.writeEnum(menu);
        }
    }
    w.writeCount(_waitingSlicePizzaMenus.size());
    for (QVMenuType menu : _waitingSlicePizzaMenus)
        w.writeEnum(menu);
    // Goes through pointers so that the tables are not copied, raw before cooked as OnLoad
    // expects.
    for (const IngredientCountTable* table : {&_ingredientsRaw, &_ingredientsCooked}) {
        w.writeCount(table->size());
        for (const auto& [type, count] : *table) {
            w.writeEnum(type);
            w.writeInt32(count);
        }
    }
    w.writeCount(_ingredientsInGrill.size());
    for (const auto& [grillIndex, points] : _ingredientsInGrill) {
        w.writeInt32(grillIndex);
        w.writeCount(points.size());
        for (const auto& [point, ingredient] : points) {
            w.writeInt32(point);
            ingredient._OnSave(w);
        }
    }
    w.writeCount(_grillWorkingStatus.size());
    for (const auto& [grillIndex, status] : _grillWorkingStatus) {
        w.writeInt32(grillIndex);
        status.OnSave(w);
    }
    w.writeInt32(Reserved1);
    w.writeInt32(Reserved2);
    w.writeInt32(Reserved3);
    return true;
}

// ---- menu counts ----

void QVArchiveTypeMachineData::_AddCount(MenuCountTable& counts, QVMenuType menu) {
    ++counts[menu];
}

// Never goes below zero and does not create an entry for an unknown menu. A menu that drops to
// zero keeps its entry in the table.
void QVArchiveTypeMachineData::_LowerCount(MenuCountTable& counts, QVMenuType menu) {
    if (std::int32_t* count = counts.find(menu)) *count = std::max(0, *count - 1);
}

// ---- finished menus ----

bool QVArchiveTypeMachineData::PushCompletedMenu(int storageIndex, QVMenuType menu) {
    if (storageIndex < 0) return false;
    _completedMenus[storageIndex].push_back(menu);
    _AddCount(_completedMenuCountCache, menu);
    return true;
}

// Takes out a single copy, the one pushed last. The storage entry stays even when its list becomes
// empty, and the count is lowered only if a menu was really removed.
bool QVArchiveTypeMachineData::RemoveCompletedMenu(int storageIndex, QVMenuType menu) {
    if (storageIndex < 0) return false;
    std::vector<QVMenuType>* menus = _completedMenus.find(storageIndex);
    if (menus == nullptr) return false;
    const auto last = std::find(menus->rbegin(), menus->rend(), menu);
    if (last == menus->rend()) return false;
    // A reverse iterator's base lies one element past the one it refers to, hence the step before
    // the conversion. With A, B, A, C and A to remove, last refers to index 2 and its base to
    // index 3; after the step the base is index 2, and A, B, C remain.
    menus->erase(std::next(last).base());
    _LowerCount(_completedMenuCountCache, menu);
    return true;
}

// Answers from the cache for all storages together, without walking the lists. A menu that was
// never counted gives 0.
int QVArchiveTypeMachineData::GetCompletedMenuCount(QVMenuType menu) const {
    const std::int32_t* count = _completedMenuCountCache.find(menu);
    return count ? *count : 0;
}

// ---- pizzas waiting to be baked ----

bool QVArchiveTypeMachineData::PushReadyToCookMenu(int storageIndex, int pushIndex, QVMenuType menu) {
    if (storageIndex < 0 || pushIndex < 0) return false;
    _readyToCookMenu[storageIndex].set(pushIndex, menu);
    _AddCount(_readyToCookMenuCountCache, menu);
    return true;
}

// The menu passed in is used only to lower the right count; the entry itself is found by storage
// and position. Callers must pass the menu that stands there.
bool QVArchiveTypeMachineData::RemoveReadyToCookMenu(int storageIndex, int pushIndex, QVMenuType menu) {
    if (storageIndex < 0) return false;
    PositionTable* positions = _readyToCookMenu.find(storageIndex);
    if (positions == nullptr || !positions->remove(pushIndex)) return false;
    _LowerCount(_readyToCookMenuCountCache, menu);
    return true;
}

int QVArchiveTypeMachineData::GetReadyToCookMenuCount(QVMenuType menu) const {
    const std::int32_t* count = _readyToCookMenuCountCache.find(menu);
    return count ? *count : 0;
}

// ---- slice desk ----

void QVArchiveTypeMachineData::WaitingToSliceMenu_Push(QVMenuType menu) {
    if (menu == QVMenuType::None) return;
    _waitingSlicePizzaMenus.assign(1, menu);
}

QVInteractableType::QVMenuType QVArchiveTypeMachineData::WaitingToSliceMenu_Peek() const {
    return _waitingSlicePizzaMenus.empty() ? QVMenuType::None : _waitingSlicePizzaMenus.front();
}

// Empties the whole list and not just its front, so the waiting count is 0 afterwards. On an empty
// desk it returns None.
QVInteractableType::QVMenuType QVArchiveTypeMachineData::WaitingToSliceMenu_Pop() {
    const QVMenuType menu = WaitingToSliceMenu_Peek();
    _waitingSlicePizzaMenus.clear();
    return menu;
}

// ---- loaded ingredients ----

const QVArchiveTypeMachineData::IngredientCountTable*
QVArchiveTypeMachineData::_IngredientsOf(QVCookingStatus cookedStatus) const {
    if (cookedStatus == QVCookingStatus::Raw) return &_ingredientsRaw;
    if (cookedStatus == QVCookingStatus::Cooked) return &_ingredientsCooked;
    return nullptr;
}

QVArchiveTypeMachineData::IngredientCountTable*
QVArchiveTypeMachineData::GetAllIngredients(QVCookingStatus status) {
    // The cast only takes off the const added by the shared const lookup. This method is itself
    // non-const, so the table may be changed through the result.
    return const_cast<IngredientCountTable*>(_IngredientsOf(status));
}

int QVArchiveTypeMachineData::GetIngredientCount(QVCookingStatus cookedStatus,
                                                 QVInteractableType::QVType ingredientType) const {
    const IngredientCountTable* table = _IngredientsOf(cookedStatus);
    const std::int32_t* count = table ? table->find(ingredientType) : nullptr;
    return count ? *count : 0;
}

bool QVArchiveTypeMachineData::PushIngredient(QVCookingStatus cookedStatus,
                                              QVInteractableType::QVType ingredientType, int count) {
    IngredientCountTable* table = GetAllIngredients(cookedStatus);
    if (table == nullptr) return false;
    (*table)[ingredientType] += count;
    return true;
}

// Takes one unit. An entry that reaches zero stays in the table: with 1 unit loaded, the first
// call succeeds and leaves 0, and the second returns false.
bool QVArchiveTypeMachineData::PopupIngredient(QVCookingStatus cookedStatus,
                                               QVInteractableType::QVType ingredientType) {
    IngredientCountTable* table = GetAllIngredients(cookedStatus);
    std::int32_t* count = table ? table->find(ingredientType) : nullptr;
    if (count == nullptr || *count <= 0) return false;
    --*count;
    return true;
}

// ---- grills ----

QVDataTypeIngredientType* QVArchiveTypeMachineData::_GrillPoint(int grillIndex, int pointIndex) {
    GrillPointTable* points = _ingredientsInGrill.find(grillIndex);
    return points ? points->find(pointIndex) : nullptr;
}

// Creates the grill's table on first use. The indices are not checked, and the result is always
// true.
bool QVArchiveTypeMachineData::PushIngredientInGrill(int grillIndex, int grillingPointIndex,
                                                     const QVDataTypeIngredientType& ingredient) {
    _ingredientsInGrill[grillIndex].set(grillingPointIndex, ingredient);
    return true;
}

bool QVArchiveTypeMachineData::SetIngredientInGrillCookingStatus(int grillIndex, int grillingPointIndex,
                                                                 QVCookingStatus cookingStatus) {
    QVDataTypeIngredientType* point = _GrillPoint(grillIndex, grillingPointIndex);
    if (point == nullptr) return false;
    point->CookingStatus = cookingStatus;
    return true;
}

bool QVArchiveTypeMachineData::SetIngredientInGrillCookingStartTime(
    int grillIndex, int grillingPointIndex, const engine::DateTime& cookingStartTime) {
    QVDataTypeIngredientType* point = _GrillPoint(grillIndex, grillingPointIndex);
    if (point == nullptr) return false;
    point->CookingStartTime = cookingStartTime;
    return true;
}

// Copies the entry out. On failure the caller's object is left untouched.
bool QVArchiveTypeMachineData::GetIngredientInGrill(int grillIndex, int grillPointIndex,
                                                    QVDataTypeIngredientType& ingredient) const {
    const GrillPointTable* points = _ingredientsInGrill.find(grillIndex);
    const QVDataTypeIngredientType* stored = points ? points->find(grillPointIndex) : nullptr;
    if (stored == nullptr) return false;
    ingredient = *stored;
    return true;
}

// Leaves the grill's table in place even when its last point goes, so a known grill is not
// necessarily an occupied one.
bool QVArchiveTypeMachineData::RemoveIngredientFromGrill(int grillIndex, int grillPointIndex) {
    GrillPointTable* points = _ingredientsInGrill.find(grillIndex);
    return points != nullptr && points->remove(grillPointIndex);
}

// Drops the grill's whole point table and returns false if there was none. The working status of
// the grill is not touched.
bool QVArchiveTypeMachineData::RemoveAllIngredientsInGrill(int grillIndex) {
    return _ingredientsInGrill.remove(grillIndex);
}

QVArchiveTypeMachineData::GrillPointTable*
QVArchiveTypeMachineData::GetAllIngredientsInGrill(int grillIndex) {
    return _ingredientsInGrill.find(grillIndex);
}

std::optional<std::vector<int>> QVArchiveTypeMachineData::GetAllGrillIndicesHasIngredient() const {
    std::vector<int> indices;
    for (const auto& [grillIndex, points] : _ingredientsInGrill)
        if (!points.empty()) indices.push_back(grillIndex);
    if (indices.empty()) return std::nullopt;
    return indices;
}

// Returns the lowest free point below maxCount, or -1 when there is none. With points 0, 1 and 3
// taken, a maxCount of 4 gives 2 and a maxCount of 2 gives -1.
int QVArchiveTypeMachineData::GetEmptyPointIndexInGrill(int grillIndex, int maxCount) const {
    if (maxCount <= 0) return -1;
    const GrillPointTable* points = _ingredientsInGrill.find(grillIndex);
    // A grill without a table has every point free, and point 0 is in range because maxCount is at
    // least 1 here.
    if (points == nullptr) return 0;
    for (int point = 0; point < maxCount; ++point)
        if (!points->contains(point)) return point;
    return -1;
}

QVInteractableType::QVGrillWorkingStatus
QVArchiveTypeMachineData::GetGrillWorkingStatus(int grillIndex) const {
    const QVArchiveTypeGrillWorkingStatus* status = _grillWorkingStatus.find(grillIndex);
    return status ? status->WorkingStatus : QVGrillWorkingStatus::None;
}

// Creates the grill's entry if needed. Status and start time are set separately, so setting one
// leaves the other as it was.
void QVArchiveTypeMachineData::SetGrillWorkingStatus(int grillIndex, QVGrillWorkingStatus workingStatus) {
    _grillWorkingStatus[grillIndex].WorkingStatus = workingStatus;
}

engine::DateTime QVArchiveTypeMachineData::GetGrillWorkingStartTime(int grillIndex) const {
    const QVArchiveTypeGrillWorkingStatus* status = _grillWorkingStatus.find(grillIndex);
    // An unknown grill gives a default DateTime, so check the status as well when the difference
    // matters.
    return status ? status->WorkingStartTime : engine::DateTime();
}

void QVArchiveTypeMachineData::SetGrillWorkingStartTime(int grillIndex, const engine::DateTime& t) {
    _grillWorkingStatus[grillIndex].WorkingStartTime = t;
}

} // namespace game
