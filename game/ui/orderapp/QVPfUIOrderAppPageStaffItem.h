/*
 * Declares the card component of a staff member: the parts it is wired to, the callbacks through
 * which it reports presses, and read-only views of what it shows. Parts are registered by name in
 * describe(), and the state of the card is read back from which root panels are active, not from a
 * separate flag. An owner assigns the callbacks and the staff type, and RefreshUI() and start()
 * both lead to _UpdateUI(), which has separate helpers for the purchased and the not purchased
 * panel.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/data/ExtraFieldConverters.h"
#include "engine/data/FieldList.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/datatype/DescriptorElement.h"
#include "game/ui/orderapp/QVPfUIDotImageLevelProgress.h"
#include "game/ui/widgets/QVPfUISimpleButton.h"

#include <functional>
#include <string>

namespace game {

// One staff member's card: locked with its conditions, or the hire offers (permanent, temporary for energy,
// for free or after a video), or the level, speed and training of a permanent hire, and a cashier's counter.
class QVPfUIOrderAppPageStaffItem : public engine::Component {
public:
    using QVStaffType = DescriptorElement::QVStaffType;
    using QVItemPurchaseMethod = DescriptorElement::QVItemPurchaseMethod;
    using CardCallback = std::function<void(QVPfUIOrderAppPageStaffItem*)>;

    // Each string is the key a member is registered under, and it is spelled exactly like the
    // member, "Permanant", "Temoprary" and "Temporiry" included. Rename a member and its key
    // together with whatever data uses that key, or the reference no longer arrives. The callbacks
    // and _handClick are not registered, so they start out empty.
    static void describe(engine::FieldList<QVPfUIOrderAppPageStaffItem>& fields) {
        using T = QVPfUIOrderAppPageStaffItem;
        fields.field("_pivot", &T::_pivot)
            .field("_posCenter", &T::_posCenter)
            .field("_staffType", &T::_staffType)
            .field("_textStaffRole", &T::_textStaffRole)
            .field("_textStaffName", &T::_textStaffName)
            .field("_textStaffDescription", &T::_textStaffDescription)
            .field("_iconStaff", &T::_iconStaff)
            .field("_rootLocked", &T::_rootLocked)
            .field("_textUnlockCondition", &T::_textUnlockCondition)
            .field("_rootNotPurchased", &T::_rootNotPurchased)
            .field("_textPermanantHiringCost", &T::_textPermanantHiringCost)
            .field("_textTemopraryHiringCost", &T::_textTemopraryHiringCost)
            .field("_textPartTimeWorking", &T::_textPartTimeWorking)
            .field("_textFullTimeWorking", &T::_textFullTimeWorking)
            .field("_btnHirePermanantly", &T::_btnHirePermanantly)
            .field("_rootButtonHireTemporiry", &T::_rootButtonHireTemporiry)
            .field("_btnHireTemporarilyByAD", &T::_btnHireTemporarilyByAD)
            .field("_btnHireTemporarilyByEnergy", &T::_btnHireTemporarilyByEnergy)
            .field("_btnHireForFree", &T::_btnHireForFree)
            .field("_rootPurchased", &T::_rootPurchased)
            .field("_textStaffLevel", &T::_textStaffLevel)
            .field("_levelProgress", &T::_levelProgress)
            .field("_textCurrentSpeed", &T::_textCurrentSpeed)
            .field("_textAdditionalSpeedOnUpgrade", &T::_textAdditionalSpeedOnUpgrade)
            .field("_textUpgradeCost", &T::_textUpgradeCost)
            .field("_btnUpgrade", &T::_btnUpgrade)
            .field("_rootWorkPlace", &T::_rootWorkPlace)
            .field("_textWorkPlace", &T::_textWorkPlace)
            .field("_btnChangeWorkPlace", &T::_btnChangeWorkPlace)
            .field("_btnForLocked", &T::_btnForLocked)
            .field("_parentArrowTutorial", &T::_parentArrowTutorial);
    }

    // Set by the page or by the dialog the card is embedded in.
    std::function<void(QVPfUIOrderAppPageStaffItem*, QVItemPurchaseMethod)> OnButtonHireTemporarily;
    // These three hand over just the card, so one handler can serve several cards and ask
    // StaffType() which one was pressed; the temporary hire above also passes the purchase method.
    // An unassigned std::function throws std::bad_function_call when invoked, so test it before
    // calling.
    CardCallback OnButtonHirePermanantly;
    CardCallback OnButtonUpgrade;
    CardCallback OnButtonChangeWorkPlace;

    // Stays None until a registered value or SetStaffType() replaces it.
    QVStaffType StaffType() const { return _staffType; }
    void SetStaffType(QVStaffType type);
    // Public way into the same redraw that start() performs, for an owner that knows the data
    // behind the card has changed.
    void RefreshUI() { _UpdateUI(); }
    glm::vec3 GetCenterPosition() const;
    // Has an empty body, so calling it once, repeatedly or not at all makes no difference to the
    // card.
    void InitializeOnce() {}

    // This query and the four after it look at the panel's own active flag. A panel that is
    // switched on below an inactive parent therefore still counts as shown.
    bool ShowsLocked() const { return _Shown(_rootLocked); }
    bool ShowsPurchased() const { return _Shown(_rootPurchased); }
    bool ShowsNotPurchased() const { return _Shown(_rootNotPurchased); }
    bool ShowsPaidTemporaryButtons() const { return _Shown(_rootButtonHireTemporiry); }
    bool ShowsWorkPlace() const { return _Shown(_rootWorkPlace); }
    // Tells whether _handClick currently refers to something; it does not look at whether that
    // object is active.
    bool HasTutorialHand() const { return static_cast<bool>(_handClick); }
    const engine::Text* TextOf(const std::string& field) const;
    // The getters from here to LevelProgress() lend a raw pointer out of the Ref and give no
    // ownership. The pointer is null when the part was not wired up, so check it before use.
    QVPfUISimpleButton* ButtonHirePermanantly() const { return _btnHirePermanantly.get(); }
    QVPfUISimpleButton* ButtonHireTemporarilyByAD() const { return _btnHireTemporarilyByAD.get(); }
    QVPfUISimpleButton* ButtonHireTemporarilyByEnergy() const { return _btnHireTemporarilyByEnergy.get(); }
    QVPfUISimpleButton* ButtonHireForFree() const { return _btnHireForFree.get(); }
    QVPfUISimpleButton* ButtonUpgrade() const { return _btnUpgrade.get(); }
    QVPfUISimpleButton* ButtonChangeWorkPlace() const { return _btnChangeWorkPlace.get(); }
    QVPfUISimpleButton* ButtonForLocked() const { return _btnForLocked.get(); }
    QVPfUIDotImageLevelProgress* LevelProgress() const { return _levelProgress.get(); }

    void awake() override;
    // The first draw happens here, so a card whose _staffType came in through describe() shows its
    // state without its owner calling RefreshUI().
    void start() override { _UpdateUI(); }
    void onDisable() override;

private:
    static bool _Shown(const engine::Ref<engine::Transform>& root) {
        // The reference is tested first because a card may lack this panel. False thus means
        // either that the panel is switched off or that there is none.
        return root && root->gameObject().activeSelf();
    }
    bool _HasRequiredParts() const;
    void _Bind(const engine::Ref<QVPfUISimpleButton>& button, std::function<void()> action);
    void _UpdateUI();
    void _UpdateUIPurchased();
    void _UpdateUINotPurchased();
    void _TryToShowArrowTutorial();
    void _OnButtonForLocked();
    void _RemoveHand();

    engine::Ref<engine::Transform> _pivot;
    engine::Ref<engine::Transform> _posCenter;
    // The one registered member that is a plain value and not a reference to another object.
    QVStaffType _staffType = QVStaffType::None;
    engine::Ref<engine::Text> _textStaffRole;
    engine::Ref<engine::Text> _textStaffName;
    engine::Ref<engine::Text> _textStaffDescription;
    engine::Ref<engine::Image> _iconStaff;
    engine::Ref<engine::Transform> _rootLocked;
    engine::Ref<engine::Text> _textUnlockCondition;
    engine::Ref<engine::Transform> _rootNotPurchased;
    engine::Ref<engine::Text> _textPermanantHiringCost;
    engine::Ref<engine::Text> _textTemopraryHiringCost;
    engine::Ref<engine::Text> _textPartTimeWorking;
    engine::Ref<engine::Text> _textFullTimeWorking;
    engine::Ref<QVPfUISimpleButton> _btnHirePermanantly;
    // Groups paid temporary offers under one switch; ShowsPaidTemporaryButtons() reports this root
    // and not the state of the single buttons.
    engine::Ref<engine::Transform> _rootButtonHireTemporiry;
    engine::Ref<QVPfUISimpleButton> _btnHireTemporarilyByAD;
    engine::Ref<QVPfUISimpleButton> _btnHireTemporarilyByEnergy;
    engine::Ref<QVPfUISimpleButton> _btnHireForFree;
    engine::Ref<engine::Transform> _rootPurchased;
    engine::Ref<engine::Text> _textStaffLevel;
    engine::Ref<QVPfUIDotImageLevelProgress> _levelProgress;
    engine::Ref<engine::Text> _textCurrentSpeed;
    engine::Ref<engine::Text> _textAdditionalSpeedOnUpgrade;
    engine::Ref<engine::Text> _textUpgradeCost;
    engine::Ref<QVPfUISimpleButton> _btnUpgrade;
    engine::Ref<engine::Transform> _rootWorkPlace;
    engine::Ref<engine::Text> _textWorkPlace;
    engine::Ref<QVPfUISimpleButton> _btnChangeWorkPlace;
    engine::Ref<QVPfUISimpleButton> _btnForLocked;
    engine::Ref<engine::Transform> _parentArrowTutorial;
    // The only Ref that describe() leaves out: it is filled at run time, and being empty is what
    // HasTutorialHand() reports as no hand.
    engine::Ref<engine::Component> _handClick;
};

} // namespace game
