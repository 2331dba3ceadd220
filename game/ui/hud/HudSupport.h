#pragma once

#include "engine/core/Component.h"

#include <functional>
#include <string>
#include <utility>

namespace engine {
class RecyclingListView;
}

namespace game {

class ObjectPoolManager;
class QVStaticData;

// The services the HUD pieces share. Each answers null (or does nothing) while the service it needs is
// missing, so a piece placed without the service holder stays quiet.
namespace hud {

QVStaticData* Tables();
ObjectPoolManager* Pool();
std::string Localized(const std::string& key);
// Registers the list's row template: the list's own (hidden) child of that name, unless a template of the
// name is registered already. False when there is none.
bool EnsureRowTemplate(engine::RecyclingListView& list, const std::string& name);

// A one-argument handler bound to `owner`: skipped once the owner is gone.
template <class Arg, class F> std::function<void(Arg)> Bound(const engine::Component& owner, F handler) {
    return owner.boundArgs<Arg>(std::function<void(Arg)>(std::move(handler)));
}

} // namespace hud
} // namespace game
