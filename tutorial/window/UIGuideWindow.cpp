/*
 * Runs one guide step on screen, from the dimming mask and message to the delayed or faded close.
 * Awake finds the view, and OnShow then reads the current step from the guide manager's handler
 * and keeps it in mGuideStepData, which the closing code consults later. Unmask and ShowFinger
 * turn world positions into canvas points through ToCanvasPoint. Closing runs from
 * GuideStepCompleted through Close to HideNow, with an optional wait and an optional fade on the
 * way, so a new OnShow has to cancel both.
 */
#include "tutorial/window/UIGuideWindow.h"

#include "app/ui/UIManager.h"
#include "app/ui/UIRootType.h"
#include "data/tables/GuideStepDataBase.h"
#include "engine/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransformUtility.h"
#include "tutorial/GuideHandlerBase.h"
#include "tutorial/GuideManager.h"
#include "tutorial/widget/GuideMsgItem.h"

namespace {

// Accepts a null component, so callers can pass optional view parts without checking them first.
void SetActive(engine::Component* c, bool on) {
    if (c && c->gameObject()) c->gameObject()->SetActive(on);
}

}  // namespace

void UIGuideWindow::Awake(const WindowParams& paramList) {
    UIGuideBase::Awake(paramList);
    if (!mMainPanel)
        if (engine::GameObject* panel = ObjPanel.Get()) mMainPanel = FindView(panel);
    // A missing view is only logged here; the later methods check the panel for null before they
    // use it.
    if (!mMainPanel) engine::Log::Error("Guide window " + Name + ": the view has no guide panel");
    ShowMask();
}

void UIGuideWindow::OnShow(const WindowParams& paramList) {
    UIGuideBase::OnShow(paramList);
    UIGuideBasePanel* panel = mMainPanel.Get();
    // A close still pending from the last guide must not hide this step.
    if (panel) panel->StopAllCoroutines();
    // Brings back the full mask, since the previous step may have left its hole and ring switched
    // on.
    ShowMask();
    GuideManager* manager = GuideManager::Instance();
    GuideHandlerBase* handler = manager ? manager->CurGuideHandler() : nullptr;
    mGuideStepData = handler ? handler->CurGuideStepData() : nullptr;
    if (!mGuideStepData) {
        engine::Log::Error("Guide step info is null!!!");
        return;
    }
    HideFinger();
    GuideMsgItem* msg = panel ? panel->Msg() : nullptr;
    if (msg) msg->HideMsg();
    engine::Image* mask = panel ? panel->ImgMaskBg.Get() : nullptr;
    // A closing fade left running would end in HideNow and close the window under the new step; it
    // would also compete with the colour set below.
    if (mask) engine::Tween::KillByTarget(mask);
    const GuideStepDataBase* step = mGuideStepData;
    engine::Ref<GuideMsgItem> msgRef(msg);
    // Shared by both paths below. The box is held through a Ref and looked up again when this
    // runs, because with a fade that is well after OnShow has returned. A step with an empty
    // Description shows no box.
    auto showMsg = [msgRef, step] {
        if (GuideMsgItem* m = msgRef.Get(); m && !step->Description.empty())
            m->ShowMsg({step->MsgAnchorPos_X, step->MsgAnchorPos_Y}, step->Description);
    };
    if (step->IsNeedFadeShow) {
        if (!mask) return;
        mask->SetColor(engine::Color(0, 0, 0, FadeShowAlpha));
        // The message waits for the fade to end: 0.3 s of delay plus 0.6 s of fading puts it 0.9 s
        // after OnShow.
        engine::Tween::Fade(mask, FadeShowTo, FadeShowTime)
            .SetDelay(FadeShowDelay)
            .SetEase(engine::Ease::Linear)
            .OnComplete(showMsg);
        return;
    }
    if (mask) mask->SetColor(engine::Color(0, 0, 0, PlainAlpha));
    showMsg();
}

void UIGuideWindow::OnDisable() {
    UIGuideBase::OnDisable();
    HideMask();
    if (UIGuideBasePanel* panel = mMainPanel.Get())
        if (GuideMsgItem* msg = panel->Msg()) msg->HideMsg();
}

void UIGuideWindow::ShowMask() {
    UIGuideBasePanel* panel = mMainPanel.Get();
    if (!panel) return;
    SetActive(panel->Unmask.Get(), false);
    SetActive(panel->ImgMaskBg.Get(), true);
    SetActive(panel->Ring(), false);
}

void UIGuideWindow::HideMask() {
    UIGuideBasePanel* panel = mMainPanel.Get();
    if (!panel) return;
    SetActive(panel->Unmask.Get(), false);
    SetActive(panel->ImgMaskBg.Get(), false);
    SetActive(panel->Ring(), false);
}

