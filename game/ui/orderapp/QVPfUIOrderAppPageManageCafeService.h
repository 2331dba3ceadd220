/*
 * Declares the page that lists store services as recycled cards and sells them. Its list is usable
 * only between InitializeWith and Cleanup.
 */
#pragma once

#include "engine/ui/RecyclingListView.h"
#include "game/datatype/DescriptorElement.h"
#include "game/ui/orderapp/QVPfUIOrderAppPageBase.h"

#include <string>
#include <vector>

namespace game {

class QVPfUIOrderAppPageManageCafeServiceItem;

// The store services page: a card per service, opened once each with money.
class QVPfUIOrderAppPageManageCafeService : public QVPfUIOrderAppPageBase {
public:
    using QVStoreServiceType = DescriptorElement::QVStoreServiceType;

    static void describe(engine::FieldList<QVPfUIOrderAppPageManageCafeService>& fields) {
        using T = QVPfUIOrderAppPageManageCafeService;
        fields.inherit<QVPfUIOrderAppPageBase>()
            .field("_listView", &T::_listView)
            .field("_scrollViewPrefabItemName", &T::_scrollViewPrefabItemName);
    }

    engine::RecyclingListView* ListView() const { return _listView.get(); }
    // Null when the service has no row on display; the card belongs to the list and may later be
    // bound to another service.
    QVPfUIOrderAppPageManageCafeServiceItem* CardOf(QVStoreServiceType service) const;

    void InitializeWith(QVTabMenuItemType type) override;
    void OnShowPage() override;
    // Lowers only the flag, so refreshes do nothing until InitializeWith builds the list again.
    void Cleanup() override { _isListViewInitialized = false; }

    void _OnButtonOpenStoreService(QVPfUIOrderAppPageManageCafeServiceItem* card);

protected:
    // Covers re-enabling the object, where OnShowPage need not run.
    void _MyOnEnable() override { _RefreshStoreService(); }

private:
    void _RefreshStoreService();
    engine::ListItemView* _OnGetItemByIndex(engine::RecyclingListView& list, int index);

    engine::Ref<engine::RecyclingListView> _listView;
    std::string _scrollViewPrefabItemName;
    // The position in this vector is the row index in the list.
    std::vector<QVStoreServiceType> _storeServiceTypes;
    bool _isListViewInitialized = false;
};

} // namespace game
