/*
 * Plays music on one source and effects on a pool, with clips delivered through a callback. A play
 * request enters a pending list; when its clip arrives, the entry is taken out, a source is
 * chosen, started and renamed to the key. Stopping a key removes its pending entry, so a clip that
 * comes later stays silent. Looping effects are counted by key, so several requesters share one
 * sound. Init must come before the first music play, since it makes the music source, and Update
 * moves the fades forward frame by frame.
 */
#include "app/audio/AudioManager.h"

#include <algorithm>

#include "app/resources/ResourcesManager.h"
#include "data/registry/CommonFormManager.h"
#include "data/save/DataManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "engine/Time.h"

KM_REGISTER_COMPONENT(AudioManager, engine::MonoBehaviour)

namespace {
constexpr int kInitialEffectSources = 10;
const char* const kEffectPrefix = "Effect_";
}  // namespace

// Looked up anew on each use and null while there is no local data, so every caller needs a path
// without a record.
AudioLocalData* AudioManager::Record() {
    LocalData* local = DataManager::CurrentLocalData();
    return local ? local->AudioLocalDataAgent() : nullptr;
}

// ---------------------------------------------------------------- set-up

void AudioManager::Init() {
    if (!mBgAudioSource) mBgAudioSource = CreateAudioSource("BG");
    // Init runs once at start-up; a repeated call only tops the pool up to its first size.
    while (static_cast<int>(mEffectAudioSourceList.size()) < kInitialEffectSources)
        mEffectAudioSourceList.emplace_back(
            CreateAudioSource(kEffectPrefix + std::to_string(mEffectAudioSourceList.size())));

    AudioLocalData* record = Record();
    if (!record) {
        engine::Log::Warning("AudioManager.Init: no audio save record; music and effects on at full volume");
        _canPlayAudioBGM = true;
        _canPlayAudioEffect = true;
        return;
    }
    // The stored values, without the switch setters: nothing is stopped or replayed here.
    _canPlayAudioBGM = record->BgmOn();
    _canPlayAudioEffect = record->SoundEffectOn();
    if (engine::AudioSource* bg = mBgAudioSource.Get()) bg->SetVolume(record->BGMVolume());
    for (auto& source : mEffectAudioSourceList)
        if (engine::AudioSource* s = source.Get()) s->SetVolume(record->SoundEffectVolume());
}

engine::AudioSource* AudioManager::CreateAudioSource(const std::string& objName) {
    engine::GameObject* go = engine::GameObject::Create(objName, transform());
    auto* source = go->AddComponent<engine::AudioSource>();
    // Keeps the new source silent until a play request gives it a clip.
    source->playOnAwake = false;
    source->SetVolume(1);
    return source;
}

std::vector<engine::AudioSource*> AudioManager::EffectAudioSources() const {
    std::vector<engine::AudioSource*> out;
    for (const auto& source : mEffectAudioSourceList)
        if (engine::AudioSource* s = source.Get()) out.push_back(s);
    return out;
}

int AudioManager::LoopRefCount(const std::string& audioKey) const {
    // A lookup with find, because operator[] would add a zero entry for each key asked about.
    auto it = mDicAudioLoopRefs.find(audioKey);
    return it == mDicAudioLoopRefs.end() ? 0 : it->second;
}

float AudioManager::SavedVolume(const engine::AudioSource* source) const {
    AudioLocalData* record = Record();
    if (!record) return 1;
    // The kind follows from the source itself: the music source gets the music volume, anything
    // else, null included, the effect volume.
    const float v = source && source == mBgAudioSource.Get() ? record->BGMVolume() : record->SoundEffectVolume();
    return engine::Mathf::Clamp01(v);
}

// ---------------------------------------------------------------- playing

void AudioManager::PlayBgMusic(const std::string& audioKey, bool loop, bool forceStopOther, AudioCallback audioCallback,
                               float fadeInTime) {
    // Stored before the switch is tested, so music requested while music is off starts once the
    // switch is turned on.
    mBgAudioKey = audioKey;
    if (!_canPlayAudioBGM) return;
    PlaySound(audioKey, true, loop, forceStopOther, std::move(audioCallback), fadeInTime);
}

