/*
 * Declares the play-scene display and the two interfaces through which gameplay code reaches it.
 * Callers put handlers into its public slots, set the controller, and then show the layouts or ask
 * for single panels. Panels are offered both as interfaces and as concrete types, and either kind
 * of pointer can be null. The engine drives awake, onEnable and onDisable, and the bus calls the
 * listener methods in between.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldList.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/controller/InStoreScreenServices.h"
#include "game/datatype/DescriptorElement.h"
#include "game/ui/hud/HudButtonLink.h"

#include <functional>
#include <glm/vec3.hpp>
#include <string>

namespace game {

// Declarations are enough here, because the header only stores references and hands out pointers.
// Code that uses a panel must include its header.
class ControllerGame;
class QVPfUICurrentOrder;
class QVPfUIDayAndTime;
class QVPfUIGameTip;
class QVPfUIMoney;
class QVPfUIMoveCount;
class QVPfUINextTask;
class QVPfUIPendingCustomerOrder;
class QVPfUISimpleButton;

// The heads-up display of the play scene: four side layouts holding the buttons, the three currency
// counters and the status panels. It keeps the counters in step with the save, floats a text when money or
// energy is earned or spent, and raises the actions the gameplay task answers. Every reference is
// optional: a piece the scene does not supply is skipped.
class QVPfUIMenuPlaying : public engine::Component,
                          public IQVPfUIMenuPlaying,
                          public IQVPfUIMenuPlayingStore {
public:
    static void describe(engine::FieldList<QVPfUIMenuPlaying>& fields);

    // Raised by the phone button, the current delivery's energy shortfall and the two add buttons.
    std::function<void()> OnButtonLaunchOrderApp;
    // Each slot holds one handler. Setting another replaces it, and an empty one turns the event
    // off.
    ReasonHandler OnShowGuideForNotEnoughEnergy;
    std::function<void()> OnButtonAddMoney;
    std::function<void()> OnButtonAddEnergy;

    // Also fills the three counters at once when the managers exist.
    void SetController(ControllerGame* c) override;
    void ShowAllUI(bool bShow) override;
    // The duration is handed to the tween unchanged, the same for all four layouts.
    void ShowUIForSpecialItem(bool showForSpecialItem, float duration);
    void SetLevelNumber(int level);
    void MoveCount_SetCount(int currentCount, int totalCount, bool withEffect);
    void MoveCount_SetTitle(const std::string& title);
    // Gives the centre of the phone button.
    glm::vec3 OrderApp_GetButtonPos() const;
    // Ignored while the creatives debug switch is on.
    void GameTip_SetCurrentTip(QVGameTipType::QVTipType type) override;
    void GameTip_RemoveTip(QVGameTipType::QVTipType type) override;
    void GameTip_RemoveAllTips() override;
    void Cleanup() override;
    void RefreshUIForGameMode() {}

    // The setters let callers that know only the interface fill the slots above.
    void SetOnButtonLaunchOrderApp(std::function<void()> handler) override {
        OnButtonLaunchOrderApp = std::move(handler);
    }
    void SetOnShowGuideForNotEnoughEnergy(ReasonHandler handler) override {
        OnShowGuideForNotEnoughEnergy = std::move(handler);
    }
    void SetOnButtonAddMoney(std::function<void()> handler) override {
        OnButtonAddMoney = std::move(handler);
    }
    void SetOnButtonAddEnergy(std::function<void()> handler) override {
        OnButtonAddEnergy = std::move(handler);
    }

    // Defined in the source file, because turning a panel pointer into its interface pointer needs
    // the full type.
    IQVPfUISimpleButton* PhoneForOrderButton() const override;
    IQVPfUINextTask* NextTask() const override;
    IQVPfUIDayAndTime* DayAndTime() const override;
    IQVPfUIPendingCustomerOrder* PendingCustomerOrder() const override;
    IQVPfUIMoney* Money() const override;
    IQVPfUIMoney* Energy() const override;
    IQVPfUICurrentOrder* CurrentOrder() const override;

    // Concrete types for code that needs more than the interfaces offer. The pointers are not
    // owned by the caller and can be null.
    QVPfUISimpleButton* ButtonPhoneForOrder() const { return _btnPhoneForOrder.get(); }
    QVPfUIPendingCustomerOrder* UIPendingCustomerOrder() const { return _uiPendingCustomerOrder.get(); }
    QVPfUICurrentOrder* UICurrentOrder() const { return _uiCurrentOrder.get(); }
    QVPfUINextTask* UINextTask() const { return _uiNextTask.get(); }
    QVPfUIDayAndTime* UIDayAndTime() const { return _uiDayAndTime.get(); }
    QVPfUIMoney* UIMoney() const { return _uiMoney.get(); }
    QVPfUIMoney* UIGem() const { return _uiGem.get(); }
    QVPfUIMoney* UIEnergy() const { return _uiEnergy.get(); }
    QVPfUIGameTip* UIGameTip() const { return _uiGameTip.get(); }
    ControllerGame* Controller() const { return _controller.get(); }

    // Stores the resting positions and binds the buttons; both are skipped unless all four layouts
    // are present.
    void awake() override;
    void onEnable() override;
    void onDisable() override;

    // Bus listeners; the payloads of the change events are not used: the save is read again.
    void _OnMoneyChanged(float);
    // Gems have a change listener but no earning one, so no text floats for them.
    void _OnGemChanged(float);
    void _OnEnergyChanged(int);
    // The earning payloads are used, unlike those of the change events: they supply the text, and
    // their sign picks colour and direction.
    void _OnMoneyEarningEffect(float amount);
    void _OnEnergyEarningEffect(int amount);

private:
    void _BindButtons();
    void _OnButtonSetting();
    void _OnButtonOrder();
    void _OnShowGuideForNotEnoughEnergy(DescriptorElement::QVReasonNotEnoughEnergy reason);
    // Static, as it needs nothing but the slot it is given. An empty slot is skipped.
    static void _Raise(const std::function<void()>& action);
    void _ShowEarningText(QVPfUIMoney* counter, const std::string& text, bool gain);

    engine::Ref<engine::RectTransform> _layoutTop;
    engine::Ref<engine::RectTransform> _layoutLeft;
    engine::Ref<engine::RectTransform> _layoutRight;
    engine::Ref<engine::RectTransform> _layoutBottom;
    engine::Ref<QVPfUISimpleButton> _btnSettings;
    engine::Ref<QVPfUISimpleButton> _btnPhoneForOrder;
    engine::Ref<QVPfUIPendingCustomerOrder> _uiPendingCustomerOrder;
    engine::Ref<QVPfUICurrentOrder> _uiCurrentOrder;
    engine::Ref<QVPfUINextTask> _uiNextTask;
    engine::Ref<QVPfUIDayAndTime> _uiDayAndTime;
    engine::Ref<QVPfUIMoney> _uiMoney;
    // The one counter without an add handler and without an accessor on the interfaces.
    engine::Ref<QVPfUIMoney> _uiGem;
    engine::Ref<QVPfUIMoney> _uiEnergy;
    engine::Ref<QVPfUIGameTip> _uiGameTip;
    engine::Ref<engine::Text> _textLevel;
    engine::Ref<QVPfUIMoveCount> _moveCount;
    // Set by SetController and empty until then, so the settings and phone buttons do nothing
    // before it.
    engine::Ref<ControllerGame> _controller;

    // Resting positions, taken once in awake.
    glm::vec3 _layoutOriginalPosLeft{0.0f};
    glm::vec3 _layoutOriginalPosTop{0.0f};
    glm::vec3 _layoutOriginalPosRight{0.0f};
    glm::vec3 _layoutOriginalPosBottom{0.0f};
    // The same positions moved 512 units outward, each along one axis.
    glm::vec3 _layoutOriginalPosLeftOut{0.0f};
    glm::vec3 _layoutOriginalPosTopOut{0.0f};
    glm::vec3 _layoutOriginalPosRightOut{0.0f};
    glm::vec3 _layoutOriginalPosBottomOut{0.0f};

    // Mutable because the const accessor refreshes it before returning its address.
    mutable HudButtonLink _phoneLink;
};

} // namespace game
