/*
 * Walks the object tree under a screen's root, measures what is drawn in screen pixels and gathers
 * one line of text per layout fault. A ScreenLayoutCheck holds the exceptions a test states. Its
 * faults() builds a ScreenLayoutWalk for one pass, and screenIsUsable() turns the resulting list
 * into a gtest result. The walk refreshes canvas geometry first, then visits objects from parent
 * to child, checking graphics, tap targets and list rows. Texts are collected on the way and
 * compared with each other only once the visit is over. The helpers ahead of the walk convert
 * rectangles to screen boxes, match exception paths and find untranslated text keys.
 */
#include "tests/support/ScreenLayoutCheck.h"

#include "engine/core/Engine.h"
#include "engine/input/EventSystem.h"
#include "engine/input/ExecuteEvents.h"
#include "engine/input/PointerHandlers.h"
#include "engine/locale/LocalizationTables.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGeometry.h"
#include "engine/ui/UiScreen.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>

namespace testsupport {

namespace {

// Half a pixel either way is rounding, not a fault.
constexpr float kSlack = 0.5f;

// An upright box in screen pixels. The tests on it all lean towards tolerance: an edge may stick
// out by kSlack and still be contained, and two boxes must share more than kSlack on both axes to
// overlap.
struct Box {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};

    // A box no more than half a pixel wide or high counts as nothing drawn, so a sliver left by
    // clipping raises no fault.
    bool empty() const { return max.x - min.x <= kSlack || max.y - min.y <= kSlack; }
    bool contains(const Box& inner) const {
        return inner.min.x >= min.x - kSlack && inner.min.y >= min.y - kSlack &&
               inner.max.x <= max.x + kSlack && inner.max.y <= max.y + kSlack;
    }
    bool overlaps(const Box& other) const {
        return std::min(max.x, other.max.x) - std::max(min.x, other.min.x) > kSlack &&
               std::min(max.y, other.max.y) - std::max(min.y, other.min.y) > kSlack;
    }
    // The part of the box inside `clip`. Where the two do not meet, the raw result would have its
    // max below its min.
    Box clippedTo(const Box& clip) const {
        Box out{glm::max(min, clip.min), glm::min(max, clip.max)};
        // Raising max to min turns such an inverted result into a zero-sized box. For x ranges 0
        // to 100 and 300 to 400, min is 300 and max goes from 100 to 300, which empty() then
        // reports as nothing drawn.
        out.max = glm::max(out.max, out.min);
        return out;
    }
};

// Rounds to whole pixels for the fault messages only; comparisons use the unrounded values.
std::string describe(const Box& b) {
    auto i = [](float v) { return std::to_string(static_cast<int>(std::lround(v))); };
    return "(" + i(b.min.x) + ", " + i(b.min.y) + ")-(" + i(b.max.x) + ", " + i(b.max.y) + ")";
}

// The screen box of a rectangle of `rect`'s own space.
Box screenBoxOf(const engine::RectTransform& rect, const glm::vec2& localMin, const glm::vec2& localMax) {
    // Starts inside out, so the first corner replaces both ends.
    Box box{glm::vec2(1e9f), glm::vec2(-1e9f)};
    // All four corners are needed because the rectangle may be rotated. For a square turned by 45
    // degrees, localMin and localMax alone land one above the other and would give a box of no
    // width.
    for (const glm::vec2& corner :
         {localMin, localMax, glm::vec2(localMin.x, localMax.y), glm::vec2(localMax.x, localMin.y)}) {
        const glm::vec2 p =
            engine::uiWorldToScreenPoint(rect, rect.transform().transformPoint(glm::vec3(corner, 0.0f)));
        box.min = glm::min(box.min, p);
        box.max = glm::max(box.max, p);
    }
    return box;
}

// The same for the element's whole rectangle, whose x and y are its lower corner in its own space.
Box screenBoxOf(const engine::RectTransform& rect) {
    const engine::Rect r = rect.rect();
    return screenBoxOf(rect, glm::vec2(r.x, r.y), glm::vec2(r.x + r.width, r.y + r.height));
}

// Where a text's characters fall: its measured size placed in its box by its alignment.
Box inkBoxOf(const engine::Text& text, const engine::RectTransform& rect) {
    const engine::Rect r = rect.rect();
    const glm::vec2 size = text.preferredSize();
    // The arithmetic relies on the alignment values running row by row from 0, three to a row.
    // Value 5 gives column 2 * 0.5 = 1 (right) and row 1 - 1 * 0.5 = 0.5 (middle); an 80 wide text
    // in a 200 wide box then starts 120 in.
    const int anchor = static_cast<int>(text.alignment);
    const float column = static_cast<float>(anchor % 3) * 0.5f;     // left, centre, right
    const float row = 1.0f - static_cast<float>(anchor / 3) * 0.5f; // upper, middle, lower
    // A text larger than its box makes the difference negative, so the ink spills out on the side
    // its alignment leaves open, or on both sides when centred.
    const glm::vec2 min(r.x + (r.width - size.x) * column, r.y + (r.height - size.y) * row);
    return screenBoxOf(rect, min, min + size);
}

// The root canvas decides, so a nested canvas follows the one it sits in. An object under no
// canvas is not screen space.
bool screenSpace(const engine::GameObject& object) {
    const auto* canvas = object.getComponentInParent<engine::Canvas>();
    return canvas && canvas->rootCanvas()->isScreenSpace();
}

// Whether `head` ends with `pattern` on a whole path part: "Panel/Exit" ends with "Exit" but not
// with "xit".
bool endsWithPart(const std::string& head, const std::string& pattern) {
    if (head.size() < pattern.size() ||
        head.compare(head.size() - pattern.size(), pattern.size(), pattern) != 0)
        return false;
    // The size comparison has to come first: with equal sizes there is no character in front of
    // the pattern to look at.
    return head.size() == pattern.size() || head[head.size() - pattern.size() - 1] == '/';
}

// The pattern names the element itself or one of the objects above it, by its full path or its tail.
bool pathMatches(const std::string& path, const std::string& pattern) {
    // Drops one trailing part per round. "Panel/Exit/Normal" is tried whole, then as "Panel/Exit",
    // then as "Panel", which is how a pattern naming a parent covers what lies below it.
    for (std::size_t end = path.size(); end > 0;) {
        if (endsWithPart(path.substr(0, end), pattern)) return true;
        const std::size_t slash = path.rfind('/', end - 1);
        if (slash == std::string::npos) break;
        end = slash;
    }
    return false;
}

// An empty list matches nothing, so a check without exceptions excuses nothing.
bool listed(const std::vector<std::string>& patterns, const std::string& path) {
    return std::any_of(patterns.begin(), patterns.end(),
                       [&](const std::string& pattern) { return pathMatches(path, pattern); });
}

// The text keys of the game's string table whose text differs from the key: a shown word equal to one
// is a key the screen wrote without translating it.
const std::set<std::string, std::less<>>& translatedKeys(engine::Engine& run) {
    // Kept for the whole test process, one set per data folder, so the tables are read once.
    // Adding an entry to a std::map leaves the others in place, which keeps the references handed
    // out earlier valid.
    static std::map<std::string, std::set<std::string, std::less<>>> byFolder;
    const std::string folder = run.app().dataPath;
    auto found = byFolder.find(folder);
    if (found != byFolder.end()) return found->second;
    // The entry is made before anything is read. After a failed read it stays empty, so the
    // failure is reported once per folder and later calls find no keys there.
    std::set<std::string, std::less<>>& keys = byFolder[folder];
    engine::LocalizationTables tables;
    std::string error;
    if (!tables.loadFromDataDir(folder, error)) {
        ADD_FAILURE() << "the screen check cannot read the string tables: " << error;
        return keys;
    }
    // The tables object answers lookups, but the list of keys is taken from the language file
    // itself.
    std::ifstream file(std::filesystem::path(folder) / "locale" / (tables.currentLanguage() + ".json"));
    // With exceptions turned off, a missing or malformed file yields a discarded value, which the
    // object test below catches.
    const nlohmann::json table = nlohmann::json::parse(file, nullptr, false);
    if (!table.is_object()) {
        ADD_FAILURE() << "the screen check cannot read the " << tables.currentLanguage() << " string table";
        return keys;
    }
    for (const auto& [key, text] : table.items())
        if (tables.lookup(key) != key) keys.insert(key);
    return keys;
}

// The first word of `text` that is a text key, or empty.
std::string rawKeyIn(const std::string& text, const std::set<std::string, std::less<>>& keys) {
    // A word is a run of letters, digits and underscores. The cast is needed because isalnum is
    // undefined for the negative values a plain char can hold in UTF-8 text.
    auto wordChar = [&](std::size_t i) {
        return std::isalnum(static_cast<unsigned char>(text[i])) != 0 || text[i] == '_';
    };
    // In "Buy: ui_start" the words tried are "Buy" and then "ui_start". A key containing any other
    // character, such as a dot, is never matched, since the words stop there.
    std::size_t start = 0;
    while (start < text.size()) {
        while (start < text.size() && !wordChar(start))
            ++start;
        std::size_t end = start;
        while (end < text.size() && wordChar(end))
            ++end;
        // The set's transparent comparison lets a string_view be looked up without building a
        // string for each word.
        if (end > start && keys.count(std::string_view(text).substr(start, end - start)))
            return text.substr(start, end - start);
        start = end;
    }
    return {};
}

} // namespace

