/*
 * Plays clips on scene objects by keeping a source's clock and flags apart from the backend voice
 * that makes it audible. Play and SetTime start a voice through the current backend and keep its
 * id; with id 0 there is no voice and the source skips its backend calls. AudioSourceList advances
 * the playing sources at each input step, while the SDL backend mixes its voices in SDL's audio
 * thread under a mutex. The mixer reports nothing back, so a source learns that its clip has ended
 * from Advance alone.
 */
#include "engine/audio/AudioSource.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/TypeRegistry.h"
#include "engine/input/EngineHookSlot.h"

namespace engine {

// The first four go through setters, so writing "clip" loads the sound and the others also reach a
// voice that is already playing. playOnAwake is a plain field, read once in Awake.
KM_REGISTER_COMPONENT_FIELDS(AudioSource, engine::MonoBehaviour,
                             MakeProperty<AudioSource, std::string>("clip", &AudioSource::clipPath,
                                                                    &AudioSource::SetClipPath),
                             MakeProperty<AudioSource, bool>("loop", &AudioSource::loop, &AudioSource::SetLoop),
                             MakeProperty<AudioSource, bool>("mute", &AudioSource::mute, &AudioSource::SetMute),
                             MakeProperty<AudioSource, float>("volume", &AudioSource::volume, &AudioSource::SetVolume),
                             MakeField<AudioSource>("playOnAwake", &AudioSource::playOnAwake))

// ---------------------------------------------------------------- backends

namespace {

// Start returns 0, so a source holds no voice here, yet it still counts as playing and its clock
// runs.
class SilentBackend final : public AudioBackend {
public:
    const char* name() const override { return "silent"; }
    int Start(const AudioClip&, float, bool, float) override { return 0; }
    void Stop(int) override {}
    void SetPaused(int, bool) override {}
    void SetVolume(int, float) override {}
    void SetLoop(int, bool) override {}
};

/// Mixes interleaved stereo floats of the playing voices in SDL's audio thread.
class SdlBackend final : public AudioBackend {
public:
    static constexpr int kRate = 48000;

