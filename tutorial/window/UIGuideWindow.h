/*
 * Declares the common base that draws a guide step and keeps the two things its methods share: the
 * view and the step being shown. A derived class supplies the view through FindView, which Awake
 * calls, so showing and closing stay the same for each guide. The public overrides are the drawing
 * calls a handler makes, while the closing stages are private and are reached through
 * GuideStepCompleted.
 */
#pragma once
// The behaviour the three guide windows share; each names its own view.

#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "tutorial/view/UIGuideBasePanel.h"
#include "tutorial/window/UIGuideBase.h"

class GuideStepDataBase;

class UIGuideWindow : public UIGuideBase {
public:
    // A fade-in starts one 8-bit step above fully transparent.
    static constexpr float FadeShowAlpha = 1.0f / 255.0f;
    static constexpr float FadeShowTo = 0.6f;
    static constexpr float FadeShowTime = 0.6f;
    static constexpr float FadeShowDelay = 0.3f;
    static constexpr float PlainAlpha = 0.3f;
    static constexpr float FadeCloseTime = 0.6f;
    static constexpr float RingScale = 1.3f;
    static constexpr engine::Vector2 FingerOffset{30.0f, -30.0f};

    void Awake(const WindowParams& paramList) override;
    void OnShow(const WindowParams& paramList) override;
    void OnDisable() override;

    void ShowFinger(engine::Vector3 centerPos) override;
    void HideFinger() override;
    void ShowMask() override;
    void HideMask() override;
    void Unmask(engine::Vector3 centerPos, float unmaskWidth, float unmaskHeight) override;
    void GuideStepCompleted() override;

    UIGuideBasePanel* MainPanel() const { return mMainPanel.Get(); }
    const GuideStepDataBase* ShownStep() const { return mGuideStepData; }

protected:
    // May return null when the panel lacks the expected component; Awake logs that.
    virtual UIGuideBasePanel* FindView(engine::GameObject* panel) const = 0;

private:
    /// World point to a local point of the canvas that holds the view.
    bool ToCanvasPoint(engine::Vector3 world, engine::Vector2& local) const;
    void Close();
    void HideNow();
    engine::Routine DelayClose(float seconds);

    engine::Ref<UIGuideBasePanel> mMainPanel;
    // Not owned. Null until OnShow finds a current step, and replaced on each OnShow.
    const GuideStepDataBase* mGuideStepData = nullptr;
};
