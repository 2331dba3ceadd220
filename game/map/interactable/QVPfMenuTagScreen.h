/*
 * Declares a passive display that holds links to its elements and two icon colours, all filled
 * from named fields. It looks nothing up itself: the owning tag calls the setters, and a value
 * stays on the elements until the next call.
 */
#pragma once

#include "engine/core/GameObject.h"
#include "engine/data/EngineFieldConverters.h"
#include "engine/data/ExtraFieldConverters.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/base/ComponentProperty.h"

#include <memory>
#include <string>

namespace game {

// One face of a menu tag: icon, name and price, in world-space renderers, UI elements or both; each
// element present is written.
class QVPfMenuTagScreen : public ComponentProperty {
public:
    static void describe(engine::FieldList<QVPfMenuTagScreen>& fields) {
        using T = QVPfMenuTagScreen;
        // These strings are the keys the fields are registered under, so renaming a member does
        // not require changing its key, while changing a key breaks data stored under it.
        fields.field("_pivot", &T::_pivot)
            .field("_spriteMenuIcon", &T::_spriteMenuIcon)
            .field("_imgMenuIcon", &T::_imgMenuIcon)
            .field("_textMenuName3D", &T::_textMenuName3D)
            .field("_textMenuName", &T::_textMenuName)
            .field("_textPrice3D", &T::_textPrice3D)
            .field("_textPrice", &T::_textPrice)
            .field("_rootLocked", &T::_rootLocked)
            .field("_rootUnlocked", &T::_rootUnlocked)
            .field("_colIconLocked", &T::_colIconLocked)
            .field("_colIconUnlocked", &T::_colIconUnlocked);
    }

    void SetAcquired(bool acquired);
    void SetMenuIcon(const std::shared_ptr<const engine::Sprite>& icon);
    void SetMenuName(const std::string& str);
    void SetPriceString(const std::string& str);

private:
    engine::Ref<engine::Transform> _pivot;
    // Icon, name and price have a world-space and a UI link apiece; either may be null.
    engine::Ref<engine::SpriteRenderer> _spriteMenuIcon;
    engine::Ref<engine::Image> _imgMenuIcon;
    engine::Ref<engine::TextMesh> _textMenuName3D;
    engine::Ref<engine::Text> _textMenuName;
    engine::Ref<engine::TextMesh> _textPrice3D;
    engine::Ref<engine::Text> _textPrice;
    engine::Ref<engine::GameObject> _rootLocked;
    engine::Ref<engine::GameObject> _rootUnlocked;
    // Both tints start as opaque white, so until they are set the lock state shows only through
    // the two roots.
    glm::vec4 _colIconLocked{1.0f};
    glm::vec4 _colIconUnlocked{1.0f};
};

} // namespace game
