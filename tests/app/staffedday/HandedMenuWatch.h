#pragma once

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/archive/ArchiveCityDataWrapper.h"
#include "game/managers/ServiceAccess.h"
#include "game/managers/services/FoodObjectServices.h"
#include "game/map/interactable/QVPfStorageBase.h"

#include <cstdint>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace staffedday {

// Judges from the world that every order handed over went out whole: it watches the finished menus lying
// on the racks (the ovens' and fryers' own and those outside the machines) frame by frame, and when a
// pick-up table files an order as handled, each finished menu of it must have left a rack in the moments
// before. A menu no rack gave out was served short. Drinks are poured from the drink machines' ingredients,
// not taken from a rack, and are not judged here.
class HandedMenuWatch {
public:
    using QVType = game::QVInteractableType::QVType;
    using QVMenuType = game::QVInteractableType::QVMenuType;

    struct Short {
        QVType table;
        std::uint64_t orderID;
        QVMenuType menu;
    };

    explicit HandedMenuWatch(engine::Engine& e) : m_engine(e) {
        m_handler = e.addPhaseHandler(engine::FramePhase::LateUpdate, [this] { onFrame(); });
    }
    ~HandedMenuWatch() { m_engine.removePhaseHandler(m_handler); }
    HandedMenuWatch(const HandedMenuWatch&) = delete;
    HandedMenuWatch& operator=(const HandedMenuWatch&) = delete;

    const std::vector<Short>& shorts() const { return m_shorts; }
    // Finished menus handed over out of what the racks gave: the watch saw the store's work.
    int handedFromRacks() const { return m_handedFromRacks; }

    std::string describeShorts() const {
        std::string text;
        for (const Short& s : m_shorts)
            text += "table " + std::to_string(static_cast<int>(s.table)) + " order " +
                    std::to_string(s.orderID) + " menu " + std::to_string(static_cast<int>(s.menu)) + "\n";
        return text;
    }

private:
    // A menu given out this long before its order is filed still counts for it; serving takes and files in
    // one step, so the frame itself would do.
    static constexpr double kGivenOutSeconds = 2.0;
    // Racks come with the store's restore and with placed furniture: they are looked up now and then.
    static constexpr std::int64_t kRackLookupFrames = 30;

    void onFrame() {
        const double now = m_engine.time().time;
        if (m_engine.time().frameCount % kRackLookupFrames == 1) lookUpRacks();
        noteMenusGivenOut(now);
        judgeNewOrders();
    }

    void lookUpRacks() {
        m_racks.clear();
        for (game::QVPfStorageBase* rack : m_engine.findObjectsOfType<game::QVPfStorageBase>())
            m_racks.emplace_back(rack);
    }

    void noteMenusGivenOut(double now) {
        std::map<std::uint64_t, QVMenuType> held;
        for (const auto& ref : m_racks) {
            const game::QVPfStorageBase* rack = ref.get();
            const auto* menus = rack ? rack->GetAllRetainedMenus() : nullptr;
            if (!menus) continue;
            for (const auto& [slot, item] : *menus) {
                const auto* menu = dynamic_cast<const game::IQVPfMenuObject*>(item.get());
                if (menu && menu->GetMenuType() != QVMenuType::None)
                    held[item->gameObject().instanceId()] = menu->GetMenuType();
            }
        }
        for (const auto& [id, menu] : m_held)
            if (!held.contains(id)) m_givenOut[menu].push_back(now);
        m_held = std::move(held);
        for (auto& [menu, times] : m_givenOut)
            while (!times.empty() && now - times.front() > kGivenOutSeconds)
                times.pop_front();
    }

    void judgeNewOrders() {
        game::ArchiveCityDataWrapper* city = game::services::CityData();
        if (!city) return;
        game::ArchiveCityDataCustomerWaitingMenu& waiting = city->CustomerWaitingMenu();
        const bool baseline = !m_sawCity;
        m_sawCity = true;
        for (const auto& [table, orders] : waiting.MenuServeTable_GetAllHandledOrderIDs())
            for (const auto& [orderID, type] : orders) {
                if (!m_judged.insert({table, orderID}).second || baseline) continue;
                const auto* record = waiting.GetCustomerWaitingMenuOf(table, orderID);
                if (!record) continue;
                for (QVMenuType menu : record->OrderedMenu)
                    judgeMenu(table, orderID, menu);
            }
    }

    void judgeMenu(QVType table, std::uint64_t orderID, QVMenuType menu) {
        if (menu == QVMenuType::None || game::QVInteractableType::IsMenuTypeDrink(menu)) return;
        std::deque<double>& times = m_givenOut[menu];
        if (times.empty()) {
            m_shorts.push_back(Short{table, orderID, menu});
            return;
        }
        times.pop_front();
        ++m_handedFromRacks;
    }

    engine::Engine& m_engine;
    int m_handler = -1;
    std::vector<engine::Ref<game::QVPfStorageBase>> m_racks;
    // The finished menus on the racks at the last frame, by object.
    std::map<std::uint64_t, QVMenuType> m_held;
    // When each menu left a rack, oldest first, for the last moments.
    std::map<QVMenuType, std::deque<double>> m_givenOut;
    std::set<std::pair<QVType, std::uint64_t>> m_judged;
    bool m_sawCity = false;
    std::vector<Short> m_shorts;
    int m_handedFromRacks = 0;
};

} // namespace staffedday
