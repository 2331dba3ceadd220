#pragma once

#include "game/behaviourtree/BehaviourTreeServices.h"

namespace game {

class QVGameManagerStock;

// The store's answers to the shared tree tasks in play: the store's dealt points and the game manager's
// stock registry. It holds no state; one copy lives in each run and is installed while the game runs.
class QVStoreTreeQueries : public IQVStoreTreeQueries {
public:
    using QVType = QVInteractableType::QVType;

    // Installs this run's copy unless another answerer (a test's stand-in) is already installed.
    static void Install();
    // Clears the installed answerer when it is this run's copy.
    static void Uninstall();
    static QVStoreTreeQueries& OfCurrentRun();

    engine::Transform* NextEntrancePoint() override;
    engine::Transform* NextMenuWaitPoint() override;
    QVPfInteractableObjectBase* GetMenuServeTable(QVType type) override;
    QVPfInteractableObjectBase* GetCounter(QVType type) override;
    QVPfInteractableObjectBase* FindNearestTrashCan(const glm::vec3& from, bool includeOutdoor,
                                                    bool includeIndoor) override;
    bool HasMachineToFill(QVType itemType) override;

private:
    static QVGameManagerStock* _Stock();
};

} // namespace game
