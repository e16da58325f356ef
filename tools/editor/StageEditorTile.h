#pragma once
// One cell of the editor's grid: a tinted tile with its coordinates and state on a label.

#include "engine/Component.h"
#include "engine/render/Sprite.h"
#include "engine/twod/Renderer.h"
#include "engine/ui/Text.h"
#include "level/stage/TileInfo.h"

class StageEditorTile : public engine::MonoBehaviour {
    KM_COMPONENT(StageEditorTile)
    /// "({x},{y})\n{state}".
    static std::string LabelText(const TileInfo& info);

    void Init(const TileInfo& info, const engine::SpritePtr& sprite, engine::Text* label);
    void SetColor(const engine::Color& color);
    void ResetColor();
    void SetSortingOrder(int order);
    const TileInfo& Info() const { return mTileInfo; }
    engine::SpriteRenderer* Render() const { return mRender.Get(); }
    engine::Text* Label() const { return mTxtTile.Get(); }

protected:
    void OnDestroy() override;

private:
    TileInfo mTileInfo;
    engine::Ref<engine::SpriteRenderer> mRender;
    engine::Ref<engine::Text> mTxtTile;
};
