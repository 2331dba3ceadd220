/*
 * Declares the app's root, which is both a page, the parent of the tab pages, and the interface
 * its opener works through. The opener sets its handlers, calls ShowDialog and may choose a tab;
 * page events then come back through the protected overrides and are passed to those handlers.
 * Cleanup drops the handlers, so they have to be set again for each use.
 */
#pragma once

#include "game/ui/orderapp/OrderAppServices.h"
#include "game/ui/orderapp/QVPfUIOrderAppPageBase.h"
#include "game/ui/widgets/QVPfUIMoney.h"
#include "game/ui/widgets/QVPfUISimpleButton.h"

namespace game {

// The root of the order app (pool 40110): the money and energy bars, the exit button and the five main
// pages. It slides the whole phone in and out and hands every city-changed event to its opener.
class QVPfUIOrderApp : public QVPfUIOrderAppPageBase, public IQVPfUIOrderApp {
public:
    // Shared by the slide in and the slide out.
    static constexpr float SlideDuration = 0.4f;
    static constexpr float FloatingTextOffset = 8.0f;

    static void describe(engine::FieldList<QVPfUIOrderApp>& fields) {
        using T = QVPfUIOrderApp;
        fields.inherit<QVPfUIOrderAppPageBase>()
            .field("_uiMoney", &T::_uiMoney)
            .field("_uiEnergy", &T::_uiEnergy)
            .field("_btnExit", &T::_btnExit)
            .field("_mainUIHidePosition", &T::_mainUIHidePosition);
    }

    // Called when the player presses exit or a page asks to close; a direct HideDialog call does
    // not trigger it.
    std::function<void()> OnEventAppClosing;
    CityChangedHandler OnEventCityChanged;

    // The opener's side.
    void SetOnEventAppClosing(std::function<void()> handler) override {
        OnEventAppClosing = std::move(handler);
    }
    void SetOnEventCityChanged(CityChangedHandler handler) override {
        OnEventCityChanged = std::move(handler);
    }
    void ShowDialog(std::function<void(IQVPfUIOrderApp* app)> onExit) override;
    // Serves the interface by forwarding to the page base. The qualified name is required, since
    // an unqualified call would find this override and recurse without end.
    void SetActiveTabMenu(QVTabMenuItemType menu) override { QVPfUIOrderAppPageBase::SetActiveTabMenu(menu); }
    void SetActiveTabMenu(QVTabMenuItemType mainMenu, QVTabMenuItemType subTabMenu) override {
        QVPfUIOrderAppPageBase::SetActiveTabMenu(mainMenu, subTabMenu);
    }
    // The interface's form without arguments, which goes to the timed overload with zeros.
    void DestroySelf() override { DestroySelf(0.0f, 0.0f); }
    // A tab with no page counts as not visible.
    bool IsPageVisible(QVTabMenuItemType page) const override {
        const QVPfUIOrderAppPageBase* found = FindPage(page);
        return found && found->IsPageVisible();
    }
    void DestroySelf(float delay, float durationEffect) override;

    void HideDialog();
    bool IsShowing() const { return _isShowing; }
    void Cleanup() override;

    void _OnButtonExit(QVPfUISimpleButton* button);
    void _OnMoneyChanged(float money);
    void _OnEnergyChanged(int energy);

    QVPfUIMoney* UIMoney() const { return _uiMoney.get(); }
    QVPfUIMoney* UIEnergy() const { return _uiEnergy.get(); }
    QVPfUISimpleButton* ButtonExit() const { return _btnExit.get(); }

protected:
    void _MyAwake() override;
    void _MyStart() override;
    void _MyOnEnable() override;
    void _MyOnDisable() override;
    QVTabMenuItemType _TutorialArrow_GetTabToShow(const QVStaticTaskInfoData* taskInfo,
                                                  bool& isByTask) override;
    void _OnEventForceAppClose(QVPfUIOrderAppPageBase* page) override;
    void _OnEventCityChanged(QVPfUIOrderAppPageBase* page, QVCityChangeEventType type, const std::any& param1,
                             const std::any& param2, const std::any& param3) override;

private:
    void _CloseByPlayer();
    void _UpdateUIMoney(bool withEffect);
    void _UpdateUIEnergy(bool withEffect);
    void _ShowFloatingText(QVPfUIMoney* bar, const std::string& text, bool gain);

    engine::Ref<QVPfUIMoney> _uiMoney;
    engine::Ref<QVPfUIMoney> _uiEnergy;
    engine::Ref<QVPfUISimpleButton> _btnExit;
    // Called as the slide-out starts, before the object is released.
    std::function<void(IQVPfUIOrderApp* app)> _onExit;
    // An offset from the rest position: a rest y of 0 puts the hidden panel at y = -1080.
    glm::vec3 _mainUIHidePosition{0.0f, -1080.0f, 0.0f};
    // Guards both ways: ShowDialog does nothing while it is true, and HideDialog does nothing
    // while it is false.
    bool _isShowing = false;
};

} // namespace game
