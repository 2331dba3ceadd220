/*
 * Declares a store in which one integer names a slot, whichever layout mode is in use. The layout
 * settings decide the capacity and the pose of a slot, while _retainedMenus holds the occupants.
 * The settings are bound through describe; the occupants and the list of empty indices are runtime
 * state.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/data/ExtraFieldConverters.h"
#include "engine/data/FieldList.h"
#include "engine/util/OrderedDictionary.h"
#include "game/framework/base/ComponentProperty.h"
#include "game/map/interactable/QVPfCookableObjectBase.h"

#include <vector>

namespace game {

// Finished menus in a width x depth x height grid or at layout points, addressed by one index, closing
// gaps when one is taken out if asked to. Menu objects are cookables that also implement IQVPfMenuObject.
class QVPfStorageSpace : public ComponentProperty {
public:
    using QVMenuType = QVInteractableType::QVMenuType;

    // Reordering these names is harmless because the numbers are explicit; renumbering them would
    // change what a bound number selects.
    enum class _QVLayoutMode : std::int32_t { LayoutByDimension = 0, LayoutByTransformPoint = 1 };
    enum class _QVStorageLayoutStyle : std::int32_t {
        BaseLeft = 0,
        BaseRight = 1,
        BaseCenterRightToLeft = 2,
        BaseCenterLeftToRight = 3
    };
    // ShiftYDown lowers the objects stacked above a removed one, ShiftZForward brings up those
    // behind it along the depth, and None leaves the hole for a later push to fill.
    enum class _QVShiftMode : std::int32_t { None = 0, ShiftYDown = 1, ShiftZForward = 2 };

    static void describe(engine::FieldList<QVPfStorageSpace>& fields);

    void awake() override;

    int GetEmptyPushIndex() const;
    int FindIndexForObjectInSpace(const QVPfCookableObjectBase* obj) const;
    // Counts entries, including extras past the last regular slot and entries whose object is
    // gone. TryToPushMenuItem does not consult it, so a caller that wants to respect the capacity
    // has to ask first.
    bool IsFull() const { return static_cast<int>(_retainedMenus.size()) >= _MaxAccepableCount(); }
    bool HasMenuInSpace(QVMenuType menuType, QVPfCookableObjectBase*& menuObject, int& pushPointIndex) const;
    // Held objects of that menu type.
    int CountMenuItems(QVMenuType menuType) const;
    const engine::OrderedDictionary<int, engine::Ref<QVPfCookableObjectBase>>& GetAllRetainedMenus() const {
        return _retainedMenus;
    }
    // A negative indexToPush lets the space choose the slot. False means a null item or a taken
    // index, and the item is then left as it was.
    bool TryToPushMenuItem(int indexToPush, QVPfCookableObjectBase* item, bool useOffsetPos,
                           const glm::vec3& offsetPos, bool useOffsetAngle, const glm::vec3& offsetAngle,
                           bool withEffect);
    QVPfCookableObjectBase* PeekMenuitem(int index1D) const;
    // Null covers a negative index, a slot with no entry and an entry whose object is gone; in the
    // last case the entry is removed all the same.
    QVPfCookableObjectBase* TryToPopupMenuItem(int index1D, engine::Transform* parent);
    QVPfCookableObjectBase* TryToPopupMenuItem(QVMenuType menuType, engine::Transform* parent);
    void Cleanup();

    // The slot pose of an index in the root's space.
    glm::vec3 LocalPositionOf(int index) const;
    glm::quat LocalRotationOf(int index) const;
    const std::vector<int>& EmptyIndices() const { return _emptyIndices; }

private:
    int _MaxAccepableCount() const;
    int _PushIndexFor(int indexToPush) const;
    void _Verify();
    void _RefillEmptyIndices();
    QVPfCookableObjectBase* _TakeOut(int index, engine::Transform* parent);
    void _CloseGapAfter(int index);
    int _IndexOf(int x, int y, int z) const;

    engine::Ref<engine::Transform> _pivot;
    engine::Ref<engine::Transform> _root;
    _QVLayoutMode _layoutMode = _QVLayoutMode::LayoutByDimension;
    _QVStorageLayoutStyle _layoutStyle = _QVStorageLayoutStyle::BaseCenterLeftToRight;
    bool _depthInveseDirection = false;
    // With these defaults the grid holds 3 * 3 * 1 = 9 objects.
    int _dimensionWidth = 3;
    int _dimensionDepth = 3;
    int _maxHeight = 1;
    // Spacing between neighbouring slots along x, z and y in the root's local units, not the
    // overall size of the grid.
    float _width = 0.25f;
    float _depth = 0.25f;
    float _height = 0.25f;
    glm::vec3 _fixedLocalRotateAngle{0.0f};
    bool _useRandomLocalRotate = false;
    glm::vec3 _randomLocalRotateAngleRange{0.0f};
    _QVShiftMode _shiftMode = _QVShiftMode::None;
    std::vector<engine::Ref<engine::Transform>> _layoutPoints;
    engine::OrderedDictionary<int, engine::Ref<QVPfCookableObjectBase>> _retainedMenus;
    std::vector<int> _emptyIndices;
    bool _awakeVerified = false;
};

} // namespace game
