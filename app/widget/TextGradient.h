#pragma once
// A vertical colour gradient over a text: bottom colour at the lowest vertex, top colour at the highest,
// in two straight segments that meet at Center (0 to 1) in the channel-wise middle of the two colours.

#include "engine/Math.h"
#include "engine/ui/VertexHelper.h"

namespace Kettlemoor {

class TextGradient : public engine::BaseMeshEffect {
    KM_COMPONENT(TextGradient)
    TextGradient() = default;

    engine::Color32 TopColor{255, 255, 255, 255};
    engine::Color32 BottomColor{0, 0, 0, 255};
    float Center = 0.5f;

    void ModifyMesh(engine::VertexHelper& vh) override;
    /// The colour at height t (0 bottom, 1 top).
    engine::Color32 CenterColor(engine::Color32 bc, engine::Color32 tc, float t) const;

    // Template access (colours are written as 0..1 channels there).
    engine::Color GetTopColor() const { return TopColor; }
    void SetTopColor(engine::Color c) { TopColor = engine::Color32(c); }
    engine::Color GetBottomColor() const { return BottomColor; }
    void SetBottomColor(engine::Color c) { BottomColor = engine::Color32(c); }
};

}  // namespace Kettlemoor
