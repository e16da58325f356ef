/*
 * Connects the settings tab's sliders and switches to the audio manager. Each show loads the saved
 * switches and volumes into the controls and into two pending values. Dragging a slider changes
 * its pending value alone, and lifting the finger passes that value to the audio manager; the
 * switches act at once. The slider value listeners last from Awake to OnClose, while the finger-up
 * and switch callbacks are registered in OnShow and dropped in OnDisable.
 */
#include "meta/menu/UIMainMenuConfig.h"

#include "app/audio/AudioManager.h"
#include "app/widget/BtnSoundState.h"
#include "data/save/AudioLocalData.h"
#include "data/save/DataManager.h"
#include "data/save/LocalData.h"
#include "engine/Log.h"
#include "framework/ui/SoundSlider.h"

void UIMainMenuConfig::Awake(const WindowParams& paramList) {
    MainMenuTabWindow::Awake(paramList);
    if (engine::GameObject* view = ObjPanel.Get()) mMainPanel = view->GetComponent<UIMainMenuConfigPanel>();
    UIMainMenuConfigPanel* panel = mMainPanel.Get();
    if (!panel) {
        engine::Log::Error("UIMainMenuConfig: the view has no UIMainMenuConfigPanel");
        return;
    }
    // These listeners capture this, so OnClose has to remove them before the window goes away.
    // They are added in Awake, not in OnShow, so that showing the kept window again does not add
    // them twice.
    if (SoundSlider* bgm = panel->Slider_BGM.Get())
        bgm->onValueChanged().AddListener([this](float value) { OnSliderValueChanged_BGM(value); }, this);
    if (SoundSlider* effect = panel->Slider_SoundEffect.Get())
        effect->onValueChanged().AddListener([this](float value) { OnSliderValueChanged_SoundEffect(value); }, this);
}

void UIMainMenuConfig::OnShow(const WindowParams& paramList) {
    MainMenuTabWindow::OnShow(paramList);
    // Fetched again at each show, so the controls follow the save data that is current now, not
    // the one from when the window was made.
    mLocalData = DataManager::CurrentLocalData();
    UIMainMenuConfigPanel* panel = mMainPanel.Get();
    if (!panel) return;
    SoundSlider* bgm = panel->Slider_BGM.Get();
    SoundSlider* effect = panel->Slider_SoundEffect.Get();
    if (bgm) bgm->RegisterPointerUpEvent([this](engine::PointerEventData& e) { PointerUp_BGM(e); });
    if (effect) effect->RegisterPointerUpEvent([this](engine::PointerEventData& e) { PointerUp_SoundEffect(e); });
    // The switch callbacks capture nothing and look the audio manager up at each click, so a click
    // without a manager has no effect.
    if (Kettlemoor::BtnSoundState* state = panel->BtnState_BGM.Get())
        state->RegisterClickCallback([](bool isOn) {
            if (AudioManager* audio = AudioManager::Instance()) audio->SetCanPlayAudioBGM(isOn);
        });
    if (Kettlemoor::BtnSoundState* state = panel->BtnState_SoundEffect.Get())
        state->RegisterClickCallback([](bool isOn) {
            if (AudioManager* audio = AudioManager::Instance()) audio->SetCanPlayAudioEffect(isOn);
        });
    AudioLocalData* audio = mLocalData ? mLocalData->AudioLocalDataAgent() : nullptr;
    if (!audio) {
        engine::Log::Warning("UIMainMenuConfig: no audio save record; the switches show on at full volume");
        if (panel->BtnState_BGM) panel->BtnState_BGM->Init(true);
        if (panel->BtnState_SoundEffect) panel->BtnState_SoundEffect->Init(true);
        // Display defaults only: nothing is written to the save or to the audio manager here. The
        // pending volumes must still be set, because lifting a finger from a slider applies them
        // even if the slider never moved.
        mTmpSliderValue_Bgm = mTmpSliderValue_SoundEffect = 1;
    } else {
        if (panel->BtnState_BGM) panel->BtnState_BGM->Init(audio->BgmOn());
        if (panel->BtnState_SoundEffect) panel->BtnState_SoundEffect->Init(audio->SoundEffectOn());
        mTmpSliderValue_Bgm = audio->BGMVolume();
        mTmpSliderValue_SoundEffect = audio->SoundEffectVolume();
    }
    // Without notifying: the pending values are already the saved ones.
    if (bgm) bgm->SetValueWithoutNotify(mTmpSliderValue_Bgm);
    if (effect) effect->SetValueWithoutNotify(mTmpSliderValue_SoundEffect);
}

// Undoes what OnShow registered; the value listeners from Awake stay, since the window may be
// shown again.
void UIMainMenuConfig::OnDisable() {
    MainMenuTabWindow::OnDisable();
    UIMainMenuConfigPanel* panel = mMainPanel.Get();
    if (!panel) return;
    if (panel->BtnState_BGM) panel->BtnState_BGM->UnRegisterClickCallback();
    if (panel->BtnState_SoundEffect) panel->BtnState_SoundEffect->UnRegisterClickCallback();
    if (panel->Slider_BGM) panel->Slider_BGM->UnRegisterPointerUpEvent();
    if (panel->Slider_SoundEffect) panel->Slider_SoundEffect->UnRegisterPointerUpEvent();
}

void UIMainMenuConfig::OnClose() {
    MainMenuTabWindow::OnClose();
    UIMainMenuConfigPanel* panel = mMainPanel.Get();
    if (!panel) return;
    // Clears the whole listener list of each slider, not just the entry this window added.
    if (panel->Slider_BGM) panel->Slider_BGM->onValueChanged().RemoveAllListeners();
    if (panel->Slider_SoundEffect) panel->Slider_SoundEffect->onValueChanged().RemoveAllListeners();
}

// Sends the last value the slider reported. A drag from 0.8 through 0.5 to 0.3 changes the pending
// value on the way, but the audio manager gets one call, with 0.3.
void UIMainMenuConfig::PointerUp_BGM(engine::PointerEventData&) {
    if (AudioManager* audio = AudioManager::Instance()) audio->SetBGMVolume(mTmpSliderValue_Bgm);
}

void UIMainMenuConfig::PointerUp_SoundEffect(engine::PointerEventData&) {
    if (AudioManager* audio = AudioManager::Instance()) audio->SetSoundEffectVolume(mTmpSliderValue_SoundEffect);
}
