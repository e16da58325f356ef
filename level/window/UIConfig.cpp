/*
 * Drives a pause menu whose buttons slide out of the pause button and back. Awake finds the panel,
 * wires the clicks and measures the slide distances; OnShow pauses the level, stops the sound
 * effects and unfolds. The ways out run through animation callbacks: the pause button folds, then
 * resumes and closes; home folds and raises the confirmation, where no or close resumes the level,
 * while yes closes the dialog, spends energy and aborts. The mask goes up as a slide begins and
 * comes down when the home button's slide completes. The sound switches live in the save record,
 * from which their marks are redrawn.
 */
#include "level/window/UIConfig.h"

#include <cmath>

#include "app/audio/AudioManager.h"
#include "app/economy/PlayerEnergyManager.h"
#include "data/config/GlobalConfig.h"
#include "data/registry/CommonFormManager.h"
#include "data/save/AudioLocalData.h"
#include "data/save/DataManager.h"
#include "data/save/LocalData.h"
#include "data/save/StageLocalDataManager.h"
#include "engine/Log.h"
#include "engine/tween/Tween.h"
#include "level/LevelManager.h"
#include "level/window/LevelWindowSupport.h"

using LevelWindow::SetActive;

namespace {

engine::Transform* TransformOf(engine::Component* component) { return component ? component->transform() : nullptr; }

AudioLocalData* AudioRecord() {
    LocalData* local = DataManager::CurrentLocalData();
    return local ? local->AudioLocalDataAgent() : nullptr;
}

}  // namespace

void UIConfig::Awake(const WindowParams& paramList) {
    DialogWindow::Awake(paramList);
    if (engine::GameObject* view = ObjPanel.Get()) mMainPanel = view->GetComponent<UIConfigPanel>();
    UIConfigPanel* panel = mMainPanel.Get();
    if (!panel) {
        engine::Log::Error("UIConfig: the view has no UIConfigPanel");
        return;
    }
    AddButtonClickListener(panel->BtnConfig.Get(), [this] { OnClickConfig(); });
    AddButtonClickListener(panel->BtnBGM.Get(), [this] { OnClickBGM(); });
    AddButtonClickListener(panel->BtnSoundEffect.Get(), [this] { OnClickSoundEffect(); });
    AddButtonClickListener(panel->BtnHome.Get(), [this] { OnClickHome(); });
    AddButtonClickListener(panel->BtnYes.Get(), [this] { OnClickYes(); });
    AddButtonClickListener(panel->BtnNo.Get(), [this] { OnClickNo(); });
    AddButtonClickListener(panel->BtnClose.Get(), [this] { OnClickClose(); });
    // The distances must be read here, while the buttons still stand where the view placed them,
    // because Unfold moves them onto the pause button. With the pause button at y 100 and a button
    // at -20 the distance is 120, and Unfold later slides it to 100 - 120 = -20.
    if (engine::Transform* pause = TransformOf(panel->BtnConfig.Get())) {
        const float y = pause->localPosition().y;
        auto distance = [y](engine::Component* button) {
            engine::Transform* t = TransformOf(button);
            // The absolute value drops the side, and Unfold subtracts it, so buttons always unfold
            // downwards from the pause button.
            return t ? std::fabs(t->localPosition().y - y) : 0.0f;
        };
        mDeltaY_BtnBGM = distance(panel->BtnBGM.Get());
        mDeltaY_BtnSoundEffect = distance(panel->BtnSoundEffect.Get());
        mDeltaY_BtnHome = distance(panel->BtnHome.Get());
    }
    BindDialogView(panel->ObjMask.Get(), panel->AnimatorController.Get());
}

