#pragma once
// A pooled reward icon with its count and a pop-in; its pool name is the reward row's PropPath.

#include "data/tables/RewardData.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIMonoBase.h"

namespace Kettlemoor {

class RewardItem : public UIMonoBase {
    KM_COMPONENT(RewardItem)
    RewardItem() = default;

    /// The count; may be absent (then no count is shown).
    engine::Ref<engine::Text> TxtCount;
    engine::Ref<engine::CanvasGroup> CanvasGroupAgent;

    /// Keeps the row and shows multiple × its count.
    void Init(const RewardData& data, int multiple);
    /// Hidden and small, then after delayTime seconds fades in and pops to its size.
    void OnShow(float delayTime);
    /// Back to the UI-item pool under the row's PropPath.
    void Recycle();

    const RewardData& Data() const { return mData; }

protected:
    void Awake() override;

private:
    RewardData mData;
    engine::Ref<engine::Transform> mTransIcon;
};

}  // namespace Kettlemoor