// One pass over one screen. Faults, texts and the tap count pile up in its members, so an object
// serves a single run(). It stands outside the unnamed namespace because the header befriends
// testsupport::ScreenLayoutWalk, which is what opens the check's private lists to it.
class ScreenLayoutWalk {
public:
    ScreenLayoutWalk(const ScreenLayoutCheck& check, engine::Engine& run, engine::GameObject& root)
        : m_check(check), m_run(run), m_root(root), m_screen{glm::vec2(0.0f), engine::uiScreenSize(run)} {}

    std::vector<std::string> run() {
        // Geometry must be current before anything is measured, or the boxes would describe an
        // earlier layout.
        for (engine::Canvas* canvas : m_root.getComponentsInChildren<engine::Canvas>())
            canvas->refreshScreenGeometry();
        // The root may itself sit under a canvas that the search below it does not find, so that
        // canvas's root is refreshed too.
        if (auto* canvas = m_root.getComponentInParent<engine::Canvas>())
            canvas->rootCanvas()->refreshScreenGeometry();
        visit(m_root);
        // Must follow the visit, which fills m_texts.
        checkTexts();
        return m_faults;
    }

    int tried() const { return m_tried; }

private:
    // A text with something left to see: its path for the message and exceptions, and its ink
    // after masks have clipped it.
    struct ShownText {
        std::string path;
        Box ink;
    };

