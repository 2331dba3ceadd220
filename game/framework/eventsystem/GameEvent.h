#pragma once

namespace game {

// The event names of the game's bus. Each name has one payload signature:
//   EVENT_MONEY_CHANGED          float: the money now held
//   EVENT_MONEY_EARNING_EFFECT   float: the amount gained, negative when spent
//   EVENT_ENERGY_CHANGED         int: the energy now held
//   EVENT_ENERGY_EARNING_EFFECT  int: the energy gained, negative when spent
//   EVENT_GEM_CHANGED            float: the gems now held
//   EVENT_VIDEOTICKET_CHANGED    no payload
//   EVENT_NEW_MENUORDER_ADDED    (QVInteractableType::QVType serve table, std::uint64_t order id)
//   EVENT_NEW_COMPLETED_MENU_ADDED, EVENT_COMPLETED_MENU_CONSUMED
//                                (QVInteractableType::QVMenuType, int count)
class GameEvent {
public:
    static constexpr const char* EVENT_MONEY_CHANGED = "EVENT_MONEY_CHANGED";
    static constexpr const char* EVENT_MONEY_EARNING_EFFECT = "EVENT_MONEY_EARNING_EFFECT";
    static constexpr const char* EVENT_ENERGY_CHANGED = "EVENT_ENERGY_CHANGED";
    static constexpr const char* EVENT_ENERGY_EARNING_EFFECT = "EVENT_ENERGY_EARNING_EFFECT";
    static constexpr const char* EVENT_GEM_CHANGED = "EVENT_GEM_CHANGED";
    static constexpr const char* EVENT_VIDEOTICKET_CHANGED = "EVENT_VIDEOTICKET_CHANGED";
    static constexpr const char* EVENT_NEW_MENUORDER_ADDED = "EVENT_NEW_MENUORDER_ADDED";
    static constexpr const char* EVENT_NEW_COMPLETED_MENU_ADDED = "EVENT_NEW_COMPLETED_MENU_ADDED";
    static constexpr const char* EVENT_COMPLETED_MENU_CONSUMED = "EVENT_COMPLETED_MENU_CONSUMED";
    static constexpr const char* EVENT_LEVEL_START = "EVENT_LEVEL_START";
    static constexpr const char* EVENT_REWARD_TRIGGER = "EVENT_REWARD_TRIGGER";
    static constexpr const char* EVENT_DAILY_SHOP_REFRESHED = "EVENT_DAILY_SHOP_REFRESHED";
};

} // namespace game
