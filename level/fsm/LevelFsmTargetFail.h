#pragma once

#include <string>

#include "engine/Object.h"
#include "level/fsm/LevelFsmBase.h"

namespace engine {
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
    std::string mCachedSortingLayerName;
    int mCachedSortingOrder = -1;

private:
    void Highlight(engine::GameObject* obj);
    void RestoreHighlight();
    bool OffersTryAgain() const;

    bool mShowEnded = false;
};
