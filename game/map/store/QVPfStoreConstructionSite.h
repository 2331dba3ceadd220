#pragma once

#include "engine/core/Ref.h"
#include "engine/data/FieldList.h"
#include "game/datatype/QVDirectionType.h"
#include "game/framework/objectpool/QVObjectPoolItemBase.h"

namespace game {

class IQVPfStoreConstructionSiteBuildSign;

// What stands in the store's place until the player builds it: a fenced site with the build sign.
class QVPfStoreConstructionSite : public QVObjectPoolItemBase {
public:
    static void describe(engine::FieldList<QVPfStoreConstructionSite>& fields);

    // The site keeps no per-use state.
    void InitializeObjectPool() override {}
    void CleanupObjectPool() override {}

    // Passed to the build sign; nothing without one.
    void SetInteractable(bool enabled);
    IQVPfStoreConstructionSiteBuildSign* GetBuildSign() const;
    engine::Transform* GetBuildSignPoint() const;
    engine::Transform* GetIndicatorPoint() const;
    // Down without a sign.
    QVDirectionType::QVDirection GetIndicatorDirection() const;

protected:
    engine::Ref<engine::Component> _buildSign;
};

} // namespace game
