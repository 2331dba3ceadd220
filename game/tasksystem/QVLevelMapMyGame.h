#pragma once

#include "engine/core/Ref.h"
#include "engine/data/ExtraFieldConverters.h"
#include "engine/navigation/NavMeshData.h"
#include "game/archive/IStoreSimulation.h"
#include "game/datatype/QVInteractableType.h"
#include "game/framework/tasksystem/QVLevelMapBase.h"

#include <glm/vec3.hpp>
#include <memory>
#include <optional>
#include <vector>

namespace game {

class ControllerGame;
class IQVPfUIDayAndTime;
class IQVPfUIMenuPlayingStore;
class IQVPfUIMoney;
class IQVPfUINextTask;
class IQVPfUIPendingCustomerOrder;
class IQVPfUISimpleButton;

// One navigation-mesh piece of the level and where it is placed; a record without data adds nothing.
struct _QVNavMeshData {
    static void describe(engine::FieldList<_QVNavMeshData>& fields) {
        fields.field("navMeshData", &_QVNavMeshData::navMeshData)
            .field("navMeshDataOffset", &_QVNavMeshData::navMeshDataOffset);
    }

    std::optional<engine::NavMeshData> navMeshData;
    glm::vec3 navMeshDataOffset{0.0f};
};

// The store level: the level map of the play scene. While enabled it holds its own navigation-mesh pieces
// in the engine, and it is the way from the gameplay task to the in-play HUD (controller, UI controller,
// HUD); every accessor answers quietly when a link is missing.
class QVLevelMapMyGame : public QVLevelMapBase, public IQVLevelMapMyGame {
public:
    static void describe(engine::FieldList<QVLevelMapMyGame>& fields);

    void SetController(ControllerGame* controller) override;
    ControllerGame* Controller() const { return _controller.get(); }
    void SetLevelData(std::shared_ptr<QVJSONLevelData> levelData) override {
        _levelData = std::move(levelData);
    }
    const std::shared_ptr<QVJSONLevelData>& LevelData() const override { return _levelData; }
    bool OverrideLight() const override { return _overrideLight; }
    glm::vec3 DirectionalLightAngle() const override { return _directionalLightAngle; }

    // The level's navigation-mesh pieces, carried on the level template.
    void SetNavMeshData(std::vector<_QVNavMeshData> records) { _navMeshData = std::move(records); }

    // The in-play HUD's store side; null when a link is missing.
    IQVPfUIMenuPlayingStore* HUD() const;

    void UINextTask_Show(bool bShow);
    void UINextTask_RefreshUI();
    void UINextTask_ShowTaskCompleteEffect();
    // (0, screen height, 0) without a panel.
    glm::vec3 UINextTask_GetPosition() const;
    glm::vec3 UIOrderButton_GetCenterPosition() const;
    void UIOrderButton_Show(bool bShow);
    bool UIOrderButton_IsVisible() const;
    IQVPfUIDayAndTime* UIGetDayAndTime() const;
    void UIDayAndTime_StoreLevel_Refresh(bool showEffect, float additionalExp);
    void UIDayAndTime_StoreLevel_SetFull(bool showEffect, float additionalExp);
    void UIPendingCustomerOrder_SetCookingMachine(QVInteractableType::QVType type);
    void UIPendingCustomerOrder_RefreshPendingOrders();

protected:
    void _MyAwake() override {}
    void _MyOnEnable() override;
    void _MyOnDisable() override;
    void _ProcessLevelSuccess() override;
    void _ProcessLevelFail() override;

private:
    IQVPfUINextTask* _NextTask() const;
    IQVPfUISimpleButton* _OrderButton() const;
    IQVPfUIPendingCustomerOrder* _PendingOrders() const;

    std::vector<_QVNavMeshData> _navMeshData;
    engine::Ref<ControllerGame> _controller;
    std::shared_ptr<QVJSONLevelData> _levelData;
    bool _overrideLight = false;
    glm::vec3 _directionalLightAngle{0.0f};
};

} // namespace game
