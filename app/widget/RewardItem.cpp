/*
 * Shows a reward count, plays a delayed pop-in, and returns the object to its pool. Init must come
 * before Recycle, because the stored row supplies the pool name.
 */
#include "app/widget/RewardItem.h"

#include "app/resources/ResourcesManager.h"
#include "engine/GameObject.h"
#include "engine/tween/Tween.h"

namespace Kettlemoor {

KM_REGISTER_COMPONENT(RewardItem, UIMonoBase, TxtCount, CanvasGroupAgent)

void RewardItem::Awake() {
    UIMonoBase::Awake();
    mTransIcon = transform()->Find("ImgIcon");
}

void RewardItem::Init(const RewardData& data, int multiple) {
    mData = data;
    // The stored row keeps its own count; only the text is multiplied, so 50 with a multiple of 2
    // shows 100.
    if (engine::Text* count = TxtCount.Get()) count->SetText(std::to_string(multiple * data.PropCount));
}

void RewardItem::OnShow(float delayTime) {
    engine::CanvasGroup* group = CanvasGroupAgent.Get();
    engine::Transform* icon = mTransIcon.Get();
    if (group) {
        // A reused item may still have tweens from its last showing, so they are stopped before
        // the start values are set.
        engine::Tween::KillByTarget(group);
        group->SetAlpha(0);
        engine::Tween::Fade(group, 1.0f, 0.2f).SetDelay(delayTime);
    }
    if (icon) {
        engine::Tween::KillByTarget(icon);
        icon->SetLocalScale({0.5f, 0.5f, 0.5f});
        // With a delay of 1 second the icon reaches 1.3 at 1.3 s, 0.75 at 1.4 s and 1 at 1.5 s.
        // SetTarget ties the whole sequence to the icon, which is how KillByTarget above finds it.
        engine::Sequence::Create()
            .Append(engine::Tween::Scale(icon, 1.3f, 0.3f).SetEase(engine::Ease::Linear))
            .Append(engine::Tween::Scale(icon, 0.75f, 0.1f).SetEase(engine::Ease::Linear))
            .Append(engine::Tween::Scale(icon, 1.0f, 0.1f).SetEase(engine::Ease::Linear))
            .SetDelay(delayTime)
            .SetTarget(icon);
    }
}

void RewardItem::Recycle() {
    if (ResourcesManager* resources = ResourcesManager::Instance())
        resources->RecycleUIItem(mData.PropPath, gameObject());
}

}  // namespace Kettlemoor