void AudioManager::PlayEffectMusic(const std::string& audioKey, bool loop, bool forceStopOther,
                                   AudioCallback audioCallback, float fadeInTime) {
    if (!_canPlayAudioEffect) return;
    PlaySound(audioKey, false, loop, forceStopOther, std::move(audioCallback), fadeInTime);
}

void AudioManager::PlaySound(const std::string& audioKey, bool isBgSound, bool loop, bool forceStopOther,
                             AudioCallback audioCallback, float fadeInTime) {
    // An unknown key ends here, before it can enter the pending list.
    const AudioData* row = Kettlemoor::CommonFormManager::GetAudioData(audioKey);
    if (!row) return;

    mAudioKeyWaitPlayList.push_back(audioKey);
    const bool loopingEffect = loop && !isBgSound;
    if (loopingEffect && LoopRefCount(audioKey) > 0) {
        // The sound already playing serves this request too.
        ++mDicAudioLoopRefs[audioKey];
        return;
    }

    ResourcesManager* resources = ResourcesManager::Instance();
    if (!resources) return;
    resources->GetAudioClip(
        *row, [self = engine::Ref<AudioManager>(this), audioKey, isBgSound, loop, loopingEffect, forceStopOther,
               audioCallback = std::move(audioCallback), fadeInTime](std::shared_ptr<engine::AudioClip> clip) {
            // The request may outlive the manager. The callback therefore holds a Ref, and a clip
            // that arrives after the manager is gone is ignored.
            AudioManager* manager = self.Get();
            if (manager)
                manager->OnClipReady(audioKey, std::move(clip), isBgSound, loop, loopingEffect, forceStopOther,
                                     audioCallback, fadeInTime);
        });
}

void AudioManager::OnClipReady(const std::string& audioKey, std::shared_ptr<engine::AudioClip> clip, bool isBgSound,
                               bool loop, bool loopingEffect, bool forceStopOther, const AudioCallback& audioCallback,
                               float fadeInTime) {
    // Each arriving clip uses up one pending entry. If a key is pending twice and one stop removes
    // an entry, the first clip to arrive takes the other and the second finds none and does not
    // play.
    if (!clip || !RemovePending(audioKey)) return;  // missing, or stopped before it arrived
    if (loopingEffect) {
        // Two looping requests can both pass the test in PlaySound while the clip is still
        // loading. The first clip to arrive finds 0, sets 1 and plays; the second finds 1, makes
        // it 2 and starts nothing.
        int32_t& count = mDicAudioLoopRefs[audioKey];
        if (count >= 1) {
            ++count;
            return;
        }
        count = 1;
    }
    // Read now because the next statement moves the clip away and leaves this pointer empty.
    const float length = clip->length();
    PlaySoundWorkClip(SoundWorkClipInfo{audioKey, std::move(clip), loop, forceStopOther}, isBgSound);
    // A looping sound has no end to report, so its callback is dropped.
    if (!loop && audioCallback) AudioFinishCallback(audioKey, length, audioCallback);
    // Must follow the play step: an effect's fade finds its source by the name given there.
    if (fadeInTime > 0) SetFadeIn(audioKey, fadeInTime);
}

void AudioManager::PlaySoundWorkClip(const SoundWorkClipInfo& info, bool isBgSound) {
    engine::AudioSource* source = nullptr;
    if (isBgSound) {
        source = mBgAudioSource.Get();
    } else {
        for (auto& ref : mEffectAudioSourceList) {
            engine::AudioSource* s = ref.Get();
            if (s && !s->isPlaying()) {
                source = s;
                break;
            }
        }
        // Reached only when no effect source is idle. A forced request then takes over the first
        // source of the pool; otherwise, with ten sources busy, the eleventh sound gets a new one
        // created as "Effect_10".
        if (!source) {
            if (info.ForceStopOthers && !mEffectAudioSourceList.empty() && mEffectAudioSourceList.front()) {
                source = mEffectAudioSourceList.front().Get();
            } else {
                // Every source is busy: the pool grows by one and never shrinks.
                source = CreateAudioSource(kEffectPrefix + std::to_string(mEffectAudioSourceList.size()));
                mEffectAudioSourceList.emplace_back(source);
            }
        }
    }
    if (!source) return;
    source->Stop();
    source->SetClip(info.ClipAgent);
    source->SetLoop(info.IsLoop);
    source->Play();
    // An earlier fade may have left this source quiet, so each play restores the saved volume. A
    // fade-in requested with the play takes over from the next Update.
    source->SetVolume(SavedVolume(source));
    // The key replaces the name given at creation, and from here on stops and fades by key can
    // find the source.
    source->gameObject()->SetName(info.AudioKey);
}

