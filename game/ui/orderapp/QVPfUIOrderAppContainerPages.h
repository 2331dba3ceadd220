/*
 * Defines the container pages as thin layers over the common page base. A city-change event from a
 * child page arrives in the shared container class and goes straight out again through
 * _PassCityChangedOn. Manage and Staff add their own choice of tutorial tab and arrow direction,
 * while Service and Bank add no behaviour and keep what they inherit.
 */
#pragma once

#include "game/ui/orderapp/QVPfUIOrderAppPageBase.h"

namespace game {

// The four main pages that only hold sub-pages: each passes its children's events on unchanged, with the
// page that first raised them.
class QVPfUIOrderAppContainerPage : public QVPfUIOrderAppPageBase {
public:
    static void describe(engine::FieldList<QVPfUIOrderAppContainerPage>& fields) {
        fields.inherit<QVPfUIOrderAppPageBase>();
    }

protected:
    // The page argument is forwarded instead of this, so a listener further up can still tell
    // which sub-page the change came from, however many containers lie between.
    void _OnEventCityChanged(QVPfUIOrderAppPageBase* page, QVCityChangeEventType type, const std::any& param1,
                             const std::any& param2, const std::any& param3) override {
        _PassCityChangedOn(page, type, param1, param2, param3);
    }
};

class QVPfUIOrderAppPageManage : public QVPfUIOrderAppContainerPage {
public:
    static void describe(engine::FieldList<QVPfUIOrderAppPageManage>& fields) {
        fields.inherit<QVPfUIOrderAppContainerPage>();
    }

protected:
    // The tab depends on the task type alone, and isByTask is an output that is set to true on
    // every path.
    QVTabMenuItemType _TutorialArrow_GetTabToShow(const QVStaticTaskInfoData* taskInfo,
                                                  bool& isByTask) override;
    QVArrowDirection _TutorialArrow_GetDirection() override { return QVArrowDirection::Bottom; }
};

class QVPfUIOrderAppPageStaff : public QVPfUIOrderAppContainerPage {
public:
    static void describe(engine::FieldList<QVPfUIOrderAppPageStaff>& fields) {
        fields.inherit<QVPfUIOrderAppContainerPage>();
    }

protected:
    // Here the task type only decides whether an arrow is wanted; the tab itself follows from the
    // task's target staff type.
    QVTabMenuItemType _TutorialArrow_GetTabToShow(const QVStaticTaskInfoData* taskInfo,
                                                  bool& isByTask) override;
    QVArrowDirection _TutorialArrow_GetDirection() override { return QVArrowDirection::Bottom; }
};

// Without an override of the tutorial methods, this page uses whatever the base classes answer.
class QVPfUIOrderAppPageService : public QVPfUIOrderAppContainerPage {
public:
    static void describe(engine::FieldList<QVPfUIOrderAppPageService>& fields) {
        fields.inherit<QVPfUIOrderAppContainerPage>();
    }
};

class QVPfUIOrderAppPageBank : public QVPfUIOrderAppContainerPage {
public:
    static void describe(engine::FieldList<QVPfUIOrderAppPageBank>& fields) {
        fields.inherit<QVPfUIOrderAppContainerPage>();
    }
};

} // namespace game
