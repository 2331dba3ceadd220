#pragma once

#include "engine/ui/RecyclingListView.h"
#include "game/datatype/DescriptorElement.h"
#include "game/ui/orderapp/QVPfUIOrderAppPageBase.h"

#include <string>
#include <vector>

namespace game {

class ArchiveCityDataWrapper;
class QVPfUIOrderAppPageStaffItem;

// The staff pages, one per role (its tab type 301-304): a card per staff member, where the player hires,
// trains and places them. The store reacts to the events the page raises.
class QVPfUIOrderAppPageStaffBase : public QVPfUIOrderAppPageBase {
public:
    using QVStaffType = DescriptorElement::QVStaffType;
    using QVItemPurchaseMethod = DescriptorElement::QVItemPurchaseMethod;

    static void describe(engine::FieldList<QVPfUIOrderAppPageStaffBase>& fields) {
        using T = QVPfUIOrderAppPageStaffBase;
        fields.inherit<QVPfUIOrderAppPageBase>()
            .field("_listView", &T::_listView)
            .field("_scrollViewPrefabItemName", &T::_scrollViewPrefabItemName);
    }

    // The staff of a page's tab type; empty for another tab.
    static const std::vector<QVStaffType>& StaffTypesOf(QVTabMenuItemType tab);
    const std::vector<QVStaffType>& AllStaffTypes() const { return _allStaffTypes; }
    engine::RecyclingListView* ListView() const { return _listView.get(); }
    QVPfUIOrderAppPageStaffItem* CardOf(QVStaffType staff) const;

    void InitializeWith(QVTabMenuItemType type) override;
    void OnShowPage() override;
    void Cleanup() override { _isListViewInitialized = false; }

    void _OnButtonHirePermanantly(QVPfUIOrderAppPageStaffItem* card);
    void _OnButtonHireTemoprarily(QVPfUIOrderAppPageStaffItem* card, QVItemPurchaseMethod method);
    void _OnButtonUpgrade(QVPfUIOrderAppPageStaffItem* card);
    void _OnButtonChangeWorkPlace(QVPfUIOrderAppPageStaffItem* card);

protected:
    void _MyOnEnable() override { _RefreshStaffInfo(); }

private:
    void _RefreshStaffInfo();
    engine::ListItemView* _OnGetItemByIndex(engine::RecyclingListView& list, int index);
    bool _ProcessHireStaffTemporarily(ArchiveCityDataWrapper& city, QVStaffType staff,
                                      QVPfUIOrderAppPageStaffItem* card, QVItemPurchaseMethod method);
    void _HandleNotEnoughEnergy();

    engine::Ref<engine::RecyclingListView> _listView;
    std::string _scrollViewPrefabItemName;
    std::vector<QVStaffType> _allStaffTypes;
    bool _isListViewInitialized = false;
};

} // namespace game