void UIConfig::OnShow(const WindowParams& paramList) {
    DialogWindow::OnShow(paramList);
    if (LevelManager* level = LevelManager::Instance()) level->PauseGame();
    if (AudioManager* audio = AudioManager::Instance()) audio->StopAllAudioEffect();
    UIConfigPanel* panel = mMainPanel.Get();
    // The level is already paused at this point, even when the view has no panel. Unfold relies on
    // this check, as it reads the panel without one of its own.
    if (!panel) return;
    if (LocalizeSpriteHandler* pause = panel->SPPause.Get()) pause->Init()->SetSprite("pause");
    LevelWindow::SetText(panel->StrTitle.Get(), "key_config_title");
    LevelWindow::SetText(panel->StrInfo.Get(), "key_quit");
    LevelWindow::SetText(panel->StrYes.Get(), "key_yes");
    LevelWindow::SetText(panel->StrNo.Get(), "key_NO");
    Unfold();
    RefreshSwitchMarks();
}

void UIConfig::Unfold() {
    UIConfigPanel* panel = mMainPanel.Get();
    engine::Transform* pause = TransformOf(panel->BtnConfig.Get());
    if (!pause) return;
    ShowMask();
    const engine::Vector3 start = pause->localPosition();
    engine::Transform* bgm = TransformOf(panel->BtnBGM.Get());
    engine::Transform* sound = TransformOf(panel->BtnSoundEffect.Get());
    engine::Transform* home = TransformOf(panel->BtnHome.Get());
    for (engine::Transform* button : {bgm, sound, home}) {
        if (!button) continue;
        // A slide left over from an earlier fold would go on moving the button after its reset, so
        // it is killed first.
        engine::Tween::KillByTarget(button);
        // The full position is copied, x included, and the slide then changes only y, so the
        // buttons form a column under the pause button.
        button->SetLocalPosition(start);
    }
    SetActive(pause->gameObject(), true);
    if (bgm) SetActive(bgm->gameObject(), true);
    if (sound) SetActive(sound->gameObject(), true);
    // A new player in the first level cannot abandon it.
    const GlobalConfig* config = Kettlemoor::CommonFormManager::GlobalConfigAgent();
    LocalData* local = DataManager::CurrentLocalData();
    const StageLocalDataManager* stages = local ? local->StageLocalDataManagerAgent() : nullptr;
    // Without a config or a save record the home button stays available; it is hidden only when
    // the latest level is known to be the initial one.
    const bool canQuit = !config || !stages || stages->LatestLevelId() != config->InitLevelId;
    if (home) SetActive(home->gameObject(), canQuit);
    if (bgm) engine::Tween::LocalMoveY(bgm, start.y - mDeltaY_BtnBGM, kFoldTime).SetEase(engine::Ease::Linear);
    if (sound)
        engine::Tween::LocalMoveY(sound, start.y - mDeltaY_BtnSoundEffect, kFoldTime).SetEase(engine::Ease::Linear);
    // The home button's slide also carries the removal of the mask, so it is started even when the
    // button was just hidden. Without a home button the mask comes off at once.
    if (home)
        engine::Tween::LocalMoveY(home, start.y - mDeltaY_BtnHome, kFoldTime)
            .SetEase(engine::Ease::Linear)
            .OnComplete([this] { HideMask(); });
    else
        HideMask();
}

