/*
 * Shows a long list through a few row views that move between m_shown and m_pool. Each change of
 * scroll position or item count first resizes and shifts the content rectangle, then runs
 * updateShown, which pools the views of rows out of sight and asks the provider for rows that have
 * none. The provider calls back into newListItem, which takes a pooled view of the named template
 * or has the template's factory make one. Templates therefore have to be registered before
 * initListView, which already asks for the first rows.
 */
#include "engine/ui/RecyclingListView.h"

#include "engine/core/Engine.h"
#include "engine/data/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {

RectTransform* ListItemView::rectTransform() const {
    return getComponent<RectTransform>();
}

void RecyclingListView::registerTemplate(std::string name, TemplateFactory factory) {
    if (name.empty() || !factory) {
        engine().log().error("RecyclingListView '{}': a row template needs a name and a factory",
                             gameObject().name());
        return;
    }
    for (Template& t : m_templates) {
        if (t.name == name) {
            t.factory = std::move(factory);
            // Forgets the object of the replaced registration, so firstTemplate doesn't return one
            // the new factory has nothing to do with.
            t.object = Ref<GameObject>();
            return;
        }
    }
    m_templates.push_back(Template{std::move(name), std::move(factory), Ref<GameObject>()});
}

void RecyclingListView::registerTemplate(GameObject& templateObject) {
    Ref<GameObject> source(&templateObject);
    Engine* run = &engine();
    registerTemplate(templateObject.name(), [source, run](Transform& parent) -> GameObject* {
        const GameObject* original = source.get();
        // The template object may be destroyed while the list lives on; newListItem then returns
        // null once the pool has no view of this template.
        if (!original) return nullptr;
        GameObject* row = Resources::of(*run).instantiate(*original, &parent);
        // The copy is activated explicitly because the template itself is usually kept inactive.
        if (row) row->setActive(true);
        return row;
    });
    // Has to follow the registration above, which leaves the entry's object empty.
    for (Template& t : m_templates) {
        if (t.name == templateObject.name()) t.object = source;
    }
}

GameObject* RecyclingListView::firstTemplate() const {
    return m_templates.empty() ? nullptr : m_templates.front().object.get();
}

bool RecyclingListView::hasTemplate(const std::string& name) const {
    return std::any_of(m_templates.begin(), m_templates.end(),
                       [&](const Template& t) { return t.name == name; });
}

std::string RecyclingListView::firstTemplateName() const {
    return m_templates.empty() ? std::string() : m_templates.front().name;
}

void RecyclingListView::ensureContent() {
    if (m_content) return;
    RectTransform* content = createUiObject(engine(), "Content", &transform());
    // Stretched over the viewport's width and hung from its top edge: with the pivot at the top, a
    // greater height extends the content downwards only.
    content->setAnchors(glm::vec2(0.0f, 1.0f), glm::vec2(1.0f, 1.0f));
    content->setPivot(glm::vec2(0.5f, 1.0f));
    content->setSizeDelta(glm::vec2(0.0f));
    content->setAnchoredPosition(glm::vec2(0.0f));
    m_content = Ref<RectTransform>(content);
}

void RecyclingListView::initListView(int itemCount, Provider provider) {
    if (!provider) {
        engine().log().error("RecyclingListView '{}': initialised without a row provider",
                             gameObject().name());
        return;
    }
    ensureContent();
    // Views of an earlier initialisation go to the pool and can be handed to the new provider.
    // Their `initialised` flag stays as it was, so it may already be true.
    recycleAll();
    m_provider = std::move(provider);
    m_itemCount = std::max(itemCount, 0);
    m_scroll = 0.0f;
    layoutContent();
    updateShown();
}

// The view comes back active but unplaced; updateShown gives it its index and position once the
// provider returns it.
ListItemView* RecyclingListView::newListItem(const std::string& name) {
    for (auto it = m_pool.begin(); it != m_pool.end(); ++it) {
        ListItemView* view = it->get();
        // The template name has to match, as a row built from another template holds different
        // contents. Entries whose view is gone are passed over.
        if (view && view->m_templateName == name) {
            m_pool.erase(it);
            view->gameObject().setActive(true);
            return view;
        }
    }
    auto t = std::find_if(m_templates.begin(), m_templates.end(),
                          [&](const Template& t) { return t.name == name; });
    if (t == m_templates.end()) {
        engine().log().error("RecyclingListView '{}': no row template '{}'", gameObject().name(), name);
        return nullptr;
    }
    ensureContent();
    GameObject* row = t->factory(m_content->transform());
    if (!row) return nullptr;
    // A factory is free to ignore the parent it was given, but place positions rows relative to
    // the content, so the row is moved there.
    if (&row->transform() != &m_content->transform() &&
        row->transform().parent() != &m_content->transform()) {
        row->transform().setParent(&m_content->transform(), false);
    }
    // place needs a rectangle to position, whatever kind of object the factory made.
    if (!row->getComponent<RectTransform>()) row->addComponent<RectTransform>();
    ListItemView* view = row->getComponent<ListItemView>();
    if (!view) view = row->addComponent<ListItemView>();
    view->m_templateName = name;
    ++m_created;
    return view;
}

void RecyclingListView::setListItemCount(int itemCount, bool resetPosition) {
    m_itemCount = std::max(itemCount, 0);
    if (resetPosition) m_scroll = 0.0f;
    // A shorter list may end above the old position. With no spacing, 10 rows of 100 in a viewport
    // of 300 allow 700 at most; 5 rows allow 200.
    m_scroll = std::clamp(m_scroll, 0.0f, maxScrollPosition());
    layoutContent();
    // Pools even the rows that stay in sight, as updateShown would otherwise leave their views
    // alone and the provider could not fill them with the new data.
    recycleAll();
    updateShown();
}

