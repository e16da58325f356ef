/*
 * Holds the sound switches and volumes as one save record, read through plain getters and changed
 * through setters that mark it dirty.
 */
#pragma once

#include "data/save/LocalDataBase.h"

/// Music and sound-effect settings.
class AudioLocalData : public TopLocalData<AudioLocalData> {
public:
    static constexpr const char* Key = "audio_localdata";
    static constexpr bool MarkOnRead = true;

    bool BgmOn() const { return mBgmOn; }
    void SetBgmOn(bool value);
    bool SoundEffectOn() const { return mSoundEffectOn; }
    void SetSoundEffectOn(bool value);
    /// 0 to 1.
    float BGMVolume() const { return mBGMVolume; }
    void SetBGMVolume(float value);
    float SoundEffectVolume() const { return mSoundEffectVolume; }
    void SetSoundEffectVolume(float value);

protected:
    void Init() override;

private:
    // Init replaces these off and zero values with both switches on and volumes of 0.5.
    bool mBgmOn = false;
    bool mSoundEffectOn = false;
    float mBGMVolume = 0.0f;
    float mSoundEffectVolume = 0.0f;

    // Pairs each JSON name with its member, so saved text depends on the first names, not on the
    // member names.
    KM_JSON_NAMED_FRIEND(AudioLocalData, (BgmOn, mBgmOn), (SoundEffectOn, mSoundEffectOn), (BGMVolume, mBGMVolume),
                         (SoundEffectVolume, mSoundEffectVolume))
};
