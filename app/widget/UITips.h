#pragma once
// The tips window ("UITipsPanel", Tips root): short localised toasts that rise and fade. At most one new
// tip every TIME_INTERVAL seconds and MAX_COUNT on screen; the items are made on demand and reused.

#include <deque>
#include <string>
#include <vector>

#include "app/view/UITipsPanel.h"
#include "engine/Object.h"
#include "framework/ui/Window.h"

namespace Kettlemoor {

class UITipItem;

class UITips : public Window {
public:
    /// The view component its template must carry.
    using ViewType = UITipsPanel;
    static constexpr int MAX_COUNT = 6;
    static constexpr float TIME_INTERVAL = 0.1f;

    UITips() = default;
    ~UITips() override;

    void Awake(const WindowParams& paramList) override;
    /// Shows the key's text (with param0 unless empty) as a tip; dropped when it comes too soon after
    /// the last one or when six are on screen.
    void ShowTip(const std::string& info, const std::string& param0);
    /// Takes a finished item back into the free queue.
    void Recycle(UITipItem* item);

    int TipCount() const { return mTipCount; }
    size_t FreeCount() const { return mTipList.size(); }
    UITipsPanel* MainPanel() const { return mMainPanel.Get(); }

private:
    UITipItem* TakeItem();

    engine::Ref<UITipsPanel> mMainPanel;
    int mTipCount = 0;
    std::deque<engine::Ref<UITipItem>> mTipList;
    // Before any tip: far enough back that the first one is never refused.
    float mLastShowTime = -TIME_INTERVAL;
    // Every item made, so none keeps pointing at this window after it is gone.
    std::vector<engine::Ref<UITipItem>> mCreatedItems;
};

}  // namespace Kettlemoor
