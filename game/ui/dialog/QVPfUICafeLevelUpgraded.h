#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/data/ExtraFieldConverters.h"
#include "engine/data/FieldList.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/Text.h"
#include "game/controller/InStoreScreenServices.h"
#include "game/datatype/DescriptorElement.h"
#include "game/datatype/QVInteractableType.h"
#include "game/framework/objectpool/QVObjectPoolItemBase.h"
#include "game/ui/dialog/DialogShowing.h"
#include "game/ui/dialog/QVPfUILevelUpUnlockItem.h"
#include "game/ui/widgets/QVPfUISimpleButton.h"

#include <functional>
#include <string>
#include <vector>

namespace game {

// The store level-up dialog (pool item 40119): confetti, the upgrade sound, the new level and what becomes
// available at exactly that level, the reward last. OK calls back with the dialog and destroys it, so every
// level-up builds a fresh one.
class QVPfUICafeLevelUpgraded : public QVObjectPoolItemBase, public IQVPfUICafeLevelUpgraded {
public:
    using ExitCallback = std::function<void(IQVPfUICafeLevelUpgraded*)>;

    enum class _QVUnlockItemType : int {
        Energy = 0,
        Money = 1,
        MoreCustomer = 2,
        UnlockInventory = 3,
        UnlockRecipe = 4,
        UnlockStoreSection = 5,
        UnlockStoreService = 6,
        UnlockStaff = 7,
        UnlockExpansionPack = 8,
        UnlockTipBox = 9,
    };

    struct _QVUnlockInfoData {
        _QVUnlockItemType UnlockType = _QVUnlockItemType::Energy;
        int Energy = 0;
        float Money = 0.0f;
        int UnlockStoreSection = 0;
        DescriptorElement::QVStoreServiceType UnlockStoreService =
            DescriptorElement::QVStoreServiceType::None;
        QVInteractableType::QVType UnlockInventory = QVInteractableType::QVType::None;
        QVInteractableType::QVMenuType UnlockRecipe = QVInteractableType::QVMenuType::None;
        DescriptorElement::QVStaffType UnlockStaffType = DescriptorElement::QVStaffType::None;
        DescriptorElement::QVOrderAppServiceType UnlockExpansionPackType =
            DescriptorElement::QVOrderAppServiceType::None;
    };

    static void describe(engine::FieldList<QVPfUICafeLevelUpgraded>& fields) {
        using T = QVPfUICafeLevelUpgraded;
        fields.inherit<QVObjectPoolItemBase>()
            .field("_pivot", &T::_pivot)
            .field("_rootScale", &T::_rootScale)
            .field("_textCafeLevel", &T::_textCafeLevel)
            .field("_btnOK", &T::_btnOK)
            .field("_rootUnlockService", &T::_rootUnlockService)
            .field("_rootNoUnlockService", &T::_rootNoUnlockService)
            .field("_textNewUnlockItemTitle", &T::_textNewUnlockItemTitle)
            .field("_listView", &T::_listView)
            .field("_scrollViewPrefabItemName", &T::_scrollViewPrefabItemName)
            .field("_rowTemplate", &T::_rowTemplate);
    }

    // The extra customers per hour one level's shorter spawn period gives ("+2.5/h"); empty when the
    // periods give none.
    static std::string VisitorRateText(float slowestPeriod, float fasterPerLevel);

    void ShowDialogBox(int storeLevel, int rewardEnergy, float rewardMoney, bool pauseTimer, bool withEffect,
                       ExitCallback onExit) override;
    const std::vector<_QVUnlockInfoData>& AllUnlockItems() const { return _allUnlockItems; }
    // Fills a row view for the list; also the row provider of the scroll list.
    engine::ListItemView* _OnGetItemByIndex(engine::RecyclingListView& listView, int index);
    // Fills one row with an entry (recycled views get every element rewritten).
    static void FillRow(QVPfUILevelUpUnlockItem& row, const _QVUnlockInfoData& data);

    void InitializeObjectPool() override {}
    void CleanupObjectPool() override { _Cleanup(); }
    // Destroys the dialog's object; the arguments are not used.
    void DestroySelf(float delay, float durationEffect) override;

    void _OnButtonOK(QVPfUISimpleButton* btn);

    void awake() override;
    void onDestroy() override { dialog::KillTween(_rootScale); }

private:
    void _ShowUI(bool bShow, bool withEffect);
    void _UpdateUI();
    void _RefreshUnlockItems();
    void _VerifyListViewInit();
    void _Cleanup();

    engine::Ref<engine::Transform> _pivot;
    engine::Ref<engine::RectTransform> _rootScale;
    engine::Ref<engine::Text> _textCafeLevel;
    engine::Ref<QVPfUISimpleButton> _btnOK;
    engine::Ref<engine::GameObject> _rootUnlockService;
    engine::Ref<engine::GameObject> _rootNoUnlockService;
    engine::Ref<engine::Text> _textNewUnlockItemTitle;
    engine::Ref<engine::RecyclingListView> _listView;
    std::string _scrollViewPrefabItemName = "QVPfUILevelUpRewardItem";
    // The hidden row object the list copies, registered under its own name.
    engine::Ref<engine::GameObject> _rowTemplate;
    bool _listViewInitialized = false;
    ExitCallback _onExit;
    int _storeLevel = 1;
    int _rewardEnergy = 0;
    float _rewardMoney = 0.0f;
    dialog::TimePause _pause;
    std::vector<_QVUnlockInfoData> _allUnlockItems;
};

} // namespace game
