#pragma once

#include "engine/core/Ref.h"
#include "game/ui/widgets/QVPfUISimpleButton.h"

#include <functional>

namespace game::dialog {

// Binds a push button's click to `handler`, for as long as `owner` lives.
template <class Owner>
void Bind(Owner& owner, const engine::Ref<QVPfUISimpleButton>& button, std::function<void()> handler) {
    if (!button) return;
    button->OnButtonClicked = owner.template boundArgs<QVPfUISimpleButton*>(
        QVPfUISimpleButton::Callback([handler = std::move(handler)](QVPfUISimpleButton*) { handler(); }));
}

// The close button, and the dimmed border only together with it.
template <class Owner>
void BindExitButtons(Owner& owner, const engine::Ref<QVPfUISimpleButton>& exit,
                     const engine::Ref<QVPfUISimpleButton>& exitForBorder,
                     const std::function<void()>& handler) {
    if (!exit) return;
    Bind(owner, exit, handler);
    Bind(owner, exitForBorder, handler);
}

} // namespace game::dialog
