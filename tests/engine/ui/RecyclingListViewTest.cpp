/*
 * Checks a list that creates only as many row views as its viewport can show and reuses them while
 * it scrolls. The fixture builds a 250 high viewport with rows of 100, and its init() supplies a
 * callback that takes a view from the list and fills in its text. The tests scroll by code or by
 * fed drags and then compare the visible texts with the number of views ever created. A separate
 * test covers particle bursts on an engine of its own.
 */
#include "UiFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiParticleSystem.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class RecyclingListViewTest : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Canvas* canvas = makeCanvas("Canvas", 0);
        Image* viewport = makeImage("List", canvas->transform(), {0, 0}, {400, 250});
        list = viewport->gameObject().addComponent<RecyclingListView>();
        list->itemHeight = 100;
        // Registered before Header on purpose, since a test expects Row to be reported as the
        // first template. The factory must parent the new row to the transform it is handed.
        list->registerTemplate("Row", [this](Transform& parent) {
            RectTransform* row = createUiObject(engine(), "Row", &parent);
            row->gameObject().addComponent<Text>();
            return &row->gameObject();
        });
        list->registerTemplate("Header", [this](Transform& parent) {
            return &createUiObject(engine(), "Header", &parent)->gameObject();
        });
    }

    void init(int count) {
        // The list calls this whenever it needs a row filled, and labels is read at that moment. A
        // test therefore changes labels first and refreshes afterwards, and labels must be empty
        // or have an entry for each index.
        list->initListView(count, [this](RecyclingListView& l, int index) {
            ListItemView* view = l.newListItem("Row");
            // The flag stays set on a reused view, so firstUses counts new views and not the
            // number of times rows are filled.
            if (!view->initialised) {
                ++firstUses;
                view->initialised = true;
            }
            view->getComponent<Text>()->setText(labels.empty() ? std::to_string(index) : labels[index]);
            return view;
        });
    }

    std::vector<std::string> shown() const {
        std::vector<std::string> out;
        for (ListItemView* v : list->shownItems())
            out.push_back(v->getComponent<Text>()->text());
        return out;
    }

    RecyclingListView* list = nullptr;
    std::vector<std::string> labels;
    int firstUses = 0;
};

TEST_F(RecyclingListViewTest, ShowsTheRowsInTheViewportAndRecyclesTheirViews) {
    EXPECT_EQ(list->firstTemplateName(), "Row");
    init(10);
    // 250 units tall with rows of 100: rows 0, 1 and 2 overlap it.
    EXPECT_EQ(shown(), (std::vector<std::string>{"0", "1", "2"}));
    EXPECT_EQ(list->createdViewCount(), 3);

    // The viewport now covers 420 to 670, which overlaps rows 4, 5 and 6.
    list->setScrollPosition(420);
    EXPECT_EQ(shown(), (std::vector<std::string>{"4", "5", "6"}));
    // Clamped to the content height less the viewport, 10 * 100 - 250 = 750, where the last row
    // ends exactly at the viewport's bottom.
    list->setScrollPosition(10000);
    EXPECT_FLOAT_EQ(list->scrollPosition(), 750);
    EXPECT_EQ(shown(), (std::vector<std::string>{"7", "8", "9"}));
    EXPECT_EQ(list->createdViewCount(), 3);
    EXPECT_EQ(firstUses, 3);

    // Row 5 starts at 500 and is to appear 50 below the top, so the position is 450. The view then
    // ends at 700, where row 7 only begins, so three views are still enough.
    list->movePanelToItemIndex(5, 50);
    EXPECT_FLOAT_EQ(list->scrollPosition(), 450);
    EXPECT_EQ(shown(), (std::vector<std::string>{"4", "5", "6"}));
    EXPECT_EQ(list->createdViewCount(), 3);
    EXPECT_EQ(list->shownItemByIndex(5)->itemIndex(), 5);
}

TEST_F(RecyclingListViewTest, ACountChangeResetsThePositionAndShowsTheNewRows) {
    init(10);
    list->setScrollPosition(500);
    // Set before the count, because the count change fills the new rows straight away.
    labels = {"a", "b"};
    list->setListItemCount(2);
    EXPECT_FLOAT_EQ(list->scrollPosition(), 0);
    EXPECT_EQ(shown(), (std::vector<std::string>{"a", "b"}));
    EXPECT_FLOAT_EQ(list->contentHeight(), 200);

    labels = {"c", "d"};
    list->refreshAllShownItems();
    EXPECT_EQ(shown(), (std::vector<std::string>{"c", "d"}));
    // Two rows are on show, but the three views made for the longer list are still all that were
    // ever created.
    EXPECT_EQ(list->createdViewCount(), 3);
    list->setListItemCount(0);
    EXPECT_TRUE(shown().empty());
}

TEST_F(RecyclingListViewTest, ADragScrollsTheList) {
    init(10);
    const glm::vec2 centre(960, 540);
    // The points are absolute, so the finger ends 300 above its start and the list moves by 300,
    // not by the sum of the steps. The range 300 to 550 shows rows 3, 4 and 5.
    feeder().drag(nextFrame(), {centre, centre + glm::vec2(0, 100), centre + glm::vec2(0, 300)});
    engine().runFrames(5);
    EXPECT_FLOAT_EQ(list->scrollPosition(), 300);
    EXPECT_EQ(shown(), (std::vector<std::string>{"3", "4", "5"}));
}

