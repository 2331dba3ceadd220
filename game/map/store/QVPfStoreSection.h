#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/ExtraFieldConverters.h"
#include "engine/data/FieldList.h"

#include <vector>

namespace game {

class QVPfFurnitureInstallableArea;

// One version of the store building as it grows: what it shows, its install areas and the install area
// of its extension wall, if it has one.
class QVPfStoreSection : public engine::Component {
public:
    static void describe(engine::FieldList<QVPfStoreSection>& fields);

    void awake() override { _VerifyAwake(); }

    // Switches the shown root only on a change.
    void ShowSection(bool bShow);
    bool IsSectionShown() const;
    QVPfFurnitureInstallableArea* InstallAreaWall() const { return _installAreaWall.get(); }
    // The areas of the direct children of the install-area root, active or not.
    std::vector<QVPfFurnitureInstallableArea*> GetAllInstallableAreas();

protected:
    engine::Ref<engine::Transform> _rootShow;
    engine::Ref<engine::Transform> _rootInstallArea;
    engine::Ref<QVPfFurnitureInstallableArea> _installAreaWall;

private:
    void _VerifyAwake();
    engine::Transform& _ShownRoot() const;

    bool _awakeVerified = false;
    std::vector<engine::Ref<QVPfFurnitureInstallableArea>> _installAreas;
};

} // namespace game
