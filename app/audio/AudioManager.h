#pragma once
// Background music on one source and sound effects on a growing pool of sources, by audio key (a row of the
// audio table whose clip is "Audio/" + its audio name).
//
// - A looping effect requested again while it plays only counts one more holder; each stop by key releases
//   one, and the sound stops with the last. A stop without a key releases every holder of what it stops.
// - A play sets its source to the saved volume of its kind (music or effects, from the audio save record),
//   and a fade runs between silence and that volume.
// - Every play renames its source's object to the key; stops and fades find a key's sources by that name.
// - The switches and volumes persist in the audio save record.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "framework/singleton/MonoSingletonPersistent.h"

class AudioLocalData;

class AudioManager : public MonoSingletonPersistent<AudioManager> {
    KM_COMPONENT(AudioManager)
    static constexpr const char* TypeFullName = "AudioManager";

    /// Called with the key when a non-looping sound has played to its end.
    using AudioCallback = std::function<void(const std::string& audioKey)>;

    /// What the source-choosing step is given.
    struct SoundWorkClipInfo {
        std::string AudioKey;
        std::shared_ptr<engine::AudioClip> ClipAgent;
        bool IsLoop = false;
        bool ForceStopOthers = false;
    };

    /// Makes the music source and ten effect sources and reads the switches and volumes from the save record.
    void Init();

    /// Remembers the key as the music, then plays it while music is on.
    void PlayBgMusic(const std::string& audioKey, bool loop = true, bool forceStopOther = true,
                     AudioCallback audioCallback = {}, float fadeInTime = 0);
    /// Plays the key on an effect source while effects are on.
    void PlayEffectMusic(const std::string& audioKey, bool loop = false, bool forceStopOther = false,
                         AudioCallback audioCallback = {}, float fadeInTime = 0);
    /// The play request itself, without looking at the switches (callers that check them first).
    void PlaySound(const std::string& audioKey, bool isBgSound, bool loop = false, bool forceStopOther = false,
                   AudioCallback audioCallback = {}, float fadeInTime = 0);

    /// Music: stops it (the key is kept for the switch). Effects with a key: releases one holder and stops the
    /// key's sources with the last. Effects without a key (absent or empty): stops every effect source and
    /// releases the loops it stopped; absent also forgets every pending request.
    void StopMusic(bool isBgSound, std::optional<std::string> audioKey = std::nullopt);
    /// Stops and empties every effect source and forgets every loop count and pending request.
    void StopAllAudioEffect();
    void SetMusicMute(bool isBgSound, bool mute);

    /// Fades the key's source up to its saved volume / down to silence. A second fade of a kind is ignored
    /// while one runs.
    void SetFadeIn(const std::string& audioKey, float fadeInTime);
    void SetFadeOut(const std::string& audioKey, float fadeOutTime);

    /// Saves the volume (0 to 1) and applies it to the music source / to every effect source.
    void SetBGMVolume(float volume);
    void SetSoundEffectVolume(float volume);

    bool CanPlayAudioBGM() const { return _canPlayAudioBGM; }
    /// Saves the switch; off stops the music, on plays the remembered music again from its start.
    void SetCanPlayAudioBGM(bool value);
    bool CanPlayAudioEffect() const { return _canPlayAudioEffect; }
    /// Saves the switch; off stops every effect.
    void SetCanPlayAudioEffect(bool value);

    // --- state, for the settings screens and tests
    engine::AudioSource* BgAudioSource() const { return mBgAudioSource.Get(); }
    std::vector<engine::AudioSource*> EffectAudioSources() const;
    const std::string& BgAudioKey() const { return mBgAudioKey; }
    /// How many requests hold the looping effect (0 when none).
    int LoopRefCount(const std::string& audioKey) const;
    /// Play requests not yet started (a key whose clip is missing stays until a stop).
    const std::vector<std::string>& PendingKeys() const { return mAudioKeyWaitPlayList; }

protected:
    void Update() override;

private:
    /// The clip-ready step of a play request.
    void OnClipReady(const std::string& audioKey, std::shared_ptr<engine::AudioClip> clip, bool isBgSound, bool loop,
                     bool loopingEffect, bool forceStopOther, const AudioCallback& audioCallback, float fadeInTime);
    void PlaySoundWorkClip(const SoundWorkClipInfo& info, bool isBgSound);
    engine::AudioSource* CreateAudioSource(const std::string& objName);
    void AudioFinishCallback(const std::string& audioKey, float length, AudioCallback audioCallback);
    void StopEffectSources(const std::optional<std::string>& audioKey);
    bool RemovePending(const std::string& audioKey);
    /// The saved volume of a source's kind (1 without a save record).
    float SavedVolume(const engine::AudioSource* source) const;
    void StartFade(const std::string& audioKey, float time, float& duration, float& counter);
    static AudioLocalData* Record();

    engine::Ref<engine::AudioSource> mBgAudioSource;
    bool _canPlayAudioBGM = true;
    bool _canPlayAudioEffect = true;
    float mBgFadeOutDuration = 0;
    float mBgFadeOutTimeCounter = 0;
    float mBgFadeInDuration = 0;
    float mBgFadeInTimeCounter = 0;
    engine::Ref<engine::AudioSource> mFadeTargetAudioSource;
    std::string mBgAudioKey;
    std::vector<std::string> mAudioKeyWaitPlayList;
    std::map<std::string, int32_t> mDicAudioLoopRefs;
    std::vector<engine::Ref<engine::AudioSource>> mEffectAudioSourceList;
};