    // The path exceptions are matched against. The climb stops below the root, and the root's name
    // appears only when the object is the root itself.
    std::string pathOf(const engine::GameObject& object) const {
        if (&object == &m_root) return m_root.name();
        std::string path = object.name();
        for (const engine::Transform* up = object.transform().parent(); up && &up->gameObject() != &m_root;
             up = up->parent())
            path = up->gameObject().name() + "/" + path;
        return path;
    }

    // The part of the screen a mask at or above `object` lets it show on; none when unmasked.
    std::optional<Box> maskClip(const engine::GameObject& object, bool includeSelf) const {
        // Nested masks intersect: one spanning x 0 to 400 and one spanning 300 to 700 leave 300 to
        // 400. A disabled mask, or one without a rectangle, does not count.
        std::optional<Box> clip;
        for (const engine::Transform* t = includeSelf ? &object.transform() : object.transform().parent(); t;
             t = t->parent()) {
            const engine::Mask* mask = t->gameObject().getComponent<engine::Mask>();
            const auto* rect = t->gameObject().getComponent<engine::RectTransform>();
            if (!mask || !mask->enabled() || !rect) continue;
            const Box box = screenBoxOf(*rect);
            clip = clip ? clip->clippedTo(box) : box;
        }
        return clip;
    }