    // SDL gets a raw pointer to the backend as user data. Moving the unique_ptr later does not
    // move the object, so that pointer stays valid.
    static std::unique_ptr<SdlBackend> Open(std::string& error) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            error = SDL_GetError();
            return nullptr;
        }
        auto backend = std::unique_ptr<SdlBackend>(new SdlBackend());
        SDL_AudioSpec want{};
        want.freq = kRate;
        want.format = AUDIO_F32SYS;
        want.channels = 2;
        want.samples = 1024;
        want.callback = &SdlBackend::Callback;
        want.userdata = backend.get();
        SDL_AudioSpec have{};
        // Allowing no changes (the last 0) makes SDL convert to the device's own format, so the
        // callback can rely on stereo floats at kRate.
        backend->device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
        if (backend->device_ == 0) {
            error = SDL_GetError();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return nullptr;
        }
        // SDL opens devices paused; the callback begins to run only from here.
        SDL_PauseAudioDevice(backend->device_, 0);
        return backend;
    }
    ~SdlBackend() override {
        // Closing the device ends the callbacks before the mutex and the voices they use are
        // destroyed.
        if (device_) SDL_CloseAudioDevice(device_);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    const char* name() const override { return "SDL2"; }
    int Start(const AudioClip& clip, float startTime, bool loop, float volume) override {
        // Decoding and conversion happen before the lock is taken, so a slow first use of a clip
        // does not hold up the audio thread.
        if (!clip.hasSamples()) return 0;
        Voice v;
        v.pcm = clip.StereoFloat(kRate);
        if (v.pcm->empty()) return 0;
        // Seconds become a frame index: 0.5 gives 24000, a negative time gives 0, and a time past
        // the end gives the frame count, where a non-looping voice has nothing left to mix.
        v.frame = std::min(static_cast<size_t>(std::max(0.0f, startTime) * kRate), v.pcm->size() / 2);
        v.loop = loop;
        v.volume = volume;
        std::lock_guard<std::mutex> lock(mutex_);
        // Ids count up from 1, which leaves 0 free to mean "no voice". A source may keep the id of
        // a voice the mixer has already dropped; Stop and Edit then find no match and do nothing.
        v.id = nextId_++;
        voices_.push_back(std::move(v));
        return voices_.back().id;
    }
    void Stop(int voice) override {
        std::lock_guard<std::mutex> lock(mutex_);
        voices_.erase(std::remove_if(voices_.begin(), voices_.end(), [voice](const Voice& v) { return v.id == voice; }),
                      voices_.end());
    }
    void SetPaused(int voice, bool paused) override {
        Edit(voice, [paused](Voice& v) { v.paused = paused; });
    }
    void SetVolume(int voice, float volume) override {
        Edit(voice, [volume](Voice& v) { v.volume = volume; });
    }
    void SetLoop(int voice, bool loop) override {
        Edit(voice, [loop](Voice& v) { v.loop = loop; });
    }

private:
    struct Voice {
        int id = 0;
        // Shared with the clip's converted copy, so the samples stay alive while the voice plays
        // even if the clip goes.
        std::shared_ptr<const std::vector<float>> pcm;
        size_t frame = 0;
        bool loop = false, paused = false;
        float volume = 1;
    };
    SdlBackend() = default;
    template <class F>
    void Edit(int voice, F f) {
        std::lock_guard<std::mutex> lock(mutex_);
        for (Voice& v : voices_)
            if (v.id == voice) f(v);
    }
    // Runs in SDL's audio thread. `len` is in bytes and a stereo frame takes 8, so 8192 bytes are
    // 1024 frames.
    static void Callback(void* user, Uint8* stream, int len) {
        auto* self = static_cast<SdlBackend*>(user);
        auto* out = reinterpret_cast<float*>(stream);
        const size_t frames = static_cast<size_t>(len) / (2 * sizeof(float));
        // SDL2 does not clear the buffer, and the voices are added to it, so it must start as
        // silence.
        std::fill(out, out + frames * 2, 0.0f);
        std::lock_guard<std::mutex> lock(self->mutex_);
        for (Voice& v : self->voices_) {
            if (v.paused) continue;
            const std::vector<float>& pcm = *v.pcm;
            const size_t total = pcm.size() / 2;
            for (size_t f = 0; f < frames && v.frame < total; ++f) {
                out[2 * f] += pcm[2 * v.frame] * v.volume;
                out[2 * f + 1] += pcm[2 * v.frame + 1] * v.volume;
                // Wrapping inside the loop lets a looping voice go on from frame 0 within the same
                // buffer, without a gap.
                if (++v.frame >= total && v.loop) v.frame = 0;
            }
        }
        // Drops finished voices after mixing, since erasing inside the loop above would upset its
        // iteration.
        self->voices_.erase(std::remove_if(self->voices_.begin(), self->voices_.end(),
                                           [](const Voice& v) { return !v.loop && v.frame >= v.pcm->size() / 2; }),
                            self->voices_.end());
        // Sums can leave the valid range: two voices at 0.8 give 1.6, which is cut to 1.
        for (size_t i = 0; i < frames * 2; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
    }

    SDL_AudioDeviceID device_ = 0;
    std::mutex mutex_;
    std::vector<Voice> voices_;
    int nextId_ = 1;
};

struct AudioState {
    // Starts out silent and is only ever replaced by another backend, so Audio::backend() can
    // dereference it unchecked.
    std::unique_ptr<AudioBackend> backend = std::make_unique<SilentBackend>();
};

AudioState& State() {
    static AudioState s;
    return s;
}

}  // namespace

bool Audio::UseSdlBackend() {
    std::string error;
    if (auto sdl = SdlBackend::Open(error)) {
        State().backend = std::move(sdl);
        Log::Info("Audio: playing through SDL2");
        return true;
    }
    State().backend = std::make_unique<SilentBackend>();
    Log::Info("Audio: no output device (" + error + "); playing silently");
    return false;
}

void Audio::UseSilentBackend() { State().backend = std::make_unique<SilentBackend>(); }

// The reference holds only until the next UseSdlBackend or UseSilentBackend, which destroys the
// backend it refers to.
AudioBackend& Audio::backend() { return *State().backend; }

// ---------------------------------------------------------------- the sources' clocks

/// The playing sources of the running engine, advanced at each input step.
struct AudioSourceList {
    // May hold null slots between a Remove and the next compaction in Run, so readers must check
    // each entry.
    std::vector<AudioSource*> list;
    bool dirty = false;
    EngineHookSlot hook;

