#include "tests/game/managers/ManagersTestSupport.h"

#include "game/managers/ServiceAccess.h"

namespace managerstest {
namespace {

using game::Managers;

// The shared accessors answer the run's holder once it is set, and null before: a holder that has not
// woken yet is not made the instance by asking.
TEST_F(ManagersTest, SharedAccessorsAnswerTheSetHolderAndNeverMakeOne) {
    EXPECT_EQ(game::services::Archive(), nullptr);
    EXPECT_EQ(game::services::CityData(), nullptr);
    EXPECT_EQ(game::services::GameManager(), nullptr);

    engine::GameObject* holder = buildHolder(true, false);
    EXPECT_EQ(game::services::Archive(), nullptr);
    EXPECT_FALSE(Managers::HasInstance()) << "asking did not wake the holder";

    engine().finishBuild(*holder);
    ASSERT_TRUE(Managers::HasInstance());
    game::ArchiveManager* archive = Managers::Instance()->Archive();
    ASSERT_NE(archive, nullptr);
    EXPECT_EQ(game::services::Archive(), archive);
    EXPECT_EQ(game::services::CityData(), archive->CurrentCityData());
    EXPECT_EQ(game::services::GameManager(), nullptr) << "no game manager outside the play scene";
}

} // namespace
} // namespace managerstest