    // What of `box` is drawn once the masks above `object` clip it.
    Box drawnPart(const engine::GameObject& object, const Box& box) const {
        const std::optional<Box> clip = maskClip(object, false);
        return clip ? box.clippedTo(*clip) : box;
    }

    // An inactive or non-screen-space object ends its whole branch. One without a RectTransform is
    // not checked itself, but its children still are.
    void visit(engine::GameObject& object) {
        if (!object.activeInHierarchy() || !screenSpace(object)) return;
        if (const auto* rect = object.getComponent<engine::RectTransform>()) {
            checkShown(object, *rect);
            checkTapTarget(object, *rect);
            checkRows(object);
        }
        for (engine::Transform* child : object.transform().children())
            visit(child->gameObject());
    }

    // Combines the graphic's own alpha with that of the canvas groups: 0.5 under a group alpha of
    // 0.01 gives 0.005, which counts as hidden.
    bool visible(const engine::GameObject& object, const engine::Graphic& graphic) const {
        return graphic.enabled() && graphic.alpha() * engine::CanvasGroup::effectiveAlpha(object) > 0.01f;
    }

    void checkShown(engine::GameObject& object, const engine::RectTransform& rect) {
        for (engine::Graphic* graphic : object.getComponents<engine::Graphic>()) {
            if (!visible(object, *graphic)) continue;
            const auto* text = dynamic_cast<engine::Text*>(graphic);
            // checkText() runs for each visible text, as it also records the ink for checkTexts().
            // A blank text returns false and is not tested against the screen edges.
            if (text && !checkText(object, *text, rect)) continue;
            // A text is judged by its ink and other graphics by their rectangle, so a wide box
            // around a short text may reach past the edge without a fault.
            const Box drawn = drawnPart(object, text ? inkBoxOf(*text, rect) : screenBoxOf(rect));
            // A backdrop that covers the whole screen bleeds past its edges by design.
            if (drawn.empty() || m_screen.contains(drawn) || drawn.contains(m_screen) ||
                listed(m_check.m_offScreen, pathOf(object)))
                continue;
            m_faults.push_back(pathOf(object) + " lies off the screen at " + describe(drawn));
        }
    }

    // Whether the text shows something to read; a text too big for its box is a fault.
    bool checkText(engine::GameObject& object, const engine::Text& text, const engine::RectTransform& rect) {
        // Tags are taken out first, so markup alone does not count as something to read and its
        // words are not mistaken for keys.
        const std::string visibleText =
            text.richText ? engine::Text::stripRichText(text.text()) : text.text();
        if (visibleText.find_first_not_of(" \n\t") == std::string::npos) return false;
        const glm::vec2 need = text.preferredSize();
        const glm::vec2 have = rect.size();
        const std::string path = pathOf(object);
        // Both sizes are in the text's own units, before any scaling. The message cuts off
        // decimals: a need of 100.9 in a box of 100.2 is a fault, yet both print as 100.
        if (need.x > have.x + kSlack || need.y > have.y + kSlack)
            m_faults.push_back(path + " \"" + visibleText + "\" needs " + std::to_string(int(need.x)) +
                               " x " + std::to_string(int(need.y)) + " in a box of " +
                               std::to_string(int(have.x)) + " x " + std::to_string(int(have.y)));
        if (const std::string key = rawKeyIn(visibleText, translatedKeys(m_run)); !key.empty())
            m_faults.push_back(path + " \"" + visibleText + "\" shows the text key " + key + " untranslated");
        // Texts hidden completely by a mask are left out, so rows scrolled away cannot overlap
        // anything.
        const Box ink = drawnPart(object, inkBoxOf(text, rect));
        if (!ink.empty()) m_texts.push_back(ShownText{path, ink});
        return true;
    }

