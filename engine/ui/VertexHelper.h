#pragma once
// The vertices a graphic generates for drawing, and the hook that lets effects change them.
//
// Positions are in the graphic's local space (the rect transform's, origin at the pivot); uv0 is
// normalised inside the sprite's rect (0, 0 bottom-left, 1, 1 top-right), so a renderer maps it to
// the sprite's pixels. Triangles index the vertex list; quads are added bottom-left, top-left,
// top-right, bottom-right as (0, 1, 2) and (2, 3, 0).

#include <vector>

#include "engine/Math.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class Graphic;

struct UIVertex {
    Vector3 position;
    Color32 color{255, 255, 255, 255};
    Vector2 uv0;
};

class VertexHelper {
public:
    void Clear() {
        vertices_.clear();
        indices_.clear();
    }
    int currentVertCount() const { return static_cast<int>(vertices_.size()); }
    int currentIndexCount() const { return static_cast<int>(indices_.size()); }
    void AddVert(const Vector3& position, Color32 color, Vector2 uv0) { vertices_.push_back({position, color, uv0}); }
    void AddVert(const UIVertex& v) { vertices_.push_back(v); }
    void AddTriangle(int a, int b, int c) {
        indices_.push_back(a);
        indices_.push_back(b);
        indices_.push_back(c);
    }
    /// Four vertices bottom-left, top-left, top-right, bottom-right and their two triangles.
    void AddUIVertexQuad(const UIVertex quad[4]) {
        const int start = currentVertCount();
        for (int i = 0; i < 4; ++i) AddVert(quad[i]);
        AddTriangle(start, start + 1, start + 2);
        AddTriangle(start + 2, start + 3, start);
    }
    void PopulateUIVertex(UIVertex& v, int i) const { v = vertices_[static_cast<size_t>(i)]; }
    void SetUIVertex(const UIVertex& v, int i) { vertices_[static_cast<size_t>(i)] = v; }
    /// The triangles' vertices in order (three per triangle).
    void GetUIVertexStream(std::vector<UIVertex>& out) const {
        out.clear();
        for (int i : indices_) out.push_back(vertices_[static_cast<size_t>(i)]);
    }

    std::vector<UIVertex>& vertices() { return vertices_; }
    const std::vector<UIVertex>& vertices() const { return vertices_; }
    const std::vector<int>& indices() const { return indices_; }

private:
    std::vector<UIVertex> vertices_;
    std::vector<int> indices_;
};

/// Something on a graphic's object that changes its generated vertices (a colour gradient, say).
struct IMeshModifier {
    virtual ~IMeshModifier() = default;
    virtual void ModifyMesh(VertexHelper& vh) = 0;
};

/// Base of vertex effects: ModifyMesh runs on the graphic's vertices whenever they are generated,
/// while the effect is enabled and active.
class BaseMeshEffect : public UIBehaviour, public IMeshModifier {
public:
    /// The graphic on the same object (null when there is none).
    Graphic* graphic() const;

protected:
    BaseMeshEffect() = default;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
