/*
 * Checks the service holder from an empty run up to the shipped holder document: which instance is
 * current, how its modules start, and what its delay, advert, message and greyscale helpers do.
 * The fixture creates an engine and a save folder but no holder, so a test has to build one before
 * using Managers::Instance(). Waking the holder initialises the modules synchronously, while
 * startup completion is judged over later frames, which is why status is read straight after the
 * build.
 */
#include "tests/game/managers/ManagersTestSupport.h"

#include "engine/data/Resources.h"
#include "engine/services/PublisherService.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/config/Define.h"
#include "game/framework/base/ManagersLink.h"
#include "game/framework/eventsystem/GameEvent.h"
#include "game/framework/eventsystem/Messenger.h"
#include "game/managers/MaterialManager.h"
#include "game/managers/locale/QVLocaleHandler.h"

namespace managerstest {
namespace {

using game::Managers;
using RV = game::QVRewardElement::QVRewardADType;

TEST_F(ManagersTest, NoHolderMeansNoInstanceAndNullLinks) {
    EXPECT_EQ(Managers::Instance(), nullptr);
    EXPECT_FALSE(Managers::HasInstance());
    EXPECT_EQ(game::ManagersLink::Archive(), nullptr);
    EXPECT_FALSE(game::ManagersLink::HasInstance());
}

TEST_F(ManagersTest, FirstHolderInitialisesModulesInOrderAndSurvivesSceneLoads) {
    engine::GameObject* holder = buildHolder();
    Managers* managers = Managers::Instance();
    ASSERT_NE(managers, nullptr);
    EXPECT_EQ(&managers->gameObject(), holder);
    EXPECT_EQ(managers->LayerMaskAll(), -1);
    EXPECT_TRUE(engine().app().screenNeverSleeps);
    EXPECT_TRUE(engine().survivesSceneLoad(*holder));
    // Modules start in the order of this list, so the checked positions are a contract: level
    // first, archive at 2, adverts at 8, the pool last of twelve. The casts make both sides of the
    // comparison interface pointers.
    const auto& sequence = managers->StartSequence();
    ASSERT_EQ(sequence.size(), 12u);
    EXPECT_EQ(sequence[0], managers->Level());
    EXPECT_EQ(sequence[2], static_cast<game::IGameManager*>(managers->Archive()));
    EXPECT_EQ(sequence[8], static_cast<game::IGameManager*>(managers->AD()));
    EXPECT_EQ(sequence[11], managers->ObjectPool());
    // Initialised synchronously: everything but audio (no source parent) is Started already.
    EXPECT_EQ(managers->Archive()->status(), game::ManagerStatus::Started);
    EXPECT_EQ(managers->AD()->status(), game::ManagerStatus::Started);
    EXPECT_EQ(managers->Audio()->status(), game::ManagerStatus::Shutdown);
    EXPECT_EQ(game::ManagersLink::Archive(), managers->Archive());
}

TEST_F(ManagersTest, SecondHolderRemovesItsOwnObject) {
    buildHolder();
    Managers* first = Managers::Instance();
    engine::GameObject* second = buildHolder(true, true, "Managers2");
    // The Ref reads null once the object is removed, whereas the raw pointer would dangle; the
    // frame below lets the removal take place.
    engine::Ref<engine::GameObject> secondRef(second);
    engine().runFrame();
    EXPECT_EQ(secondRef.get(), nullptr);
    EXPECT_EQ(Managers::Instance(), first);
    EXPECT_EQ(first->Level()->status(), game::ManagerStatus::Started);
}

// The asker comes first in the build list, so its awake calls Instance() on a holder that has not
// woken. That call must find and initialise the holder on the spot.
TEST_F(ManagersTest, InstanceBeforeWakeInitialisesOnceAndWakeChangesNothing) {
    engine::GameObject* asker = engine().createForBuild("Asker");
    auto* probe = asker->addComponent<HolderAsker>();
    engine::GameObject* holder = buildHolder(true, false);
    engine().finishBuild(std::vector<engine::GameObject*>{asker, holder});
    Managers* managers = Managers::Instance();
    ASSERT_NE(managers, nullptr);
    EXPECT_EQ(probe->seen, managers);
    EXPECT_EQ(&managers->gameObject(), holder);
    EXPECT_EQ(managers->Level()->status(), game::ManagerStatus::Started);
    // The holder's own wake must neither take itself for a duplicate and remove the object nor add
    // the modules a second time.
    engine().runFrame();
    EXPECT_EQ(engine().findObjectsOfType<Managers>().size(), 1u);
    EXPECT_EQ(managers->StartSequence().size(), 12u);
}

TEST_F(ManagersTest, StartupEndsOnlyWhenEveryModuleStarted) {
    // Without a source parent audio never starts, so the routine keeps counting, harmlessly.
    buildHolder();
    engine().runFrames(5);
    EXPECT_FALSE(Managers::Instance()->IsStartupComplete());
    EXPECT_EQ(Managers::Instance()->Haptic()->status(), game::ManagerStatus::Started);
}

TEST_F(ManagersTest, AdvertModuleWithoutDispatcherStaysShutdownAndOthersWork) {
    buildHolder(false);
    Managers* managers = Managers::Instance();
    EXPECT_EQ(managers->AD()->status(), game::ManagerStatus::Shutdown);
    EXPECT_FALSE(managers->AD()->IsInitialized());
    engine().runFrames(3);
    EXPECT_FALSE(managers->IsStartupComplete());
    int calls = 0;
    // A delay of zero runs the callback inside the call: the count is 1 with no frame in between.
    managers->InvokeDelayFunction(0.0f, [&] { ++calls; });
    EXPECT_EQ(calls, 1);
}

// Delays count scaled time, NextFrame counts frames. At scale 0, two seconds of running leave the
// 0.5 s delay pending but still deliver the next-frame call; back at scale 1, 0.6 s is enough to
// pass 0.5.
TEST_F(ManagersTest, DelayedInvocationRunsOnGameTimeAndNextFrameRegardless) {
    buildHolder();
    Managers* managers = Managers::Instance();
    int delayed = 0;
    int nextFrame = 0;
    managers->InvokeDelayFunction(0.5f, [&] { ++delayed; });
    managers->InvokeDelayFunction(2.0f, nullptr);
    engine().setTimeScale(0.0f);
    managers->NextFrame([&] { ++nextFrame; });
    engine().runFor(2.0);
    EXPECT_EQ(delayed, 0);
    EXPECT_EQ(nextFrame, 1);
    engine().setTimeScale(1.0f);
    engine().runFor(0.6);
    EXPECT_EQ(delayed, 1);
}

// One ticket stands in for one video, so the first request succeeds and the second gets the
// publisher's answer. Both callbacks run before the call returns, as no frame is run between
// request and check.
TEST_F(ManagersTest, VideoTicketIsSpentBeforeAskingTheAdvertModule) {
    buildHolder();
    Managers* managers = Managers::Instance();
    archive().Items().SetVideoTicket(1);
    int changed = 0;
    auto* listener = engine().createObject("Listener")->addComponent<engine::MainThreadDispatcher>();
    game::Messenger::AddListener<>(game::GameEvent::EVENT_VIDEOTICKET_CHANGED, listener, [&] { ++changed; });

    std::vector<std::tuple<bool, bool, RV, float>> results;
    auto record = [&](bool s, bool c, RV t, std::any v) {
        // any_cast throws unless the stored value is exactly a float, so this also pins the type
        // in which the reward value comes back.
        results.emplace_back(s, c, t, std::any_cast<float>(v));
    };
    managers->ShowRewardADWrapper(RV::HireStaff, 3.0f, record);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0], std::make_tuple(true, true, RV::HireStaff, 3.0f));
    EXPECT_EQ(archive().Items().GetVideoTicket(), 0);
    EXPECT_EQ(changed, 1);
    // Loading the file into a separate object shows that the spent ticket has reached the disk and
    // was not merely changed in memory.
    game::ArchiveItems reloaded;
    ASSERT_TRUE(reloaded.Load(game::AfxGlobal::GetArchivePathForSavingFile("vexdata_it")));
    EXPECT_EQ(reloaded.GetVideoTicket(), 0);

