#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/data/ExtraFieldConverters.h"
#include "engine/data/FieldList.h"
#include "game/datatype/DescriptorElement.h"
#include "game/framework/objectpool/QVObjectPoolItemBase.h"
#include "game/managers/services/UIEffectServices.h"
#include "game/ui/tabmenu/QVPfUIMyGameTabMenuHandler.h"

#include <any>
#include <functional>
#include <glm/vec3.hpp>
#include <map>
#include <vector>

namespace game {

struct QVStaticTaskInfoData;

// Every page of the order app, the root included: it shows and hides by sliding, switches among its child
// pages through its tab bar, and passes city-changed events and close requests up to its parent.
class QVPfUIOrderAppPageBase : public QVObjectPoolItemBase {
public:
    using QVCityChangeEventType = DescriptorElement::QVCityChangeEventType;
    using ForceCloseCallback = std::function<void(QVPfUIOrderAppPageBase* page)>;
    using CityChangedCallback =
        std::function<void(QVPfUIOrderAppPageBase* page, QVCityChangeEventType type, const std::any& param1,
                           const std::any& param2, const std::any& param3)>;
    // Sides of the tutorial arrow (`QVPfUITutorialArrowIndicator::QVArrowDirection`).
    enum class QVArrowDirection : int { Left = 0, Right = 1, Top = 2, Bottom = 3 };

    static constexpr float TutorialScrollOffset = 128.0f;

    static void describe(engine::FieldList<QVPfUIOrderAppPageBase>& fields) {
        using T = QVPfUIOrderAppPageBase;
        fields.inherit<QVObjectPoolItemBase>()
            .field("_tabpageType", &T::_tabpageType)
            .field("_pivotShow", &T::_pivotShow)
            .field("_pivotMove", &T::_pivotMove)
            .field("_hideLocalPos", &T::_hideLocalPos)
            .field("_durationMove", &T::_durationMove)
            .field("_tabMainMenu", &T::_tabMainMenu)
            .field("_tabPages", &T::_tabPages)
            .field("_defaultTabMenu", &T::_defaultTabMenu);
    }

    // Set by the parent page.
    ForceCloseCallback __OnEventForceAppClose;
    CityChangedCallback __OnEventCityChanged;

    QVTabMenuItemType TabPageType() const { return _tabpageType; }
    QVPfUIMyGameTabMenuHandler* TabMainMenu() const { return _tabMainMenu.get(); }
    QVPfUIOrderAppPageBase* CurrentTabPage() const { return _currentTabPage.get(); }
    bool IsPageShown() const { return _pivotShow && _pivotShow->gameObject().activeSelf(); }
    // Shown and under shown parents: what the player can see.
    bool IsPageVisible() const { return _pivotShow && _pivotShow->gameObject().activeInHierarchy(); }
    // The page of that id in this page's tree (this page included); null when it holds none.
    const QVPfUIOrderAppPageBase* FindPage(QVTabMenuItemType id) const;
    bool IsAwakeVerified() const { return _awakeVerified; }
    QVTabMenuItemType TutorialTargetTab() const { return _uiTutorialTargetTab; }

    // Activates the tab (also for an id without a child), then switches; the child now shown, or null.
    QVPfUIOrderAppPageBase* SetActiveTabMenu(QVTabMenuItemType menu);
    void SetActiveTabMenu(QVTabMenuItemType mainMenu, QVTabMenuItemType subTabMenu);
    void RefreshTabMenuBadge();
    void RefreshPage(QVTabMenuItemType pageType);

    void InitializeObjectPool() override {}
    void CleanupObjectPool() override { Cleanup(); }
    // Pages other than the root are never pooled.
    void DestroySelf(float delay, float durationEffect) override;

    virtual void OnShowPage();
    virtual void OnHidePage() {}
    virtual void NotifyOnOrderAppClosing();
    virtual void InitializeWith(QVTabMenuItemType type);
    virtual void Cleanup() {}
    virtual void ShowPage(float durationMove);
    virtual void HidePage(float durationMove);

    void awake() override;
    void onEnable() override;
    void start() override;
    void onDisable() override;
    void onDestroy() override;

protected:
    virtual void _MyAwake() {}
    virtual void _MyStart() {}
    virtual void _MyOnEnable() {}
    virtual void _MyOnDisable() {}
    virtual void _MyOnDestroy() {}
    virtual void _VerifyAwake();
    virtual void _TryToMovePaneForTutorialArrow() {}
    virtual QVTabMenuItemType _TutorialArrow_GetTabToShow(const QVStaticTaskInfoData* taskInfo,
                                                          bool& isByTask);
    virtual QVArrowDirection _TutorialArrow_GetDirection() { return QVArrowDirection::Left; }
    virtual void _ClearArrowTutorial();
    virtual void _OnEventForceAppClose(QVPfUIOrderAppPageBase* /*page*/) {}
    virtual void _OnEventCityChanged(QVPfUIOrderAppPageBase* /*page*/, QVCityChangeEventType /*type*/,
                                     const std::any& /*param1*/, const std::any& /*param2*/,
                                     const std::any& /*param3*/) {}
    virtual void _KillTween();
    virtual void _OnRefreshUI() {}
    virtual void _OnActiveTabMenu(QVTabMenuItemType menu);

    // Raises an event of this page through the parent, when one listens.
    void _RaiseCityChanged(QVCityChangeEventType type, const std::any& param1 = {},
                           const std::any& param2 = {});
    void _RaiseForceAppClose();
    // Passes a child's event on unchanged.
    void _PassCityChangedOn(QVPfUIOrderAppPageBase* page, QVCityChangeEventType type, const std::any& param1,
                            const std::any& param2, const std::any& param3);
    const QVStaticTaskInfoData* _GetCurrentWorkingTask() const;
    QVPfUIOrderAppPageBase* _InvokeTabMenu(QVTabMenuItemType menu, float durationMove);
    const std::vector<engine::Ref<QVPfUIOrderAppPageBase>>& _TabPages() const { return _tabPages; }

    QVTabMenuItemType _tabpageType = QVTabMenuItemType::None;
    engine::Ref<engine::Transform> _pivotShow;
    engine::Ref<engine::Transform> _pivotMove;
    glm::vec3 _pivotMoveOrigianlLocalPos{0.0f};
    glm::vec3 _hideLocalPos{0.0f};
    float _durationMove = 0.0f;
    engine::Ref<QVPfUIMyGameTabMenuHandler> _tabMainMenu;
    std::vector<engine::Ref<QVPfUIOrderAppPageBase>> _tabPages;
    QVTabMenuItemType _defaultTabMenu = QVTabMenuItemType::None;
    std::map<QVTabMenuItemType, engine::Ref<QVPfUIOrderAppPageBase>> _tabPagesCache;
    engine::Ref<QVPfUIOrderAppPageBase> _currentTabPage;
    bool _awakeVerified = false;
    engine::Ref<engine::Component> _handClick;
    QVTabMenuItemType _uiTutorialTargetTab = QVTabMenuItemType::None;

private:
    bool _CacheChildPages();
    void _OnTabMainMenuClicked(QVPfUITabMenuItem* item);
    void _TryToShowArrowTutorial();
};

} // namespace game
