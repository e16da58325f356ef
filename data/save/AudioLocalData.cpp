/*
 * Starts a fresh record with both kinds of sound on at half volume, and marks the record dirty
 * after every assignment, whether or not the value changed.
 */
#include "data/save/AudioLocalData.h"

void AudioLocalData::Init() {
    mBgmOn = true;
    mSoundEffectOn = true;
    mBGMVolume = 0.5f;
    mSoundEffectVolume = 0.5f;
    SetDirty();
}

void AudioLocalData::SetBgmOn(bool value) {
    mBgmOn = value;
    SetDirty();
}

void AudioLocalData::SetSoundEffectOn(bool value) {
    mSoundEffectOn = value;
    SetDirty();
}

void AudioLocalData::SetBGMVolume(float value) {
    mBGMVolume = value;
    SetDirty();
}

void AudioLocalData::SetSoundEffectVolume(float value) {
    mSoundEffectVolume = value;
    SetDirty();
}