    // No ticket left: the publisher has no video ready, so the advert module reports failure at once.
    engine::PublisherService::of(engine()).script().set("rewardedReady", engine::ServiceBehaviour::fail());
    managers->ShowRewardADWrapper(RV::HireStaff, 3.0f, record);
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[1], std::make_tuple(false, false, RV::HireStaff, 3.0f));
}

// Adds a woken holder and the locale handler to the base run. The base SetUp must come first
// because buildHolder works on its engine; managers() dereferences Instance() unchecked, so it is
// valid only afterwards.
class InformMessageTest : public ManagersTest {
protected:
    void SetUp() override {
        ManagersTest::SetUp();
        buildHolder();
        game::QVLocaleHandler::Instance();
    }
    Managers& managers() { return *Managers::Instance(); }
};

TEST_F(InformMessageTest, HelpersFormatThroughTheLocaleAndStaySilentWhenTheyShould) {
    // An empty text and a collection with no amount above zero show nothing; -1 money must not
    // become a message.
    managers().UtilShowInformMessage("");
    managers().UtilShowInformMessageForCollectingMoneyEnergy(-1.0f, 0.0f);
    EXPECT_TRUE(journal().messages.empty());

    // The collecting helper names just the amounts above zero: (0, 5) gives energy alone, (12.5,
    // 0) money alone, and (1234.5, 3) both, with a thousands separator.
    managers().UtilShowInformMessage("Hello");
    managers().UtilShowInformMessageForCollectingMoneyEnergy(0.0f, 5.0f);
    managers().UtilShowInformMessageForCollectingMoneyEnergy(12.5f, 0.0f);
    managers().UtilShowInformMessageForCollectingMoneyEnergy(1234.5f, 3.0f);
    managers().UtilShowInformMessageRaiseStoreLevel(4);
    managers().UtilShowInformMessageOpenSection(2);
    managers().UtilShowInformMessageWithLocalizedKey("StorageRackPizza", 2.5f);
    const std::vector<std::string> expected{"Hello",
                                            "You got 5 energy",
                                            "You got $12.5",
                                            "You got $1,234.5 and 3 energy",
                                            "Reach store level 4",
                                            "Open section 2 first",
                                            "Pizza rack"};
    EXPECT_EQ(journal().messages, expected);
    // Seven messages but one duration: only the call that passes 2.5 sets it, the others leave the
    // showing time alone.
    EXPECT_EQ(journal().durations, std::vector<float>{2.5f});
}