    // One usable click handler is enough. A handler that is not a Selectable has no interactable
    // state to ask for and counts as it is.
    static bool isTapTarget(engine::GameObject& object) {
        bool handles = false;
        for (const auto& [ref, handler] :
             engine::ExecuteEvents::handlersOn<engine::IPointerClickHandler>(object)) {
            const auto* selectable = dynamic_cast<const engine::Selectable*>(ref.get());
            if (!selectable || selectable->isInteractable()) handles = true;
        }
        return handles;
    }

    void checkTapTarget(engine::GameObject& object, const engine::RectTransform& rect) {
        if (!isTapTarget(object)) return;
        const std::string path = pathOf(object);
        // Leaves before m_tried is raised, so targets covered by design are not counted as tried.
        if (listed(m_check.m_covered, path)) return;
        const glm::vec2 centre = engine::screenCenterOf(rect);
        // A button a mask hides is scrolled out of its list: the player scrolls to it, not taps through.
        const std::optional<Box> clip = maskClip(object, false);
        // The zero-sized box at the centre reuses contains(), including its half pixel of slack.
        if (clip && !clip->contains(Box{centre, centre})) return;
        ++m_tried;
        const engine::EventSystem* events = engine::EventSystem::current(m_run);
        if (!events) {
            m_faults.push_back(path + " cannot be tapped: no event system");
            return;
        }
        const std::vector<engine::RaycastResult> hits = events->raycastAll(centre);
        // The first hit is the one a tap lands on.
        engine::GameObject* hit = hits.empty() ? nullptr : hits.front().gameObject.get();
        // The hit is often a child, such as a button's label, so the click is followed up to the
        // object that handles it. Only that object has to be the target.
        engine::GameObject* reached =
            engine::ExecuteEvents::handlerInHierarchy<engine::IPointerClickHandler>(hit);
        if (reached == &object) return;
        const std::string at =
            " (" + std::to_string(int(centre.x)) + ", " + std::to_string(int(centre.y)) + ")";
        if (!hit)
            m_faults.push_back(path + ": a tap at its centre" + at + " hits nothing");
        else
            m_faults.push_back(path + ": a tap at its centre" + at + " lands on " + fullPath(*hit) +
                               (reached ? ", which clicks " + fullPath(*reached) : ", which clicks nothing"));
    }

    // An object outside the root by its path from its scene root; inside it, from the root.
    std::string fullPath(const engine::GameObject& object) const {
        for (const engine::Transform* t = &object.transform(); t; t = t->parent())
            if (&t->gameObject() == &m_root) return pathOf(object);
        std::string path = object.name();
        for (const engine::Transform* up = object.transform().parent(); up; up = up->parent())
            path = up->gameObject().name() + "/" + path;
        return path;
    }

    // The rows a list places, and the frame they must stay in.
    void checkRows(engine::GameObject& object) {
        // visit() calls this only for an object with a RectTransform, which is why `frame` can be
        // used below without a null test.
        const auto* list = object.getComponent<engine::RecyclingListView>();
        const auto* group = object.getComponent<engine::LayoutGroup>();
        if (!list && !group) return;
        const engine::RectTransform* frame = object.getComponent<engine::RectTransform>();
        // A group that fits itself to its rows always holds them, so its own rectangle would prove
        // nothing. With 2000 of content in a parent 600 high, the parent's 600 is the frame.
        if (group && object.getComponent<engine::ContentSizeFitter>() && frame->parentRect())
            frame = frame->parentRect();
        const Box frameBox = screenBoxOf(*frame);
        const std::string framePath = pathOf(frame->gameObject());
        // Includes a mask on the list object itself, since that mask clips the rows below it.
        const std::optional<Box> clip = maskClip(object, true);
        const Box shownFrame = clip ? frameBox.clippedTo(*clip) : frameBox;
        if (!m_screen.contains(shownFrame) && !listed(m_check.m_offScreen, framePath))
            m_faults.push_back("the list frame " + framePath + " lies off the screen at " +
                               describe(shownFrame));
        // A recycling list keeps its rows under its content object; otherwise the rows are the
        // object's direct children.
        const engine::Transform* holder =
            list && list->content() ? &list->content()->transform() : &object.transform();
        for (const engine::Transform* child : holder->children()) {
            const engine::GameObject& row = child->gameObject();
            const auto* rect = row.getComponent<engine::RectTransform>();
            if (!row.activeInHierarchy() || !rect) continue;
            // A masked list shows only what lies in its mask: rows scrolled past it are hidden, not
            // misplaced.
            const Box box = clip ? screenBoxOf(*rect).clippedTo(*clip) : screenBoxOf(*rect);
            // Rows are held against the full frame, not its masked part. An off-screen exception
            // excuses the frame above but is not consulted for rows.
            if (box.empty() || frameBox.contains(box)) continue;
            m_faults.push_back(pathOf(row) + " lies outside its list's frame " + framePath + " " +
                               describe(frameBox) + " at " + describe(box));
        }
    }

