#pragma once

#include "engine/ui/RecyclingListView.h"
#include "game/datatype/QVInteractableType.h"
#include "game/ui/orderapp/QVPfUIOrderAppPageBase.h"
#include "game/ui/widgets/QVPfUISimpleButton.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace game {

class QVPfUIOrderAppCart;
class QVPfUIOrderAppFilter;

// One catalogue of the Store page (ingredients 101, equipment 102, decorations 103): a recycling list of
// cards, two to a row, unlocked items first and, among ingredients, those an owned recipe uses first.
class QVPfUIOrderAppPageStoreInventoryItemBase : public QVPfUIOrderAppPageBase {
public:
    using QVType = QVInteractableType::QVType;
    using QVMenuKind = QVInteractableType::QVMenuKind;

    static void describe(engine::FieldList<QVPfUIOrderAppPageStoreInventoryItemBase>& fields) {
        using T = QVPfUIOrderAppPageStoreInventoryItemBase;
        fields.inherit<QVPfUIOrderAppPageBase>()
            .field("_listViewInventory", &T::_listViewInventory)
            .field("_scrollViewPrefabItemName", &T::_scrollViewPrefabItemName)
            .field("_btnFilter", &T::_btnFilter);
    }

    std::function<void(QVType)> OnClickAddToCart;

    const std::vector<QVType>& ProductTypes() const { return _productTypes; }
    QVMenuKind CurrentFilterMenuKind() const { return _currentFilterMenuKind; }
    QVPfUIOrderAppFilter* OpenFilter() const { return _orderAppFilter.get(); }
    engine::RecyclingListView* ListView() const { return _listViewInventory.get(); }
    QVPfUISimpleButton* ButtonFilter() const { return _btnFilter.get(); }

    // Items kept by the menu kind's recipes (all kinds for None); every item without the tables.
    static std::vector<QVType> _GetFilteredInventoryItems(const std::vector<QVType>& items, QVMenuKind kind);
    // Unlocked first (ingredients an owned recipe uses before the rest), then by type id; locked last.
    static void _SortInventoryItems(std::vector<QVType>& items);

    void InitializeWith(QVTabMenuItemType type) override;
    void OnHidePage() override;
    void NotifyOnOrderAppClosing() override;
    void Cleanup() override;

    void _OnButtonFilter(QVPfUISimpleButton* button);
    void _OnButtonFilterItemClicked(QVMenuKind menuKind);

protected:
    void _MyAwake() override;
    void _MyOnEnable() override;
    void _VerifyAwake() override;
    void _TryToMovePaneForTutorialArrow() override;
    virtual void _OnEventCartChanged(QVPfUIOrderAppCart* /*cart*/) {}

private:
    std::vector<QVType> _PrepareAllInventoryItems() const;
    void _RebuildProductTypes();
    void _ResetList();
    void _CloseFilterAtOnce();
    int _CalculateRowCount() const;
    engine::ListItemView* _OnGetItemByIndex(engine::RecyclingListView& list, int rowIndex);

    engine::Ref<engine::RecyclingListView> _listViewInventory;
    std::string _scrollViewPrefabItemName;
    engine::Ref<QVPfUISimpleButton> _btnFilter;
    std::vector<QVType> _productTypes;
    std::map<QVType, int> _productTypesMap;
    bool _isListViewInitialized = false;
    bool _catalogueBuilt = false;
    engine::Ref<QVPfUIOrderAppFilter> _orderAppFilter;
    QVMenuKind _currentFilterMenuKind = QVMenuKind::None;
};

} // namespace game