    static AudioSourceList& Get() {
        static AudioSourceList s;
        return s;
    }
    void Add(AudioSource* s) {
        if (hook.Attach(FramePhase::Input, [] { Get().Run(); })) list.clear();
        // A source already listed keeps its slot, so playing it again does not make its clock run
        // twice as fast.
        if (s->systemIndex_ >= 0) return;
        s->systemIndex_ = static_cast<int>(list.size());
        list.push_back(s);
    }
    void Remove(AudioSource* s) {
        const int i = s->systemIndex_;
        // The slot is compared with the source because an index can outlive the list it was given
        // for (Add may clear the list). The slot is emptied rather than erased, as Run may be
        // walking the list and other sources remember their indices.
        if (i >= 0 && i < static_cast<int>(list.size()) && list[static_cast<size_t>(i)] == s) {
            list[static_cast<size_t>(i)] = nullptr;
            dirty = true;
        }
        s->systemIndex_ = -1;
    }
    void Run() {
        const float dt = Time::unscaledDeltaTime();
        // The count is taken first, so a source added while others advance waits for the next
        // step. Indexing also survives the vector growing.
        const size_t n = list.size();
        for (size_t i = 0; i < n; ++i)
            if (AudioSource* s = list[i]) s->Advance(dt);
        if (!dirty) return;
        dirty = false;
        // Closes the gaps and renumbers: [A, null, C] becomes [A, C] with C's index going from 2
        // to 1. The write position never passes the read position, so compacting in place loses
        // nothing.
        size_t out = 0;
        for (AudioSource* s : list)
            if (s) {
                s->systemIndex_ = static_cast<int>(out);
                list[out++] = s;
            }
        list.resize(out);
    }
};

int Audio::PlayingCount() {
    int n = 0;
    for (AudioSource* s : AudioSourceList::Get().list)
        if (s && s->isPlaying()) ++n;
    return n;
}

// ---------------------------------------------------------------- the source

AudioSource::~AudioSource() {
    StopVoice();
    // The list holds raw pointers; without this, Run would advance a destroyed source.
    AudioSourceList::Get().Remove(this);
}

void AudioSource::Awake() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    // Setting the same clip again leaves playback undisturbed.
    if (clip == clip_) return;
    Stop();
    clip_ = std::move(clip);
}

void AudioSource::SetClipPath(const std::string& path) {
    // The path is kept even when loading gives null; the source then has no clip and Play does
    // nothing.
    clipPath_ = path;
    SetClip(path.empty() ? nullptr : AudioClip::Load(path));
}

void AudioSource::SetLoop(bool on) {
    loop_ = on;
    if (voice_) Audio::backend().SetLoop(voice_, on);
}

void AudioSource::SetMute(bool on) {
    mute_ = on;
    // Mute only sends volume 0 and leaves volume_ alone: a source at 0.8 returns to 0.8 when
    // unmuted, and its clock runs on meanwhile.
    if (voice_) Audio::backend().SetVolume(voice_, mute_ ? 0 : volume_);
}

void AudioSource::SetVolume(float value) {
    volume_ = std::clamp(value, 0.0f, 1.0f);
    if (voice_) Audio::backend().SetVolume(voice_, mute_ ? 0 : volume_);
}

void AudioSource::Play() {
    if (!clip_) return;
    if (playing_ && paused_) {
        UnPause();
        return;
    }
    // Playing a source that already plays restarts it. The old voice must end first, or its id
    // would be overwritten and it would sound on beside the new one.
    StopVoice();
    playing_ = true;
    paused_ = false;
    time_ = 0;
    StartVoice();
    AudioSourceList::Get().Add(this);
}

void AudioSource::Stop() {
    StopVoice();
    playing_ = paused_ = false;
    time_ = 0;
    AudioSourceList::Get().Remove(this);
}

// A paused source stays in the list and keeps its voice; Advance skips it, so time_ holds still.
void AudioSource::Pause() {
    if (!playing_ || paused_) return;
    paused_ = true;
    if (voice_) Audio::backend().SetPaused(voice_, true);
}

void AudioSource::UnPause() {
    if (!playing_ || !paused_) return;
    paused_ = false;
    if (voice_) Audio::backend().SetPaused(voice_, false);
}

void AudioSource::SetTime(float seconds) {
    const float length = clip_ ? clip_->length() : 0;
    time_ = std::clamp(seconds, 0.0f, length);
    // A backend has no seek, so the voice is replaced by one starting at time_. New voices start
    // unpaused, hence the pause is sent again.
    if (voice_) {
        StopVoice();
        StartVoice();
        if (paused_ && voice_) Audio::backend().SetPaused(voice_, true);
    }
}

void AudioSource::StartVoice() {
    voice_ = clip_ ? Audio::backend().Start(*clip_, time_, loop_, mute_ ? 0 : volume_) : 0;
}

void AudioSource::StopVoice() {
    if (voice_) Audio::backend().Stop(voice_);
    voice_ = 0;
}

void AudioSource::Advance(float dt) {
    if (!playing_ || paused_ || !clip_) return;
    time_ += dt;
    const float length = clip_->length();
    if (time_ < length) return;
    // Carries the overshoot into the next round: with a 2 s clip, 2.3 becomes 0.3. A looping clip
    // of length 0 stops instead, since fmod by zero gives NaN.
    if (loop_ && length > 0) {
        time_ = std::fmod(time_, length);
        return;
    }
    Stop();  // the clip has run out
}

}  // namespace engine