void RecyclingListView::refreshAllShownItems() {
    recycleAll();
    updateShown();
}

void RecyclingListView::movePanelToItemIndex(int index, float offset) {
    if (m_itemCount == 0) return;
    index = std::clamp(index, 0, m_itemCount - 1);
    // With rows of 100, spacing 10 and offset 20, row 3 gives 330 - 20 = 310. setScrollPosition
    // limits the result, so the last rows may end up lower than asked.
    setScrollPosition(static_cast<float>(index) * step() - offset);
}

void RecyclingListView::setScrollPosition(float position) {
    // std::clamp would let NaN through, and it would then spread to the content's position;
    // positions that aren't finite go to the top instead.
    const float clamped = std::isfinite(position) ? std::clamp(position, 0.0f, maxScrollPosition()) : 0.0f;
    m_scroll = clamped;
    layoutContent();
    updateShown();
}

float RecyclingListView::contentHeight() const {
    // The last row has no spacing after it: 3 rows of 100 with spacing 10 take 3 * 110 - 10 = 320.
    return m_itemCount == 0 ? 0.0f : static_cast<float>(m_itemCount) * step() - spacing;
}

float RecyclingListView::viewportHeight() const {
    const auto* rect = getComponent<RectTransform>();
    return rect ? rect->size().y : 0.0f;
}

float RecyclingListView::maxScrollPosition() const {
    return std::max(0.0f, contentHeight() - viewportHeight());
}

// Touching an edge doesn't count as visible. With rows of 100, spacing 10, scroll 250 and a
// viewport of 300, row 2 (220 to 320) is visible, and row 5, starting at 550, is not.
bool RecyclingListView::rowVisible(int index) const {
    const float top = static_cast<float>(index) * step();
    return index >= 0 && index < m_itemCount && top < m_scroll + viewportHeight() &&
           top + itemHeight > m_scroll;
}

void RecyclingListView::layoutContent() {
    if (!m_content) return;
    m_content->setSizeDelta(glm::vec2(0.0f, contentHeight()));
    // The content moves up by the scroll position, which brings lower rows into the viewport.
    m_content->setAnchoredPosition(glm::vec2(0.0f, m_scroll));
}

// Doesn't touch m_shown; both callers drop the entry themselves.
void RecyclingListView::recycle(ListItemView& view) {
    view.m_itemIndex = -1;
    view.gameObject().setActive(false);
    m_pool.push_back(Ref<ListItemView>(&view));
}

void RecyclingListView::recycleAll() {
    for (Shown& s : m_shown) {
        if (ListItemView* v = s.view.get()) recycle(*v);
    }
    m_shown.clear();
}

void RecyclingListView::place(ListItemView& view, int index) {
    view.m_itemIndex = index;
    RectTransform* rect = view.rectTransform();
    if (!rect) return;
    rect->setAnchors(glm::vec2(0.0f, 1.0f), glm::vec2(1.0f, 1.0f));
    rect->setPivot(glm::vec2(0.5f, 1.0f));
    rect->setSizeDelta(glm::vec2(0.0f, itemHeight));
    // Rows hang from the content's top and y points up, hence the minus: row 3 at a step of 110
    // sits at -330.
    rect->setAnchoredPosition(glm::vec2(0.0f, -static_cast<float>(index) * step()));
}

void RecyclingListView::updateShown() {
    // A step of zero or less would make the division below meaningless.
    if (!m_provider || step() <= 0.0f) return;
    // Rows that left the viewport give their views back first, so the new rows can reuse them.
    std::vector<Shown> kept;
    for (Shown& s : m_shown) {
        ListItemView* v = s.view.get();
        if (!v) continue;
        if (rowVisible(s.index)) {
            kept.push_back(s);
        } else {
            recycle(*v);
        }
    }
    m_shown = std::move(kept);
    const int first = std::max(0, static_cast<int>(std::floor(m_scroll / step())));
    for (int i = first; i < m_itemCount && rowVisible(i); ++i) {
        // A row still in sight keeps its view, and the provider isn't asked again.
        if (shownItemByIndex(i)) continue;
        ListItemView* view = m_provider(*this, i);
        if (!view) continue;
        place(*view, i);
        m_shown.push_back(Shown{i, Ref<ListItemView>(view)});
    }
    // Rows that came in at the top were appended after the kept ones; sorting restores the row
    // order that shownItems returns.
    std::sort(m_shown.begin(), m_shown.end(),
              [](const Shown& a, const Shown& b) { return a.index < b.index; });
}

std::vector<ListItemView*> RecyclingListView::shownItems() const {
    std::vector<ListItemView*> out;
    for (const Shown& s : m_shown) {
        if (ListItemView* v = s.view.get()) out.push_back(v);
    }
    return out;
}

ListItemView* RecyclingListView::shownItemByIndex(int index) const {
    for (const Shown& s : m_shown) {
        if (s.index == index) return s.view.get();
    }
    return nullptr;
}

void RecyclingListView::onDrag(PointerEventData& event) {
    const Canvas* canvas = getComponentInParent<Canvas>();
    const float scale = canvas ? canvas->rootCanvas()->scaleFactor() : 1.0f;
    // The drag is divided by the root canvas's scale to get canvas units: 30 at a scale of 1.5
    // scrolls by 20. A positive y delta scrolls towards the end of the list.
    setScrollPosition(m_scroll + event.delta.y / scale);
}

} // namespace engine
