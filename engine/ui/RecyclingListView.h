#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldList.h"
#include "engine/input/PointerHandlers.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class RectTransform;
class RecyclingListView;

// One row view of a recycling list. `initialised` is the first-use flag: false on a freshly made view,
// left to the provider to set once it has wired the view up.
class ListItemView : public Component {
public:
    bool initialised = false;

    const std::string& templateName() const { return m_templateName; }
    // The row shown, or -1 while the view waits in the pool.
    int itemIndex() const { return m_itemIndex; }
    RectTransform* rectTransform() const;

private:
    friend class RecyclingListView;
    std::string m_templateName;
    int m_itemIndex = -1;
};

// A vertical list of `itemCount` rows of equal height in a viewport (this object's rectangle). Only the
// rows that overlap the viewport have views: the provider is asked for a view for each row as it comes into
// sight and takes one from newListItem, which reuses a view of that template whose row went out of sight.
// The scroll position is how far the content is scrolled down from its top, in canvas units; a vertical
// drag over the list scrolls it.
class RecyclingListView : public Component,
                          public IBeginDragHandler,
                          public IDragHandler,
                          public IEndDragHandler {
public:
    using Provider = std::function<ListItemView*(RecyclingListView&, int index)>;
    using TemplateFactory = std::function<GameObject*(Transform& parent)>;

    static void describe(FieldList<RecyclingListView>& fields) {
        fields.field("itemHeight", &RecyclingListView::itemHeight)
            .field("spacing", &RecyclingListView::spacing);
    }

    float itemHeight = 100.0f;
    float spacing = 0.0f;

    // Row templates by name; the factory makes a row object under the given parent.
    void registerTemplate(std::string name, TemplateFactory factory);
    bool hasTemplate(const std::string& name) const;
    // A row template that is an object of the scene (usually kept hidden): its rows are copies of it,
    // made active. It is registered under the object's name.
    void registerTemplate(GameObject& templateObject);
    // The first registered template's name; empty without one.
    std::string firstTemplateName() const;
    // The first registered template's object, to read what its rows hold (how many cards a row shows);
    // null without templates, when the first is made by a factory, or once its object is gone.
    GameObject* firstTemplate() const;

    void initListView(int itemCount, Provider provider);
    bool isInitialised() const { return static_cast<bool>(m_provider); }
    // For providers: a view of the template, from the pool or new; null for an unknown template.
    ListItemView* newListItem(const std::string& templateName);

    int itemCount() const { return m_itemCount; }
    void setListItemCount(int itemCount, bool resetPosition = true);
    // Asks the provider again for every shown row.
    void refreshAllShownItems();
    // Scrolls so that row `index` starts `offset` below the viewport's top (as far as the content allows).
    void movePanelToItemIndex(int index, float offset = 0.0f);

    float scrollPosition() const { return m_scroll; }
    void setScrollPosition(float position);
    float maxScrollPosition() const;
    float contentHeight() const;
    RectTransform* content() const { return m_content.get(); }

    // The shown views, by row.
    std::vector<ListItemView*> shownItems() const;
    ListItemView* shownItemByIndex(int index) const;
    // Every view ever made, for checking that views are reused.
    int createdViewCount() const { return m_created; }

    void onBeginDrag(PointerEventData&) override {}
    void onDrag(PointerEventData& event) override;
    void onEndDrag(PointerEventData&) override {}

private:
    struct Template {
        std::string name;
        TemplateFactory factory;
        Ref<GameObject> object;
    };
    struct Shown {
        int index;
        Ref<ListItemView> view;
    };
    void ensureContent();
    float step() const { return itemHeight + spacing; }
    float viewportHeight() const;
    bool rowVisible(int index) const;
    void updateShown();
    void recycle(ListItemView& view);
    void recycleAll();
    void place(ListItemView& view, int index);
    void layoutContent();

    std::vector<Template> m_templates;
    Provider m_provider;
    int m_itemCount = 0;
    float m_scroll = 0.0f;
    Ref<RectTransform> m_content;
    std::vector<Shown> m_shown;
    std::vector<Ref<ListItemView>> m_pool;
    int m_created = 0;
};

} // namespace engine