    // The two names of an exception may match either way round, because the order of a pair
    // depends on the visit.
    bool overlapAllowed(const std::string& a, const std::string& b) const {
        return std::any_of(m_check.m_overlaps.begin(), m_check.m_overlaps.end(), [&](const auto& pair) {
            return (pathMatches(a, pair.first) && pathMatches(b, pair.second)) ||
                   (pathMatches(a, pair.second) && pathMatches(b, pair.first));
        });
    }

    void checkTexts() {
        for (std::size_t i = 0; i < m_texts.size(); ++i) {
            // Starting at i + 1 compares each pair once and no text with itself: four texts make
            // six comparisons.
            for (std::size_t j = i + 1; j < m_texts.size(); ++j) {
                const ShownText& a = m_texts[i];
                const ShownText& b = m_texts[j];
                if (!a.ink.overlaps(b.ink) || overlapAllowed(a.path, b.path)) continue;
                m_faults.push_back("texts overlap: " + a.path + " " + describe(a.ink) + " and " + b.path +
                                   " " + describe(b.ink));
            }
        }
    }

    // Borrowed for the length of a single faults() call, which the walk does not outlive.
    const ScreenLayoutCheck& m_check;
    engine::Engine& m_run;
    engine::GameObject& m_root;
    const Box m_screen;
    std::vector<std::string> m_faults;
    std::vector<ShownText> m_texts;
    int m_tried = 0;
};

// Returns the check itself, as the other two do, so exceptions can be chained in one expression.
ScreenLayoutCheck& ScreenLayoutCheck::allowOverlap(std::string first, std::string second) {
    m_overlaps.push_back(Pair{std::move(first), std::move(second)});
    return *this;
}

ScreenLayoutCheck& ScreenLayoutCheck::allowOffScreen(std::string path) {
    m_offScreen.push_back(std::move(path));
    return *this;
}

ScreenLayoutCheck& ScreenLayoutCheck::allowCovered(std::string path) {
    m_covered.push_back(std::move(path));
    return *this;
}

std::vector<std::string> ScreenLayoutCheck::faults(engine::Engine& run, engine::GameObject& root) const {
    ScreenLayoutWalk walk(*this, run, root);
    std::vector<std::string> found = walk.run();
    // m_tried is mutable so that this const call can store it. The count replaces the previous one
    // instead of adding to it.
    m_tried = walk.tried();
    return found;
}

::testing::AssertionResult screenIsUsable(engine::Engine& run, engine::GameObject* root,
                                          const ScreenLayoutCheck& check) {
    if (!root) return ::testing::AssertionFailure() << "the screen is not open";
    // Without this test an inactive root would pass: visit() would return at once and leave no
    // faults.
    if (!root->activeInHierarchy()) return ::testing::AssertionFailure() << root->name() << " is not shown";
    const std::vector<std::string> faults = check.faults(run, *root);
    if (faults.empty()) return ::testing::AssertionSuccess();
    auto failure = ::testing::AssertionFailure();
    failure << root->name() << " has " << faults.size() << " layout faults:\n";
    for (const std::string& fault : faults)
        failure << "  " << fault << "\n";
    return failure;
}

} // namespace testsupport
