#pragma once
// The editor's draggable markers: an area's marker snapped to the tile it is dropped on, and the
// prototype put on a station so it can be picked, dragged and nudged.

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/twod/Collider2D.h"
#include "engine/twod/Renderer.h"
#include "engine/ui/Text.h"
#include "level/stage/Tile2.h"

class Content;

class MouseDragger : public engine::MonoBehaviour {
    KM_COMPONENT(MouseDragger)
    virtual void OnDragBegan(const engine::Vector3& worldPos) { mLastPos = worldPos; }
    virtual void OnDragEnded(const engine::Vector3& worldPos) { (void)worldPos; }
    virtual void OnDragging(const engine::Vector3& worldPos);
    /// Destroys this component.
    virtual void ReleaseSelf();
    /// Destroys its scene object.
    virtual void Release();
    engine::Collider2D* Collider() const { return mCollider.Get(); }

protected:
    void Start() override;

    engine::Vector3 mLastPos;
    engine::Ref<engine::Collider2D> mCollider;
};

/// A marker's label: its text follows the target.
class PrototypeText : public engine::MonoBehaviour {
    KM_COMPONENT(PrototypeText)
    engine::Ref<engine::Transform> Target;
    engine::Ref<engine::Text> Label;
    void SetText(const std::string& text);
    std::string GetText() const;

protected:
    /// Keeps the label over its target on screen.
    void LateUpdate() override;
    /// The label goes with its marker.
    void OnDestroy() override;
};

class Prototype : public MouseDragger {
    KM_COMPONENT(Prototype)
    engine::Ref<PrototypeText> Text;
    engine::Ref<engine::SpriteRenderer> Render;
    /// The sprite renderer of its first child.
    engine::SpriteRenderer* SelectionRender() const;

    /// Snaps to the tile under the drop and reports it.
    void OnDragEnded(const engine::Vector3& worldPos) override;
    virtual void OnTileChanged(const Tile2& tile) { (void)tile; }
};

class PrototypeArea : public Prototype {
    KM_COMPONENT(PrototypeArea)
    int Index = 0;
    void OnTileChanged(const Tile2& tile) override;
};

class PrototypeContent : public MouseDragger {
    KM_COMPONENT(PrototypeContent)
    engine::Ref<Content> ContentAgent;
    bool IsLocked() const;
    /// Moves the station and keeps its area row's offsets.
    void ResetPosition(const engine::Vector3& position);
    void OnDragEnded(const engine::Vector3& worldPos) override;
    /// Made on first read: a child "selected" as large as the collider plus 8 each way.
    engine::SpriteRenderer* SelectedRender();
    bool HasSelectedRender() const { return mSelectedRender.Get() != nullptr; }

protected:
    void Start() override;

private:
    engine::Ref<engine::SpriteRenderer> mSelectedRender;
};
