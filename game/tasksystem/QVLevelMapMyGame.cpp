/*
 * Links the gameplay task to the in-play HUD and swaps the engine's navigation meshes while the
 * level is enabled. Each UI call walks from the controller to the Playing panel again through
 * HUD() and then picks one widget, so a HUD created or replaced later is found by the next call. A
 * missing link turns a command into a no-op and a query into a fallback value. Level success and
 * failure go to the same controller.
 */
#include "game/tasksystem/QVLevelMapMyGame.h"

#include "engine/core/Engine.h"
#include "engine/navigation/Navigation.h"
#include "engine/render/Screen.h"
#include "game/controller/ControllerGame.h"
#include "game/controller/ControllerUI.h"
#include "game/controller/InStoreScreenServices.h"
#include "game/managers/QVJSONLevelData.h"
#include "game/managers/services/UIEffectServices.h"

namespace game {

void QVLevelMapMyGame::describe(engine::FieldList<QVLevelMapMyGame>& fields) {
    fields.inherit<QVLevelMapBase>()
        .field("_navMeshData", &QVLevelMapMyGame::_navMeshData)
        .field("_overrideLight", &QVLevelMapMyGame::_overrideLight)
        .field("_directionalLightAngle", &QVLevelMapMyGame::_directionalLightAngle);
}

void QVLevelMapMyGame::SetController(ControllerGame* controller) {
    _controller = engine::Ref<ControllerGame>(controller);
}

void QVLevelMapMyGame::_MyOnEnable() {
    // A level without pieces leaves the engine's meshes as they are, here and in _MyOnDisable.
    if (_navMeshData.empty()) return;
    engine::Navigation& navigation = engine::Navigation::of(engine());
    // Must come before the loop, since it would also drop the pieces just added.
    navigation.removeAllNavMeshData();
    for (const _QVNavMeshData& record : _navMeshData)
        if (record.navMeshData) navigation.addNavMeshData(*record.navMeshData, record.navMeshDataOffset);
}

void QVLevelMapMyGame::_MyOnDisable() {
    if (_navMeshData.empty()) return;
    // Clears the engine's whole set, not just the pieces added in _MyOnEnable.
    engine::Navigation::of(engine()).removeAllNavMeshData();
}

void QVLevelMapMyGame::_ProcessLevelSuccess() {
    if (ControllerGame* controller = _controller.get()) controller->ProcessSuccess(this);
}

void QVLevelMapMyGame::_ProcessLevelFail() {
    if (ControllerGame* controller = _controller.get()) controller->ProcessFail(this);
}

// Asks for the Playing panel by mode, whichever mode the UI is in at the time.
IQVPfUIMenuPlayingStore* QVLevelMapMyGame::HUD() const {
    ControllerGame* controller = _controller.get();
    ControllerUI* ui = controller ? controller->UI() : nullptr;
    engine::GameObject* panel = ui ? ui->PanelOf(ControllerUI::UIMode::Playing) : nullptr;
    return panel ? panel->getComponent<IQVPfUIMenuPlayingStore>() : nullptr;
}

IQVPfUINextTask* QVLevelMapMyGame::_NextTask() const {
    IQVPfUIMenuPlayingStore* hud = HUD();
    return hud ? hud->NextTask() : nullptr;
}

IQVPfUISimpleButton* QVLevelMapMyGame::_OrderButton() const {
    IQVPfUIMenuPlayingStore* hud = HUD();
    return hud ? hud->PhoneForOrderButton() : nullptr;
}

IQVPfUIPendingCustomerOrder* QVLevelMapMyGame::_PendingOrders() const {
    IQVPfUIMenuPlayingStore* hud = HUD();
    return hud ? hud->PendingCustomerOrder() : nullptr;
}

void QVLevelMapMyGame::UINextTask_Show(bool bShow) {
    if (IQVPfUINextTask* panel = _NextTask()) panel->Show(bShow);
}

void QVLevelMapMyGame::UINextTask_RefreshUI() {
    if (IQVPfUINextTask* panel = _NextTask()) panel->RefreshUI();
}

void QVLevelMapMyGame::UINextTask_ShowTaskCompleteEffect() {
    if (IQVPfUINextTask* panel = _NextTask()) panel->ShowTaskCompleteEffect();
}

glm::vec3 QVLevelMapMyGame::UINextTask_GetPosition() const {
    if (IQVPfUINextTask* panel = _NextTask()) return panel->GetPosition();
    // On a screen 1080 high this is (0, 1080, 0), so an effect aimed at the panel still has a
    // defined target.
    return {0.0f, static_cast<float>(engine::Screen::of(engine()).height()), 0.0f};
}

glm::vec3 QVLevelMapMyGame::UIOrderButton_GetCenterPosition() const {
    IQVPfUISimpleButton* button = _OrderButton();
    // The zero vector stands for a missing button; a caller cannot tell it from a button centred
    // at the origin.
    return button ? button->GetCenterPosition() : glm::vec3(0.0f);
}

void QVLevelMapMyGame::UIOrderButton_Show(bool bShow) {
    if (IQVPfUISimpleButton* button = _OrderButton()) button->Show(bShow);
}

// False for a hidden button and for a missing HUD alike. The task's trash handler relies on this
// to refuse boxes that still hold items.
bool QVLevelMapMyGame::UIOrderButton_IsVisible() const {
    IQVPfUISimpleButton* button = _OrderButton();
    return button && button->IsVisible();
}

IQVPfUIDayAndTime* QVLevelMapMyGame::UIGetDayAndTime() const {
    IQVPfUIMenuPlayingStore* hud = HUD();
    return hud ? hud->DayAndTime() : nullptr;
}

void QVLevelMapMyGame::UIDayAndTime_StoreLevel_Refresh(bool showEffect, float additionalExp) {
    if (IQVPfUIDayAndTime* widget = UIGetDayAndTime()) widget->StoreLevel_Refresh(showEffect, additionalExp);
}

void QVLevelMapMyGame::UIDayAndTime_StoreLevel_SetFull(bool showEffect, float additionalExp) {
    if (IQVPfUIDayAndTime* widget = UIGetDayAndTime()) widget->StoreLevel_SetFull(showEffect, additionalExp);
}

void QVLevelMapMyGame::UIPendingCustomerOrder_SetCookingMachine(QVInteractableType::QVType type) {
    if (IQVPfUIPendingCustomerOrder* panel = _PendingOrders()) panel->SetCurrentCookingMachine(type);
}

void QVLevelMapMyGame::UIPendingCustomerOrder_RefreshPendingOrders() {
    if (IQVPfUIPendingCustomerOrder* panel = _PendingOrders()) panel->RefreshPendingOrders();
}

} // namespace game