// The switch is set through a static function, not on the run, so the test turns it off again
// itself.
TEST_F(InformMessageTest, CreativesBuildSilencesTheHelpers) {
    game::Define::SetDebugMakeCreatives(true);
    managers().UtilShowInformMessage("Hello");
    managers().UtilShowInformMessageRaiseStoreLevel(4);
    game::Define::SetDebugMakeCreatives(false);
    EXPECT_TRUE(journal().messages.empty());
}

TEST_F(ManagersTest, ShippedHolderDocumentCarriesEveryModule) {
    // Without this reset, make_unique would construct the new engine while the old one was still
    // alive. The new engine has its own registry, so component types must be registered again
    // before the document is instantiated.
    m_engine.reset();
    m_engine = std::make_unique<engine::Engine>(testsupport::savingSettings(7, "data", m_saves));
    auto& registry = engine::ComponentRegistry::of(*m_engine);
    engine::registerEngineComponents(registry);
    game::registerManagersComponents(registry);

    engine::GameObject* holder = engine::Resources::of(engine()).instantiate("Services/Managers");
    ASSERT_NE(holder, nullptr);
    Managers* managers = Managers::Instance();
    ASSERT_NE(managers, nullptr);
    for (game::IGameManager* module : managers->StartSequence())
        ASSERT_NE(module, nullptr);
    // Unlike the holder built in code, the document supplies the audio source parent, so audio
    // starts and startup can complete.
    EXPECT_EQ(managers->Audio()->status(), game::ManagerStatus::Started);
    EXPECT_EQ(managers->Audio()->OneShotPool().size(), 10u);
    engine().runFrame();
    EXPECT_TRUE(managers->Audio()->MusicSource()->isPlaying());
    const auto* curve = managers->AnimCurves()->GetAnimationCurveFor(
        game::AnimationCurveManager::QVAnimationCurveType::PlacePatternCommon);
    ASSERT_NE(curve, nullptr);
    EXPECT_NEAR(curve->evaluate(0.5f), 1.0f, 1e-6);
    engine().runFrames(2);
    EXPECT_TRUE(managers->IsStartupComplete());
}

// The hidden child shows that inactive objects are reached too; the flag decides whether the image
// on the given transform changes along with those below it.
TEST_F(ManagersTest, ImagesTurnGreyAndBackIncludingInactiveOnesAndOptionallyTheParent) {
    buildHolder();
    Managers* managers = Managers::Instance();
    engine::GameObject* panel = &engine::createUiObject(engine(), "panel", nullptr)->gameObject();
    auto* own = panel->addComponent<engine::Image>();
    engine::GameObject* hidden =
        &engine::createUiObject(engine(), "hidden", &panel->transform())->gameObject();
    hidden->setActive(false);
    auto* child = hidden->addComponent<engine::Image>();
    const auto grey = managers->Materials()->ImageGrayScale;

    managers->SetAllImagesToGrayScale(&panel->transform(), false);
    EXPECT_EQ(child->material, grey);
    EXPECT_EQ(own->material, nullptr);
    managers->SetAllImagesToGrayScale(&panel->transform(), true);
    EXPECT_EQ(own->material, grey);
    managers->SetAllImagesToDefault(&panel->transform(), true);
    EXPECT_EQ(own->material, engine::Image{}.material);
    EXPECT_EQ(child->material, engine::Image{}.material);
    // Without a parent nothing changes.
    managers->SetAllImagesToGrayScale(nullptr, true);
    EXPECT_EQ(own->material, engine::Image{}.material);
    EXPECT_EQ(child->material, engine::Image{}.material);
}

} // namespace
} // namespace managerstest
