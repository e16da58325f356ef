/*
 * Turns tip requests into pooled toast items. ShowTip throttles the requests, TakeItem supplies an
 * idle item or makes one, and Recycle takes it back when its motion ends. mTipList holds idle
 * items, while mTipCount counts items made, so showing and recycling leave the count unchanged.
 */
#include "app/widget/UITips.h"

#include "app/ui/UIManager.h"
#include "app/widget/UITipItem.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "framework/ui/ConStrUI.h"

namespace Kettlemoor {

UITips::~UITips() {
    for (const auto& ref : mCreatedItems)
        if (UITipItem* item = ref.Get()) item->Init(nullptr);
}

void UITips::Awake(const WindowParams& paramList) {
    Window::Awake(paramList);
    if (engine::GameObject* view = ObjPanel.Get()) mMainPanel = view->GetComponent<UITipsPanel>();
    if (!mMainPanel) engine::Log::Error("UITips: the view has no UITipsPanel");
    mTipCount = 0;
}

void UITips::ShowTip(const std::string& info, const std::string& param0) {
    const float now = engine::Time::time();
    if (now - mLastShowTime < TIME_INTERVAL) return;
    // Stamped before an item is found, so a request refused for want of one also starts the
    // interval: after one at 5.00, a request at 5.05 is dropped and one at 5.12 goes on.
    mLastShowTime = now;

    UITipItem* item = TakeItem();
    if (!item) return;
    item->ShowInfo(info, param0);
}

UITipItem* UITips::TakeItem() {
    while (!mTipList.empty()) {
        UITipItem* item = mTipList.front().Get();
        mTipList.pop_front();
        if (item) return item;
    }
    if (mTipCount >= MAX_COUNT) {
        engine::Log::Info("触发 Tips 频率过高！！！");
        return nullptr;
    }
    UIManager* ui = UIManager::Instance();
    engine::GameObject* go = ui ? ui->CreateUIItem(UIRootType::Tips, ConStrUI::TipItem) : nullptr;
    UITipItem* item = go ? go->GetComponent<UITipItem>() : nullptr;
    if (!item) {
        engine::Log::Error("UITips: no tip item could be made from \"" + std::string(ConStrUI::TipItem) + "\"");
        return nullptr;
    }
    if (UITipsPanel* panel = mMainPanel.Get(); panel && panel->TransTipsParent)
        go->transform()->SetParent(panel->TransTipsParent.Get(), false);
    // Called after the parent is set, so the origin and scale 1 are relative to the final parent.
    item->Init(this);
    // Counted only here, so a failed creation uses up none of the MAX_COUNT places.
    ++mTipCount;
    mCreatedItems.emplace_back(item);
    return item;
}

void UITips::Recycle(UITipItem* item) {
    if (!item) return;
    item->Recycle();
    mTipList.emplace_back(item);
}

}  // namespace Kettlemoor
