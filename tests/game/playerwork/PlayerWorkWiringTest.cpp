#include "engine/platform/Files.h"
#include "game/archive/ArchiveManager.h"
#include "game/framework/archivebase/SaveJournal.h"
#include "game/map/character/QVPfCharacterPlayer.h"
#include "game/map/interactable/Counter/QVPfCounterFront.h"
#include "game/ui/checkout/QVPfUICheckoutMethodBase.h"
#include "game/ui/hud/QVPfUIInteractableActions.h"
#include "tests/game/playerwork/PlayerWorkSupport.h"
#include "tests/support/RunFixture.h"

#include <cerrno>
#include <filesystem>
#include <unistd.h>

namespace {

using namespace playerwork;

// From the moment a save journal lands in the folder, every write fails: what a kill right after the journal
// leaves on the disk, the process itself running on so the test can look.
class KilledOnceTheJournalLands {
public:
    explicit KilledOnceTheJournalLands(const std::filesystem::path& folder)
        : m_saved(engine::Files::syscalls()) {
        s_journal = (folder / game::SaveJournal::FileName).string();
        engine::Files::syscalls().write = [](int fd, const void* buffer, std::size_t count) -> ssize_t {
            if (std::filesystem::exists(s_journal)) {
                errno = EIO;
                return -1;
            }
            return ::write(fd, buffer, count);
        };
    }
    ~KilledOnceTheJournalLands() { engine::Files::syscalls() = m_saved; }

private:
    static inline std::string s_journal;
    engine::FileSyscalls m_saved;
};

class PlayerWorkWiringTest : public testsupport::RunFixture {
protected:
    static game::ArchiveManager* archive() { return game::Managers::Instance()->Archive(); }
    static game::ArchiveCityDataWrapper* city() { return archive()->CurrentCityData(); }

    // The real start-up on the shipped data, the play scene's player at the shipped front desk through its
    // action menu, a cheese pizza priced at 7.30 and a customer waiting to pay there.
    void takeTheFrontDeskWithACustomer() {
        engine::Engine& e = launch();
        ASSERT_NO_FATAL_FAILURE(startUpToPlayScene(e));
        player = e.findFirstObjectOfType<game::QVPfCharacterPlayer>();
        ASSERT_NE(player, nullptr);
        desk = nullptr;
        for (auto* counter : e.findObjectsOfType<game::QVPfCounterFront>(true))
            if (counter->CounterType() == QVType::Counter_FrontDesk1) desk = counter;
        ASSERT_NE(desk, nullptr);
        game::QVGameManagerStock* stock = game::QVGameManager::Instance()->Stock();
        // The store restore registers the shipped counters; until it does, the test registers the desk.
        if (!stock->Counter_Get(QVType::Counter_FrontDesk1)) stock->Counter_Register(desk);
        // A fresh save starts before the store is built, with the building hidden.
        for (engine::Transform* t = &desk->transform(); t; t = t->parent())
            t->gameObject().setActive(true);

        auto* menu = player->gameObject().getComponentInChildren<game::QVPfUIInteractableActions>(true);
        ASSERT_NE(menu, nullptr);
        ASSERT_TRUE(menu->OnInvokeInteractionType);
        menu->OnInvokeInteractionType(Action::Counter_StartCheckout, QVType::Counter_FrontDesk1);
        ASSERT_TRUE(player->IsOccupyingCashierDesk());
        ASSERT_NE(city(), nullptr);
        city()->MenuPrice().SetPriceOf(QVMenuType::PizzaCheese, 7.30f, false);
        customer = e.createObject("Customer")->addComponent<PayingCustomer>();
        customer->log = &log;
        ASSERT_TRUE(desk->PendingOrder_RegisterCustomer(customer));
        e.runFrames(2);
        customer->tapped = true;
        e.runFrames(2);
        ASSERT_EQ(player->PlayerCheckoutStatus(), Status::Checkout_WaitPaymentComplete);
        screen = nullptr;
        for (auto* s : e.findObjectsOfType<game::QVPfUICheckoutMethodBase>())
            if (s->PaymentType() == QVPaymentType::Cash) screen = s;
        ASSERT_NE(screen, nullptr);
        ASSERT_TRUE(screen->OnCheckoutComplete);
    }

    bool waits(std::uint64_t orderID) const {
        return city()->CustomerWaitingMenu().GetCustomerWaitingMenuOf(QVType::MenuServeTable_Front,
                                                                      orderID) != nullptr;
    }

    game::QVPfCharacterPlayer* player = nullptr;
    game::QVPfCounterFront* desk = nullptr;
    PayingCustomer* customer = nullptr;
    game::QVPfUICheckoutMethodBase* screen = nullptr;
    Log log;
};

// The real start-up on the shipped data: the play scene's player takes the shipped front desk through its
// action menu, a customer pays cash at it through the shipped cash screen, and the order waits at the
// shipped front pick-up table.
TEST_F(PlayerWorkWiringTest, ShippedPlaySceneChecksOutAtTheShippedFrontDesk) {
    ASSERT_NO_FATAL_FAILURE(takeTheFrontDeskWithACustomer());
    const float money = archive()->Items().GetMoney();
    screen->OnCheckoutComplete(QVPaymentType::Cash, 2.70f);

    EXPECT_EQ(player->PlayerCheckoutStatus(), Status::Checkout_WaitCustomer);
    EXPECT_NEAR(archive()->Items().GetMoney(), money + 7.30f, 1e-3f);
    EXPECT_TRUE(waits(customer->CurrentCustomerOrderID()));
    EXPECT_FALSE(std::filesystem::exists(saves / game::SaveJournal::FileName));
    quit();
}

// A kill after the checkout's journal landed but before its files: the next start finishes the booking, so
// the order is both paid and waiting.
TEST_F(PlayerWorkWiringTest, ACheckoutKilledBetweenItsJournalAndItsFilesIsFinishedAtTheNextStart) {
    ASSERT_NO_FATAL_FAILURE(takeTheFrontDeskWithACustomer());
    const float money = archive()->Items().GetMoney();
    const std::uint64_t orderID = customer->CurrentCustomerOrderID();
    ASSERT_NE(orderID, 0u);
    {
        const KilledOnceTheJournalLands kill(saves);
        screen->OnCheckoutComplete(QVPaymentType::Cash, 2.70f);
        ASSERT_TRUE(waits(orderID));
        // Nothing the teardown saves reaches the disk either.
        allowErrors = true;
        run.reset();
    }
    ASSERT_TRUE(std::filesystem::exists(saves / game::SaveJournal::FileName));

    allowErrors = false;
    ASSERT_NO_FATAL_FAILURE(startUpToPlayScene(launch()));
    EXPECT_FALSE(std::filesystem::exists(saves / game::SaveJournal::FileName));
    EXPECT_NEAR(archive()->Items().GetMoney(), money + 7.30f, 1e-3f);
    EXPECT_TRUE(waits(orderID));
    quit();
}

} // namespace
