/*
 * Declares the panel inside the work-place dialog: its widgets, the two lists of candidate places
 * and the current selection. SetStaffType may be called before or after awake, as both paths bring
 * the rows in line with the stored type. The selection lives here until the confirm button passes
 * it to one of the two public events, which the owning dialog fills in.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/data/ExtraFieldConverters.h"
#include "engine/data/FieldList.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/Text.h"
#include "game/datatype/DescriptorElement.h"
#include "game/datatype/QVInteractableType.h"
#include "game/ui/widgets/QVPfUISimpleButton.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace game {

class QVPfUIWorkingStationForStaff;

// The chooser's panel: the staff member, and one row per counter (a cashier) or staff-workable machine (a
// chef), the current choice checked. Confirming reports the choice.
class QVPfUIQueryStaffWorkstationItem : public engine::Component {
public:
    using QVStaffType = DescriptorElement::QVStaffType;
    using QVType = QVInteractableType::QVType;

    static void describe(engine::FieldList<QVPfUIQueryStaffWorkstationItem>& fields) {
        using T = QVPfUIQueryStaffWorkstationItem;
        fields.field("_pivot", &T::_pivot)
            .field("_posCenter", &T::_posCenter)
            .field("_textStaffRole", &T::_textStaffRole)
            .field("_textStaffName", &T::_textStaffName)
            .field("_textStaffDescription", &T::_textStaffDescription)
            .field("_iconStaff", &T::_iconStaff)
            .field("_btnConfirm", &T::_btnConfirm)
            .field("_listView", &T::_listView)
            .field("_scrollViewPrefabItemName", &T::_scrollViewPrefabItemName);
    }

    // A confirm raises one event at most: this one for a cashier, the next for a chef, and neither
    // for another staff type.
    std::function<void(QVType counter)> OnButtonConfirmSetCounter;
    std::function<void(std::uint64_t machineId)> OnButtonConfirmSetMachine;

    // Does nothing without the managers or the city data, leaving the former staff type and
    // selection in place.
    void SetStaffType(QVStaffType staff);
    QVStaffType StaffType() const { return _staffType; }
    QVType CurrentCounterToWork() const { return _currentCounterToWork; }
    std::uint64_t CurrentMachineToWork() const { return _currentMachineToWork; }
    const std::vector<QVType>& AllWorkingCounter() const { return _allWorkingCounter; }
    const std::vector<std::uint64_t>& AllWorkingMachine() const { return _allWorkingMachine; }
    // Falls back to the panel's own position when no center is assigned.
    glm::vec3 GetCenterPosition() const {
        return _posCenter ? _posCenter->position() : transform().position();
    }
    engine::RecyclingListView* ListView() const { return _listView.get(); }
    QVPfUISimpleButton* ButtonConfirm() const { return _btnConfirm.get(); }
    const engine::Text* TextStaffName() const { return _textStaffName.get(); }

    void awake() override;
    // Writes the texts again once the component starts, using the type set so far, or None if
    // SetStaffType has not run.
    void start() override { _UpdateStaffTexts(); }

private:
    int _RowCount() const;
    engine::ListItemView* _OnGetItemByIndex(engine::RecyclingListView& list, int index);
    void _DrawRow(QVPfUIWorkingStationForStaff& row);
    void _OnRowClicked(QVPfUIWorkingStationForStaff* row);
    void _OnButtonConfirm();
    void _UpdateStaffTexts();

    engine::Ref<engine::Transform> _pivot;
    engine::Ref<engine::Transform> _posCenter;
    engine::Ref<engine::Text> _textStaffRole;
    engine::Ref<engine::Text> _textStaffName;
    engine::Ref<engine::Text> _textStaffDescription;
    engine::Ref<engine::Image> _iconStaff;
    engine::Ref<QVPfUISimpleButton> _btnConfirm;
    engine::Ref<engine::RecyclingListView> _listView;
    std::string _scrollViewPrefabItemName;
    QVStaffType _staffType = QVStaffType::None;
    // None here and 0 below mean that no work place is selected.
    QVType _currentCounterToWork = QVType::None;
    std::uint64_t _currentMachineToWork = 0;
    bool _listViewInitialized = false;
    // A row index is an index into one of these two vectors, picked by _staffType.
    std::vector<QVType> _allWorkingCounter;
    std::vector<std::uint64_t> _allWorkingMachine;
};

} // namespace game
