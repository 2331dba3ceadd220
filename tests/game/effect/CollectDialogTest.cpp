/*
 * Checks a collect dialog from the shipped pool that needs a callback to be shown: ShowUI with
 * null parks it at once, and a click on collect runs the callback and then parks it. Icon and
 * texts are set before ShowUI and wiped on return, so the test pops the dialog a second time to
 * see what its next user gets.
 */
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/effect/ui/QVPfUIConfirmCollect.h"
#include "tests/game/effect/EffectTestSupport.h"

namespace effecttest {
namespace {

using game::QVObjectPoolItemType;
using game::QVPfUIConfirmCollect;

class CollectDialogTest : public EffectTest {
protected:
    void SetUp() override {
        EffectTest::SetUp();
        ASSERT_NE(shippedPool(), nullptr);
    }
    QVPfUIConfirmCollect* dialog() {
        return popup<QVPfUIConfirmCollect>(QVObjectPoolItemType::QVPfUIConfirmCollect);
    }
    // The index follows the template's child order: 0 and 1 are texts, 2 is the default coin icon
    // and 3 the icon that SetCollectItemGold turns on.
    engine::GameObject& part(QVPfUIConfirmCollect& d, int index) {
        return d.transform().child(0)->child(index)->gameObject();
    }
};

TEST_F(CollectDialogTest, WithoutACallbackNothingShowsAndTheDialogIsBackAtOnce) {
    QVPfUIConfirmCollect* d = dialog();
    ASSERT_NE(d, nullptr);
    d->ShowUI(nullptr);
    EXPECT_TRUE(d->IsObjectPooled());
    EXPECT_FALSE(d->transform().child(0)->gameObject().activeSelf());
}

TEST_F(CollectDialogTest, CollectRunsTheCallbackFirstThenTheDialogIsCleanedForTheNextUse) {
    QVPfUIConfirmCollect* d = dialog();
    d->SetCollectItemGold();
    d->SetTitle("$250");
    d->SetDescription("bonus");
    // Starts as true, so the false read later proves that the callback ran and that the dialog was
    // not yet parked at that moment.
    bool pooledDuringCallback = true;
    d->ShowUI([&] { pooledDuringCallback = d->IsObjectPooled(); });
    EXPECT_TRUE(d->transform().child(0)->gameObject().activeSelf());
    EXPECT_TRUE(part(*d, 3).activeSelf());
    d->_OnButtonClickCollect();
    EXPECT_FALSE(pooledDuringCallback);
    EXPECT_TRUE(d->IsObjectPooled());
    EXPECT_EQ(part(*d, 0).getComponent<engine::Text>()->text(), "");
    EXPECT_EQ(part(*d, 1).getComponent<engine::Text>()->text(), "");
    ASSERT_EQ(dialog(), d);
    EXPECT_TRUE(part(*d, 2).activeSelf()); // the coin icon again
    EXPECT_FALSE(part(*d, 3).activeSelf());
    d->_OnButtonClickCollect(); // no callback: nothing happens
    EXPECT_FALSE(d->IsObjectPooled());
}

} // namespace
} // namespace effecttest
