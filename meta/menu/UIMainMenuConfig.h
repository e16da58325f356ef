#pragma once

#include "app/view/UIMainMenuConfigPanel.h"
#include "engine/Object.h"
#include "engine/ui/PointerEventData.h"
#include "meta/menu/MainMenuTabWindow.h"

class LocalData;

/// The settings tab: music and sound switches and volumes. Its view is UIMainMenuConfigPanel. A volume
/// is applied and saved only when the finger leaves its slider; moving it only changes the pending value.
class UIMainMenuConfig : public MainMenuTabWindow {
public:
    void Awake(const WindowParams& paramList) override;
    void OnShow(const WindowParams& paramList) override;
    void OnDisable() override;
    void OnClose() override;

    void OnSliderValueChanged_BGM(float value) { mTmpSliderValue_Bgm = value; }
    void OnSliderValueChanged_SoundEffect(float value) { mTmpSliderValue_SoundEffect = value; }
    void PointerUp_BGM(engine::PointerEventData& eventData);
    void PointerUp_SoundEffect(engine::PointerEventData& eventData);

    UIMainMenuConfigPanel* MainPanel() const { return mMainPanel.Get(); }
    float PendingBgmVolume() const { return mTmpSliderValue_Bgm; }
    float PendingSoundEffectVolume() const { return mTmpSliderValue_SoundEffect; }

private:
    engine::Ref<UIMainMenuConfigPanel> mMainPanel;
    float mTmpSliderValue_Bgm = 1;
    float mTmpSliderValue_SoundEffect = 1;
    LocalData* mLocalData = nullptr;
};
