/*
 * Feeds a recycled list from a vector of section levels: the list asks for rows by index, while
 * callers look cards up by section level. InitializeWith and OnShowPage are the page's entry
 * points, and two flags track the list's initialisation and the fetching of the levels separately.
 */
#pragma once

#include "engine/ui/RecyclingListView.h"
#include "game/ui/orderapp/QVPfUIOrderAppPageBase.h"

#include <string>
#include <vector>

namespace game {

// A forward declaration is enough, because this header uses the card only through pointers.
class QVPfUIOrderAppPageManageGrowthItem;

// The sections page: the store's sections in order, three cards to a row, each bought with money once the
// store level and the previous section allow it.
class QVPfUIOrderAppPageManageGrowth : public QVPfUIOrderAppPageBase {
public:
    static void describe(engine::FieldList<QVPfUIOrderAppPageManageGrowth>& fields) {
        using T = QVPfUIOrderAppPageManageGrowth;
        fields.inherit<QVPfUIOrderAppPageBase>()
            .field("_listViewGrowth", &T::_listViewGrowth)
            .field("_scrollViewPrefabItemName", &T::_scrollViewPrefabItemName);
    }

    const std::vector<int>& GrowthLevels() const { return _growthLevels; }
    engine::RecyclingListView* ListView() const { return _listViewGrowth.get(); }
    QVPfUIOrderAppPageManageGrowthItem* CardOf(int level) const;

    void InitializeWith(QVTabMenuItemType type) override;
    void OnShowPage() override;
    // Only the list flag is cleared; _growthLevels and _levelsFetched keep their values across a
    // cleanup.
    void Cleanup() override { _listViewInitialized = false; }

    void _OnButtonPurchaseSection(QVPfUIOrderAppPageManageGrowthItem* card);

protected:
    void _VerifyAwake() override;
    void _MyOnEnable() override;

private:
    int _RowCount() const;
    void _RefreshListView();
    void _RedrawShownRows();
    engine::ListItemView* _OnGetItemByIndex(engine::RecyclingListView& list, int rowIndex);

    engine::Ref<engine::RecyclingListView> _listViewGrowth;
    std::string _scrollViewPrefabItemName;
    std::vector<int> _growthLevels;
    bool _listViewInitialized = false;
    bool _levelsFetched = false;
};

} // namespace game
