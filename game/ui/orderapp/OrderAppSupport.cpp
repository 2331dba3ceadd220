/*
 * Gives the order app's pages one place to reach tables, pool, archive, texts, adverts and stock
 * booking. Most helpers look their service up on each call and fall back to null, zero or no
 * action when it is absent, so callers need no checks of their own. Currency changes run through
 * the archive and then out as a broadcast. Stock orders go to whichever booking object is
 * currently registered.
 */
#include "game/ui/orderapp/OrderAppSupport.h"

#include "engine/core/Engine.h"
#include "engine/render/SpriteAssets.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/RecyclingListView.h"
#include "game/archive/ArchiveCityDataWrapper.h"
#include "game/archive/ArchiveManager.h"
#include "game/config/GameState.h"
#include "game/controller/InStoreScreenServices.h"
#include "game/effect/ui/QVPfUIEffectUIParticleAutoDestroy.h"
#include "game/framework/base/PerRun.h"
#include "game/framework/eventsystem/GameEvent.h"
#include "game/framework/eventsystem/Messenger.h"
#include "game/managers/ADManagerBase.h"
#include "game/managers/AudioManager.h"
#include "game/managers/Managers.h"
#include "game/managers/ObjectPoolManager.h"
#include "game/managers/ServiceAccess.h"
#include "game/managers/locale/QVLocaleHandler.h"
#include "game/staticdata/QVStaticData.h"
#include "game/staticdata/QVStaticDataTaskInfo.h"
#include "game/ui/orderapp/OrderAppServices.h"

#include <memory>

