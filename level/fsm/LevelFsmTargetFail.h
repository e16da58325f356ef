#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "engine/Object.h"
#include "level/fsm/LevelFsmBase.h"

namespace engine {
class Canvas;
class GameObject;
class SortingGroup;
}  // namespace engine
class LevelResult;

/// A failure condition fired: the level pauses, shows what went wrong, then offers a revive or ends.
class LevelFsmTargetFail : public LevelFsmBase {
public:
    using LevelFsmBase::LevelFsmBase;
    void OnEnter() override;
    void OnExit() override;

    /// The condition has been shown (the failure-condition window calls it); once per entry.
    void ShowEnd();

    LevelResult* mLevelResult = nullptr;
    engine::Ref<engine::SortingGroup> mSortingGroup;
    /// A bubble's own canvas while it is lifted above the windows.
    engine::Ref<engine::Canvas> mHighlightCanvas;
    /// The food pictures inside a lifted bubble, with the layer and order they go back to.
    std::vector<std::tuple<engine::Ref<engine::SortingGroup>, std::string, int>> mLiftedPictures;
    std::string mCachedSortingLayerName;
    int mCachedSortingOrder = -1;

private:
    void Highlight(engine::GameObject* obj);
    void HighlightSprite(engine::GameObject* obj, int order);
    void RestoreHighlight();
    bool OffersTryAgain() const;

    bool mShowEnded = false;
};
