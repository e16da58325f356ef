/*
 * Recolours a mesh by vertex height: one pass finds the vertical range, a second turns each height
 * into 0 to 1 and looks up its colour. The lookup blends in two segments around Center.
 */
#include "app/widget/TextGradient.h"

#include <algorithm>
#include <cstdint>

#include "engine/MathJson.h"
#include "engine/TypeRegistry.h"

namespace Kettlemoor {

// The colours are registered through accessors because they are stored as Color32 but exposed as
// engine::Color; Center needs no conversion and is a plain field.
KM_REGISTER_COMPONENT_FIELDS(TextGradient, engine::BaseMeshEffect,
                             engine::MakeProperty<TextGradient, engine::Color>("TopColor", &TextGradient::GetTopColor,
                                                                               &TextGradient::SetTopColor),
                             engine::MakeProperty<TextGradient, engine::Color>("BottomColor",
                                                                               &TextGradient::GetBottomColor,
                                                                               &TextGradient::SetBottomColor),
                             engine::MakeField<TextGradient>("Center", &TextGradient::Center))

namespace {

// a + (b - a) * s per channel, truncated to a byte.
uint8_t Mix(uint8_t a, uint8_t b, float s) {
    const float v = static_cast<float>(a) + (static_cast<float>(b) - static_cast<float>(a)) * s;
    // Clamping first keeps the float within byte range for the cast, which drops the fraction:
    // 127.5 becomes 127.
    return static_cast<uint8_t>(std::clamp(v, 0.0f, 255.0f));
}

engine::Color32 Mix(engine::Color32 a, engine::Color32 b, float s) {
    return {Mix(a.r, b.r, s), Mix(a.g, b.g, s), Mix(a.b, b.b, s), Mix(a.a, b.a, s)};
}

}  // namespace

engine::Color32 TextGradient::CenterColor(engine::Color32 bc, engine::Color32 tc, float t) const {
    // These two returns also keep Center and 1 - Center above zero for the divisions below.
    if (Center <= 0) return bc;
    if (Center >= 1) return tc;
    const engine::Color32 middle = Mix(bc, tc, 0.5f);
    // From black to white with Center 0.5, middle is 127; t = 0.25 is halfway through the lower
    // segment and gives 63.
    if (t < Center) return Mix(bc, middle, std::clamp(t / Center, 0.0f, 1.0f));
    return Mix(middle, tc, std::clamp((t - Center) / (1 - Center), 0.0f, 1.0f));
}

void TextGradient::ModifyMesh(engine::VertexHelper& vh) {
    // The empty check must precede front(), which is undefined on an empty vector.
    if (!IsActive() || vh.currentVertCount() == 0) return;
    auto& vertices = vh.vertices();
    float minY = vertices.front().position.y;
    float maxY = minY;
    for (const engine::UIVertex& v : vertices) {
        minY = std::min(minY, v.position.y);
        maxY = std::max(maxY, v.position.y);
    }
    // With y running from -10 to 30 the height is 40, so a vertex at y = 0 gets t = 0.25.
    const float height = maxY - minY;
    for (engine::UIVertex& v : vertices) {
        // A flat mesh has no height to spread over: it takes the bottom colour.
        const float t = height > 0 ? (v.position.y - minY) / height : 0.0f;
        // Replaces the vertex colour entirely, alpha included, rather than tinting it.
        v.color = CenterColor(BottomColor, TopColor, t);
    }
}

}  // namespace Kettlemoor
