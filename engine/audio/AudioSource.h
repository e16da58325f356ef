#pragma once
// Playback of one clip at a time on a scene object, and the output behind it.
//
// The source keeps its own time on the frame loop's unscaled time (sound does not slow down with
// the time scale), whichever backend is in use: a non-looping source stops being "playing" once
// the clip's length has passed; a looping one wraps around. The backend only makes it audible:
// the silent backend (the default, and the only one headless) plays nothing; the SDL2 backend
// mixes the playing sources at their volumes when an audio device opens.

#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/audio/AudioClip.h"

namespace engine {

class AudioSource : public MonoBehaviour {
    KM_COMPONENT(AudioSource)
    AudioSource() = default;
    ~AudioSource() override;

    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    /// Changing the clip stops the source.
    void SetClip(std::shared_ptr<AudioClip> clip);
    /// The clip's game path (template field "clip"), e.g. "Audio/BtnClick"; loads it.
    const std::string& clipPath() const { return clipPath_; }
    void SetClipPath(const std::string& path);

    bool loop() const { return loop_; }
    void SetLoop(bool on);
    bool mute() const { return mute_; }
    void SetMute(bool on);
    float volume() const { return volume_; }
    /// Clamped to [0, 1].
    void SetVolume(float value);
    /// Plays when the behaviour is first enabled.
    bool playOnAwake = false;

    /// Starts the clip from the beginning (or resumes a paused source from where it was).
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    /// Playing and not paused.
    bool isPlaying() const { return playing_ && !paused_; }
    /// Seconds into the clip.
    float time() const { return time_; }
    void SetTime(float seconds);

    /// Advances the source's clock (the frame loop calls it).
    void Advance(float dt);

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void StartVoice();
    void StopVoice();

    std::shared_ptr<AudioClip> clip_;
    std::string clipPath_;
    bool loop_ = false, mute_ = false;
    float volume_ = 1;
    bool playing_ = false, paused_ = false;
    float time_ = 0;
    int voice_ = 0;
    int systemIndex_ = -1;
    friend struct AudioSourceList;
};

/// The audio output the sources play through.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual const char* name() const = 0;
    /// Starts a voice at `startTime` seconds into the clip; returns its id (0: nothing to play).
    virtual int Start(const AudioClip& clip, float startTime, bool loop, float volume) = 0;
    virtual void Stop(int voice) = 0;
    virtual void SetPaused(int voice, bool paused) = 0;
    virtual void SetVolume(int voice, float volume) = 0;
    virtual void SetLoop(int voice, bool loop) = 0;
};

class Audio {
public:
    /// Opens the default audio device and mixes through SDL2. Without a device it stays silent,
    /// says so in an info line and returns false.
    static bool UseSdlBackend();
    static void UseSilentBackend();
    static AudioBackend& backend();
    /// Sources playing now (not paused).
    static int PlayingCount();
};

}  // namespace engine
