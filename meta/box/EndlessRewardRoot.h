#pragma once
// The chain of boxes down the path: builds the path once, shows the boxes from the first one not yet
// taken, and slides the chain up by one when a claimed box goes.

#include <deque>
#include <vector>

#include "engine/Object.h"
#include "engine/Transform.h"
#include "framework/ui/UIMonoBase.h"

class EndlessRewardBoxItem;
class EndlessRewardContentItem;
class FormEndlessRewardBox;
class UIEndlessRewardBox;

class EndlessRewardRoot : public UIMonoBase {
    KM_COMPONENT(EndlessRewardRoot)
public:
    /// Seconds between two boxes appearing or starting to slide.
    static constexpr float BoxInterval = 0.1f;

    engine::Ref<engine::Transform> TransContent;
    engine::Ref<engine::Transform> TransRewardBoxItemRoot;
    engine::Ref<EndlessRewardContentItem> ItemPrefab;

    void RefreshUI(UIEndlessRewardBox* window, const FormEndlessRewardBox* table);
    /// Removes the claimed head box and slides the rest up one slot.
    void CheckRewardBoxSlide(int dataIndex);

    /// The open box, or null.
    EndlessRewardBoxItem* Head() const;
    std::vector<EndlessRewardBoxItem*> Boxes() const;
    const std::vector<engine::Ref<engine::Transform>>& BoxPositions() const { return mBoxPosList; }
    int PieceCount() const { return static_cast<int>(mContentItemList.size()); }

protected:
    void OnDisable() override;

private:
    EndlessRewardBoxItem* MakeBox(int dataIndex, bool isLocked, engine::Transform* slot);
    void MoveEndCallback();
    void RecycleBoxes();

    const FormEndlessRewardBox* mFormData = nullptr;
    UIEndlessRewardBox* mUIEndlessRewardBox = nullptr;
    std::vector<engine::Ref<EndlessRewardContentItem>> mContentItemList;
    std::vector<engine::Ref<engine::Transform>> mBoxPosList;
    std::deque<engine::Ref<EndlessRewardBoxItem>> mBoxItemList;
    int mMoveCount = 0;
    int mMovingCount = 0;
};