void AudioManager::AudioFinishCallback(const std::string& audioKey, float length, AudioCallback audioCallback) {
    // The lambda captures nothing and takes its arguments by value, which places them in the
    // coroutine frame. Captures or references would dangle, because the lambda object and this
    // call's locals are gone before the wait ends.
    auto report = [](std::string key, float seconds, AudioCallback callback) -> engine::Routine {
        co_await engine::WaitForSeconds(seconds);
        callback(key);
    };
    StartCoroutine(report(audioKey, length, std::move(audioCallback)));
}

bool AudioManager::RemovePending(const std::string& audioKey) {
    auto it = std::find(mAudioKeyWaitPlayList.begin(), mAudioKeyWaitPlayList.end(), audioKey);
    if (it == mAudioKeyWaitPlayList.end()) return false;
    mAudioKeyWaitPlayList.erase(it);
    return true;
}

// ---------------------------------------------------------------- stopping

void AudioManager::StopMusic(bool isBgSound, std::optional<std::string> audioKey) {
    // For music the key argument is ignored, and effect counts and pending requests stay as they
    // are.
    if (isBgSound) {
        if (engine::AudioSource* bg = mBgAudioSource.Get()) {
            bg->Stop();
            bg->SetClip(nullptr);
        }
        return;
    }
    if (audioKey && !audioKey->empty()) {
        RemovePending(*audioKey);
        auto it = mDicAudioLoopRefs.find(*audioKey);
        // With a count of 2, the first stop leaves 1 and returns while the sound plays on; the
        // second reaches 0, erases the entry and goes on to stop the sources. A key without a
        // count, such as a one-shot effect, goes straight to the stop.
        if (it != mDicAudioLoopRefs.end() && it->second > 0) {
            if (--it->second > 0) return;  // another requester still holds the loop
            mDicAudioLoopRefs.erase(it);
        }
    } else if (!audioKey) {
        mDicAudioLoopRefs.clear();
        mAudioKeyWaitPlayList.clear();
    } else {
        // An empty key stops every source; the loops it stops must not stay counted, or the next request
        // of such a key would only count and never sound.
        for (const auto& ref : mEffectAudioSourceList)
            if (engine::AudioSource* s = ref.Get(); s && s->isPlaying())
                mDicAudioLoopRefs.erase(s->gameObject()->name());
    }
    StopEffectSources(audioKey);
}

void AudioManager::StopEffectSources(const std::optional<std::string>& audioKey) {
    // An absent and an empty key both select every source. A real key is compared with the object
    // names, so all sources playing it stop, not just the first.
    const bool all = !audioKey || audioKey->empty();
    for (const auto& ref : mEffectAudioSourceList) {
        engine::AudioSource* s = ref.Get();
        if (!s || (!all && s->gameObject()->name() != *audioKey)) continue;
        s->Stop();
        s->SetClip(nullptr);
    }
}

void AudioManager::StopAllAudioEffect() {
    // Music is not touched by this call.
    StopEffectSources(std::nullopt);
    mDicAudioLoopRefs.clear();
    mAudioKeyWaitPlayList.clear();
}

// Muting leaves volumes and switches alone and is not written to the save record.
void AudioManager::SetMusicMute(bool isBgSound, bool mute) {
    if (isBgSound) {
        if (engine::AudioSource* bg = mBgAudioSource.Get()) bg->SetMute(mute);
        return;
    }
    for (const auto& ref : mEffectAudioSourceList)
        if (engine::AudioSource* s = ref.Get()) s->SetMute(mute);
}

