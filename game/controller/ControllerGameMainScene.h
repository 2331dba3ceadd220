/*
 * Declares the component through which other code reaches the main scene's interface. Outside
 * callers get raw pointers to the tab bar and counters, switch tabs by item type, and run the
 * collection effects as coroutines. The private half pairs each tab switch with a mode of
 * ControllerUIMainScene, so a tab and its screen are chosen together.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/data/FieldList.h"
#include "game/controller/ControllerUIMainScene.h"
#include "game/datatype/DescriptorElement.h"
#include "game/framework/base/ComponentProperty.h"
#include "game/managers/services/UIEffectServices.h"

namespace game {

// This header names these types just through pointers and Ref, so forward declarations are enough.
// A source file that calls their methods has to include their own headers.
class QVPfUIMoney;
class QVPfUIMyGameTabMenuHandler;
class QVPfUISimpleButton;
class QVPfUITabMenuItem;

// The main scene's controller: the tab bar, the settings button and the money, gem and heart counters; the
// heart countdown once a second; the collection flights to the counters; the special-item popup at start.
class ControllerGameMainScene : public engine::Component {
public:
    static void describe(engine::FieldList<ControllerGameMainScene>& fields);

    void awake() override;
    void start() override;
    void onEnable() override;

    // The getters hand out whatever the Ref holds at that moment, which is null while the field is
    // unset, so callers check before use.
    QVPfUIMyGameTabMenuHandler* TabMainMenu() const { return _tabMainMenu.get(); }
    QVPfUIMoney* UIEnergy() const { return _uiEnergy.get(); }
    QVPfUIMoney* UIMoney() const { return _uiMoney.get(); }
    QVPfUIMoney* UIGem() const { return _uiGem.get(); }
    ControllerUIMainScene* UI() const { return _ui.get(); }
    // The answer comes from the reference itself and no separate flag exists to keep in step with
    // it.
    bool IsSettingOpen() const { return static_cast<bool>(_uiSetting); }

    void SetActiveTabMenu(QVTabMenuItemType menu, bool withEffect);
    void RefreshEnergyMoneyGem();
    void RefreshTabMenuBadge();

    // The amount is taken by value, so it is copied into the coroutine's frame and stays valid
    // after the caller has returned.
    engine::Routine CoroutineShowGoldCollection(float val);
    engine::Routine CoroutineShowCoinCollection(float val);
    engine::Routine CoroutineShowEnergyCollection(float val);

    void _OnTabMainMenuClicked(QVPfUITabMenuItem* item);
    void _OnButtonClickSetting(QVPfUISimpleButton* button);
    void _OnButtonTestOnSetting();
    void _OnUIMenuCharacter_CharacterClicked(DescriptorElement::QVCharacterType characterType);
    void _OnMoneyChanged(float money);
    void _OnGemChanged(float gem);
    engine::Routine _CoroutineRefreshShopUI();

private:
    void _InvokeTabMenu(QVTabMenuItemType menu, bool withEffect);
    void _InvokeTab(ControllerUIMainScene::UIMode mode, QVTabMenuItemType tab, bool withEffect);
    void _InvokeTabMenuStore(bool withEffect);
    void _InvokeTabMenuManage(bool withEffect);
    void _InvokeTabMenuStaff(bool withEffect);
    void _InvokeTabMenuService(bool withEffect);
    void _InvokeTabMenuBank(bool withEffect);
    void _RefreshUIEnergy(bool forceUpdateRemainedEnergy);
    engine::Routine _CoroutineForUpdateUIEnergy();
    engine::Routine _CoroutineTryToShowInitialNotificationUI();
    engine::Routine _CoroutineShowUnlockSpecialItem();

    engine::Ref<QVPfUIMyGameTabMenuHandler> _tabMainMenu;
    engine::Ref<QVPfUIMoney> _uiEnergy;
    engine::Ref<QVPfUIMoney> _uiMoney;
    engine::Ref<QVPfUIMoney> _uiGem;
    engine::Ref<QVPfUISimpleButton> _btnSetting;
    engine::Ref<ControllerUIMainScene> _ui;
    // Held as the base Component, which keeps the concrete panel type out of this header; using
    // anything specific to it takes a cast.
    engine::Ref<engine::Component> _uiSetting;
};

} // namespace game
