/*
 * Answers lookups by section level from two caches over _storeSections: a map for single rows and
 * a sorted list of levels. Each query calls verifyCaches first, directly or through rowOf, so the
 * first one builds both. Rows must therefore be loaded before any query and left in place after
 * it.
 */
#include "game/staticdata/QVStaticDataStoreSection.h"

#include <algorithm>

namespace game {

void QVStaticDataStoreSection::verifyCaches() {
    // The map doubles as the built flag for both caches. It is set even with no rows, so an early
    // query fixes an empty result.
    if (_storeSectionsMapCache) return;
    _storeSectionsMapCache.emplace();
    _storeSectionsListCache.clear();
    for (const _QVStoreSectionInfo& row : _storeSections) {
        (*_storeSectionsMapCache)[row.SectionLevel] = &row;
        _storeSectionsListCache.push_back(row.SectionLevel);
    }
    if (_storeSectionsListCache.size() > 1) std::ranges::sort(_storeSectionsListCache);
}

const QVStaticDataStoreSection::_QVStoreSectionInfo* QVStaticDataStoreSection::rowOf(int sectionLevel) {
    verifyCaches();
    const auto it = _storeSectionsMapCache->find(sectionLevel);
    return it == _storeSectionsMapCache->end() ? nullptr : it->second;
}

std::int32_t QVStaticDataStoreSection::GetUnlockStoreLevelFor(int sectionLevel) {
    const _QVStoreSectionInfo* row = rowOf(sectionLevel);
    return row ? row->UnlockStoreLevel : 0;
}

float QVStaticDataStoreSection::GetUnlockPrice(int sectionLevel) {
    const _QVStoreSectionInfo* row = rowOf(sectionLevel);
    return row ? row->PurchasePrice : kMissingSectionPrice;
}

std::string QVStaticDataStoreSection::GetSectionIcon(int sectionLevel) {
    const _QVStoreSectionInfo* row = rowOf(sectionLevel);
    return row ? row->SectionIcon : std::string();
}

QVInteractableType::QVType QVStaticDataStoreSection::GetUnlockCashierDeskOf(int sectionLevel) {
    const _QVStoreSectionInfo* row = rowOf(sectionLevel);
    return row ? row->UnlockCashierDesk : QVType::None;
}

std::int32_t QVStaticDataStoreSection::GetNewIndoorTrashCount(int sectionLevel) {
    const _QVStoreSectionInfo* row = rowOf(sectionLevel);
    return row ? row->NewIndoorTrashCanCount : 0;
}

bool QVStaticDataStoreSection::IsSectionExist(int sectionLevel) {
    return rowOf(sectionLevel) != nullptr;
}

// Counts distinct levels: rows for 1, 2 and 2 give 2, while the level list holds three entries.
int QVStaticDataStoreSection::GetCount() {
    verifyCaches();
    return static_cast<int>(_storeSectionsMapCache->size());
}

const std::vector<int>& QVStaticDataStoreSection::GetAllStoreSections() {
    verifyCaches();
    return _storeSectionsListCache;
}

// The list is ascending, so its last entry is the highest level; 0 means there are no rows.
int QVStaticDataStoreSection::GetLastStoreSection() {
    verifyCaches();
    return _storeSectionsListCache.empty() ? 0 : _storeSectionsListCache.back();
}

} // namespace game