// Returns false when the view, its canvas or the canvas rect is missing, and callers then leave
// their elements as they were. The local point is relative to the canvas holding the view, while
// the camera comes from the root canvas. Both conversions must use that same camera, or the point
// would land in the wrong place.
bool UIGuideWindow::ToCanvasPoint(engine::Vector3 world, engine::Vector2& local) const {
    UIGuideBasePanel* panel = mMainPanel.Get();
    if (!panel) return false;
    engine::Canvas* canvas = panel->Canvas();
    if (!canvas) canvas = panel->gameObject()->GetComponentInParent<engine::Canvas>(true);
    if (!canvas) return false;
    auto* rect = canvas->gameObject()->GetComponent<engine::RectTransform>();
    if (!rect) return false;
    engine::Canvas* root = canvas->rootCanvas() ? canvas->rootCanvas() : canvas;
    engine::Camera* camera = root->eventCamera();
    // The world z is replaced by 0, so only x and y decide the position.
    const engine::Vector2 screen = engine::RectTransformUtility::WorldToScreenPoint(camera, {world.x, world.y, 0});
    return engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, screen, camera, local);
}

void UIGuideWindow::Unmask(engine::Vector3 centerPos, float unmaskWidth, float unmaskHeight) {
    UIGuideBasePanel* panel = mMainPanel.Get();
    if (!panel) return;
    engine::Vector2 local;
    if (!ToCanvasPoint(centerPos, local)) return;
    if (engine::RectTransform* hole = panel->Unmask.Get()) {
        hole->gameObject()->SetActive(true);
        hole->SetAnchoredPosition(local);
        hole->SetSizeDelta({unmaskWidth, unmaskHeight});
    }
    if (engine::RectTransform* ring = panel->Ring()) {
        ring->gameObject()->SetActive(true);
        ring->SetAnchoredPosition(local);
        // The ring shares the hole's centre but is larger: a 100 by 80 hole gets a 130 by 104
        // ring.
        ring->SetSizeDelta({RingScale * unmaskWidth, RingScale * unmaskHeight});
    }
}

void UIGuideWindow::ShowFinger(engine::Vector3 centerPos) {
    UIGuideBasePanel* panel = mMainPanel.Get();
    engine::RectTransform* finger = panel ? panel->Finger.Get() : nullptr;
    if (!finger) return;
    engine::Vector2 local;
    if (!ToCanvasPoint(centerPos, local)) return;
    // The offset is in canvas units and is added after the conversion: a target at (100, 50) puts
    // the finger at (130, 20).
    finger->SetAnchoredPosition({local.x + FingerOffset.x, local.y + FingerOffset.y});
    finger->gameObject()->SetActive(true);
}

void UIGuideWindow::HideFinger() {
    if (UIGuideBasePanel* panel = mMainPanel.Get()) SetActive(panel->Finger.Get(), false);
}

void UIGuideWindow::GuideStepCompleted() {
    UIGuideBasePanel* panel = mMainPanel.Get();
    if (panel) SetActive(panel->Unmask.Get(), false);
    const float delay = mGuideStepData ? mGuideStepData->DelayHideTime : 0.0f;
    // Without a positive delay or an active panel to run the coroutine on, the close starts at
    // once.
    if (delay <= 0 || !panel || !panel->gameObject()->activeInHierarchy()) {
        Close();
        return;
    }
    // Drops a wait already in progress, so a repeated call restarts the delay and leaves just one
    // close pending.
    panel->StopAllCoroutines();
    panel->StartCoroutine(DelayClose(delay));
}

engine::Routine UIGuideWindow::DelayClose(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    Close();
}

void UIGuideWindow::Close() {
    UIGuideBasePanel* panel = mMainPanel.Get();
    engine::Image* mask = panel ? panel->ImgMaskBg.Get() : nullptr;
    // The fade needs a visible mask and a step that asks for it; otherwise the window hides
    // immediately. With a DelayHideTime of 0.5, a fading step is gone 1.1 s after
    // GuideStepCompleted.
    if (mask && mGuideStepData && mGuideStepData->IsNeedFadeClose && mask->gameObject()->activeInHierarchy()) {
        engine::Tween::KillByTarget(mask);
        engine::Tween::Fade(mask, 0, FadeCloseTime).OnComplete([this] { HideNow(); });
        return;
    }
    HideNow();
}

void UIGuideWindow::HideNow() {
    HideFinger();
    if (UIManager* ui = UIManager::Instance()) ui->CloseWindow(UIRootType::Guide, this, true, false);
}
