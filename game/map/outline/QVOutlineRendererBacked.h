/*
 * Maps the QVOutlineBase interface onto one engine Outline component, whose own enabled state is
 * what IsEnabled reports.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/data/FieldList.h"
#include "engine/render/Outline.h"
#include "game/map/outline/QVOutlineBase.h"

namespace game {

// An outline drawn by the platform's outline renderer on the same object.
class QVOutlineRendererBacked : public QVOutlineBase {
public:
    static void describe(engine::FieldList<QVOutlineRendererBacked>& fields) {
        fields.field("_outline", &QVOutlineRendererBacked::_outline)
            .field("_enableAtStart", &QVOutlineRendererBacked::_enableAtStart);
    }

    void EnableOutline(bool enable) override;
    bool IsEnabled() const override;
    void SetOutlineColor(const glm::vec4& col) override;
    void SetOutlineWidth(float width) override;

protected:
    void _MyAwake() override;

private:
    void _Verify();

    engine::Ref<engine::Outline> _outline;
    bool _enableAtStart = false;
    // Limits the lookup to a single try. It is not among the described fields, so it starts false
    // on each new object.
    bool _awakeVerified = false;
};

} // namespace game
