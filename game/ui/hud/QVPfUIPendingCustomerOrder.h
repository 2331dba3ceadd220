/*
 * Declares the pending-orders panel and the state behind its two independent jobs. One job is the
 * list: a chosen machine filters the orders into a vector for row order and a map for counting.
 * The other is the width, driven by a four-state mode and a current size. Outside code refreshes
 * the panel or sets the machine through IQVPfUIPendingCustomerOrder.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/data/FieldList.h"
#include "engine/render/RenderFieldConverters.h"
#include "engine/ui/RectTransform.h"
#include "game/controller/InStoreScreenServices.h"
#include "game/datatype/QVInteractableType.h"
#include "game/framework/base/ComponentProperty.h"

#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class ListItemView;
class RecyclingListView;
class Sprite;
} // namespace engine

namespace game {

class QVPfUISimpleButton;

// The menus paid customers wait for, one row per menu in order of first appearance, each reading how many
// finished units are ready against how many orders wait ("1/3", red while too few are ready). It can list
// only what the machine the player works at makes, and a button widens or narrows it.
class QVPfUIPendingCustomerOrder : public ComponentProperty, public IQVPfUIPendingCustomerOrder {
public:
    using QVMenuType = QVInteractableType::QVMenuType;
    using QVType = QVInteractableType::QVType;
    // Two moving states and two resting ones. update() turns Expanding into Expanded and Shrinking
    // into Shrinken once the width arrives.
    enum class _QVButtonExpandMode : std::int32_t {
        Expanding = 0,
        Expanded = 1,
        Shrinking = 2,
        Shrinken = 3
    };

    static void describe(engine::FieldList<QVPfUIPendingCustomerOrder>& fields);

    void RefreshPendingOrders() override;
    void SetCurrentCookingMachine(QVType cookingMachine) override;
    void ExpandUI();
    void ShrinkUI();
    // Groups a moving state with its goal, so a click during the motion reverses it.
    bool _IsExpandingOrExpended() const;
    using ComponentProperty::ShowObject;
    void ShowObject(bool bShow, bool withEffect) override;
    void Cleanup() {}

    const std::vector<QVMenuType>& PendingMenus() const { return _allPendingMenuList; }
    _QVButtonExpandMode ExpandMode() const { return _buttonExpandMode; }
    float CurrentWidth() const { return _currentSize.x; }
    engine::RecyclingListView* ListView() const { return _listView.get(); }

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void start() override { RefreshPendingOrders(); }
    void update() override;

    // The event arguments are ignored because a refresh rebuilds everything from the archive.
    void _OnMenuEvent(QVMenuType, int) { RefreshPendingOrders(); }
    void _OnOrderEvent(QVType, std::uint64_t) { RefreshPendingOrders(); }

private:
    void _OnButtonExpandOrShrink();
    void _EnsureListView();
    engine::ListItemView* _ProvideRow(engine::RecyclingListView& list, int index);
    void _ApplyWidth();
    void _RefreshButtonIcon();

    engine::Ref<engine::RectTransform> _pivot;
    engine::Ref<engine::RecyclingListView> _listView;
    // Used both to prepare the row template and to request rows, so it must name the same item in
    // both.
    std::string _scrollViewPrefabItemName;
    engine::Ref<QVPfUISimpleButton> _btnExpandOrShrink;
    // Only x of the sizes is applied; the panel's height is left as it is.
    glm::vec2 _sizeShrinken{64.0f, 64.0f};
    glm::vec2 _sizeExpanded{480.0f, 64.0f};
    glm::vec4 _colorTextCanServe{0.0f, 1.0f, 0.0f, 1.0f};
    glm::vec4 _colorTextCantServe{1.0f, 0.0f, 0.0f, 1.0f};
    std::shared_ptr<const engine::Sprite> _buttonIconExpand;
    std::shared_ptr<const engine::Sprite> _buttonIconShrink;
    float _speedExpandAndShrinken = 1024.0f;
    _QVButtonExpandMode _buttonExpandMode = _QVButtonExpandMode::Shrinken;
    // Holds the width reached so far, which lets a reversed motion continue from there without a
    // jump.
    glm::vec2 _currentSize{64.0f, 64.0f};
    engine::Ref<engine::RectTransform> _rectTransform;
    // None lists the orders for all machines.
    QVType _currentCookingMachine = QVType::None;
    bool _isListViewInitialized = false;
    // Row index to menu, in order of first appearance. The sorted map below could not keep that
    // order.
    std::vector<QVMenuType> _allPendingMenuList;
    // Times each menu was met in the last refresh; it also tells repeated menus from new ones.
    std::map<QVMenuType, int> _allPendingMenuCache;
};

} // namespace game