namespace game {

namespace {

struct OrderBookingLink {
    // Not owned: the registered object must unregister itself before it dies, or this pointer
    // dangles.
    IQVGameManagerOrderBooking* booking = nullptr;
};

} // namespace

IQVGameManagerOrderBooking* IQVGameManagerOrderBooking::Instance() {
    return PerRun<OrderBookingLink>().booking;
}

void IQVGameManagerOrderBooking::Register(IQVGameManagerOrderBooking* booking) {
    // A later registration replaces the earlier one.
    PerRun<OrderBookingLink>().booking = booking;
}

void IQVGameManagerOrderBooking::Unregister(IQVGameManagerOrderBooking* booking) {
    auto& link = PerRun<OrderBookingLink>();
    // If B registers before A unregisters, A's late call must not remove B.
    if (link.booking == booking) link.booking = nullptr;
}

namespace orderapp {

QVStaticData* Tables() {
    return QVStaticData::HasInstance() ? QVStaticData::Instance() : nullptr;
}

ObjectPoolManager* Pool() {
    return Managers::HasInstance() ? Managers::Instance()->ObjectPool() : nullptr;
}

int StoreLevel() {
    // Fetched anew on each call, so the level follows a change of the current city.
    ArchiveCityDataWrapper* city = services::CityData();
    return city ? city->GlobalData().StoreLevel_GetCurrentLevel() : 0;
}

std::shared_ptr<const engine::Sprite> SpriteNamed(const std::string& name) {
    engine::Engine* current = engine::Engine::tryCurrent();
    if (name.empty() || !current) return nullptr;
    return engine::SpriteAssets::of(*current).find(name);
}

std::string Localized(const std::string& key) {
    // Without a locale handler the key itself is returned, so the text is still readable as a key.
    return QVLocaleHandler::HasInstance() ? QVLocaleHandler::Instance().GetLocalizedString(key) : key;
}

std::string LocalizedFormat(const std::string& key, const std::string& value) {
    const std::string format = Localized(key);
    // The closing brace is left out of the search so that a placeholder with a format, such as
    // {0:N0}, is found as well.
    if (format.find("{0") == std::string::npos) return format;
    return engine::formatText(engine::DecimalMode::Locale, format, {value});
}

void ShowKeyMessage(const std::string& key) {
    if (Managers::HasInstance() && QVLocaleHandler::HasInstance())
        Managers::Instance()->UtilShowInformMessageWithLocalizedKey(key, 1.0f);
}

const QVStaticTaskInfoData* CurrentWorkingTask() {
    QVStaticData* tables = Tables();
    ArchiveCityDataWrapper* city = services::CityData();
    // The cleared check comes before the index is used, so no row is looked up once there is no
    // current task.
    if (!tables || !tables->TaskInfo || !city || city->Task().IsAllTaskCleared()) return nullptr;
    return tables->TaskInfo->TaskOf(city->Task().GetCurrentWorkingTaskIndex());
}

QVInteractableType::QVType StoreTutorialTarget() {
    const QVStaticTaskInfoData* task = CurrentWorkingTask();
    // The task must be an order task, have the arrow flag and name a real target. If one of these
    // fails, the game state's ingredient is used, even while another task is running.
    if (task && task->TaskType == QVTaskType::QVTask::Task_OrderInventory && task->ShowArrowIndicator &&
        task->TargetInteractableType != QVInteractableType::QVType::None)
        return task->TargetInteractableType;
    return static_cast<QVInteractableType::QVType>(
        GameState::Current().TempTutorial_OrderApp_IngredientToOrder);
}

bool EnsureRowTemplate(engine::RecyclingListView& list, const std::string& name) {
    if (name.empty()) return false;
    // Checked first, so calling this again for the same list neither searches the children nor
    // registers twice.
    if (list.hasTemplate(name)) return true;
    engine::Transform* row = list.transform().find(name);
    if (!row) return false;
    // The row serves as a pattern, so it is hidden to keep it from appearing as an extra entry.
    row->gameObject().setActive(false);
    list.registerTemplate(row->gameObject());
    return true;
}

engine::Ref<engine::Component> ShowHand(engine::Transform* at) {
    ObjectPoolManager* pool = Pool();
    if (!pool || !at) return {};
    auto* item = pool->PopupObject<QVObjectPoolItemBase>(QVObjectPoolItemType::QVPfUIHandClick, at);
    // The pool hands out its base type, and the cast finds out whether the object also has the
    // hand interface.
    auto* hand = dynamic_cast<IQVPfUIHandClick*>(item);
    if (!hand) {
        // An object of the wrong kind is disposed of at once; otherwise it would stay attached to
        // the target with nobody holding it.
        if (item) item->DestroySelf(0.0f, 0.0f);
        return {};
    }
    // glm takes w first, so this is the identity rotation and clears any turn left from before.
    item->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    hand->StartHandClick(at);
    return engine::Ref<engine::Component>(item);
}

void RemoveHand(engine::Ref<engine::Component>& hand) {
    // The cast of an empty reference gives null, and the reference is cleared afterwards, so a
    // second call does nothing.
    if (auto* item = dynamic_cast<IQVPfUIHandClick*>(hand.get())) item->DestroySelf();
    hand = engine::Ref<engine::Component>();
}

void PlayUpgradeEffect(const glm::vec3& positionInUI) {
    if (!Managers::HasInstance()) return;
    // The sound does not depend on the burst: it plays even when the pool yields no effect.
    if (AudioManager* audio = Managers::Instance()->Audio()) audio->PlaySfxUpgraded();
    ObjectPoolManager* pool = Pool();
    auto* burst = pool ? pool->PopupObject<QVPfUIEffectUIParticleAutoDestroy>(
                             QVObjectPoolItemType::QVPfUIEffectUpgraded, nullptr)
                       : nullptr;
    if (!burst) return;
    // Placed before it starts, so the particles do not begin at the old position.
    burst->SetPositionInUI(positionInUI);
    burst->StartEffect();
}

float SavedMoney() {
    ArchiveManager* archive = services::Archive();
    return archive ? archive->Items().GetMoney() : 0.0f;
}

int SavedEnergy() {
    ArchiveManager* archive = services::Archive();
    return archive ? archive->Items().GetEnergy() : 0;
}

void AddMoney(float delta) {
    ArchiveManager* archive = services::Archive();
    if (!archive) return;
    // A negative delta spends. With 30 saved and a delta of -50 the setter stores 0, so the caller
    // must check the balance first if a purchase has to be covered in full.
    archive->Items().SetMoney(archive->Items().GetMoney() + delta);
    archive->Items().Save();
    // The value is read back rather than computed, so listeners get the clamped 0 and not -20.
    // Saving comes first, so a listener reacts to a balance already stored.
    Messenger::Broadcast<float>(GameEvent::EVENT_MONEY_CHANGED, archive->Items().GetMoney());
}

void AddEnergy(int delta) {
    ArchiveManager* archive = services::Archive();
    if (!archive) return;
    // Same order as for money, but in whole units and with an int broadcast; listeners must expect
    // that type.
    archive->Items().SetEnergy(archive->Items().GetEnergy() + delta);
    archive->Items().Save();
    Messenger::Broadcast<int>(GameEvent::EVENT_ENERGY_CHANGED, archive->Items().GetEnergy());
}

void ShowInterstitial() {
    if (!Managers::HasInstance()) return;
    if (ADManagerBase* ad = Managers::Instance()->AD()) ad->ShowInterstitial(0);
}

bool BookStockOrder(const std::vector<QVInteractableType::QVType>& items) {
    IQVGameManagerOrderBooking* booking = IQVGameManagerOrderBooking::Instance();
    // Passes no override, so the 0 is not meant as a delivery time. A caller that charges for the
    // cart should look at the result, since false means nothing was booked.
    return booking && booking->AddNewOrder(items, false, 0.0f);
}

} // namespace orderapp
} // namespace game
