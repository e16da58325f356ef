/*
 * Holds the shared steps behind reward cards: entrance tweens, pooled icons, warming up pictures
 * and measuring the canvas. Each entrance tween first kills what runs on its target and sets the
 * starting pose, so it can be replayed in the middle of an animation. Icons come from CreateIcon,
 * are shown by RevealIcons from the caller's list and go back through RecycleIcons. WarmUpTab
 * gathers item paths and leaves the work to WarmUpItems.
 */
#include "meta/widget/RewardListSupport.h"

#include "app/ads/AdManager.h"
#include "app/resources/ResourcesManager.h"
#include "app/ui/UIManager.h"
#include "data/registry/CommonFormManager.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/render/RenderBackend.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "framework/base/TransformExtension.h"
#include "meta/menu/UIGetReward.h"

namespace RewardListSupport {

using engine::Ease;
using engine::Sequence;
using engine::Tween;
using engine::Vector3;

void FadeIn(engine::CanvasGroup* group) {
    if (!group) return;
    Tween::KillByTarget(group);
    group->SetAlpha(0);
    Tween::Fade(group, 1.0f, 0.2f).SetEase(Ease::Linear);
}

void SquashIn(engine::Transform* root) {
    if (!root) return;
    Tween::KillByTarget(root);
    root->SetLocalScale({0, 0, 0});
    // The chain carries the root as its target, so the KillByTarget above can stop all of it on a
    // later call.
    Sequence::Create()
        .Append(Tween::Scale(root, Vector3(0.85f, 1.15f, 1), 0.15f).SetEase(Ease::Linear))
        .Append(Tween::Scale(root, Vector3(1.15f, 0.85f, 1), 0.15f).SetEase(Ease::Linear))
        .Append(Tween::Scale(root, Vector3(1, 1, 1), 0.3f).SetEase(Ease::Linear))
        .SetTarget(root);
}

void BounceIn(engine::Transform* target, float peak, float dip, float delay) {
    if (!target) return;
    Tween::KillByTarget(target);
    // Set before the delay starts, so a delayed target waits at half size.
    target->SetLocalScale({0.5f, 0.5f, 0.5f});
    Sequence::Create()
        .Append(Tween::Scale(target, peak, 0.3f).SetEase(Ease::Linear))
        .Append(Tween::Scale(target, dip, 0.1f).SetEase(Ease::Linear))
        .Append(Tween::Scale(target, 1.0f, 0.1f).SetEase(Ease::Linear))
        .SetDelay(delay)
        .SetTarget(target);
}

void RevealIcons(const std::vector<engine::Ref<Kettlemoor::RewardItem>>& icons) {
    float delay = 0;
    for (const auto& icon : icons) {
        if (Kettlemoor::RewardItem* item = icon.Get()) item->OnShow(delay);
        // The delay grows even for an icon that is gone, so the others keep their places: icon 2
        // starts at 0.2 s with or without icon 1.
        delay += IconInterval;
    }
}

void RecycleIcons(std::vector<engine::Ref<Kettlemoor::RewardItem>>& icons) {
    for (const auto& icon : icons)
        if (Kettlemoor::RewardItem* item = icon.Get()) item->Recycle();
    // The items belong to the pool now. A list that still held them could reveal or recycle icons
    // already in use elsewhere.
    icons.clear();
}

Kettlemoor::RewardItem* CreateIcon(const RewardData& row, engine::Transform* parent, int multiple) {
    UIManager* manager = UIManager::Current();
    engine::GameObject* obj = manager ? manager->CreateUIItem(UIRootType::Window, row.PropPath) : nullptr;
    Kettlemoor::RewardItem* item = obj ? obj->GetComponent<Kettlemoor::RewardItem>() : nullptr;
    if (!item) {
        engine::Log::Error("没有获取到奖励物品的实例对象，Path：" + row.PropPath);
        return nullptr;
    }
    obj->transform()->SetParent(parent, false);
    // Reset after the parenting, so the cleared position and scale are relative to the new parent
    // and nothing stays from the icon's last use.
    TransformExtension::Reset(obj->transform());
    item->Init(row, multiple);
    return item;
}

void WarmUpItems(const std::vector<std::string>& itemPaths) {
    engine::RenderBackend* drawing = engine::RenderBackend::Current();
    UIManager* manager = UIManager::Current();
    ResourcesManager* resources = ResourcesManager::Instance();
    if (!drawing || !manager || !resources) return;
    std::vector<std::string> done;
    for (const std::string& path : itemPaths) {
        if (path.empty() || std::find(done.begin(), done.end(), path) != done.end()) continue;
        // Noted before the item is made, so a path that yields nothing is not tried again for a
        // later duplicate.
        done.push_back(path);
        engine::GameObject* obj = manager->CreateUIItem(UIRootType::Window, path);
        if (!obj) continue;
        drawing->WarmUp(obj);
        resources->RecycleUIItem(path, obj);
    }
}

void WarmUpTab(const std::string& cardPath) {
    // WarmUpItems checks this too; asking here saves walking the reward table for nothing.
    if (!engine::RenderBackend::Current()) return;
    std::vector<std::string> paths{cardPath};
    if (const FormReward* rewards = Kettlemoor::CommonFormManager::FormRewardAgent())
        for (const RewardData& row : rewards->DataList) paths.push_back(row.PropPath);
    WarmUpItems(paths);
}

void ShowInterstitialIfAllowed(const std::string& placement) {
    AdManager* ads = AdManager::Instance();
    if (ads && ads->IsInterstitialLoaded()) ads->ShowInterstitial(placement);
}

float CanvasWidth(const engine::Component* component) {
    const engine::Canvas* canvas = component ? component->GetComponentInParent<engine::Canvas>(true) : nullptr;
    // The nearest canvas may be nested and have its own size, so the root is what gets measured.
    if (canvas) canvas = canvas->rootCanvas();
    const auto* rect = canvas ? dynamic_cast<const engine::RectTransform*>(canvas->transform()) : nullptr;
    // A width of 0 counts as unknown and falls through to the screen width.
    if (rect && rect->rect().width > 0) return rect->rect().width;
    return static_cast<float>(engine::Screen::width());
}

}  // namespace RewardListSupport