// A finger put down on a button in a row drags the list once it moves past the drag threshold, and the
// button is not clicked; a press that stays within the threshold is still the button's click.
TEST_F(RecyclingListViewTest, ADragFromAButtonInARowScrollsTheListWithoutAClick) {
    int clicks = 0;
    list->registerTemplate("ButtonRow", [this, &clicks](Transform& parent) {
        RectTransform* row = createUiObject(engine(), "ButtonRow", &parent);
        Image* face = makeImage("Add", row->transform(), {0, 0}, {100, 60});
        face->gameObject().addComponent<Button>()->onClick.addListener([&clicks] { ++clicks; });
        return &row->gameObject();
    });
    list->initListView(10, [](RecyclingListView& l, int) { return l.newListItem("ButtonRow"); });
    // Measured while the list is at position 0. The point is used again further down, which works
    // because the list is first scrolled back and row 0 returns to the same place.
    const glm::vec2 onButton =
        screenCenterOf(*list->shownItemByIndex(0)->getComponentInChildren<Image>()->rectTransform());

    feeder().drag(nextFrame(), {onButton, onButton + glm::vec2(0, 100), onButton + glm::vec2(0, 200)});
    engine().runFrames(5);
    EXPECT_FLOAT_EQ(list->scrollPosition(), 200);
    EXPECT_EQ(clicks, 0);

    list->setScrollPosition(0);
    // A move of 4 stays within the drag threshold, so the list must not move and the release
    // counts as the click.
    feeder().drag(nextFrame(), {onButton, onButton + glm::vec2(0, 4)});
    engine().runFrames(4);
    EXPECT_FLOAT_EQ(list->scrollPosition(), 0);
    EXPECT_EQ(clicks, 1);
}

TEST_F(RecyclingListViewTest, UnknownTemplateIsReported) {
    // Needed before the call, since an unknown name is expected to log an error as well as return
    // null.
    allowLoggedErrors();
    EXPECT_EQ(list->newListItem("Missing"), nullptr);
    EXPECT_TRUE(engine().log().contains(LogLevel::Error, "Missing"));
}

TEST(UiParticleSystemTest, BurstsStopAndClear) {
    EngineSettings settings = testsupport::EngineTest::defaultSettings();
    Engine e(settings);
    auto* particles = e.createObject("Burst")->addComponent<UiParticleSystem>();
    particles->lifetime = 0.5f;
    particles->restart();
    // The whole burst is there directly after restart, before any time has passed.
    EXPECT_EQ(particles->particleCount(), 10);
    particles->stopEmission();
    // Stopping emission leaves the living particles alone, so the system still plays until they
    // run out; 0.6 seconds is past the lifetime of 0.5.
    EXPECT_TRUE(particles->isPlaying());
    e.runFor(0.6);
    EXPECT_FALSE(particles->isPlaying());
    particles->restart();
    particles->clear();
    EXPECT_EQ(particles->particleCount(), 0);
    // Clearing is the opposite case: the particles go, but emission carries on.
    EXPECT_TRUE(particles->isEmitting());
}

} // namespace

// A page reads how many cards its rows hold from the first row template itself.
TEST_F(RecyclingListViewTest, AnObjectTemplateIsHandedOutAndCopiedForEachRow) {
    EXPECT_EQ(list->firstTemplate(), nullptr) << "the first template is a factory";
    Canvas* canvas = makeCanvas("Other", 0);
    Image* viewport = makeImage("Cards", canvas->transform(), {0, 0}, {400, 250});
    auto* cards = viewport->gameObject().addComponent<RecyclingListView>();
    cards->itemHeight = 100;
    RectTransform* templ = createUiObject(engine(), "CardRow", &canvas->transform());
    for (const char* slot : {"Card0", "Card1", "Card2"})
        createUiObject(engine(), slot, &templ->transform())->gameObject().addComponent<Text>();
    // Hidden so that the template is not drawn as a row itself. The copies must come out active
    // all the same, which is checked on the first shown row.
    templ->gameObject().setActive(false);
    cards->registerTemplate(templ->gameObject());

    ASSERT_EQ(cards->firstTemplate(), &templ->gameObject());
    EXPECT_EQ(cards->firstTemplate()->transform().childCount(), 3);
    cards->initListView(5, [](RecyclingListView& l, int) { return l.newListItem("CardRow"); });
    // Five items, but only three rows of 100 overlap a viewport of 250. The assert also protects
    // the access to the first row below.
    ASSERT_EQ(cards->shownItems().size(), 3u);
    ListItemView* row = cards->shownItems()[0];
    EXPECT_NE(&row->gameObject(), &templ->gameObject());
    EXPECT_TRUE(row->gameObject().activeInHierarchy());
    EXPECT_EQ(row->transform().childCount(), 3);
    EXPECT_FALSE(templ->gameObject().activeSelf()) << "the template itself stays hidden";
    engine().destroyImmediate(&templ->gameObject());
    // The list must not hand out a pointer to a template that has been destroyed.
    EXPECT_EQ(cards->firstTemplate(), nullptr);
}
