#pragma once

#include "engine/core/Ref.h"
#include "game/datatype/QVInteractableType.h"

#include <any>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Component;
class RecyclingListView;
class Sprite;
class Transform;
} // namespace engine

namespace game {

class ObjectPoolManager;
class QVStaticData;
struct QVStaticTaskInfoData;

// The services the order app's pages share. Each answers null (or does nothing) while the service it
// needs is missing, so a page tested without the service holder stays quiet.
namespace orderapp {

QVStaticData* Tables();
ObjectPoolManager* Pool();
// The current city's store level; 0 without a city.
int StoreLevel();

// The sprite of a resource name; null for an empty or unknown name.
std::shared_ptr<const engine::Sprite> SpriteNamed(const std::string& name);

std::string Localized(const std::string& key);
// The translation with its "{0}" filled; the translation itself when it has no "{0".
std::string LocalizedFormat(const std::string& key, const std::string& value);
// The localised inform message of the key, shown for 1 s.
void ShowKeyMessage(const std::string& key);

// The current city's task row now worked on; null once every task is cleared or without the data.
const QVStaticTaskInfoData* CurrentWorkingTask();

// The item the store tutorial points at: the target of a current order-inventory task with the arrow
// flag, else the ingredient the tutorial asked for; None without either.
QVInteractableType::QVType StoreTutorialTarget();

// Registers the list's row template: the list's own child object of that name (kept hidden in the template
// document), unless a template of the name is registered already. False when there is none.
bool EnsureRowTemplate(engine::RecyclingListView& list, const std::string& name);

// A pulsing hand (pool 41101) started at `at`; null when the pool gives none.
engine::Ref<engine::Component> ShowHand(engine::Transform* at);
void RemoveHand(engine::Ref<engine::Component>& hand);

// The upgrade sound and burst (pool 38005) at a canvas world position.
void PlayUpgradeEffect(const glm::vec3& positionInUI);

// Currency changes: the new value is saved and broadcast. The setters clamp at 0.
void AddMoney(float delta);
void AddEnergy(int delta);
float SavedMoney();
int SavedEnergy();

// Asks the advert module for an interstitial, which applies its own time and level limits.
void ShowInterstitial();

// Books the boxes as one delivery order with the order sub-manager; false without one or when it refuses.
bool BookStockOrder(const std::vector<QVInteractableType::QVType>& items);

// Reads a boxed event parameter; `fallback` when it is absent or of another type.
template <class T> T ParamOr(const std::any& param, T fallback) {
    if (const T* value = std::any_cast<T>(&param)) return *value;
    return fallback;
}

} // namespace orderapp
} // namespace game