// Slides the buttons back to the pause button's height, hides them and then runs the callback,
// which may be null. The panel may be missing too; the callback then runs immediately.
void UIConfig::Fold(std::function<void()> callback) {
    UIConfigPanel* panel = mMainPanel.Get();
    engine::Transform* pause = panel ? TransformOf(panel->BtnConfig.Get()) : nullptr;
    engine::Transform* bgm = panel ? TransformOf(panel->BtnBGM.Get()) : nullptr;
    engine::Transform* sound = panel ? TransformOf(panel->BtnSoundEffect.Get()) : nullptr;
    engine::Transform* home = panel ? TransformOf(panel->BtnHome.Get()) : nullptr;
    ShowMask();
    for (engine::Transform* button : {bgm, sound, home})
        if (button) engine::Tween::KillByTarget(button);
    const float y = pause ? pause->localPosition().y : 0.0f;
    // Shared ending for both branches below. The callback comes last, so it finds the mask already
    // down and may close the dialog.
    auto done = [this, pause, home, callback = std::move(callback)] {
        if (home) SetActive(home->gameObject(), false);
        if (pause) SetActive(pause->gameObject(), false);
        HideMask();
        if (callback) callback();
    };
    if (bgm)
        engine::Tween::LocalMoveY(bgm, y, kFoldTime).SetEase(engine::Ease::Linear).OnComplete([bgm] {
            SetActive(bgm->gameObject(), false);
        });
    if (sound)
        engine::Tween::LocalMoveY(sound, y, kFoldTime).SetEase(engine::Ease::Linear).OnComplete([sound] {
            SetActive(sound->gameObject(), false);
        });
    // The slides share one duration, so the home button's end stands for the end of the whole
    // fold. Without that button the ending runs at once, while the other two may still be moving.
    if (home)
        engine::Tween::LocalMoveY(home, y, kFoldTime).SetEase(engine::Ease::Linear).OnComplete(std::move(done));
    else
        done();
}

void UIConfig::RefreshSwitchMarks() {
    UIConfigPanel* panel = mMainPanel.Get();
    const AudioLocalData* audio = AudioRecord();
    if (!panel || !audio) return;
    // These objects mark a switch that is off, hence the negation.
    SetActive(panel->ObjCloseBGM, !audio->BgmOn());
    SetActive(panel->ObjCloseSoundEffect, !audio->SoundEffectOn());
}

void UIConfig::ResumeAndClose() {
    if (LevelManager* level = LevelManager::Instance()) level->ResumeGame();
    CloseDialog();
}

void UIConfig::OnClickConfig() {
    Fold([this] { ResumeAndClose(); });
}

void UIConfig::OnClickBGM() {
    AudioLocalData* record = AudioRecord();
    if (!record) return;
    // The record is flipped first, since both the audio manager and the marks take their new state
    // from it. Without a record the click does nothing.
    record->SetBgmOn(!record->BgmOn());
    if (AudioManager* audio = AudioManager::Instance()) audio->SetCanPlayAudioBGM(record->BgmOn());
    RefreshSwitchMarks();
}

void UIConfig::OnClickSoundEffect() {
    AudioLocalData* record = AudioRecord();
    if (!record) return;
    record->SetSoundEffectOn(!record->SoundEffectOn());
    if (AudioManager* audio = AudioManager::Instance()) audio->SetCanPlayAudioEffect(record->SoundEffectOn());
    RefreshSwitchMarks();
}

void UIConfig::OnClickHome() {
    // No callback is passed because the level must stay paused: the fold hides the pause button,
    // and the confirmation opens without waiting for the slide to finish.
    Fold(nullptr);
    UIConfigPanel* panel = mMainPanel.Get();
    if (!panel) return;
    if (engine::Transform* confirmation = panel->TransPanelRoot.Get()) SetActive(confirmation->gameObject(), true);
    OnAnimePanelShow(nullptr);
}

void UIConfig::HideConfirmation(std::function<void()> then) {
    // The confirmation is deactivated only when its hide animation reports back, and the follow-up
    // step runs after that, even if the panel has gone.
    OnAnimePanelHide([this, then = std::move(then)] {
        if (UIConfigPanel* panel = mMainPanel.Get())
            if (engine::Transform* confirmation = panel->TransPanelRoot.Get())
                SetActive(confirmation->gameObject(), false);
        if (then) then();
    });
}

void UIConfig::OnClickNo() {
    HideConfirmation([this] { ResumeAndClose(); });
}

void UIConfig::OnClickYes() {
    // This route does not resume the level, unlike the no button: it goes from paused straight to
    // aborted.
    HideConfirmation([this] {
        CloseDialog();
        // Spent before the level is left, so an abandoned level always costs its energy.
        Kettlemoor::PlayerEnergyManager::Instance()->ReduceEnergy();
        if (LevelManager* level = LevelManager::Instance()) level->AbortGame();
    });
}
