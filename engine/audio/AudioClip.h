#pragma once
// A sound: its name, length and (for WAV files) its samples.
//
// Clips are packaged under assets/Audio/ as WAV or OGG files and loaded by game path without the
// extension: AudioClip::Load("Audio/BtnClick"). A missing file gives null (the caller decides
// what that means). The length always comes from the file. WAV samples are played by the SDL2
// backend; OGG files are measured from their Ogg/Vorbis headers but no decoder is installed, so
// they play silently while keeping their time.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
public:
    /// The clip at a game path ("Audio/Name"), through Resources (cached); null when missing or unreadable.
    static std::shared_ptr<AudioClip> Load(const std::string& path);
    /// Reads a .wav or .ogg file; null (with an error line) when it cannot be read.
    static std::shared_ptr<AudioClip> FromFile(const std::filesystem::path& file, std::string name);
    /// A silent clip of the given length (tests, placeholders).
    static std::shared_ptr<AudioClip> CreateSilent(std::string name, float lengthSeconds, int frequency = 44100);

    const std::string& name() const { return name_; }
    /// Seconds.
    float length() const { return length_; }
    int frequency() const { return frequency_; }
    int channels() const { return channels_; }
    int64_t samples() const { return samples_; }
    /// Whether there are samples to hear (false for silent and OGG clips).
    bool hasSamples() const { return !pcm_.empty(); }

    /// The samples as interleaved stereo floats at `rate` Hz, converted once and kept.
    std::shared_ptr<const std::vector<float>> StereoFloat(int rate) const;

private:
    std::string name_;
    float length_ = 0;
    int frequency_ = 0;
    int channels_ = 0;
    int64_t samples_ = 0;
    // Raw samples in the file's own format (an SDL audio format code).
    std::vector<uint8_t> pcm_;
    uint16_t format_ = 0;
    mutable std::mutex convertMutex_;
    mutable int convertedRate_ = 0;
    mutable std::shared_ptr<const std::vector<float>> converted_;
};

/// Length in seconds of an Ogg/Vorbis stream, from its identification header and its last page's
/// granule position; false when the data is not Ogg/Vorbis. `channels` and `rate` are set too.
bool ReadOggVorbisLength(const std::string& bytes, float& seconds, int& channels, int& rate, int64_t& samples);

}  // namespace engine