// ---------------------------------------------------------------- volumes and switches

void AudioManager::SetBGMVolume(float volume) {
    // Clamped before it is saved, so a request for 1.4 is both stored and applied as 1.
    volume = engine::Mathf::Clamp01(volume);
    if (AudioLocalData* record = Record()) record->SetBGMVolume(volume);
    if (engine::AudioSource* bg = mBgAudioSource.Get()) bg->SetVolume(volume);
}

void AudioManager::SetSoundEffectVolume(float volume) {
    volume = engine::Mathf::Clamp01(volume);
    if (AudioLocalData* record = Record()) record->SetSoundEffectVolume(volume);
    for (const auto& ref : mEffectAudioSourceList)
        if (engine::AudioSource* s = ref.Get()) s->SetVolume(volume);
}

void AudioManager::SetCanPlayAudioBGM(bool value) {
    _canPlayAudioBGM = value;
    if (AudioLocalData* record = Record()) record->SetBgmOn(value);
    if (!value) {
        StopMusic(true);
    } else if (!mBgAudioKey.empty()) {
        // Calls PlaySound directly, since the switch is already known to be on. The music comes
        // back looping, without the callback or fade of the request that first named it.
        PlaySound(mBgAudioKey, true, true, true);
    }
}

void AudioManager::SetCanPlayAudioEffect(bool value) {
    _canPlayAudioEffect = value;
    if (AudioLocalData* record = Record()) record->SetSoundEffectOn(value);
    // The absent key also clears the pending list, so effects whose clips are still loading do not
    // start after the switch goes off.
    if (!value) StopMusic(false, std::nullopt);
}

// ---------------------------------------------------------------- fades

void AudioManager::StartFade(const std::string& audioKey, float time, float& duration, float& counter) {
    mFadeTargetAudioSource.Reset();
    duration = time;
    counter = 0;
    if (audioKey == mBgAudioKey) {
        mFadeTargetAudioSource = mBgAudioSource;
        return;
    }
    for (const auto& ref : mEffectAudioSourceList) {
        engine::AudioSource* s = ref.Get();
        if (s && s->gameObject()->name() == audioKey) {
            mFadeTargetAudioSource = s;
            return;
        }
    }
}

void AudioManager::SetFadeIn(const std::string& audioKey, float fadeInTime) {
    // A duration above 0 marks a running fade; Update puts it back to 0 at the end, which lets the
    // next request in.
    if (mBgFadeInDuration > 0) return;
    StartFade(audioKey, fadeInTime, mBgFadeInDuration, mBgFadeInTimeCounter);
}

void AudioManager::SetFadeOut(const std::string& audioKey, float fadeOutTime) {
    if (mBgFadeOutDuration > 0) return;
    StartFade(audioKey, fadeOutTime, mBgFadeOutDuration, mBgFadeOutTimeCounter);
}

void AudioManager::Update() {
    const bool fadingIn = mBgFadeInDuration > 0;
    if (!fadingIn && mBgFadeOutDuration <= 0) return;
    engine::AudioSource* target = mFadeTargetAudioSource.Get();
    // Read again each frame, so a volume changed in the settings during a fade is followed from
    // the next Update.
    const float full = SavedVolume(target);
    float& duration = fadingIn ? mBgFadeInDuration : mBgFadeOutDuration;
    float& counter = fadingIn ? mBgFadeInTimeCounter : mBgFadeOutTimeCounter;

    const float before = counter;
    counter += engine::Time::deltaTime();
    bool ended = false;
    float share;  // of the full volume
    if (counter >= duration) {
        share = fadingIn ? 1.0f : 0.0f;
        duration = 0;
        ended = true;
    } else {
        // Uses the time before this frame, so a fade-in starts from silence. With a duration of 1
        // and frames of 0.25, the shares are 0, 0.25, 0.5 and then 1, because the fourth frame
        // reaches the end; a fade-out gives 1, 0.75, 0.5 and 0.
        share = fadingIn ? before / duration : 1.0f - before / duration;
    }
    if (target) target->SetVolume(full * share);
    // Released only after the last volume has been written to it.
    if (ended) mFadeTargetAudioSource.Reset();
}
