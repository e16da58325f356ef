// The settings tab: a volume is applied and saved once, at the slider's release; the switches are saved
// and read back after a restart.

#include <gtest/gtest.h>

#include "app/audio/AudioManager.h"
#include "app/widget/BtnSoundState.h"
#include "data/save/AudioLocalData.h"
#include "engine/Prefs.h"
#include "engine/ui/PointerEventData.h"
#include "framework/ui/SoundSlider.h"
#include "tests/meta/menu/MenuFixture.h"

namespace {

using namespace menutest;

// Works the settings tab's sliders and sound switches and follows each change to the saved audio
// record, the audio manager and the stored preferences. A slider move stays pending in the window
// until the pointer is released, while a switch acts at its click. SetUp initialises the audio
// manager after the fixture, and the restart test does so again after Start, so that it takes up
// the loaded record.
class UIMainMenuConfigTest : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        AudioManager::Instance()->Init();
    }
    UIMainMenuConfig* OpenSettings() {
        return dynamic_cast<UIMainMenuConfig*>(manager->OpenWindow(UIRootType::Window, "UIMainMenuConfigPanel"));
    }
    AudioLocalData* Audio() { return Data().AudioLocalDataAgent(); }
    std::string SavedAudio() { return engine::Prefs::GetString("audio_localdata", ""); }
    static void Release(SoundSlider* slider) {
        engine::PointerEventData up;
        slider->OnPointerUp(up);
    }
};

TEST_F(UIMainMenuConfigTest, AVolumeIsSetAndSavedOnceAtTheRelease) {
    UIMainMenuConfig* settings = OpenSettings();
    ASSERT_NE(settings, nullptr);
    ASSERT_NE(settings->MainPanel(), nullptr);
    SoundSlider* music = settings->MainPanel()->Slider_BGM.Get();
    SoundSlider* sound = settings->MainPanel()->Slider_SoundEffect.Get();
    ASSERT_NE(music, nullptr);
    // Read before any slider moves, as the reference for values that must not change.
    const float savedSound = Audio()->SoundEffectVolume();
    const float savedMusic = Audio()->BGMVolume();
    EXPECT_FLOAT_EQ(music->value(), savedMusic);

    // Two moves before one release: 0.9 is overwritten, and 0.4 is the value that gets applied.
    music->SetValue(0.9f);
    music->SetValue(0.4f);
    EXPECT_FLOAT_EQ(settings->PendingBgmVolume(), 0.4f);
    EXPECT_FLOAT_EQ(Audio()->BGMVolume(), savedMusic) << "moving only changes the pending value";
    Release(music);
    EXPECT_FLOAT_EQ(Audio()->BGMVolume(), 0.4f);
    EXPECT_FLOAT_EQ(AudioManager::Instance()->BgAudioSource()->volume(), 0.4f);
    // Writes the record out, so the stored text can be searched for the new volume.
    Save();
    EXPECT_NE(SavedAudio().find("0.4"), std::string::npos) << SavedAudio();

    // Moved, then the tab hidden before the finger leaves: nothing is applied or saved.
    sound->SetValue(0.3f);
    Hide("UIMainMenuConfigPanel");
    Release(sound);
    EXPECT_FLOAT_EQ(Audio()->SoundEffectVolume(), savedSound);

    // The next show starts from the saved values.
    settings = OpenSettings();
    EXPECT_FLOAT_EQ(settings->PendingSoundEffectVolume(), savedSound);
    // The abandoned 0.3 is gone from the slider as well as from the pending value.
    EXPECT_FLOAT_EQ(sound->value(), savedSound);
    EXPECT_FLOAT_EQ(music->value(), 0.4f);
}

TEST_F(UIMainMenuConfigTest, MusicSwitchedOffStaysOffAfterARestartAndOnPlaysTheMusicAgain) {
    AudioManager* audio = AudioManager::Instance();
    // Started first so that there is a current key to ask for again when the switch goes back on.
    audio->PlayBgMusic("bgm_main");
    UIMainMenuConfig* settings = OpenSettings();
    Kettlemoor::BtnSoundState* music = settings->MainPanel()->BtnState_BGM.Get();
    ASSERT_NE(music, nullptr);
    EXPECT_TRUE(music->IsOn());
    music->BtnSound->onClick().Invoke();
    EXPECT_FALSE(music->IsOn());
    EXPECT_FALSE(audio->CanPlayAudioBGM());
    EXPECT_FALSE(Audio()->BgmOn());
    Save();

    Hide("UIMainMenuConfigPanel");
    Start();  // a new start reads the saved record
    audio->Init();
    EXPECT_FALSE(audio->CanPlayAudioBGM());
    settings = OpenSettings();
    // `music` was fetched before the restart and is still the tab's switch, because the hidden
    // window is kept and shown again.
    EXPECT_FALSE(music->IsOn());
    EXPECT_TRUE(settings->MainPanel()->BtnState_SoundEffect->IsOn());

    music->BtnSound->onClick().Invoke();
    EXPECT_TRUE(audio->CanPlayAudioBGM());
    EXPECT_TRUE(Audio()->BgmOn());
    EXPECT_EQ(audio->BgAudioKey(), "bgm_main") << "the current music is asked again";

    // Hidden, the switch no longer answers for the tab.
    Hide("UIMainMenuConfigPanel");
    music->BtnSound->onClick().Invoke();
    // The music was on before this click, so a switch that still answered would have turned it
    // off.
    EXPECT_TRUE(audio->CanPlayAudioBGM());
}

}  // namespace
