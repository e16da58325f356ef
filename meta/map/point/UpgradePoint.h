/*
 * Declares the path point that ties a stage id to a borrowed marker item and sets that item up
 * again when its stage's levels unlock.
 */
#pragma once

#include "meta/map/point/PointBase.h"
#include "meta/map/point/UpgradePointItem.h"

/// The spot of one stage's upgrade marker.
class UpgradePoint : public PointBase {
    KM_COMPONENT(UpgradePoint)
    static constexpr const char* TypeFullName = "UpgradePoint";

    /// Chooses the item template.
    UpgradePointItemEnum UpgradePointType = UpgradePointItemEnum::One;
    // Empty while nothing is borrowed; ShowPoint checks it so as not to borrow twice.
    engine::Ref<UpgradePointItem> PointItem;

    void Init(int stageId);
    int StageId() const { return mStageId; }
    void ShowPoint() override;
    void Recycle() override;
    void OnNotify(Kettlemoor::UnlockLevelsEvent& msg) override;

private:
    // At 0 or below, ShowPoint borrows nothing.
    int mStageId = 0;
};
