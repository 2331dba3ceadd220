#pragma once

#include "tests/game/gamemanager/StoreTestSupport.h"
#include "tests/game/widgets/WidgetTestSupport.h"

#include "game/managers/locale/QVLocaleHandler.h"
#include "game/ui/orderapp/QVPfUIOrderApp.h"
#include "game/ui/orderapp/QVPfUIOrderAppPageBase.h"

#include <any>
#include <string>
#include <vector>

namespace orderapptest {

using widgettest::AsList;
using widgettest::Comp;
using widgettest::json;
using widgettest::Obj;
using widgettest::Rect;
using widgettest::Ref;
using Event = game::DescriptorElement::QVCityChangeEventType;
using game::QVTabMenuItemType;

// A page object `name` under `parent` (a path): its component with the page fields, a "Show" pivot and a
// "Move" pivot inside it that holds `children`. `pages` are the child page paths, relative to this page.
inline json Page(const std::string& parent, const std::string& name, const std::string& type,
                 QVTabMenuItemType id, const std::vector<std::pair<std::string, std::string>>& pages = {},
                 json extra = json::object(), json children = json::array()) {
    const std::string p = parent.empty() ? name : parent + "/" + name;
    json refs = json::array();
    for (const auto& [childName, childType] : pages)
        refs.push_back(Ref(p + "/Show/Move/" + childName, childType));
    json fields = {{"_tabpageType", static_cast<int>(id)},
                   {"_pivotShow", Ref(p + "/Show")},
                   {"_pivotMove", Ref(p + "/Show/Move")},
                   {"_tabPages", refs}};
    fields.update(extra);
    return Obj(name, {Rect(), Comp(type, fields)},
               {Obj("Show", {Rect()}, {Obj("Move", {Rect()}, AsList(children))})});
}

inline std::string MovePath(const std::string& page) {
    return page + "/Show/Move";
}

// A currency bar with its text and icon.
inline json Bar(const std::string& parent, const std::string& name) {
    const std::string p = parent + "/" + name;
    return Obj(name,
               {Rect(),
                Comp("QVPfUIMoney", {{"_textMoney", Ref(p + "/Text")}, {"_imgMoneyIcon", Ref(p + "/Icon")}})},
               {Obj("Text", {Rect(), Comp("Text")}), Obj("Icon", {Rect(), Comp("Image")})});
}

struct RecordedEvent {
    QVTabMenuItemType page;
    Event type;
    std::any param1;
};

// The shipped tables, save files and pool, with the app built from a document.
class OrderAppTest : public storetest::StoreRunTest {
protected:
    OrderAppTest() : StoreRunTest("data") {}

    void SetUp() override {
        StoreRunTest::SetUp();
        buildServices();
        game::QVLocaleHandler::Instance();
    }

    engine::GameObject* load(const json& root) { return widgettest::Load(engine(), root); }
    template <class T> T* find(const std::string& path) { return widgettest::Find<T>(engine(), path); }

    // Records what reaches the opener.
    void record(game::QVPfUIOrderApp& app) {
        app.SetOnEventCityChanged(
            [this](QVTabMenuItemType page, Event type, const std::any& p1, const std::any&, const std::any&) {
                events.push_back({page, type, p1});
            });
    }
    // Records what a page reports to its app.
    void recordPage(game::QVPfUIOrderAppPageBase& page) {
        page.__OnEventCityChanged = [this](game::QVPfUIOrderAppPageBase* p, Event type, const std::any& p1,
                                           const std::any&, const std::any&) {
            events.push_back({p->TabPageType(), type, p1});
        };
    }
    // The page `name` of a document, recorded, initialised for its own tab and shown, two frames on.
    template <class T> T* openPage(const json& document, const std::string& name) {
        load(document);
        auto* page = find<T>(name);
        recordPage(*page);
        page->InitializeWith(page->TabPageType());
        page->ShowPage(0.0f);
        engine().runFrames(2);
        return page;
    }
    int countOf(Event type) const {
        int n = 0;
        for (const auto& e : events)
            n += e.type == type ? 1 : 0;
        return n;
    }
    game::ArchiveItems& items() { return game::Managers::Instance()->Archive()->Items(); }

    std::vector<RecordedEvent> events;
};

// The app's fixture with the game manager and a store at level 3 that bought the staff pack: the staff
// dialogs and pages have staff to offer.
class StaffPackTest : public OrderAppTest {
protected:
    void SetUp() override {
        OrderAppTest::SetUp();
        buildGameManager();
        engine().runFrames(1);
        city().GlobalData().StoreLevel_SetCurrentLevel(3, true);
        city().ExpansionPack().PurchaseExpansionPack(
            game::DescriptorElement::QVOrderAppServiceType::StaffPack, true);
    }
};

} // namespace orderapptest
